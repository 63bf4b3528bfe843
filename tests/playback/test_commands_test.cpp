// Which steps the test commands choose, and their order. tests/dos listens to them on DOSBox's five cards.
#include "app/config/current.h"
#include "playback/dsp_test.h"
#include "playback/fm_test.h"
#include "playback/mixer_test.h"
#include "playback/tone.h"
#include "tests/fixture.h"

namespace {

using test_commands = simulated_pc;

TEST_F(test_commands, the_dsp_version_alone_chooses_the_dsp_steps) {
    const std::pair<dsp_config, int> cases[] = {{{-1, -1}, 0}, {{0, 9}, 0}, {{1, 0}, 3},   {{2, -1}, 5},
                                                {{2, 0}, 5},   {{2, 1}, 6}, {{3, -1}, 28}, {{5, 0}, 13}};
    for (const auto& [dsp, steps] : cases) {
        c = config_from("A220"); // with no IRQ no step starts, and so none is waited for
        c.dsp = dsp;
        const output text = output_of(main_test_dsp);
        EXPECT_EQ(occurrences(text.out, "\n"), steps);
        EXPECT_EQ(occurrences(text.err, "Error: "), steps);
        const std::string events = take_events({"reset", "rest", "dsp"});
        EXPECT_EQ(occurrences(events, "reset 1"), steps);
        EXPECT_THAT(events, testing::AllOf(Not(HasSubstr("rest 1000")), Not(HasSubstr("dsp"))));
    }
}

TEST_F(test_commands, the_sb_pro_steps_vary_the_stereo_start_as_their_labels_say) {
    c = plug_in(sim::SB_PRO2);
    gen_sine();
    output_of(main_test_dsp);

    std::vector<std::string> starts;
    const std::string traffic = take_events({"dsp"});
    for (size_t at = traffic.find(" d1"); at != std::string::npos; at = traffic.find(" d1", at + 1))
        starts.push_back(traffic.substr(at + 1));
    ASSERT_EQ(starts.size(), 28U);
    const char* const expected[] = {"d1 14 00 00 40 e9 48 ff 01 90", "d1 14 00 00 40 d3 48 ff 00 90",
                                    "d1 14 00 00 40 e9 48 ff 01 90", "d1 14 00 00 40 d3 48 ff 00 90",
                                    "d1 40 e9 48 ff 01 90",          "d1 14 00 00 40 e9 48 fe 01 90",
                                    "d1 40 e9 48 fe 01 90"};
    for (size_t step = 0; step < 3 * std::size(expected); ++step)
        EXPECT_EQ(starts[step].substr(0, strlen(expected[step / 3])), expected[step / 3]) << step;
}

// DOSBox swaps these sides, so only the simulator can show that they are sent the right way round.
TEST_F(test_commands, the_sb_pro_left_step_follows_the_start_up_byte_with_its_left_sample) {
    c = plug_in(sim::SB_PRO2);
    gen_sine();
    output_of(main_test_dsp);
    const std::vector<int16_t>& left_step = pc().card.dsp.played.at(1).samples;
    constexpr size_t SECOND_FRAME_OF_TONE = 1 + 1024 + 2;
    EXPECT_GT(left_step.at(SECOND_FRAME_OF_TONE), 0);
    EXPECT_EQ(left_step.at(SECOND_FRAME_OF_TONE + 1), 0);
}

TEST_F(test_commands, the_pair_of_fm_chips_is_reset_first_and_only_beside_a_main_chip) {
    plug_in(sim::SB_PRO1);
    c = config_from("A220 T2");
    output_of(main_reset_opl);
    std::erase_if(pc().log.events, [](const std::string& event) { return !event.ends_with(" bd=00"); });
    EXPECT_EQ(take_events({"opl"}), "opl left bd=00, opl right bd=00, opl left bd=00, opl right bd=00");

    c.opl.avail = false;
    EXPECT_EQ(output_of([] { main_reset_opl(), main_test_opl(); }).out, "OPL reset\n");
    EXPECT_EQ(take_events({"opl"}), "");
}

TEST_F(test_commands, the_mixer_is_reset_around_each_series_and_set_before_each_step) {
    const auto series = [](const std::string& reg, const std::string& step) {
        std::string events;
        for (const char* levels : {"ee", "e0", "0e", "00"})
            events.append("mixer ").append(reg).append("=").append(levels).append(", ").append(step);
        return events + "mixer 00=00";
    };
    const std::string digital_step = "reset 1, rest 3, reset 0, rest 1000, ";
    const std::string digital = "mixer 00=00, " + series("22", digital_step) + ", " + series("04", digital_step);
    const std::string fm = "mixer 00=00, " + series("22", "rest 1000, ") + ", " + series("26", "rest 1000, ");

    const std::pair<void (*)(), std::string> cases[] = {
        {[] { c.opl.avail = false; }, digital},
        {[] { c.dsp.version_major = 0; }, fm},
        {[] { c.mixer.avail = false; }, ""},
    };
    for (const auto& [change, events] : cases) {
        c = config_from("A220 I7 D1 T4");
        change();
        output_of(main_test_mixer);
        EXPECT_EQ(take_events({"mixer", "reset", "rest"}), events);
    }
}

} // namespace
