// The three generations of mixer, and the versions of the first that cards and emulators have.
#include "platform/sim/mixer.h"

#include <map>

namespace sim {

namespace {

// The registers are plain bytes, reached through the index that was selected last, and each read
// or write is noted in the journal. A reset puts back only the registers listed for the card's
// chip. The constructor resets first and then, for a CT1745, works out the interrupt and DMA
// selection from the card's model.
constexpr uint8_t RESET = 0x00;
constexpr uint8_t IRQ_SELECT = 0x80;
constexpr uint8_t DMA_SELECT = 0x81; // a bit for each channel
constexpr uint8_t INTERRUPT_STATUS = 0x82;

// The position is the bit's number: IRQ 5 stands at 1 and so reads as 0x02.
constexpr int IRQ_OF_SELECT_BIT[] = {2, 5, 7, 10};

// The registers that a reset sets. Real chips read their reserved bits as 1.
std::map<uint8_t, uint8_t> after_reset(mixer_chip chip) {
    switch (chip) {
    case mixer_chip::ct1335_sb2cd:
        return {{0x02, 0xF9}, {0x06, 0xF9}, {0x08, 0xF1}, {0x0A, 0xF9}};
    case mixer_chip::ct1335_dosbox:
        return {{0x02, 0xFF}, {0x06, 0xFF}, {0x08, 0xFF}, {0x0A, 0xFF}};
    case mixer_chip::ct1335_pcem:
        return {{0x02, 0x08}, {0x06, 0x08}, {0x08, 0x00}, {0x0A, 0x06}};
    case mixer_chip::ct1335_unheard_of:
        return {{0x02, 0x02}, {0x06, 0x02}, {0x08, 0x02}, {0x0A, 0x02}};
    case mixer_chip::ct1345:
        return {{0x04, 0x99}, {0x0E, 0x11}, {0x22, 0x99}, {0x26, 0x99}};
    case mixer_chip::ct1745:
        return {{0x30, 0xC0}, {0x31, 0xC0}, {0x32, 0xC0}, {0x33, 0xC0}, {0x34, 0xC0}, {0x35, 0xC0}};
    default:
        return {};
    }
}

} // namespace

mixer::mixer(journal& log, const card_model& model, const dsp_chip& dsp) : log(log), model(model), dsp(dsp) {
    reset();
    if (model.mixer != mixer_chip::ct1745)
        return;
    for (size_t bit = 0; bit < std::size(IRQ_OF_SELECT_BIT); ++bit)
        registers[IRQ_SELECT] |= (IRQ_OF_SELECT_BIT[bit] == model.irq) << bit;
    // Channels 1 and 5 give 0x02 | 0x20 = 0x22.
    registers[DMA_SELECT] = 1 << model.dma8 | 1 << model.dma16;
}

// Registers that are not in the chip's list keep their values, among them the IRQ and DMA
// selection.
void mixer::reset() {
    for (const auto& [reg, value] : after_reset(model.mixer))
        registers[reg] = value;
}

uint8_t mixer::read() {
    log.note("mixer " + hex(index) + "?");
    // Made up from the DSP's flags at each read, so it follows them without being stored: 1 for 8
    // bits, 2 for 16, 3 for both.
    if (index == INTERRUPT_STATUS && model.mixer == mixer_chip::ct1745)
        return dsp.interrupt_8 | dsp.interrupt_16 << 1;
    return registers[index];
}

void mixer::write(uint8_t value) {
    log.note("mixer " + hex(index) + "=" + hex(value));
    if (index == RESET)
        reset();
    else
        registers[index] = value;
}

} // namespace sim
