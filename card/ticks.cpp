// The conversions to timer ticks. Their ranges are those of 32-bit arithmetic.
#include "card/ticks.h"

#include <allegro.h>

namespace {

int to_ticks(int count, int units_per_second) {
    if (count <= 0)
        return 0;
    return (count * static_cast<int>(TIMERS_PER_SECOND) + (units_per_second - 1)) / units_per_second;
}

} // namespace

int qx_allegro_secs_to_timer(int secs) { return to_ticks(secs, 1); }
int qx_allegro_msecs_to_timer(int msecs) { return to_ticks(msecs, 1'000); }
int qx_allegro_usecs_to_timer(int usecs) { return to_ticks(usecs, 1'000'000); }
int qx_allegro_nsecs_to_timer(int nsecs) { return to_ticks(nsecs, 1'000'000'000); }
