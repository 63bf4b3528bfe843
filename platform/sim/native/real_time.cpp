// The simulated PC under build/velmaro: switched on before main, kept going in real time, and inspected after it.
#include "platform/sim/machine.h"

#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Allegro counts a callback's first period from its own last tick, so a short wait may end at once. With barriers
// this long, the few in such a wait are time enough for the simulated chips.
constexpr sim::duration BARRIER_TIME = 20us;
constexpr sim::duration CLOCK_STEP = 1ms;

sim::card_model chosen_card() {
    const char* name = std::getenv("VELMARO_SIM_CARD");
    if (const auto model = sim::model_named(name ? name : "sb16"))
        return *model;
    std::fprintf(stderr, "Error: VELMARO_SIM_CARD must be sb1, sb2, sbpro1, sbpro2, sb16 or none.\n");
    std::exit(EXIT_FAILURE);
}

// While the program rests, the card plays and its handlers run on this thread.
void keep_time(const std::stop_token& stop) {
    for (auto next = std::chrono::steady_clock::now(); !stop.stop_requested(); next += CLOCK_STEP) {
        std::this_thread::sleep_until(next);
        const std::lock_guard lock(sim::pc_mutex());
        sim::pc().advance(CLOCK_STEP);
    }
}

class running_pc {
public:
    running_pc() {
        sim::power_on(chosen_card());
        sim::pc().barrier_time = BARRIER_TIME;
        clock = std::jthread(keep_time);
    }

    ~running_pc() {
        clock = {};
        const std::vector<std::string> complaints = sim::pc().complaints();
        for (const std::string& complaint : complaints)
            std::fprintf(stderr, "Simulator: misuse: %s.\n", complaint.c_str());
        if (!complaints.empty()) {
            std::fflush(stdout);
            std::_Exit(EXIT_FAILURE);
        }
    }

private:
    std::jthread clock;
};

const running_pc the_pc;

} // namespace
