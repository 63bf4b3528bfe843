// Single-cycle 8-bit mono playback, which every DSP from version 1 has.
#pragma once

#include "playback/frame.h"

struct sb_play_single_8_state_t {
    sb_config c;
    size_t chunk_len;
    int32_t rate;
    int sel;
    uint32_t buf;
    int32_t index;
};
extern sb_play_single_8_state_t sb_play_single_8_state;

int sb_play_single_8(const sb_config* c, size_t chunk_len, uint16_t rate);
int sb_stop_single_8();

int sb_play_single_8_interrupt();
void sb_play_single_8_interrupt_end();
