// The tests of an IRQ line and a DMA channel by use.
#include "card/irq_dma_tests.h"

#include "tests/fixture.h"

namespace {

using test_by_use = simulated_pc;
using sim::card_model;

// Leaves out rests and timers, so the expected lists show only what is done to the hardware and in
// which order.
std::string take_traffic() { return take_events({"irq", "eoi", "dsp", "dma", "memory", "acknowledge", "reset"}); }

TEST_F(test_by_use, the_irq_test_uses_its_lines_vector_masks_and_controllers) {
    const std::pair<int, const char*> cases[] = {
        {2, "irq hook 0a, irq unmask 2, dsp 40 83 80 03 00, eoi master, irq mask 2, irq unhook 0a"},
        {6, "irq hook 0e, dsp 40 83 80 03 00, eoi master, irq unhook 0e"}, // found unmasked, and left so
        {10, "irq hook 72, irq unmask 10, irq unmask 2, dsp 40 83 80 03 00, eoi master, eoi slave, "
             "irq mask 10, irq mask 2, irq unhook 72"},
    };
    for (const auto& [irq, traffic] : cases) {
        const sb_config card = plug_in(with(sim::SB1, &card_model::irq, irq));
        EXPECT_EQ(sb_detect_irq(&card), 0);
        EXPECT_EQ(take_traffic(), traffic + std::string(", acknowledge 8, reset 1, reset 0"));
    }
}

// The handler, the memory and the DMA channel must be ready before command 14 starts the transfer,
// and they are given back in the reverse order. The length 03 00 is again one less than the four
// bytes.
TEST_F(test_by_use, the_dma_test_plays_four_silent_bytes) {
    const sb_config card = plug_in(with(sim::SB16, &card_model::dma8, 3));
    EXPECT_EQ(sb_detect_dma(&card), 0);
    EXPECT_EQ(take_traffic(), "irq hook 0f, irq unmask 7, memory allocate, dma 3 once 4 at 23450, dsp 40 83 14 03 00, "
                              "eoi master, dma 3 stop, memory free, irq mask 7, irq unhook 0f, acknowledge 8, "
                              "reset 1, reset 0");
    EXPECT_THAT(pc().card.dsp.played.at(0).samples, testing::ElementsAre(0, 0, 0, 0));
}

TEST_F(test_by_use, a_wrong_line_or_channel_fails_after_the_wait) {
    const struct {
        int (*test)(const sb_config*);
        card_model card_in_machine;
    } cases[] = {
        {sb_detect_irq, with(sim::SB1, &card_model::irq, 5)},
        {sb_detect_irq, with(sim::SB1, &card_model::never_interrupts, true)},
        {sb_detect_dma, with(sim::SB1, &card_model::irq, 5)},
        {sb_detect_dma, with(sim::SB1, &card_model::dma8, 3)},
    };
    const sb_config card = config_from("A220 I7 D1");
    for (const auto& [test, card_in_machine] : cases) {
        plug_in(card_in_machine);
        EXPECT_EQ(test(&card), -1);
        EXPECT_THAT(take_events({"timer", "reset"}), EndsWith("timer 263694, reset 1, reset 0, timer 120"));
    }
}

// The range check comes before any access, so not even a reset is seen. The DMA test checks the
// line too, as "I0 D1" shows with a channel that is valid.
TEST_F(test_by_use, numbers_outside_the_hardware_fail_at_once) {
    const std::pair<int (*)(const sb_config*), const char*> cases[] = {
        {sb_detect_irq, "A220 I1"},    {sb_detect_irq, "A220 I16"},   {sb_detect_irq, "A220 I-8"},
        {sb_detect_dma, "A220 I0 D1"}, {sb_detect_dma, "A220 I7 D4"}, {sb_detect_dma, "A220 I7 D-2"},
    };
    for (const auto& [test, blaster] : cases) {
        const sb_config card = config_from(blaster);
        EXPECT_EQ(test(&card), -1);
        EXPECT_EQ(take_traffic(), "") << blaster;
    }
}

// Each case runs out of one thing later than the case before: the handler, the memory, then the
// timer. What was set up by then is undone in reverse, down to stopping a DMA channel already
// programmed, and the DSP gets no command, only the final reset.
TEST_F(test_by_use, what_the_platform_refuses_is_undone_without_starting_the_dsp) {
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { pc().handler_slots = 0; }, ""},
        {[] { pc().memory.free_end = 0; }, "irq hook 0f, irq unmask 7, irq mask 7, irq unhook 0f, "},
        {[] { sim::timer_slots = 0; }, "irq hook 0f, irq unmask 7, memory allocate, dma 1 once 4 at 23450, dma 1 stop, "
                                       "memory free, irq mask 7, irq unhook 0f, "},
    };
    for (const auto& [run_out, traffic] : cases) {
        const sb_config card = plug_in(sim::SB1);
        // Comes after the card is plugged in, so that the shortage strikes only the test itself.
        run_out();
        output_of([&] { EXPECT_EQ(sb_detect_dma(&card), -1); });
        EXPECT_EQ(take_traffic(), traffic + std::string("reset 1, reset 0"));
    }
}

} // namespace
