// A sleep hands its whole units to the next coarser wait, and spins on a timer callback for the remainder.
#include "card/sleep.h"

#include "card/barrier.h"
#include "card/ticks.h"

#include <allegro.h>

// Nanosecond sleeps hand whole microseconds to qx_allegro_usleep, which hands whole milliseconds
// to rest. Each level then spins on this one flag for its remainder. For example, 3300 ns become a
// sleep of 3 us and a callback for 300 ns, rounded up to one tick.
INTERRUPT_DATA volatile int qx_allegro_sleep_interrupt_done = 0;

INTERRUPT_CODE void qx_allegro_sleep_interrupt() { qx_allegro_sleep_interrupt_done = 1; }
INTERRUPT_CODE void qx_allegro_sleep_interrupt_end() {}

namespace {

constexpr unsigned UNITS_PER_COARSER_UNIT = 1000;

template <typename CoarserWait>
int sleep_for(unsigned count, CoarserWait coarser_wait, int (&to_ticks)(int)) {
    // A flag left at 1 would end the spin below at once.
    store_shared(qx_allegro_sleep_interrupt_done, 0);
    if (count >= UNITS_PER_COARSER_UNIT)
        coarser_wait(count / UNITS_PER_COARSER_UNIT);
    const auto remainder = static_cast<int>(count % UNITS_PER_COARSER_UNIT);
    if (remainder == 0)
        return 0;

    if (const int refusal = install_int_ex(qx_allegro_sleep_interrupt, to_ticks(remainder)))
        return refusal;
    while (!load_shared(qx_allegro_sleep_interrupt_done)) {
    }
    // The timer module calls the callback periodically until it is removed.
    remove_int(qx_allegro_sleep_interrupt);
    store_shared(qx_allegro_sleep_interrupt_done, 0);
    return 0;
}

} // namespace

int qx_allegro_usleep(unsigned int usecs) { return sleep_for(usecs, rest, qx_allegro_usecs_to_timer); }

int qx_allegro_nsleep(unsigned int nsecs) { return sleep_for(nsecs, qx_allegro_usleep, qx_allegro_nsecs_to_timer); }
