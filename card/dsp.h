// The card's digital sound processor: its commands, and the protocol of its ports.
#pragma once

#include "app/config/sb_config.h"

#include <stddef.h>

// A length is sent as the number of samples less one, low byte first.
constexpr uint8_t DSP_SINGLE_CYCLE_8 = 0x14; // a length follows
constexpr uint8_t DSP_AUTO_INIT_8 = 0x1C;
constexpr uint8_t DSP_SET_TIME_CONSTANT = 0x40; // the constant follows
constexpr uint8_t DSP_SET_OUTPUT_RATE = 0x41;   // the rate follows, high byte first
constexpr uint8_t DSP_SET_BLOCK_LENGTH = 0x48;  // a length follows
constexpr uint8_t DSP_SILENCE = 0x80;           // a length follows
constexpr uint8_t DSP_HIGH_SPEED_AUTO_INIT_8 = 0x90;
constexpr uint8_t DSP_SB16_AUTO_INIT_16 = 0xB6; // a mode byte and a length follow
constexpr uint8_t DSP_SB16_AUTO_INIT_8 = 0xC6;  // likewise
constexpr uint8_t DSP_SPEAKER_ON = 0xD1;
constexpr uint8_t DSP_SPEAKER_OFF = 0xD3;
constexpr uint8_t DSP_EXIT_AUTO_INIT_16 = 0xD9;
constexpr uint8_t DSP_EXIT_AUTO_INIT_8 = 0xDA;
constexpr uint8_t DSP_GET_VERSION = 0xE1;

// Stores whether the DSP answered. Returns 0 either way, or the code of a time-out that could not be armed.
int sb_dsp_reset(bool* result, const sb_config* card);
void sb_dsp_reset_simple(const sb_config* card);

// Begins a reset and leaves the DSP in it, until the next sb_dsp_reset.
void sb_dsp_hold_in_reset(const sb_config* card);

// Both report a failure on standard error and then return a negative number; otherwise 0, or the byte read.
int sb_dsp_write(const sb_config* card, uint8_t command_or_data);
int sb_dsp_read(const sb_config* card);

void sb_dsp_write_length(const sb_config* card, size_t samples);
void sb_dsp_set_time_constant(const sb_config* card, uint8_t time_constant);

// Looks at the write status once, and returns whether the byte was written.
bool sb_dsp_write_if_ready(const sb_config* card, uint8_t command_or_data);

// The write for interrupt handlers, where the timer stands still and nothing may be printed. It leaves the time-out
// to the main line and gives up after a number of polls; the first failure is kept for the report below.
void sb_dsp_write_at_interrupt_time(const sb_config* card, uint8_t command_or_data);
void sb_dsp_report_interrupt_time_failure();

// Lowers the DSP's interrupt line after an 8-bit or a 16-bit transfer.
void sb_dsp_acknowledge(const sb_config* card, bool bits16);
