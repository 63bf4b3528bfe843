// The card's mixer chip: its registers and what a reset puts into them. It does not touch the sound.
#pragma once

#include "platform/sim/dsp.h"

namespace sim {

class mixer {
public:
    mixer(journal& log, const card_model& model, const dsp_chip& dsp);

    std::array<uint8_t, 256> registers = {};

    void select(uint8_t reg) { index = reg; }
    uint8_t read();
    void write(uint8_t value);

private:
    void reset();

    journal& log;
    const card_model& model;
    const dsp_chip& dsp;
    uint8_t index = 0;
};

} // namespace sim
