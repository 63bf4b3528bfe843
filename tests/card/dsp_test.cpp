// The DSP's port protocol.
#include "card/dsp.h"

#include "tests/fixture.h"

namespace {

using dsp = simulated_pc;
using sim::card_model;

// The return value tells only whether the reset could be carried out, so it is 0 even for a DSP
// that never answers; the answer itself goes into result.
TEST_F(dsp, a_reset_is_a_pulse_and_a_short_wait_for_the_answer) {
    const std::pair<card_model, bool> cases[] = {
        {sim::SB1, true},
        {with(sim::SB1, &card_model::babbles_at_reset, true), true},
        {with(sim::SB1, &card_model::never_answers, true), false},
    };
    for (const auto& [model, answers] : cases) {
        const sb_config card = plug_in(model);
        // Starts as the opposite of what is expected, so the case fails if the reset leaves it
        // unwritten.
        bool result = !answers;
        EXPECT_EQ(sb_dsp_reset(&result, &card), 0);
        EXPECT_EQ(result, answers);
        EXPECT_EQ(take_events({"reset", "rest", "timer"}), "reset 1, rest 3, reset 0, timer 120");
    }
}

// Command E1 asks for the version, and the two reads return its major and minor byte. A minor of
// 0xFF must arrive as 255 and not as -1, which is the mark of a failed read.
TEST_F(dsp, a_byte_of_all_ones_is_no_failure) {
    const sb_config card = plug_in(with_version(sim::SB1, 1, 0xFF));
    EXPECT_EQ(sb_dsp_write(&card, 0xE1), 0);
    EXPECT_EQ(sb_dsp_read(&card), 1);
    EXPECT_EQ(sb_dsp_read(&card), 255);
}

TEST_F(dsp, a_stuck_dsp_costs_a_quarter_second_and_a_message_for_each_byte) {
    const sb_config card = plug_in(with(sim::SB1, &card_model::stays_busy, true));
    const output text = output_of([&] {
        EXPECT_EQ(sb_dsp_write(&card, 0x0A), -1);
        EXPECT_EQ(sb_dsp_read(&card), -1);
    });
    EXPECT_EQ(text.err, "Error: DSP Write 0a failed.\nError: DSP Read failed.\n");
    // A quarter second at the PC timer's 1193182 ticks a second is 298296 ticks, once for the
    // write and once for the read. No "dsp" event is listed, so the byte was never sent.
    EXPECT_EQ(take_events({"dsp", "timer"}), "timer 298296, timer 298296");
}

// The reset still gives its pulse but cannot wait for the answer, so it returns -1 and sets result
// to false. The ": -1" in the messages tells this failure from a DSP that stayed busy.
TEST_F(dsp, without_a_timer_slot_nothing_is_polled) {
    const sb_config card = plug_in(sim::SB1);
    sim::timer_slots = 0;
    bool result = true;
    const output text = output_of([&] {
        EXPECT_EQ(sb_dsp_reset(&result, &card), -1);
        EXPECT_EQ(sb_dsp_write(&card, 0xE1), -1);
        EXPECT_EQ(sb_dsp_read(&card), -1);
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(text.err, "Error: DSP Write e1 failed: -1\nError: DSP Read failed: -1\n");
    EXPECT_EQ(take_events({"reset", "dsp"}), "reset 1, reset 0");
}

} // namespace
