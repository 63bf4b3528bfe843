// In auto-initialised mode the DSP plays block after block until it is told to stop.
#include "playback/auto_8.h"

#include "playback/auto_init.h"

// The start checks the DSP and the rate, fills the state record and hooks the handler, and only
// then programs the DMA controller and the DSP. From there the handler alone moves the index, one
// chunk an interrupt, until the stop halts the card and gives the buffer back.
INTERRUPT_DATA sb_play_auto_8_state_t sb_play_auto_8_state;

INTERRUPT_CODE int sb_play_auto_8_interrupt() {
    auto& state = sb_play_auto_8_state;
    qx_allegro_barrier();
    state.index = refill_and_acknowledge(state, MONO_8);
    return finish_interrupt(state.c);
}
INTERRUPT_CODE void sb_play_auto_8_interrupt_end() {}

namespace {

constexpr uint16_t HIGHEST_FILTERED_RATE = 17999;

bool accepts(const dsp_config& dsp, uint16_t rate, bool filtered) {
    // The filter is for an SB Pro below 18000 Hz: there 11025 Hz may start filtered or unfiltered,
    // 22050 Hz only unfiltered.
    if (filtered && (!is_sb_pro(dsp) || rate > HIGHEST_FILTERED_RATE))
        return false;
    return dsp.version_major >= DSP_SB2 && is_normal_rate(dsp, rate);
}

} // namespace

int sb_play_auto_8(const sb_config* c, size_t chunk_len, uint16_t rate, bool filtered) {
    auto& state = sb_play_auto_8_state;
    if (!accepts(c->dsp, rate, filtered) || !open_playback(state, c, chunk_len, rate, MONO_8, sb_play_auto_8_interrupt))
        return -1;

    sb_dsp_write(c, DSP_SPEAKER_ON);
    start_auto_init(state,
                    {.command = DSP_AUTO_INIT_8, .format = MONO_8, .block_bytes = chunk_len, .filtered = filtered});
    return 0;
}

int sb_stop_auto_8() {
    const auto& state = sb_play_auto_8_state;
    sb_dsp_write(&state.c, DSP_EXIT_AUTO_INIT_8);
    stop_dma_and_restore_output(state);
    sb_dsp_write(&state.c, DSP_SPEAKER_OFF);
    return close_playback(state);
}
