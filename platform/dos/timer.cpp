// The timer module: callbacks and rests as deadlines on the PIT's clock, with the BIOS's tick as one more.
#include <allegro.h>

#include "platform/dos/pit.h"
#include "platform/io.h"
#include "platform/irq.h"
#include "platform/locking.h"

namespace {

constexpr int TIMER_IRQ = 0;
constexpr int CALLBACK_SLOTS = 2; // a sleep and a time-out; every further slot slows each wait down
constexpr unsigned MILLISECONDS_PER_SECOND = 1000;

// Readings of the clock are whole ticks, so two of them can lie this much further apart than the truth.
constexpr int32_t READING_ERROR = 2;

// However short a period is, the main line gets this long between two timer interrupts.
constexpr int32_t MAIN_LINE_SHARE = 1024;

struct timer_slot {
    void (*callback)(); // null while the slot is free
    int32_t period;
    pit_time due;
};

// The last slot belongs to rest, which must work when all others are taken.
INTERRUPT_DATA timer_slot slots[CALLBACK_SLOTS + 1];
INTERRUPT_DATA pit_time bios_tick_due;
INTERRUPT_DATA volatile bool running;
INTERRUPT_DATA volatile bool rested;

// For the main line. The flag is set again rather than restored: under a DPMI host POPF may not change it.
struct interrupts_disabled {
    interrupts_disabled() { asm volatile("cli" : : : "memory"); }
    ~interrupts_disabled() { asm volatile("sti" : : : "memory"); }
};

INTERRUPT_INLINE int32_t ticks_until(pit_time due, pit_time now) { return static_cast<int32_t>(due - now); }
INTERRUPT_INLINE int32_t smaller(int32_t a, int32_t b) { return a < b ? a : b; }

INTERRUPT_CODE void set_next_alarm(pit_time now, int32_t at_least) {
    int32_t ticks = smaller(LONGEST_ALARM, ticks_until(bios_tick_due, now));
    for (const timer_slot& slot : slots)
        if (slot.callback)
            ticks = smaller(ticks, ticks_until(slot.due, now));
    pit_set_alarm(ticks < at_least ? at_least : ticks);
}

// Returns whether the BIOS is owed a tick.
INTERRUPT_CODE bool serve_deadlines() {
    const pit_time now = pit_now();
    for (timer_slot& slot : slots) {
        if (slot.callback && ticks_until(slot.due, now) <= 0) {
            slot.callback();
            slot.due = now + slot.period;
        }
    }
    const bool bios_tick = ticks_until(bios_tick_due, now) <= 0;
    if (bios_tick)
        bios_tick_due += BIOS_TICK_PERIOD;
    set_next_alarm(now, MAIN_LINE_SHARE);
    return bios_tick;
}

INTERRUPT_CODE int timer_interrupt() {
    if (running && serve_deadlines())
        return 1; // on to the BIOS, which counts its tick and ends the interrupt
    end_of_interrupt(TIMER_IRQ);
    return 0;
}

INTERRUPT_CODE void rest_interrupt() { rested = true; }

void schedule(timer_slot& slot, void (*callback)(), int32_t period) {
    const interrupts_disabled guard;
    const pit_time now = pit_now();
    slot = {callback, period + READING_ERROR, now + period + READING_ERROR};
    set_next_alarm(now, 1);
}

timer_slot* find_slot(void (*callback)()) {
    for (int i = 0; i < CALLBACK_SLOTS; ++i)
        if (slots[i].callback == callback)
            return &slots[i];
    return nullptr;
}

void rest_for_ticks(int32_t ticks) {
    timer_slot& slot = slots[CALLBACK_SLOTS];
    rested = false;
    schedule(slot, rest_interrupt, ticks);
    while (!rested)
        memory_barrier();
    slot.callback = nullptr;
    memory_barrier();
}

} // namespace

int install_timer() {
    if (running)
        return 0;
    lock_interrupt_sections();
    const interrupts_disabled guard;
    if (_install_irq(irq_vector(TIMER_IRQ), timer_interrupt) != 0)
        return -1;
    pit_take_over();
    // Giving the counter back drops the part of a tick that has run. Ticking half a period early rounds that away.
    bios_tick_due = BIOS_TICK_PERIOD / 2;
    running = true;
    return 0;
}

void remove_timer() {
    if (!running)
        return;
    {
        const interrupts_disabled guard;
        running = false;
        pit_give_back();
    }
    // The change of mode raises one more interrupt. It is no tick, and has been swallowed by now.
    _remove_irq(irq_vector(TIMER_IRQ));
    for (timer_slot& slot : slots)
        slot.callback = nullptr;
}

int install_int_ex(void (*callback)(), long period) {
    timer_slot* slot = find_slot(callback);
    if (!slot)
        slot = find_slot(nullptr);
    if (!slot || !running)
        return -1;
    schedule(*slot, callback, period);
    return 0;
}

void remove_int(void (*callback)()) {
    if (timer_slot* slot = find_slot(callback))
        slot->callback = nullptr;
}

void rest(unsigned int milliseconds) {
    // A second at a time, so that the ticks fit 32 bits.
    while (running && milliseconds > 0) {
        const unsigned part = milliseconds < MILLISECONDS_PER_SECOND ? milliseconds : MILLISECONDS_PER_SECOND;
        rest_for_ticks(
            static_cast<int32_t>((part * TIMERS_PER_SECOND + MILLISECONDS_PER_SECOND - 1) / MILLISECONDS_PER_SECOND));
        milliseconds -= part;
    }
}

// The timer is the library's only module here.
int install_allegro(int /*system_id*/, int* /*errno_ptr*/, int (*atexit_ptr)(void (*)())) {
    return atexit_ptr(allegro_exit);
}

void allegro_exit() { remove_timer(); }
