// The records with nothing determined.
#include "app/config/sb_config.h"

// Builds the blank records from which parsing and detection start, with parts absent and numbers
// at UNDETERMINED, the value that tells detection to look for something.
dsp_config dsp_config_init() { return {.version_major = UNDETERMINED, .version_minor = UNDETERMINED}; }

mixer_config mixer_config_init() {
    return {.avail = false, .type = UNDETERMINED, .variant = UNDETERMINED, .io = UNDETERMINED};
}

cms_config cms_config_init() { return {.avail = false, .io = UNDETERMINED}; }

opl_config opl_config_init() { return {.avail = false, .type = UNDETERMINED, .io = UNDETERMINED}; }

emu8k_config emu8k_config_init() { return {.avail = false, .io = UNDETERMINED}; }

midi_config midi_config_init() { return {.avail = false, .io = UNDETERMINED}; }

sb_config sb_config_init() {
    // The initializers must keep the order in which sb_config declares its fields. One left out
    // would start at 0, which can pass for a real value, such as DMA channel 0.
    return {
        .avail = false,
        .type = UNDETERMINED,
        .io = UNDETERMINED,
        .irq = UNDETERMINED,
        .dma8 = UNDETERMINED,
        .dma16 = UNDETERMINED,
        .dsp = dsp_config_init(),
        .mixer = mixer_config_init(),
        .cms = cms_config_init(),
        .opl = opl_config_init(),
        .opl_left = opl_config_init(),
        .opl_right = opl_config_init(),
        .emu8k = emu8k_config_init(),
        .midi = midi_config_init(),
    };
}
