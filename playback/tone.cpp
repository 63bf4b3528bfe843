// The chunk writer. It runs in every playback interrupt, 44100 frames a second on a 386, so its loop is kept bare.
#include "playback/tone.h"

#include "card/resources.h"
#include "playback/tone_formula.h"

INTERRUPT_DATA int fill_l = 1;
INTERRUPT_DATA int fill_r = 1;
INTERRUPT_DATA int fill_click = 0;

namespace {

constexpr tone_table TONE = compute_tone();
constexpr int CLICK = INT16_MAX;

INTERRUPT_DATA int16_t buffer_sine[TONE_SAMPLES];

void choose_channels(int left, int right) {
    fill_l = left;
    fill_r = right;
}

// A template, so that the format is decided once for a chunk and not again for each frame.
template <bool stereo, bool bits16>
struct frame_writer {
    uint32_t address;
    const int left_mask = fill_l ? ~0 : 0;
    const int right_mask = fill_r ? ~0 : 0;

    INTERRUPT_INLINE void write_sample(int sample) {
        if constexpr (bits16)
            _farnspokew(address, sample);
        else
            _farnspokeb(address, (sample >> 8) ^ SILENCE_8);
        address += bits16 ? 2 : 1;
    }

    INTERRUPT_INLINE void write_frame(int sample) {
        write_sample(stereo ? sample & left_mask : sample);
        if constexpr (stereo)
            write_sample(sample & right_mask);
    }

    INTERRUPT_INLINE void write_click(size_t frames) {
        for (size_t n = 1; n < frames; ++n)
            write_frame(0);
        write_frame(CLICK);
    }

    // Frame n takes entry n * TONE_SAMPLES / frames, stepped as a whole part and a remainder.
    INTERRUPT_INLINE void write_tone(size_t frames) {
        const size_t whole_step = TONE_SAMPLES / frames;
        const size_t remainder_step = TONE_SAMPLES % frames;
        size_t remainder = 0;
        for (size_t entry = 0; entry < TONE_SAMPLES; entry += whole_step) {
            write_frame(buffer_sine[entry]);
            remainder += remainder_step;
            if (remainder >= frames) {
                remainder -= frames;
                ++entry;
            }
        }
    }
};

template <bool stereo, bool bits16>
INTERRUPT_INLINE void write_chunk(uint32_t address, size_t frames) {
    frame_writer<stereo, bits16> writer = {address};
    if (fill_click)
        writer.write_click(frames);
    else
        writer.write_tone(frames);
}

} // namespace

void fill_both() { choose_channels(1, 1); }
void fill_left() { choose_channels(1, 0); }
void fill_right() { choose_channels(0, 1); }

void gen_sine() {
    for (int i = 0; i < TONE_SAMPLES; ++i)
        buffer_sine[i] = TONE.samples[i];
}

INTERRUPT_CODE void fill_buffer(uint32_t buf, size_t countFrames, bool stereo, bool bits16) {
    if (countFrames == 0)
        return;
    const conventional_memory_access access;
    if (stereo && bits16)
        write_chunk<true, true>(buf, countFrames);
    else if (stereo)
        write_chunk<true, false>(buf, countFrames);
    else if (bits16)
        write_chunk<false, true>(buf, countFrames);
    else
        write_chunk<false, false>(buf, countFrames);
}
