// Short busy waits on the timer, for the main line only.
#pragma once

// Both return 0 after the wait, or at once the timer module's code when it refuses the callback.
int qx_allegro_usleep(unsigned int usecs);
int qx_allegro_nsleep(unsigned int nsecs); // nsecs % 1000 must not exceed 961

extern volatile int qx_allegro_sleep_interrupt_done;
void qx_allegro_sleep_interrupt();
void qx_allegro_sleep_interrupt_end();
