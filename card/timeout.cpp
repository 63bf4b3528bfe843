// The time-out is a timer callback that sets a flag.
#include "card/timeout.h"

#include "card/barrier.h"
#include "card/ticks.h"

#include <allegro.h>

// Arming clears the flag and installs the callback, and the waiting loop polls sb_timeout_check.
// There is one flag and one callback, so waits cannot be nested. Stopping comes before clearing,
// or the callback could set the flag again.
INTERRUPT_DATA volatile int sb_timeout_reached = 0;

INTERRUPT_CODE void sb_timeout_interrupt() { sb_timeout_reached = 1; }
INTERRUPT_CODE void sb_timeout_interrupt_end() {}

namespace {

int arm(int ticks) {
    sb_timeout_reached = 0;
    // Keeps the clearing ahead of the callback, whose 1 it could otherwise wipe out.
    qx_allegro_barrier();
    return install_int_ex(sb_timeout_interrupt, ticks);
}

} // namespace

int sb_timeout_us(unsigned int usecs) { return arm(qx_allegro_usecs_to_timer(static_cast<int>(usecs))); }

int sb_timeout_ms(unsigned int msecs) { return arm(qx_allegro_msecs_to_timer(static_cast<int>(msecs))); }

int sb_timeout_check() {
    const int reached = load_shared(sb_timeout_reached);
    qx_allegro_barrier();
    return reached;
}

void sb_timeout_stop() { remove_int(sb_timeout_interrupt); }

void sb_timeout_clear() { store_shared(sb_timeout_reached, 0); }
