// The sample-rate table. It needs no card.
#include "playback/sample_rates.h"

#include "playback/time_constant.h"

#include <stdio.h>

namespace {

// Each card group is printed as a heading, then a line for each mono rate and each stereo rate,
// through the group's own check function. That function decides whether time constants are shown.
constexpr int MOST_RATES = 6;
using rate_list = int[MOST_RATES]; // the unused entries are 0

struct card_group {
    const char* heading;
    void (*check)(int rate, int channels);
    rate_list mono;
    rate_list stereo;
};

constexpr card_group CARD_GROUPS[] = {
    {"SB1, SB15:", check_rate, {4000, 8000, 11025, 16000, 22050}, {}},
    {"SB2:", check_rate, {4000, 8000, 11025, 16000, 22050, 44100}, {}},
    {"SBPRO1, SBPRO2:", check_rate, {4000, 8000, 11025, 16000, 22050, 44100}, {11025, 22050}},
    {"SB16:", check_rate_sb16, {5000, 8000, 11025, 16000, 22050, 44100}, {5000, 8000, 11025, 16000, 22050, 44100}},
};

void check_rates(const card_group& group, const rate_list& rates, int channels) {
    for (const int rate : rates)
        if (rate != 0)
            group.check(rate, channels);
}

} // namespace

void check_rate(int rate, int channels) {
    // A time constant is 256 - 1000000 / (rate * channels) in one byte, so most rates are met only
    // roughly. 22050 Hz mono would need about 210.65: 210 gives 21739 Hz and 211 gives 22222 Hz.
    const uint8_t truncated = sb_samplerate_to_timeconstant_trunc(rate, channels);
    const uint8_t rounded = sb_samplerate_to_timeconstant_round(rate, channels);
    const uint8_t rounded_up = sb_samplerate_to_timeconstant_up(rate, channels);
    printf("Channels: %d Samplerate: %d => %02x %02x %02x => %d %d %d\n", channels, rate, truncated, rounded,
           rounded_up, sb_timeconstant_to_samplerate(truncated, channels),
           sb_timeconstant_to_samplerate(rounded, channels), sb_timeconstant_to_samplerate(rounded_up, channels));
}

void check_rate_sb16(int rate, int channels) { printf("Channels: %d Samplerate: %d\n", channels, rate); }

void main_show_samplerates() {
    for (const card_group& group : CARD_GROUPS) {
        printf("%s\n", group.heading);
        check_rates(group, group.mono, 1);
        check_rates(group, group.stereo, 2);
    }
}
