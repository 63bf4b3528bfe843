// The steps of the test commands: each prints its label and then sounds for a second.
#pragma once

#include "playback/single_8.h"

// A playback mode with its own options chosen.
struct playback_mode {
    int (*start)(const sb_config* card, size_t chunk_len, uint16_t rate);
    int (*stop)();
};

struct dsp_step {
    const char* label;
    playback_mode mode;
    size_t chunk_len;
    uint16_t rate;
};

constexpr playback_mode SINGLE = {sb_play_single_8, sb_stop_single_8};

// The step that the mixer test borrows from the DSP test, since every card can play it.
constexpr dsp_step SINGLE_CYCLE_22050 = {"mo-8-single 22050/1/8", SINGLE, 256, 22050};

// Plays on the configuration of the run. A mode that does not start is not waited for, nor stopped.
void play_dsp_step(const dsp_step& step, const char* label_ending = "");

void play_fm_step(const char* label, const opl_config* chip, int left, int right);
