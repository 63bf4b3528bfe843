// The tone table and the chunk writer.
#include "playback/tone.h"

#include "platform/io.h"
#include "tests/fixture.h"

#include <cmath>

namespace {

using bytes = std::vector<uint8_t>;

// The tone worked out at run time, and read with a division for each frame.
int reference_sample(size_t frame, size_t frames) {
    // Scales the frame to the 512 entries: of 256 frames, frame 1 reads entry 2; of 1500 frames, 0
    // to 2 all read entry 0.
    const size_t entry = frame * 512 / frames;
    // At 430.6640625 Hz, 512 entries hold exactly five periods, so the table repeats without a
    // jump.
    const auto sine = [](size_t i) { return std::sin(static_cast<double>(i) * 430.6640625 * 2 * M_PI / 44100); };
    return static_cast<int>((0.5 * sine(entry) + 0.25 * sine(2 * entry) + 0.125 * sine(3 * entry)) * 32768);
}

class tone : public simulated_pc {
protected:
    // Also sees to it that no byte behind the chunk is touched.
    static bytes chunk(size_t frames, bool stereo, bool bits16) {
        const size_t size = frames * (stereo ? 2 : 1) * (bits16 ? 2 : 1);
        int selector = 0;
        // The extra paragraph makes the block reach past the chunk even when size is a multiple of
        // 16, so the byte checked behind the chunk belongs to it.
        const uint32_t address = pc().memory.allocate(static_cast<int>(size / 16 + 1), &selector) * 16;
        const uint8_t behind = pc().memory.load(address + size);
        // A marker in the far selector: fill_buffer may change it but has to put it back.
        _farsetsel(0x1234);
        gen_sine();
        fill_buffer(address, frames, stereo, bits16);
        EXPECT_EQ(_fargetsel(), 0x1234);
        EXPECT_EQ(pc().memory.load(address + size), behind);
        pc().memory.release(selector);

        bytes written(size);
        for (size_t i = 0; i < size; ++i)
            written[i] = pc().memory.load(address + i);
        return written;
    }
};

// Entry 128 lies a quarter into a period: 0.5 + 0 - 0.125 = 0.375, times 32768 is 12288. Entry 384
// mirrors it but falls just short of -12288 and is cut toward zero, hence -12287.
TEST_F(tone, the_table_has_its_known_values) {
    const bytes table = chunk(512, false, true);
    for (const auto& [entry, value] : {std::pair{0UL, 0}, {1, 2757}, {128, 12288}, {256, 0}, {384, -12287}})
        EXPECT_EQ(static_cast<int16_t>(table[2 * entry] | table[2 * entry + 1] << 8), value) << entry;
}

TEST_F(tone, the_table_is_stretched_over_a_chunk_of_any_length_and_format) {
    fill_right(); // which mono ignores
    for (const size_t frames : {0, 1, 96, 256, 511, 512, 513, 1500}) {
        bytes mono_8;
        bytes mono_16;
        bytes stereo_8;
        bytes stereo_16;
        for (size_t frame = 0; frame < frames; ++frame) {
            // Negative samples wrap to two's complement: -12287 becomes 0xD001, and its high byte
            // less 128 is 0x50, below the 0x80 of 8-bit silence.
            const auto sample = static_cast<uint16_t>(reference_sample(frame, frames));
            const uint8_t low = sample % 256;
            const uint8_t high = sample / 256;
            const uint8_t unsigned_high = high - 128;
            mono_8.insert(mono_8.end(), {unsigned_high});
            mono_16.insert(mono_16.end(), {low, high});
            stereo_8.insert(stereo_8.end(), {0x80, unsigned_high});
            stereo_16.insert(stereo_16.end(), {0, 0, low, high});
        }
        EXPECT_EQ(chunk(frames, false, false), mono_8) << frames;
        EXPECT_EQ(chunk(frames, false, true), mono_16) << frames;
        EXPECT_EQ(chunk(frames, true, false), stereo_8) << frames;
        EXPECT_EQ(chunk(frames, true, true), stereo_16) << frames;
    }
}

TEST_F(tone, the_click_is_the_last_frame) {
    fill_click = 1;
    EXPECT_EQ(chunk(2, true, false), (bytes{0x80, 0x80, 0xFF, 0xFF}));
    fill_left();
    // The click replaces the tone: frame 1 of 4 would read entry 128, yet it stays silent at 0x80.
    EXPECT_EQ(chunk(4, false, false), (bytes{0x80, 0x80, 0x80, 0xFF}));
    EXPECT_EQ(chunk(2, true, true), (bytes{0, 0, 0, 0, 0xFF, 0x7F, 0, 0}));
}

} // namespace
