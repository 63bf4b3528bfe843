// What the three auto-initialised modes of the cards before the SB16 share: their programming, their two ways of
// stopping, and the SB Pro's output register. Their state records have a field oldoutputfilter for that register.
#pragma once

#include "playback/frame.h"
#include "playback/time_constant.h"

// The bits of the SB Pro's output register. The others are always written as 0.
constexpr uint8_t OUTPUT_STEREO = 0x02;
constexpr uint8_t OUTPUT_FILTER_BYPASS = 0x20;

// On any other card, or without a mixer port, these touch nothing.
bool has_output_register(const sb_config& card);
int read_output_register(const sb_config& card);
void write_output_register(const sb_config& card, int bits);

struct auto_init_transfer {
    uint8_t command;
    sample_format format;
    size_t block_bytes; // the DSP interrupts after each block
    bool filtered;
};

template <typename State>
void start_auto_init(State& state, const auto_init_transfer& transfer) {
    const sb_config& card = state.c;
    loop_buffer(state, transfer.format);
    sb_dsp_set_time_constant(&card, sb_samplerate_to_timeconstant_round(state.rate, transfer.format.stereo ? 2 : 1));

    state.oldoutputfilter = read_output_register(card);
    write_output_register(card,
                          (state.oldoutputfilter & OUTPUT_STEREO) | (transfer.filtered ? 0 : OUTPUT_FILTER_BYPASS));

    sb_dsp_write(&card, DSP_SET_BLOCK_LENGTH);
    sb_dsp_write_length(&card, transfer.block_bytes);
    sb_dsp_write(&card, transfer.command);
}

// In high-speed mode the DSP takes no commands, so only a reset ends the transfer. It is left in that reset.
void halt_high_speed(const sb_config& card);

// A DSP in reset need not show ready, and the reset has turned the speaker off anyway: so no waiting, no message.
inline void speaker_off_in_reset(const sb_config& card) { sb_dsp_write_if_ready(&card, DSP_SPEAKER_OFF); }

template <typename State>
void stop_dma_and_restore_output(const State& state) {
    _dma_stop(state.c.dma8);
    write_output_register(state.c, state.oldoutputfilter);
}
