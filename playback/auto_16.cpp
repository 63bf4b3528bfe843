// The SB16 has commands of its own for playback, and no speaker switch.
#include "playback/auto_16.h"

#include "card/mixer.h"

namespace {

// The start function checks the card and the rate, puts the format into the shared state, opens
// the playback with its handler and then sends the DSP its commands. From then on the handler
// refills the buffer at the card's interrupts. Stopping reads the same state to find the command
// and the DMA channel that fit the running transfer.
constexpr uint16_t HIGHEST_SB16_RATE = 45000;

constexpr uint8_t MODE_SIGNED = 0x10;
constexpr uint8_t MODE_STEREO = 0x20;

constexpr uint8_t MIXER_INTERRUPT_STATUS = 0x82;
constexpr uint8_t INTERRUPT_FROM_8_BIT_TRANSFER = 0x01;
constexpr uint8_t INTERRUPT_FROM_16_BIT_TRANSFER = 0x02;

INTERRUPT_INLINE sample_format format_of(const sb_play_auto_16_state_t& state) {
    return {.stereo = state.stereo != 0, .bits16 = state.bits16 != 0};
}

} // namespace

INTERRUPT_DATA sb_play_auto_16_state_t sb_play_auto_16_state;

INTERRUPT_CODE int sb_play_auto_16_interrupt() {
    qx_allegro_barrier();
    // The handler works from one copy of the state and writes back only the index.
    const sb_play_auto_16_state_t snapshot = sb_play_auto_16_state;

    // The card's other transfer and its MIDI port share the line.
    const uint8_t own_bit = snapshot.bits16 ? INTERRUPT_FROM_16_BIT_TRANSFER : INTERRUPT_FROM_8_BIT_TRANSFER;
    if (sb_mixer_read(&snapshot.c.mixer, MIXER_INTERRUPT_STATUS) & own_bit)
        sb_play_auto_16_state.index = refill_and_acknowledge(snapshot, format_of(snapshot));
    return finish_interrupt(snapshot.c);
}
INTERRUPT_CODE void sb_play_auto_16_interrupt_end() {}

int sb_play_auto_16(const sb_config* c, size_t chunk_len, uint16_t rate, bool stereo, bool bits16) {
    auto& state = sb_play_auto_16_state;
    // Refused before the state is touched, which a handler may be using.
    if (!is_sb16(c->dsp) || rate < LOWEST_SB16_RATE || rate > HIGHEST_SB16_RATE)
        return -1;
    // The format has to be in the state before the playback opens, since the handler reads it from
    // there.
    state.stereo = stereo;
    state.bits16 = bits16;
    const sample_format format = format_of(state);
    if (!open_playback(state, c, chunk_len, rate, format, sb_play_auto_16_interrupt))
        return -1;

    // The loop is set up before the DSP gets its commands, because the DSP asks for samples as
    // soon as it has the length.
    loop_buffer(state, format);
    sb_dsp_write(c, DSP_SET_OUTPUT_RATE);
    // The high byte goes first: 44100 is 0xAC44, so 0xAC and then 0x44. The rate is not doubled
    // for stereo.
    sb_dsp_write(c, rate >> 8);
    sb_dsp_write(c, rate);
    sb_dsp_write(c, bits16 ? DSP_SB16_AUTO_INIT_16 : DSP_SB16_AUTO_INIT_8);
    // Samples of 16 bits are signed and those of 8 bits unsigned; 16-bit stereo gives 0x30.
    sb_dsp_write(c, (stereo ? MODE_STEREO : 0) | (bits16 ? MODE_SIGNED : 0));
    sb_dsp_write_length(c, chunk_samples(chunk_len, format));
    return 0;
}

int sb_stop_auto_16() {
    const auto& state = sb_play_auto_16_state;
    sb_dsp_write(&state.c, state.bits16 ? DSP_EXIT_AUTO_INIT_16 : DSP_EXIT_AUTO_INIT_8);
    _dma_stop(dma_channel(state.c, format_of(state)));
    return close_playback(state);
}
