// The SB Pro plays stereo as high-speed mono at twice the rate, which its mixer deals out to the two sides in turn.
#include "playback/high_8_stereo.h"

#include "card/timeout.h"
#include "playback/auto_init.h"

INTERRUPT_DATA sb_play_high_8_stereo_state_t sb_play_high_8_stereo_state;
int no_stereo_init = 0;
int unaligned_chunks = 0;

INTERRUPT_CODE int sb_play_high_8_stereo_interrupt() {
    auto& state = sb_play_high_8_stereo_state;
    qx_allegro_barrier();
    if (state.init) {
        sb_dsp_acknowledge(&state.c, STEREO_8.bits16);
        state.init = 0;
    } else {
        state.index = refill_and_acknowledge(state, STEREO_8);
    }
    return finish_interrupt(state.c);
}
INTERRUPT_CODE void sb_play_high_8_stereo_interrupt_end() {}

namespace {

// The first byte after the switch to stereo goes to the right side. A silent one there puts the rest in step.
wait_result play_start_up_byte(sb_play_high_8_stereo_state_t& state) {
    store_shared(state.init, 1);
    start_single_cycle_dma(state.c.dma8, state.buf, 1);
    sb_dsp_write(&state.c, DSP_SINGLE_CYCLE_8);
    sb_dsp_write_length(&state.c, 1);
    qx_allegro_barrier();
    return wait_ms(CARD_INTERRUPT_TIMEOUT_MS, [&] { return load_shared(state.init) == 0; });
}

void abandon_start(sb_play_high_8_stereo_state_t& state, int output_as_found) {
    sb_dsp_reset_simple(&state.c); // drops the byte that was not played, and turns the speaker off
    _dma_stop(state.c.dma8);
    write_output_register(state.c, output_as_found);
    close_playback(state);
    store_shared(state.init, 0);
}

} // namespace

int sb_play_high_8_stereo(const sb_config* c, size_t chunk_len, uint16_t rate) {
    auto& state = sb_play_high_8_stereo_state;
    if (!is_sb_pro(c->dsp))
        return -1;
    if (!has_output_register(*c))
        return fail_start("no mixer port to switch stereo on");
    if (!open_playback(state, c, chunk_len, rate, STEREO_8, sb_play_high_8_stereo_interrupt))
        return -1;

    sb_dsp_write(c, DSP_SPEAKER_ON);
    const int output_as_found = read_output_register(*c);
    write_output_register(*c, output_as_found | OUTPUT_STEREO);
    if (!no_stereo_init) {
        const wait_result start_up = play_start_up_byte(state);
        if (!start_up.succeeded) {
            abandon_start(state, output_as_found);
            return fail_start(start_up.arming_error != 0 ? "no timer for the stereo start-up"
                                                         : "no interrupt from the stereo start-up");
        }
    }

    const size_t block_bytes = chunk_bytes(chunk_len, STEREO_8) - (unaligned_chunks ? 1 : 0);
    start_auto_init(
        state,
        {.command = DSP_HIGH_SPEED_AUTO_INIT_8, .format = STEREO_8, .block_bytes = block_bytes, .filtered = false});
    return 0;
}

int sb_stop_high_8_stereo() {
    const auto& state = sb_play_high_8_stereo_state;
    halt_high_speed(state.c);
    stop_dma_and_restore_output(state);
    write_output_register(state.c, read_output_register(state.c) & ~OUTPUT_STEREO);
    speaker_off_in_reset(state.c);
    return close_playback(state);
}
