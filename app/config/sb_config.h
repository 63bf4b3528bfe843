// The records that say what is known about a sound card.
#pragma once

#include <stdint.h>

// What every number of a record holds until it is known.
constexpr int UNDETERMINED = -1;

// Numbered as the T setting of BLASTER numbers them.
enum sb_type {
    SB_TYPE_SB_1X = 1,
    SB_TYPE_SB_PRO1 = 2,
    SB_TYPE_SB_2 = 3,
    SB_TYPE_SB_PRO2 = 4,
    SB_TYPE_SB_PRO_MCA = 5,
    SB_TYPE_SB_16 = 6,
    SB_TYPE_SB_MCA = 10,
};

enum opl_type {
    OPL_TYPE_OPL2 = 2,
    OPL_TYPE_OPL3 = 3,
};

enum SB_MIXER_CT1335_VARIANT {
    SB_MIXER_CT1335_VARIANT_SB2CD = 1,
    SB_MIXER_CT1335_VARIANT_DOSBOX = 2,
    SB_MIXER_CT1335_VARIANT_PCEM = 3,
};

constexpr int16_t MIXER_CT1335 = 1335;
constexpr int16_t MIXER_CT1345 = 1345;
constexpr int16_t MIXER_CT1745 = 1745;

// The DSP's major version on each generation of card.
constexpr int16_t DSP_SB1 = 1;
constexpr int16_t DSP_SB2 = 2;
constexpr int16_t DSP_SB_PRO = 3;
constexpr int16_t DSP_SB16 = 4;

// Where the FM chips answer, counted from the DSP's base port. An OPL3, or the left of two OPL2, is at the base itself.
constexpr int OPL2_PORT_OFFSET = 8;
constexpr int OPL2_RIGHT_PORT_OFFSET = 2;

struct dsp_config {
    int16_t version_major;
    int16_t version_minor;
};

struct mixer_config {
    bool avail;
    int16_t type;    // the chip's number
    int32_t variant; // an SB_MIXER_CT1335_VARIANT, for that chip only
    int16_t io;
};

struct cms_config {
    bool avail;
    int16_t io;
};

struct opl_config {
    bool avail;
    int8_t type; // an opl_type
    int16_t io;
};

struct emu8k_config {
    bool avail;
    int16_t io;
};

struct midi_config {
    bool avail;
    int16_t io;
};

struct sb_config {
    bool avail;  // the record comes from BLASTER, or detection has run to its end
    int8_t type; // an sb_type, or whatever else BLASTER gave
    int16_t io;  // the DSP's base port
    int8_t irq;
    int8_t dma8;
    int8_t dma16;
    dsp_config dsp;
    mixer_config mixer;
    cms_config cms;
    opl_config opl;
    opl_config opl_left; // with opl_right, the two OPL2 chips of an SB Pro 1
    opl_config opl_right;
    emu8k_config emu8k;
    midi_config midi;
};

// Each returns its record with nothing determined.
dsp_config dsp_config_init();
mixer_config mixer_config_init();
cms_config cms_config_init();
opl_config opl_config_init();
emu8k_config emu8k_config_init();
midi_config midi_config_init();
sb_config sb_config_init();

// A DSP 2.00 is still a first-generation card; the Sound Blaster 2 begins at 2.01.
inline bool is_sb2(const dsp_config& dsp) { return dsp.version_major == DSP_SB2 && dsp.version_minor > 0; }
inline bool is_sb_pro(const dsp_config& dsp) { return dsp.version_major == DSP_SB_PRO; }
inline bool is_sb16(const dsp_config& dsp) { return dsp.version_major >= DSP_SB16; }

inline bool has_opl_pair(const sb_config& card) { return card.opl_left.avail && card.opl_right.avail; }

// The two SB Pros differ in their FM chips.
inline bool is_sb_pro2(const sb_config& card) { return is_sb_pro(card.dsp) && card.opl.type == OPL_TYPE_OPL3; }

inline bool is_sb_pro1(const sb_config& card) {
    return is_sb_pro(card.dsp) && card.opl_left.type == OPL_TYPE_OPL2 && card.opl_right.type == OPL_TYPE_OPL2;
}
