// The time constant is worked out with eight bits of fraction, so that it can be rounded three ways.
#include "playback/time_constant.h"

namespace {

constexpr int FRACTION_BITS = 8;
constexpr int ONE = 1 << FRACTION_BITS;
constexpr int DSP_CLOCK_HZ = 1'000'000;
constexpr int COUNTER_OVERFLOW = 256; // the DSP counts up from the constant, and plays a sample when it gets here

uint8_t time_constant(int rate, int channels, int rounding) {
    const int period = DSP_CLOCK_HZ * ONE / (rate * channels);
    return (COUNTER_OVERFLOW * ONE - period + rounding) >> FRACTION_BITS;
}

} // namespace

uint8_t sb_samplerate_to_timeconstant_trunc(int rate, int channels) { return time_constant(rate, channels, 0); }
uint8_t sb_samplerate_to_timeconstant_round(int rate, int channels) { return time_constant(rate, channels, ONE / 2); }
uint8_t sb_samplerate_to_timeconstant_up(int rate, int channels) { return time_constant(rate, channels, ONE - 1); }

int sb_timeconstant_to_samplerate(uint8_t timeconstant, int channels) {
    return DSP_CLOCK_HZ / ((COUNTER_OVERFLOW - timeconstant) * channels);
}
