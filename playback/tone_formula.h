// The test tone's samples. The compiler works them out, since the program must run without a coprocessor.
#pragma once

#include <stdint.h>

constexpr int TONE_SAMPLES = 512;

struct tone_table {
    int16_t samples[TONE_SAMPLES];
};

consteval int16_t int16_from_float(double value) {
    constexpr double FULL_SCALE = 32768;
    const auto sample = static_cast<int32_t>(value * FULL_SCALE);
    if (sample > INT16_MAX)
        return INT16_MAX;
    return static_cast<int16_t>(sample < INT16_MIN ? INT16_MIN : sample);
}

// Five whole periods fill the table, so it repeats without a seam. The order of the factors decides the last bit.
consteval double fundamental_at(int sample) {
    constexpr double RATE = 44100;
    constexpr double FREQUENCY = 5 * RATE / TONE_SAMPLES;
    constexpr double PI = 3.141592653589793;
    return __builtin_sin(sample * FREQUENCY * 2 * PI / RATE);
}

// The fundamental with its second and third harmonic, each half as strong as the one before.
consteval tone_table compute_tone() {
    tone_table tone = {};
    for (int i = 0; i < TONE_SAMPLES; ++i)
        tone.samples[i] =
            int16_from_float(fundamental_at(i) / 2 + fundamental_at(2 * i) / 4 + fundamental_at(3 * i) / 8);
    return tone;
}
