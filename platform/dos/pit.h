// Counter 0 of the 8254 timer, as a clock and an alarm in one. Call all of this with interrupts disabled.
#pragma once

#include <stdint.h>

// In timer ticks. It wraps after an hour, so times are compared by their difference.
using pit_time = uint32_t;

constexpr int32_t BIOS_TICK_PERIOD = 0x10000;

// The counter has 16 bits. This leaves three quarters of its range, 41 ms, for an alarm that is served late.
constexpr int32_t LONGEST_ALARM = 0x4000;

// Takes the counter from the BIOS and sets a first alarm. Time 0 is the BIOS's last tick.
void pit_take_over();
void pit_give_back();

// Never ahead of the truth by more than a tick. It keeps time as long as each alarm is followed by the next.
pit_time pit_now();

// Raises IRQ 0 once, after 1 to LONGEST_ALARM ticks.
void pit_set_alarm(int32_t ticks);
