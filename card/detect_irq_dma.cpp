// Detection of the IRQ line and the DMA channels: an SB16 tells them, on older cards they are tried out.
#include "card/detect_steps.h"
#include "card/irq_dma_tests.h"
#include "card/mixer.h"

namespace {

// Settles the interrupt line and the DMA channels in one of two ways. An SB16 holds them in two
// mixer registers, whose bits are decoded through the tables here and win over BLASTER. On older
// cards a value from BLASTER is tested by use, and a missing one is found by trying candidates;
// there a failure ends detection, whereas the SB16 path does not fail.
constexpr int8_t sb_probe_irq_list[] = {5, 7, 3, 10, 11, 12, 9, 2, UNDETERMINED};
// The list ends with -1 and not 0, because 0 is itself a channel to try.
constexpr int8_t sb_probe_dma_list[] = {1, 3, 0, UNDETERMINED};

constexpr uint8_t MIXER_IRQ_SETTING = 0x80;
constexpr uint8_t MIXER_DMA_SETTING = 0x81;

struct setting_bit {
    uint8_t mask;
    int8_t meaning;
};
constexpr setting_bit IRQ_BITS[] = {{0x01, 2}, {0x02, 5}, {0x04, 7}, {0x08, 10}};
constexpr setting_bit DMA8_BITS[] = {{0x01, 0}, {0x02, 1}, {0x08, 3}};
constexpr setting_bit DMA16_BITS[] = {{0x20, 5}, {0x40, 6}, {0x80, 7}};

// The lowest bit that is set decides.
int decode(int setting, const auto& bits, int if_none_is_set) {
    // A setting of 0x22 gives channel 1 with DMA8_BITS, through mask 0x02, and channel 5 with
    // DMA16_BITS, through mask 0x20.
    for (const setting_bit& bit : bits)
        if (setting & bit.mask)
            return bit.meaning;
    return if_none_is_set;
}

void adopt_if_set(int8_t& field, int setting, const char* warning) {
    // With no known bit set, the field keeps what BLASTER gave.
    if (setting != UNDETERMINED)
        adopt_reported_value(field, setting, warning);
}

void read_settings_from_mixer(sb_config& card) {
    const int irq = decode(sb_mixer_read(&card.mixer, MIXER_IRQ_SETTING), IRQ_BITS, UNDETERMINED);
    adopt_if_set(card.irq, irq, "Warning: Configured IRQ (%d) does not match BLASTER variable (%d).\n");

    const int channels = sb_mixer_read(&card.mixer, MIXER_DMA_SETTING);
    const int dma8 = decode(channels, DMA8_BITS, UNDETERMINED);
    // A register of 0x02 gives 1 for both, which get_name reports as half-duplex.
    const int dma16 = decode(channels, DMA16_BITS, dma8); // without a 16-bit channel the 8-bit one carries both
    adopt_if_set(card.dma8, dma8, "Warning: Configured 8bit DMA (%d) does not match BLASTER variable (%d).\n");
    adopt_if_set(card.dma16, dma16, "Warning: Configured 16bit DMA (%d) does not match BLASTER variable (%d).\n");
}

// Tests the field's value if it has one, and else the candidates.
bool settle_by_use(sb_config& card, int8_t& field, const char* name, const int8_t* candidates,
                   int (&test)(const sb_config*)) {
    // field must be a member of this same card: that is how a value which probe puts there reaches
    // the test.
    const auto works = [&] { return test(&card) == 0; };
    if (field != UNDETERMINED) {
        printf("Checking %s ... ", name);
        if (report_test(works()))
            return true;
        // No other candidates are tried in place of a value that was given.
        fprintf(stderr, "Error: %s from BLASTER variable does not work.\n", name);
        return false;
    }
    printf("Probing %s ...\n", name);
    if (probe(field, candidates, " %d: ", works))
        return true;
    fprintf(stderr, "Error: Probing %s failed.\n", name);
    return false;
}

} // namespace

bool detect_irq_and_dma(sb_config& card) {
    if (is_sb16(card.dsp)) {
        read_settings_from_mixer(card);
        return true;
    }
    // The DMA channel is tried only once an IRQ works. dma16 is left as it was.
    return settle_by_use(card, card.irq, "IRQ", sb_probe_irq_list, sb_detect_irq) &&
           settle_by_use(card, card.dma8, "DMA (8bit)", sb_probe_dma_list, sb_detect_dma);
}
