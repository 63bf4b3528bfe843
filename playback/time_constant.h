// Below version 4 a DSP takes its sample rate as one byte, the time constant 256 - 1000000 / (rate * channels).
#pragma once

#include <stdint.h>

// Meaningful for rate * channels from 3907 to 1000000.
uint8_t sb_samplerate_to_timeconstant_trunc(int rate, int channels);
uint8_t sb_samplerate_to_timeconstant_round(int rate, int channels);
uint8_t sb_samplerate_to_timeconstant_up(int rate, int channels);

int sb_timeconstant_to_samplerate(uint8_t timeconstant, int channels);
