// The card's name, and the compact description that ends each pass of detection.
#include "app/config/description.h"

#include <stdio.h>

namespace {

// Writes a record as short lines of text: the card first, then the parts that are marked as
// present. The name is worked out from the DSP version, the FM chips and a few other fields, not
// from the type field, so it follows what detection settled even where BLASTER's T says otherwise.
// The helpers that print a part do not look at its presence; print_description checks that before
// it calls them.
void print_card_line(const sb_config& card) {
    printf("%s", get_name(&card));
    if (card.dsp.version_major == UNDETERMINED)
        printf(":");
    else if (card.dsp.version_minor == UNDETERMINED)
        printf(" (DSP %x.xx):", card.dsp.version_major);
    else
        printf(" (DSP %x.%02x):", card.dsp.version_major, card.dsp.version_minor);
    printf(" IO=0x%x IRQ=%d DMA8=%d", card.io, card.irq, card.dma8);
    if (is_sb16(card.dsp))
        printf(" DMA16=%d", card.dma16);
    printf("\n");
}

void print_mixer_line(const mixer_config& mixer) {
    printf("Mixer CT%d", mixer.type);
    if (const char* variant = get_variant_name(mixer))
        printf(" (%s)", variant);
    printf(": IO=0x%x\n", mixer.io);
}

void print_opl_line(const char* prefix, const opl_config& opl) {
    printf("%sOPL%d: IO=0x%x\n", prefix, opl.type, opl.io);
}

void print_midi_line(const midi_config& midi) {
    if (midi.io == UNDETERMINED)
        printf("MPU-401: IO=unknown\n");
    else
        printf("MPU-401: IO=%x\n", midi.io); // no "0x": readers of these reports may rely on it
}

} // namespace

const char* get_name(const sb_config* card) {
    const dsp_config& dsp = card->dsp;
    if (is_sb16(dsp)) {
        // An SB16 without a 16-bit channel gets its 8-bit one in dma16 too, so equal numbers mean
        // that one channel serves both directions.
        const bool one_channel = card->dma16 == card->dma8;
        if (card->emu8k.avail)
            return one_channel ? "Sound Blaster AWE 32 Half-Duplex" : "Sound Blaster AWE 32 Full-Duplex";
        return one_channel ? "Sound Blaster 16 Half-Duplex" : "Sound Blaster 16 Full-Duplex";
    }
    // Asked before the Pro 1: a record with an OPL3 and a pair of OPL2 counts as a Pro 2.
    if (is_sb_pro2(*card))
        return "Sound Blaster Pro 2";
    if (is_sb_pro1(*card))
        return "Sound Blaster Pro 1";
    if (is_sb2(dsp))
        return card->mixer.avail ? "Sound Blaster 2 CD" : "Sound Blaster 2";
    if (dsp.version_major == 0 && dsp.version_minor == 0)
        return "Sound Blaster 1.5";
    // A DSP 2.00, which is_sb2 turns away, ends here as a 1.0. An undetermined version, being -1,
    // gives "Compatible".
    return dsp.version_major >= DSP_SB1 ? "Sound Blaster 1.0" : "Compatible";
}

const char* get_variant_name(const mixer_config& mixer) {
    if (mixer.type != MIXER_CT1335)
        return nullptr;
    switch (mixer.variant) {
    case UNDETERMINED:
        return nullptr;
    case SB_MIXER_CT1335_VARIANT_SB2CD:
        return "SB2CD";
    case SB_MIXER_CT1335_VARIANT_DOSBOX:
        return "DOSBox";
    case SB_MIXER_CT1335_VARIANT_PCEM:
        return "PCem";
    default:
        return "unknown";
    }
}

void print_description(const sb_config* card) {
    print_card_line(*card);
    if (card->mixer.avail)
        print_mixer_line(card->mixer);
    if (card->cms.avail)
        printf("CMS: IO=0x%x\n", card->cms.io);
    if (card->opl.avail)
        print_opl_line("", card->opl);
    // Both chips must be present; one alone is not printed.
    if (has_opl_pair(*card)) {
        print_opl_line("OPL-LEFT : ", card->opl_left);
        print_opl_line("OPL-RIGHT: ", card->opl_right);
    }
    if (card->emu8k.avail)
        printf("EMU8000: IO=0x%x\n", card->emu8k.io);
    if (card->midi.avail)
        print_midi_line(card->midi);
}
