// High-speed 8-bit mono playback at 23000 Hz and above, on DSP 2.01 to 3.xx. Its stop leaves the DSP in reset.
#pragma once

#include "playback/frame.h"

struct sb_play_high_8_state_t {
    sb_config c;
    size_t chunk_len;
    int32_t rate;
    int sel;
    uint32_t buf;
    int32_t index;
    int32_t oldoutputfilter;
};
extern sb_play_high_8_state_t sb_play_high_8_state;

inline bool has_high_speed_mode(const dsp_config& dsp) { return is_sb2(dsp) || is_sb_pro(dsp); }

int sb_play_high_8(const sb_config* c, size_t chunk_len, uint16_t rate);
int sb_stop_high_8();

int sb_play_high_8_interrupt();
void sb_play_high_8_interrupt_end();
