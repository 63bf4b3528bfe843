// The five playback modes on a healthy card: what they accept, send and play.
#include "tests/playback/modes.h"

namespace {

using modes = simulated_pc;
using sim::card_model;

// Values on either side of an edge, such as 3999 and 4000, catch a limit that moves by one. An
// empty accepted list stands for a DSP version on which the mode must not start.
TEST_F(modes, refuse_versions_and_rates_that_are_not_theirs_without_a_trace) {
    const struct {
        mode tested;
        dsp_config dsp;
        std::vector<uint16_t> accepted, refused;
    } cases[] = {
        {SINGLE, {1, 0}, {4000, 23000}, {3999, 23001}},
        {SINGLE, {4, 5}, {5000}, {4999}},
        {SINGLE, {0, 9}, {}, {8000}},
        {AUTO, {2, 0}, {4000, 23000}, {3999, 23001}},
        {AUTO, {4, 5}, {5000}, {4999}},
        {AUTO, {1, 5}, {}, {8000}},
        {FILTERED, {3, 0}, {17999}, {18000}},
        {FILTERED, {2, 1}, {}, {8000}},
        {FILTERED, {4, 5}, {}, {8000}},
        {HIGH, {2, 1}, {23000, 65535}, {22999}},
        {HIGH, {2, 0}, {}, {44100}},
        {HIGH, {4, 5}, {}, {44100}},
        {STEREO, {3, 0}, {4000, 44100}, {}},
        {STEREO, {2, 1}, {}, {22050}},
        {STEREO, {4, 5}, {}, {22050}},
        {SB16_MONO_8, {4, 0}, {5000, 45000}, {0, 4999, 45001}},
        {SB16_MONO_8, {3, 2}, {}, {44100}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.tested.name << " on DSP " << test.dsp.version_major);
        const sb_config card = plug_in(with_version(test.tested.card, test.dsp.version_major, test.dsp.version_minor));
        for (const uint16_t rate : test.refused)
            EXPECT_EQ(output_of([&] { EXPECT_EQ(test.tested.start(&card, CHUNK_LEN, rate), -1) << rate; }).err, "");
        EXPECT_THAT(pc().log.events, testing::IsEmpty());
        for (const uint16_t rate : test.accepted) {
            sb_dsp_reset_simple(&card);
            ASSERT_EQ(test.tested.start(&card, CHUNK_LEN, rate), 0) << rate;
            test.tested.stop();
        }
    }
}

// The byte after 40 is 256 minus 1000000 divided by the byte rate, rounded: 22050 gives 256 - 45 =
// 211, d3, and stereo doubles the rate to 44100, which gives e9. After 41 the rate itself follows,
// high byte first: ac 44 is 44100. Block lengths go low byte first and less one: ff 00 is 256
// samples, ff 01 is 512.
TEST_F(modes, program_the_card_in_their_order) {
    const struct {
        mode tested;
        card_model model;
        const char *start, *stop;
    } cases[] = {
        {SINGLE, sim::SB_PRO2, "dsp d1, dma 1 once 256 at 23450, dsp 40 d3 14 ff 00", "dsp d3"},
        {AUTO, sim::SB2, "dsp d1, dma 1 loop 512 at 23450, dsp 40 d3 48 ff 00 1c", "dsp da, dma 1 stop, dsp d3"},
        {AUTO, sim::SB_PRO2, "dsp d1, dma 1 loop 512 at 23450, dsp 40 d3, mixer 0e?, mixer 0e=20, dsp 48 ff 00 1c",
         "dsp da, dma 1 stop, mixer 0e=00, dsp d3"},
        {HIGH, sim::SB2, "dsp d1, dma 1 loop 512 at 23450, dsp 40 e9 48 ff 00 90", "reset 1, dma 1 stop"},
        {HIGH, with(sim::SB_PRO2, &card_model::ready_in_reset, true),
         "dsp d1, dma 1 loop 512 at 23450, dsp 40 e9, mixer 0e?, mixer 0e=20, dsp 48 ff 00 90",
         "reset 1, dma 1 stop, mixer 0e=00, dsp d3"},
        {STEREO, with(sim::SB_PRO2, &card_model::ready_in_reset, true),
         "dsp d1, mixer 0e?, mixer 0e=02, dma 1 once 1 at 23450, dsp 14 00 00, "
         "dma 1 loop 1024 at 23450, dsp 40 e9, mixer 0e?, mixer 0e=22, dsp 48 ff 01 90",
         "reset 1, dma 1 stop, mixer 0e=02, mixer 0e?, mixer 0e=00, dsp d3"},
        {SB16_STEREO_16, sim::SB16, "dma 5 loop 2048 at 23450, dsp 41 ac 44 b6 30 ff 01", "dsp d9, dma 5 stop"},
        {SB16_MONO_8, sim::SB16, "dma 1 loop 512 at 23450, dsp 41 ac 44 c6 00 ff 00", "dsp da, dma 1 stop"},
    };
    for (const auto& [tested, model, starting, stopping] : cases) {
        ASSERT_EQ(start(tested, plug_in(model)), 0);
        EXPECT_EQ(take_programming(), starting);
        EXPECT_EQ(tested.stop(), 0);
        EXPECT_EQ(take_programming(), stopping);
    }
}

// The stop must send nothing to the DSP and print no error, yet still release everything: the
// interrupt is masked before its handler is unhooked, and the buffer is freed last.
TEST_F(modes, the_high_speed_stops_neither_wait_for_nor_blame_a_dsp_in_reset) {
    for (const mode& tested : {HIGH, STEREO}) {
        start(tested, plug_in(tested.card));
        take_events({});
        EXPECT_EQ(output_of([&] { tested.stop(); }).err, "");
        EXPECT_EQ(take_events({"dsp", "timer", "irq", "memory"}), "timer 4, irq mask 7, irq unhook 0f, memory free");
    }
}

// In hex, bit 20 is the filter bit and bit 02 the stereo one. AUTO finds 13, plays with 22 and
// leaves 02, so the filter bit is 0 again as found. STEREO finds 33 and leaves 20, because its
// stop also clears bit 02. The other bits found, 11, are not kept.
TEST_F(modes, the_sb_pro_gets_its_filter_bit_back) {
    const struct {
        mode tested;
        uint8_t found, playing, left;
    } cases[] = {
        {AUTO, 0x13, 0x22, 0x02}, {FILTERED, 0x33, 0x02, 0x22}, {HIGH, 0x13, 0x22, 0x02}, {STEREO, 0x33, 0x22, 0x20}};
    for (const auto& [tested, found, playing, left] : cases) {
        const sb_config card = plug_in(sim::SB_PRO1);
        uint8_t& output_register = pc().card.mixer.registers[0x0E];
        output_register = found;
        start(tested, card);
        EXPECT_EQ(output_register, playing) << tested.name;
        tested.stop();
        EXPECT_EQ(output_register, left) << tested.name;
    }
}

// Without the start-up transfer the bytes 14 00 00 are missing, and fe 01 orders 511 samples
// instead of 512.
TEST_F(modes, the_stereo_switches_leave_out_the_start_up_and_shorten_the_block) {
    const sb_config card = plug_in(sim::SB_PRO2);
    no_stereo_init = unaligned_chunks = 1;
    start(STEREO, card);
    EXPECT_EQ(take_events({"dsp"}), "dsp d1 40 e9 48 fe 01 90");
    STEREO.stop();
}

// A chunk that is refilled too early or too late, or the wrong one, shows as a seam or as noise.
TEST_F(modes, play_two_silent_chunks_and_then_the_tone_without_a_seam) {
    const struct {
        mode tested;
        card_model model;
        size_t start_up_samples, channels;
    } cases[] = {
        {SINGLE, with(sim::SB1, &card_model::irq, 10), 0, 1},
        {AUTO, with(sim::SB2, &card_model::dma8, 3), 0, 1},
        {HIGH, sim::SB2, 0, 1},
        {STEREO, sim::SB_PRO1, 1, 2},
        {SB16_MONO_8, sim::SB16, 0, 1},
        {SB16_STEREO_16, with(sim::SB16, &card_model::dma16, 7), 0, 2},
        {SB16_STEREO_16, with(sim::SB16, &card_model::dma16, 1), 0, 2},
    };
    for (const auto& [tested, model, start_up_samples, channels] : cases) {
        SCOPED_TRACE(tested.name);
        const sb_config card = plug_in(model);
        // Free memory starts 256 bytes below 0x40000, so a buffer of two chunks placed right there
        // would cross a 64 KB DMA page, which one transfer cannot do.
        pc().memory.free_start = 0x3FF00;
        gen_sine();
        fill_left();
        ASSERT_EQ(start(tested, card), 0);
        rest(100);
        tested.stop();

        const std::vector<int16_t>& samples = pc().card.dsp.played.at(0).samples;
        const size_t chunk = CHUNK_LEN * channels;
        // STEREO plays one start-up sample and two silent chunks of 512 samples, so its tone sets
        // in at index 1025.
        const size_t onset = start_up_samples + 2 * chunk;
        ASSERT_NEAR(samples.size(), channels * tested.rate / 10.0, 0.02 * samples.size());
        for (size_t i = 0; i < samples.size(); ++i) {
            // In stereo, every second sample after the onset belongs to the right channel, which
            // fill_left keeps silent. In mono the remainder is always 0, so this part never
            // applies.
            const bool silent = i < onset || (i - onset) % channels == 1;
            ASSERT_EQ(samples[i], silent ? 0 : samples[onset + (i - onset) % chunk]) << i;
        }
        // The comparison above would also pass on pure silence, so one value is pinned. A quarter
        // into the chunk lies table entry 128, which is 12288; its low byte is 0, so 8-bit modes
        // play it exactly.
        EXPECT_EQ(samples[onset + chunk / 4], 12288);
    }
}

TEST_F(modes, the_single_cycle_handler_acknowledges_once_and_then_restarts_on_the_other_chunk) {
    start(SINGLE, plug_in(sim::SB1));
    take_events({});
    // A block lasts 256 / 22050 s, about 11.6 ms, so 30 ms hold two interrupts and not a third.
    rest(30);
    EXPECT_EQ(take_events({"dma", "dsp", "acknowledge", "eoi"}),
              "acknowledge 8, dma 1 once 256 at 23550, dsp 14 ff 00, eoi master, "
              "acknowledge 8, dma 1 once 256 at 23450, dsp 14 ff 00, eoi master");
    SINGLE.stop();
}

// The first four blocks take no time, so they add 4 * 256 = 1024 samples to the 2205 of 100 ms. If
// the handler lost an interrupt that comes while it orders the next block, playback would stall
// and the count fall short.
TEST_F(modes, single_cycle_playback_goes_on_after_blocks_that_end_as_soon_as_they_are_ordered) {
    constexpr int INSTANT_BLOCKS = 4;
    start(SINGLE, plug_in(with(sim::SB16, &card_model::instant_blocks, INSTANT_BLOCKS)));
    rest(100);
    SINGLE.stop();
    const size_t samples = pc().card.dsp.played.at(0).samples.size();
    EXPECT_NEAR(samples, INSTANT_BLOCKS * CHUNK_LEN + SINGLE.rate / 10.0, 0.02 * samples);
}

TEST_F(modes, the_sb16_handler_only_ends_an_interrupt_that_is_not_its_transfers) {
    start(SB16_STEREO_16, plug_in(sim::SB16));
    take_events({});
    // An 8-bit interrupt is foreign to 16-bit playback: the handler reads mixer register 82,
    // acknowledges nothing and stays on its chunk.
    pc().card.dsp.interrupt_8 = true;
    // Shorter than the 5.8 ms of a chunk at 44100, so the transfer's own interrupt does not come
    // in between.
    rest(1);
    EXPECT_EQ(take_events({"mixer", "acknowledge", "eoi"}), "mixer 82?, eoi master");
    EXPECT_EQ(sb_play_auto_16_state.index, 0);
    SB16_STEREO_16.stop();
}

} // namespace
