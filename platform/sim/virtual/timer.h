// The unit tests' timer module: the calls of allegro.h on the simulated PC's own clock, so that no test really waits.
#pragma once

#include <cstddef>

namespace sim {

// How many callbacks it has room for; install_timer puts this back to a number that is enough.
extern size_t timer_slots;

} // namespace sim
