// What the unit tests share: a fresh simulated PC for each, and ways of seeing what crosses its boundary.
#pragma once

#include "app/config/sb_config.h"
#include "platform/sim/machine.h"
#include "platform/sim/virtual/timer.h"

#include <gmock/gmock.h>
#include <set>

using namespace std::chrono_literals;
using sim::pc;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Fails its test if the program misuses the machine, or leaves anything hooked, unmasked or allocated.
class simulated_pc : public testing::Test {
protected:
    void SetUp() override { plug_in(sim::SB_PRO2); }
    void TearDown() override;

    // A new machine, with the timer installed and the locks taken. Returns what is true of its DSP and mixer.
    sb_config plug_in(const sim::card_model& model);

    // The same before the program has started.
    void switch_on(const sim::card_model& model);

private:
    bool switched_on = false;
};

// A card with one thing changed.
template <typename Field, typename Value>
sim::card_model with(sim::card_model model, Field sim::card_model::*field, Value value) {
    model.*field = value;
    return model;
}

sim::card_model with_version(sim::card_model model, int major, int minor);

// Null removes the variable.
void set_blaster(const char* value);
sb_config config_from(const char* blaster);

// Empties the journal and returns its events of these kinds, as in "dsp d1 40 d3, dma 1 stop".
std::string take_events(const std::set<std::string>& kinds);

struct output {
    std::string out, err;
};
output output_of(const std::function<void()>& action);

sim::duration time_taken_by(const std::function<void()>& action);

int occurrences(const std::string& text, const std::string& part);
