// The SB Pro's high-speed 8-bit stereo playback. Its stop leaves the DSP in reset.
#pragma once

#include "playback/frame.h"

struct sb_play_high_8_stereo_state_t {
    sb_config c;
    volatile int init; // 1 while the interrupt of the stereo start-up is awaited
    size_t chunk_len;
    int32_t rate;
    int sel;
    uint32_t buf;
    int32_t index;
    int32_t oldoutputfilter;
};
extern sb_play_high_8_stereo_state_t sb_play_high_8_stereo_state;

// Two ways of starting wrongly on purpose, to hear what a card or an emulator makes of them.
extern int no_stereo_init;   // leaves out the stereo start-up
extern int unaligned_chunks; // makes the DSP's block one byte shorter than a chunk

int sb_play_high_8_stereo(const sb_config* c, size_t chunk_len, uint16_t rate);
int sb_stop_high_8_stereo();

int sb_play_high_8_stereo_interrupt();
void sb_play_high_8_stereo_interrupt_end();
