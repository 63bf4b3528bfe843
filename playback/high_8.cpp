// High-speed mode is auto-initialised playback to which the DSP gives all its time.
#include "playback/high_8.h"

#include "playback/auto_init.h"

// Start and handler work as in ordinary auto-initialised playback, with another command and higher
// rates. The stop has its own order: the DSP is halted by a reset, then the DMA channel is
// stopped, and the buffer is freed last.
INTERRUPT_DATA sb_play_high_8_state_t sb_play_high_8_state;

INTERRUPT_CODE int sb_play_high_8_interrupt() {
    auto& state = sb_play_high_8_state;
    qx_allegro_barrier();
    state.index = refill_and_acknowledge(state, MONO_8);
    return finish_interrupt(state.c);
}
INTERRUPT_CODE void sb_play_high_8_interrupt_end() {}

int sb_play_high_8(const sb_config* c, size_t chunk_len, uint16_t rate) {
    auto& state = sb_play_high_8_state;
    // 22050 Hz is refused here and left to the ordinary mode; 23000 Hz itself is accepted by both.
    const bool accepted = has_high_speed_mode(c->dsp) && rate >= HIGHEST_NORMAL_RATE;
    if (!accepted || !open_playback(state, c, chunk_len, rate, MONO_8, sb_play_high_8_interrupt))
        return -1;

    sb_dsp_write(c, DSP_SPEAKER_ON);
    start_auto_init(
        state, {.command = DSP_HIGH_SPEED_AUTO_INIT_8, .format = MONO_8, .block_bytes = chunk_len, .filtered = false});
    return 0;
}

int sb_stop_high_8() {
    const auto& state = sb_play_high_8_state;
    halt_high_speed(state.c);
    stop_dma_and_restore_output(state);
    speaker_off_in_reset(state.c);
    return close_playback(state);
}
