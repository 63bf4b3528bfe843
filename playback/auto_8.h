// Auto-initialised 8-bit mono playback, from DSP 2.00 on; on an SB Pro with or without the output filter.
#pragma once

#include "playback/frame.h"

struct sb_play_auto_8_state_t {
    sb_config c;
    size_t chunk_len;
    int32_t rate;
    int sel;
    uint32_t buf;
    int32_t index;
    int32_t oldoutputfilter;
};
extern sb_play_auto_8_state_t sb_play_auto_8_state;

int sb_play_auto_8(const sb_config* c, size_t chunk_len, uint16_t rate, bool filtered);
int sb_stop_auto_8();

int sb_play_auto_8_interrupt();
void sb_play_auto_8_interrupt_end();
