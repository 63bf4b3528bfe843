// Callbacks come exactly when they are due, except that they wait for a card's handler to return.
#include "platform/sim/virtual/timer.h"

#include "platform/sim/machine.h"

#include <allegro.h>

// The machine calls call_those_due as its clock moves, and that calls each callback whose time has
// come. Callbacks therefore run on the caller's own thread, inside a port access, a barrier or
// rest. install_timer has to come first: it connects the two and provides the slots.
size_t sim::timer_slots = 0;

namespace {

constexpr size_t ENOUGH_SLOTS = 4;

struct timing {
    sim::duration period, due;
};
std::map<void (*)(), timing> callbacks;

void call_those_due() {
    const sim::duration now = sim::pc().log.now;
    for (auto& [callback, when] : callbacks) {
        if (now >= when.due) {
            // Set before the call, because a callback that accesses a port moves the clock and
            // comes back into this function, where it would still be due. Counting from now means
            // that missed periods are not made up for.
            when.due = now + when.period;
            callback();
        }
    }
}

sim::journal& journal_of_call() {
    sim::machine& pc = sim::pc();
    pc.log.require(pc.timer_interrupt != nullptr, "used the timer module while it was not installed");
    pc.log.require(!pc.in_handler(), "used the timer module in a card's handler");
    return pc.log;
}

} // namespace

int install_allegro(int /*system_id*/, int* /*errno_ptr*/, int (* /*atexit_ptr*/)(void (*)())) {
    sim::pc().log.note("library install");
    return 0;
}

void allegro_exit() { sim::pc().log.note("library exit"); }

int install_timer() {
    sim::pc().log.note("library install timer");
    sim::pc().timer_interrupt = call_those_due;
    sim::timer_slots = ENOUGH_SLOTS;
    callbacks.clear();
    return 0;
}

void remove_timer() {
    sim::pc().log.note("library remove timer");
    sim::pc().log.require(callbacks.empty(), "left a timer callback installed");
    sim::pc().timer_interrupt = nullptr;
}

int install_int_ex(void (*callback)(), long period) {
    sim::journal& log = journal_of_call();
    // A callback that is already installed needs no new slot; its period is replaced.
    if (!callbacks.contains(callback) && callbacks.size() >= sim::timer_slots)
        return -1;
    log.require(sim::pc().is_locked(reinterpret_cast<const void*>(callback)),
                "installed a callback that is not locked");
    log.note("timer " + std::to_string(period));
    // The period is in timer ticks. Multiplying before dividing keeps the fraction: 1193 ticks
    // become about 999848 ns.
    const sim::duration time = sim::duration(std::chrono::seconds(period)) / TIMERS_PER_SECOND;
    callbacks[callback] = {time, log.now + time};
    return 0;
}

void remove_int(void (*callback)()) {
    // Called for its two checks alone.
    journal_of_call();
    callbacks.erase(callback);
}

void rest(unsigned int milliseconds) {
    journal_of_call().note("rest " + std::to_string(milliseconds));
    sim::pc().advance(std::chrono::milliseconds(milliseconds));
}
