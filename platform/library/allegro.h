// The calls of Allegro 4 that the program makes, for the builds that bring a timer module of their own:
// VELMARO.EXE and the unit tests. The Linux build finds the real library's header under this name.
#pragma once

constexpr int SYSTEM_AUTODETECT = 0;
constexpr long TIMERS_PER_SECOND = 1193181;

int install_allegro(int system_id, int* errno_ptr, int (*atexit_ptr)(void (*)()));
void allegro_exit();

int install_timer();
void remove_timer();

// Has the callback called at interrupt time whenever the period, in timer ticks, has passed; for a callback that
// is installed already it changes the period. Returns 0, or -1 when no slot is free.
int install_int_ex(void (*callback)(), long period);
void remove_int(void (*callback)());

void rest(unsigned int milliseconds);
