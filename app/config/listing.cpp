// The field-by-field listing of a configuration.
#include "app/config/description.h"

#include <stdio.h>

namespace {

// The lines of a part's fields begin with the part's name and a blank; the card's own fields have neither.
void list_field(const char* part, const char* field, const char* format, int value) {
    printf(" %s%s%s: ", part, *part != '\0' ? " " : "", field);
    // Caught before the caller's format is used; otherwise a port of -1 would print as 0xffffffff.
    if (value == UNDETERMINED)
        printf("unknown\n");
    else
        printf(format, value);
}

// The narrow fields widen to int on the way here and keep their sign, so -1 still equals
// UNDETERMINED in list_field.
void list_number(const char* part, const char* field, int value) { list_field(part, field, "%d\n", value); }
void list_port(const char* part, int port) { list_field(part, "IO", "0x%x\n", port); }

const char* presence(bool avail) { return avail ? "found" : "not found"; }

// Hands the flag back, so that a caller prints the presence and decides in one step whether the
// part's fields follow.
bool list_presence(const char* part, bool avail) {
    printf(" %s: %s\n", part, presence(avail));
    return avail;
}

void list_version(const dsp_config& dsp) {
    printf(" DSP Version: ");
    // Both halves missing must be tested first, or the next branch would print the major's -1 as a
    // number. With one half known, major 4 gives "04.xx".
    if (dsp.version_major == UNDETERMINED && dsp.version_minor == UNDETERMINED)
        printf("unknown\n");
    else if (dsp.version_minor == UNDETERMINED)
        printf("%02x.xx\n", dsp.version_major);
    else if (dsp.version_major == UNDETERMINED)
        printf("xx.%02x\n", dsp.version_minor);
    else
        printf("%02x.%02x\n", dsp.version_major, dsp.version_minor);
}

void list_mixer(const mixer_config& mixer) {
    if (!list_presence("Mixer", mixer.avail))
        return;
    list_number("Mixer", "Type", mixer.type);
    // For another chip, or an undetermined variant, the name is null and the line is left out, not
    // shown as unknown.
    if (const char* variant = get_variant_name(mixer))
        printf(" Mixer Variant: %s\n", variant);
    list_port("Mixer", mixer.io);
}

void list_opl(const char* name, const opl_config& opl) {
    if (!list_presence(name, opl.avail))
        return;
    list_number(name, "Type", opl.type);
    list_port(name, opl.io);
}

// Takes plain values because the CMS, EMU8000 and MIDI records are different types that share just
// these two fields.
void list_part(const char* name, bool avail, int port) {
    if (list_presence(name, avail))
        list_port(name, port);
}

} // namespace

void print_config(sb_config card) {
    printf("Sound Blaster: %s\n", presence(card.avail));
    // A record that detection alone began and had to leave early still has avail false, so nothing
    // of it is listed beyond the heading.
    if (!card.avail)
        return;
    list_number("", "Type", card.type);
    list_port("", card.io);
    list_number("", "IRQ", card.irq);
    list_number("", "DMA 8bit", card.dma8);
    list_number("", "DMA 16bit", card.dma16);
    list_version(card.dsp);
    list_mixer(card.mixer);
    list_part("CMS", card.cms.avail, card.cms.io);
    list_opl("OPL", card.opl);
    list_opl("OPL L", card.opl_left);
    list_opl("OPL R", card.opl_right);
    list_part("EMU8000", card.emu8k.avail, card.emu8k.io);
    list_part("MIDI", card.midi.avail, card.midi.io);
}
