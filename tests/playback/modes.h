// The playback modes behind one face, for the tests that go through all of them.
#pragma once

#include "playback/auto_16.h"
#include "playback/auto_8.h"
#include "playback/high_8.h"
#include "playback/high_8_stereo.h"
#include "playback/single_8.h"
#include "tests/fixture.h"

#include <allegro.h>

// Counted in frames, not bytes: two chunks take 512 bytes in mono 8-bit, but 2 * 256 * 2 channels
// * 2 bytes = 2048 in stereo 16-bit.
constexpr size_t CHUNK_LEN = 256;

struct mode {
    const char* name;
    int (*start)(const sb_config* card, size_t chunk_len, uint16_t rate);
    int (*stop)();
    sim::card_model card; // one that has the mode
    uint16_t rate = 22050;
};

// Fixes the trailing switches at compile time, so that starts with extra parameters still fit the
// plain function pointer in mode.
template <auto start, bool... options>
int start_with(const sb_config* card, size_t chunk_len, uint16_t rate) {
    return start(card, chunk_len, rate, options...);
}

constexpr mode SINGLE = {"single", sb_play_single_8, sb_stop_single_8, sim::SB_PRO2};
constexpr mode AUTO = {"auto", start_with<sb_play_auto_8, false>, sb_stop_auto_8, sim::SB_PRO2};
// Needs a rate of its own: the filtered mode refuses 18000 on DSP 3.0, so the default 22050 is too
// high.
constexpr mode FILTERED = {"filtered", start_with<sb_play_auto_8, true>, sb_stop_auto_8, sim::SB_PRO2, 11025};
// The default rate would be refused here as well, since this mode begins at 23000.
constexpr mode HIGH = {"high", sb_play_high_8, sb_stop_high_8, sim::SB_PRO2, 44100};
constexpr mode STEREO = {"stereo", sb_play_high_8_stereo, sb_stop_high_8_stereo, sim::SB_PRO2};
constexpr mode SB16_STEREO_16 = {"2/16", start_with<sb_play_auto_16, true, true>, sb_stop_auto_16, sim::SB16, 44100};
constexpr mode SB16_MONO_8 = {"1/8", start_with<sb_play_auto_16, false, false>, sb_stop_auto_16, sim::SB16, 44100};

inline int start(const mode& tested, const sb_config& card) { return tested.start(&card, CHUNK_LEN, tested.rate); }

inline std::string take_programming() { return take_events({"dsp", "dma", "mixer", "reset"}); }
