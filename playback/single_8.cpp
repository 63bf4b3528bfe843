// In single-cycle mode each block is a transfer of its own, which the handler starts when the one before has ended.
#include "playback/single_8.h"

#include "playback/time_constant.h"

INTERRUPT_DATA sb_play_single_8_state_t sb_play_single_8_state;

namespace {

// The block that the last stop let run out may have left an interrupt waiting, which comes as soon as the line is
// unmasked. A restart then would mix its bytes with those that the main line is sending.
INTERRUPT_DATA volatile int first_block_ordered = 0;

} // namespace

INTERRUPT_CODE int sb_play_single_8_interrupt() {
    auto& state = sb_play_single_8_state;
    qx_allegro_barrier();
    // An emulator may end the next block as soon as it is ordered; a later acknowledge would take back its interrupt.
    sb_dsp_acknowledge(&state.c, MONO_8.bits16);
    if (!first_block_ordered)
        return finish_interrupt(state.c);

    // The card is silent until the next block starts, so that comes before the refill.
    start_single_cycle_dma(state.c.dma8, state.buf + (1 - state.index) * state.chunk_len, state.chunk_len);
    sb_dsp_write_at_interrupt_time(&state.c, DSP_SINGLE_CYCLE_8);
    sb_dsp_write_at_interrupt_time(&state.c, state.chunk_len - 1);
    sb_dsp_write_at_interrupt_time(&state.c, (state.chunk_len - 1) >> 8);

    state.index = refill(state, MONO_8);
    return finish_interrupt(state.c);
}
INTERRUPT_CODE void sb_play_single_8_interrupt_end() {}

int sb_play_single_8(const sb_config* c, size_t chunk_len, uint16_t rate) {
    auto& state = sb_play_single_8_state;
    const bool accepted = c->dsp.version_major >= DSP_SB1 && is_normal_rate(c->dsp, rate);
    if (!accepted || !open_playback(state, c, chunk_len, rate, MONO_8, sb_play_single_8_interrupt))
        return -1;

    sb_dsp_write(c, DSP_SPEAKER_ON);
    start_single_cycle_dma(c->dma8, state.buf, chunk_len);
    sb_dsp_set_time_constant(c, sb_samplerate_to_timeconstant_round(rate, 1));
    sb_dsp_write(c, DSP_SINGLE_CYCLE_8);
    store_shared(first_block_ordered, 1); // before the last byte, which an emulator may answer at once
    sb_dsp_write_length(c, chunk_len);
    return 0;
}

// The block in progress plays to its end, unless the caller's next reset of the DSP cuts it short.
int sb_stop_single_8() {
    const auto& state = sb_play_single_8_state;
    sb_dsp_write(&state.c, DSP_SPEAKER_OFF);
    close_playback(state);
    store_shared(first_block_ordered, 0);
    sb_dsp_report_interrupt_time_failure();
    return 0;
}
