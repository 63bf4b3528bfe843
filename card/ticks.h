// Times as periods of the timer module: rounded up to whole ticks, and 0 for a time of 0 or less.
#pragma once

int qx_allegro_secs_to_timer(int secs);   // up to 1799
int qx_allegro_msecs_to_timer(int msecs); // up to 1799
int qx_allegro_usecs_to_timer(int usecs); // up to 1798
int qx_allegro_nsecs_to_timer(int nsecs); // up to 961
