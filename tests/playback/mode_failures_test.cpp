// The playback modes when the configuration, the platform or the card lets them down.
// The fixture sees to it that a start which fails leaves nothing behind.
#include "tests/playback/modes.h"

namespace {

using failing_modes = simulated_pc;

std::string error_of_failed_start(const mode& tested, const sb_config& card) {
    return output_of([&] { EXPECT_EQ(start(tested, card), -1); }).err;
}

TEST_F(failing_modes, a_start_without_its_means_says_why_and_leaves_the_card_alone) {
    // Both DMA channels are spoiled together because the modes differ in which one they use.
    // Channel 4 links the controllers, 5 is not an 8-bit channel and 8 does not exist. The
    // obstacles are plain function pointers, so they reach the machine through pc().
    const std::pair<void (*)(sb_config&), const char*> obstacles[] = {
        {[](sb_config& card) { card.irq = -1; }, "no usable IRQ"},
        {[](sb_config& card) { card.irq = 0; }, "no usable IRQ"},
        {[](sb_config& card) { card.dma8 = card.dma16 = -1; }, "no usable DMA channel"},
        {[](sb_config& card) { card.dma8 = card.dma16 = 4; }, "no usable DMA channel"},
        {[](sb_config& card) { card.dma8 = 5, card.dma16 = 8; }, "no usable DMA channel"},
        {[](sb_config&) { pc().memory.free_end = 0; }, "no DOS memory for the DMA buffer"},
        {[](sb_config&) { pc().handler_slots = 0; }, "the interrupt handler could not be installed"},
    };
    for (const mode& tested : {SINGLE, AUTO, HIGH, STEREO, SB16_STEREO_16, SB16_MONO_8}) {
        for (const auto& [obstruct, reason] : obstacles) {
            // The card is plugged in anew for each pair, which also restores the memory and the
            // handler slots that an earlier obstacle took away.
            sb_config card = plug_in(tested.card);
            obstruct(card);
            EXPECT_EQ(error_of_failed_start(tested, card), "Error: Cannot play: " + std::string(reason) + ".\n");
            EXPECT_EQ(take_programming(), "") << tested.name;
        }
    }
}

TEST_F(failing_modes, without_a_mixer_port_an_sb_pro_plays_mono_only) {
    sb_config card = plug_in(sim::SB_PRO2);
    card.mixer.io = -1;
    EXPECT_EQ(error_of_failed_start(STEREO, card), "Error: Cannot play: no mixer port to switch stereo on.\n");
    for (const mode& tested : {FILTERED, HIGH}) {
        sb_dsp_reset_simple(&card);
        ASSERT_EQ(start(tested, card), 0);
        tested.stop();
    }
    // This covers the whole test: neither the refused stereo start nor the two mono modes may
    // write to a mixer that has no port.
    EXPECT_EQ(take_events({"mixer"}), "");
}

TEST_F(failing_modes, a_stereo_start_up_without_its_interrupt_is_undone) {
    const sb_config card = plug_in(with(sim::SB_PRO2, &sim::card_model::never_interrupts, true));
    EXPECT_EQ(error_of_failed_start(STEREO, card), "Error: Cannot play: no interrupt from the stereo start-up.\n");
    // The wait for the interrupt is 221 ms, or 263694 ticks rounded up. After it the DSP is reset,
    // the DMA channel stopped and the stereo switch in mixer register 0e cleared.
    EXPECT_THAT(take_events({"timer", "reset", "dma", "mixer"}),
                EndsWith("timer 263694, reset 1, reset 0, timer 120, dma 1 stop, mixer 0e=00"));

    // The next start must not take its first block for that start-up.
    pc().card.model.never_interrupts = false;
    no_stereo_init = 1;
    start(STEREO, card);
    rest(15);
    // One block has ended by now and must have been counted. The index would still be 0 if the
    // interrupt had been taken for the end of the start-up that failed.
    EXPECT_EQ(sb_play_high_8_stereo_state.index, 1);
    STEREO.stop();
}

TEST_F(failing_modes, an_interrupt_left_over_from_the_last_step_starts_no_single_cycle_block) {
    const sb_config card = plug_in(sim::SB1);
    start(SINGLE, card);
    SINGLE.stop();
    // The stop lets the current block play on, so its interrupt arrives with no handler to
    // acknowledge it and is still pending at the next start.
    rest(20); // the last block runs out
    take_events({});

    start(SINGLE, card);
    // The acknowledgement must come before the block is started. The DSP takes the length less
    // one, low byte first, so 256 bytes are sent as ff 00. The index of 0 below shows that the old
    // interrupt was not counted as a finished block.
    EXPECT_EQ(take_events({"acknowledge", "dsp", "dma"}),
              "acknowledge 8, dsp d1, dma 1 once 256 at 23450, dsp 40 d3 14 ff 00");
    EXPECT_EQ(sb_play_single_8_state.index, 0);
    SINGLE.stop();
}

TEST_F(failing_modes, a_write_that_fails_at_interrupt_time_is_reported_once_after_the_stop) {
    const sb_config card = plug_in(sim::SB1);
    start(SINGLE, card);
    pc().card.model.stays_busy = true;
    // The handler cannot print at interrupt time, so its failure has to wait for the stop. Its own
    // wait for the DSP must also be short, or this rest of 20 ms would stretch past 30.
    EXPECT_EQ(output_of([] { EXPECT_LT(time_taken_by([] { rest(20); }), 30ms); }).err, "");
    // The DSP is freed before the stop, so the stop's own write succeeds and only the handler's
    // failed 14 is reported.
    pc().card.model.stays_busy = false;
    EXPECT_EQ(output_of(SINGLE.stop).err, "Error: DSP Write 14 failed.\n");

    // A second run without trouble must report nothing, which shows that the first report cleared
    // the stored error.
    start(SINGLE, card);
    EXPECT_EQ(output_of(SINGLE.stop).err, "");
}

TEST_F(failing_modes, the_handlers_writes_leave_the_main_lines_wait_bounded) {
    start(SINGLE, plug_in(sim::SB1));
    pc().card.model.stays_busy = true; // the first block ends while the stop waits to write
    // The handler's failing write falls inside the main line's wait. If it disturbed the time-out
    // that bounds this wait, the stop would last longer than 251 ms.
    const output text = output_of([] { EXPECT_LT(time_taken_by(SINGLE.stop), 251ms); });
    // The handler's 14 fails first but is printed last, because it is only stored until the stop
    // has finished its own write of d3.
    EXPECT_EQ(text.err, "Error: DSP Write d3 failed.\nError: DSP Write 14 failed.\n");
}

} // namespace
