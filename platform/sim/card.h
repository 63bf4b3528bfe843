// The sound card: its chips, and the ports at which each of them answers.
#pragma once

#include "platform/sim/mixer.h"
#include "platform/sim/opl.h"

namespace sim {

class sound_card {
public:
    sound_card(journal& log, const card_model& model, dma_controller& byte_dma, dma_controller& word_dma);

    card_model model; // its faults may be switched while the card runs
    dsp_chip dsp;
    sim::mixer mixer;

    uint8_t read(uint16_t port);
    void write(uint16_t port, uint8_t value);
    [[nodiscard]] bool interrupt_line() const;

private:
    [[nodiscard]] int mixer_port(uint16_t port) const;
    std::vector<opl_chip*> fm_chips_wired_to(uint16_t port);
    std::vector<opl_chip*> fm_chips_at(uint16_t port);
    [[nodiscard]] int fm_port(uint16_t port) const;

    opl_chip first_fm;
    opl_chip right_fm;
};

} // namespace sim
