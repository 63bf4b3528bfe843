// The mixer's registers, the volume formats of its three generations, and the CT1335 check.
#include "card/mixer.h"

#include "card/ports.h"

namespace {

// A register is reached by writing its number to the index port and then using the data port,
// which sb_mixer_read and sb_mixer_write do for all the rest. The three volume setters share
// set_volume, which finds the control's registers in a table and packs the levels as the chip's
// type demands. Detection compares the levels found after a reset with known signatures, and puts
// the earlier levels back on a match.
constexpr int MIXER_INDEX = 4;
constexpr int MIXER_DATA = 5;
constexpr uint8_t REGISTER_RESET = 0x00;

// A CT1335 has one level for both channels, in a few bits above bit 0.
struct ct1335_field {
    uint8_t reg;
    int bits;
};
constexpr ct1335_field CT1335_MASTER = {0x02, 3};
constexpr ct1335_field CT1335_MIDI = {0x06, 3};
constexpr ct1335_field CT1335_CD = {0x08, 3};
constexpr ct1335_field CT1335_VOICE = {0x0A, 2};

// A CT1345 has both channels in one register; a CT1745 has the right one in the register after the left.
constexpr uint8_t CT1345_LEVEL_BITS = 0xE0;
constexpr int CT1345_RIGHT_SHIFT = 4;
constexpr uint8_t CT1745_LEVEL_BITS = 0xF8;

// Where one control lives on each of the three chips; set_volume uses the member that fits the
// type.
struct volume_control {
    ct1335_field ct1335;
    uint8_t ct1345;
    uint8_t ct1745_left;
};
constexpr volume_control MASTER_VOLUME = {CT1335_MASTER, 0x22, 0x30};
constexpr volume_control VOICE_VOLUME = {CT1335_VOICE, 0x04, 0x32};
constexpr volume_control MIDI_VOLUME = {CT1335_MIDI, 0x26, 0x34};

struct ct1335_settings {
    uint8_t master, midi, cd, voice;
    bool operator==(const ct1335_settings&) const = default;
};

struct ct1335_signature {
    ct1335_settings after_reset;
    SB_MIXER_CT1335_VARIANT variant;
};
// Levels are in the order master, MIDI, CD, voice, as read_settings returns them. The first three
// reach 7 and the voice 3.
constexpr ct1335_signature CT1335_SIGNATURES[] = {
    {{4, 4, 0, 0}, SB_MIXER_CT1335_VARIANT_SB2CD},
    {{7, 7, 7, 3}, SB_MIXER_CT1335_VARIANT_DOSBOX}, // all bits set, which an empty port gives too
    {{4, 4, 0, 3}, SB_MIXER_CT1335_VARIANT_PCEM},
};

uint8_t max8(uint8_t a, uint8_t b) { return a > b ? a : b; }

// Drops bit 0 and masks off what lies above the field: 0x08 in a three-bit field gives level 4.
uint8_t read_field(const mixer_config* c, ct1335_field field) {
    return (sb_mixer_read(c, field.reg) >> 1) & ((1 << field.bits) - 1);
}

// Does not mask the value, so it must already fit the field. The register's other bits are written
// as 0.
void write_field(const mixer_config* c, ct1335_field field, uint8_t value) { sb_mixer_write(c, field.reg, value << 1); }

ct1335_settings read_settings(const mixer_config* c) {
    return {read_field(c, CT1335_MASTER), read_field(c, CT1335_MIDI), read_field(c, CT1335_CD),
            read_field(c, CT1335_VOICE)};
}

void write_settings(const mixer_config* c, const ct1335_settings& settings) {
    write_field(c, CT1335_MASTER, settings.master);
    write_field(c, CT1335_MIDI, settings.midi);
    write_field(c, CT1335_CD, settings.cd);
    write_field(c, CT1335_VOICE, settings.voice);
}

void set_volume(const mixer_config* c, const volume_control& control, uint8_t l, uint8_t r) {
    switch (c->type) {
    case MIXER_CT1335:
        // The louder channel decides, cut to the field's width: 200 and 100 give 200 >> 5 = 6 for
        // the master, but 200 >> 6 = 3 for the two-bit voice.
        write_field(c, control.ct1335, max8(l, r) >> (8 - control.ct1335.bits));
        break;
    case MIXER_CT1345:
        // The shift binds tighter than the OR, so only the right level moves to the low half: 200
        // and 100 give 0xC0 | 0x06 = 0xC6.
        sb_mixer_write(c, control.ct1345, (l & CT1345_LEVEL_BITS) | (r & CT1345_LEVEL_BITS) >> CT1345_RIGHT_SHIFT);
        break;
    case MIXER_CT1745:
        sb_mixer_write(c, control.ct1745_left, l & CT1745_LEVEL_BITS);
        sb_mixer_write(c, control.ct1745_left + 1, r & CT1745_LEVEL_BITS);
        break;
    default:
        break;
    }
}

} // namespace

INTERRUPT_CODE int sb_mixer_read(const mixer_config* c, uint8_t reg) {
    write_port(c->io, MIXER_INDEX, reg);
    return read_port(c->io, MIXER_DATA);
}

int sb_mixer_write(const mixer_config* c, uint8_t reg, uint8_t data) {
    // The index must still stand when the data is written; a mixer read by an interrupt handler in
    // between would redirect the byte to another register.
    write_port(c->io, MIXER_INDEX, reg);
    write_port(c->io, MIXER_DATA, data);
    return 0;
}

int sb_mixer_reset(const mixer_config* c) { return sb_mixer_write(c, REGISTER_RESET, 0); }

void sb_mixer_set_master_volume(const mixer_config* c, uint8_t l, uint8_t r) { set_volume(c, MASTER_VOLUME, l, r); }
void sb_mixer_set_voice_volume(const mixer_config* c, uint8_t l, uint8_t r) { set_volume(c, VOICE_VOLUME, l, r); }
void sb_mixer_set_midi_volume(const mixer_config* c, uint8_t l, uint8_t r) { set_volume(c, MIDI_VOLUME, l, r); }

int sb_mixer_detect(mixer_config* c) {
    if (c->type != MIXER_CT1335)
        return 0;
    // Read before the reset, which replaces the levels with the chip's defaults.
    const ct1335_settings ct1335_before = read_settings(c);
    sb_mixer_reset(c);
    const ct1335_settings ct1335_after = read_settings(c);

    for (const ct1335_signature& signature : CT1335_SIGNATURES) {
        if (ct1335_after == signature.after_reset) {
            c->variant = signature.variant;
            write_settings(c, ct1335_before);
            return 0;
        }
    }
    return -1;
}
