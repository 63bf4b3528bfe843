// What the five playback modes share.
//
// A mode plays from a buffer of two chunks, each of chunk_len frames; a frame is one sample for each channel. At
// each of the card's interrupts the mode's handler refills the chunk that has just been played.
//
// A start function returns 0, or -1: silently if its mode is not for that DSP or rate, with an error line if anything
// else failed. The stop function, which returns 0, may follow only a start that returned 0. One mode runs at a time,
// and the caller resets the DSP before each start.
//
// Every mode has a state record with at least these fields, which the templates below work on:
//   c          a copy of the configuration, for the handler and the stop function
//   chunk_len  frames in a chunk; the buffer must not exceed 64 KB
//   rate       frames a second
//   sel, buf   the buffer's DOS block, and its linear and physical address
//   index      the chunk that is playing, and so the one to refill next
#pragma once

#include "app/config/sb_config.h"
#include "card/barrier.h"
#include "card/dsp.h"
#include "card/resources.h"
#include "playback/tone.h"

struct sample_format {
    bool stereo;
    bool bits16;
};
constexpr sample_format MONO_8 = {.stereo = false, .bits16 = false};
constexpr sample_format STEREO_8 = {.stereo = true, .bits16 = false};

constexpr size_t CHUNKS_PER_BUFFER = 2;

// Without high-speed mode, and with a time constant, no DSP plays faster than this.
constexpr uint16_t HIGHEST_NORMAL_RATE = 23000;
constexpr uint16_t LOWEST_SB16_RATE = 5000;

INTERRUPT_INLINE size_t chunk_samples(size_t chunk_len, sample_format format) {
    return format.stereo ? 2 * chunk_len : chunk_len;
}

INTERRUPT_INLINE size_t chunk_bytes(size_t chunk_len, sample_format format) {
    return chunk_samples(chunk_len, format) * (format.bits16 ? 2 : 1);
}

inline size_t buffer_bytes(size_t chunk_len, sample_format format) {
    return CHUNKS_PER_BUFFER * chunk_bytes(chunk_len, format);
}

inline int dma_channel(const sb_config& card, sample_format format) { return format.bits16 ? card.dma16 : card.dma8; }

bool is_normal_rate(const dsp_config& dsp, uint16_t rate);

// Writes the error line of a start that failed, and returns -1.
int fail_start(const char* reason);

// Takes a silent buffer and the card's interrupt line and returns 0, or else takes nothing and fails the start.
int acquire_playback(const sb_config& card, size_t chunk_len, sample_format format, irq_handler handler, int* sel,
                     uint32_t* buf);
void release_playback(const sb_config& card, int sel);

// The first half of a start; after it the mode programs the card.
template <typename State>
bool open_playback(State& state, const sb_config* card, size_t chunk_len, uint16_t rate, sample_format format,
                   irq_handler handler) {
    state.c = *card;
    state.index = 0;
    state.chunk_len = chunk_len;
    state.rate = rate;
    return acquire_playback(state.c, chunk_len, format, handler, &state.sel, &state.buf) == 0;
}

// The second half of a stop, after the mode has halted the card.
template <typename State>
int close_playback(const State& state) {
    release_playback(state.c, state.sel);
    return 0;
}

// Has the DMA controller run over the whole buffer again and again.
template <typename State>
void loop_buffer(const State& state, sample_format format) {
    start_auto_init_dma(dma_channel(state.c, format), state.buf, buffer_bytes(state.chunk_len, format));
}

// Refills the chunk that has been played. Returns the index of the next chunk.
template <typename State>
[[nodiscard]] INTERRUPT_INLINE int refill(const State& state, sample_format format) {
    fill_buffer(state.buf + state.index * chunk_bytes(state.chunk_len, format), state.chunk_len, format.stereo,
                format.bits16);
    return 1 - state.index;
}

// The same, and then acknowledges the DSP: for the modes in which the card goes on by itself.
template <typename State>
[[nodiscard]] INTERRUPT_INLINE int refill_and_acknowledge(const State& state, sample_format format) {
    const int next_index = refill(state, format);
    sb_dsp_acknowledge(&state.c, format.bits16);
    return next_index;
}

// How every handler ends; returns the handler's result.
INTERRUPT_INLINE int finish_interrupt(const sb_config& card) {
    end_of_interrupt(card.irq);
    qx_allegro_barrier();
    return 0;
}
