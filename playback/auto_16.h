// The SB16's auto-initialised playback: 8 or 16 bits, mono or stereo, at a rate given in Hz.
#pragma once

#include "playback/frame.h"

struct sb_play_auto_16_state_t {
    sb_config c;
    size_t chunk_len;
    int32_t rate;
    int32_t stereo;
    int32_t bits16;
    int sel;
    uint32_t buf;
    int32_t index;
};
extern sb_play_auto_16_state_t sb_play_auto_16_state;

int sb_play_auto_16(const sb_config* c, size_t chunk_len, uint16_t rate, bool stereo, bool bits16);
int sb_stop_auto_16();

int sb_play_auto_16_interrupt();
void sb_play_auto_16_interrupt_end();
