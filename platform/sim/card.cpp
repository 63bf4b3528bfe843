// The card's address decoding.
#include "platform/sim/card.h"

namespace sim {

namespace {

// Routes each port access to the simulated chips that answer there. A read goes to the first taker
// in the order mixer, FM, DSP, while a write is offered to all of them. The model decides which
// chips exist, where they sit and which of them are dead.
constexpr int MIXER_INDEX = 4;
constexpr int MIXER_DATA = 5;
constexpr int NOT_ITS_PORT = -1;

constexpr uint16_t ADLIB = 0x388;
constexpr int MONO_FM = 8;
constexpr int UPPER_FM = 2; // the right OPL2, or the OPL3's second bank

} // namespace

// Members are built in the order of the class, so the card's own copy of the model exists before
// the chips receive it, and the DSP before the mixer.
sound_card::sound_card(journal& log, const card_model& model, dma_controller& byte_dma, dma_controller& word_dma)
    : model(model), dsp(log, this->model, byte_dma, word_dma), mixer(log, this->model, dsp),
      first_fm(log, model.fm == fm_chips::dual_opl2 ? "opl left" : "opl", model.fm == fm_chips::opl3),
      right_fm(log, "opl right", false) {}

int sound_card::mixer_port(uint16_t port) const {
    return model.mixer == mixer_chip::none ? NOT_ITS_PORT
                                           : port - (model.mixer_base != 0 ? model.mixer_base : model.base);
}

std::vector<opl_chip*> sound_card::fm_chips_wired_to(uint16_t port) {
    // Dropping the lowest bit joins an index port and its data port: 0x388 and 0x389 both give
    // 0x388.
    const int pair = port & ~1;
    const bool dual = model.fm == fm_chips::dual_opl2;
    if (model.fm != fm_chips::none && (pair == ADLIB || pair == model.base + MONO_FM))
        return dual ? std::vector{&first_fm, &right_fm} : std::vector{&first_fm};
    // At base and base + 2 a dual card has its left and right chips, an OPL3 its two banks. A
    // single OPL2 has nothing here.
    if ((dual || model.fm == fm_chips::opl3) && (pair == model.base || pair == model.base + UPPER_FM))
        return {dual && pair != model.base ? &right_fm : &first_fm};
    return {};
}

std::vector<opl_chip*> sound_card::fm_chips_at(uint16_t port) {
    std::vector<opl_chip*> chips = fm_chips_wired_to(port);
    std::erase_if(chips, [&](opl_chip* chip) { return chip == &right_fm ? model.right_fm_dead : model.left_fm_dead; });
    return chips;
}

// Base 0x220 makes 0x222 port 2 of an OPL3, but port 0 of the right OPL2.
int sound_card::fm_port(uint16_t port) const { return port % (model.fm == fm_chips::opl3 ? 4 : 2); }

uint8_t sound_card::read(uint16_t port) {
    if (model.absent)
        return OPEN_BUS;
    if (mixer_port(port) == MIXER_DATA)
        return mixer.read();
    if (const auto chips = fm_chips_at(port); !chips.empty())
        return chips.front()->read(fm_port(port));
    return dsp.read(port - model.base);
}

void sound_card::write(uint16_t port, uint8_t value) {
    if (model.absent)
        return;
    if (mixer_port(port) == MIXER_INDEX)
        mixer.select(value);
    if (mixer_port(port) == MIXER_DATA)
        mixer.write(value);
    for (opl_chip* chip : fm_chips_at(port))
        chip->write(fm_port(port), value);
    // Harmless for the other chips' ports, since the DSP ignores writes except at its reset and
    // command ports.
    dsp.write(port - model.base, value);
}

bool sound_card::interrupt_line() const { return (dsp.interrupt_8 || dsp.interrupt_16) && !model.never_interrupts; }

} // namespace sim
