// Which steps the test commands choose, and their order. tests/dos listens to them on DOSBox's five cards.
#include "app/config/current.h"
#include "playback/dsp_test.h"
#include "playback/fm_test.h"
#include "playback/mixer_test.h"
#include "playback/tone.h"
#include "tests/fixture.h"

#include <map>
#include <sstream>

namespace {

using test_commands = simulated_pc;

// Each step leaves one label line, one error and one reset, so the three counts must agree. In
// version 2 a minor number of -1 counts like 0: both run 5 steps, while 2.1 runs 6.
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

// What each step wrote to the DSP and the mixer between its reset and its second of sound.
std::vector<std::string> take_starts() {
    // Events that end in ? are reads. They are dropped first, because take_events joins what
    // remains into the one string that is cut up below.
    std::erase_if(pc().log.events, [](const std::string& event) { return event.ends_with("?"); });
    const std::string traffic = take_events({"dsp", "mixer", "rest"});
    // Reset events are not asked for, so the 3 ms rest within the reset is what marks the
    // beginning of a step.
    const std::string after_reset = "rest 3, ";
    std::vector<std::string> starts;
    for (size_t at = traffic.find(after_reset); at != std::string::npos; at = traffic.find(after_reset, at)) {
        at += after_reset.size();
        starts.push_back(traffic.substr(at, traffic.find(", rest 1000", at) - at));
    }
    return starts;
}

// Chunks shrink with the rate and so last about 12 ms: 512 frames at 44100, 256 at 22050, 128 at
// 11025 and 96 at 8000. The length is sent in samples less one: 44100 in 16-bit stereo orders 512
// * 2 - 1 = 1023, ff 03, and 8000 in mono orders 95, 5f 00.
TEST_F(test_commands, every_dsp_step_starts_the_mode_that_its_label_names) {
    // Ends in an open dsp run, which goes on with 14 00 00 for the start-up transfer, or straight
    // with 40 where the label says no-stereo-init.
    const std::string stereo_on = "dsp d1, mixer 0e=02, dsp ";
    const std::map<std::string, std::string> start_of_label = {
        {"st-16-auto 44100/2/16", "dsp 41 ac 44 b6 30 ff 03"},
        {"st-16-auto 44100/1/16", "dsp 41 ac 44 b6 10 ff 01"},
        {"st-16-auto 44100/2/8", "dsp 41 ac 44 c6 20 ff 03"},
        {"st-16-auto 44100/1/8", "dsp 41 ac 44 c6 00 ff 01"},
        {"st-8-high 22050/1/8", stereo_on + "14 00 00 40 e9, mixer 0e=22, dsp 48 ff 01 90"},
        {"st-8-high 11025/1/8", stereo_on + "14 00 00 40 d3, mixer 0e=22, dsp 48 ff 00 90"},
        {"st-8-high 22050/1/8 no-stereo-init", stereo_on + "40 e9, mixer 0e=22, dsp 48 ff 01 90"},
        {"st-8-high 22050/1/8 unaligned-chunk", stereo_on + "14 00 00 40 e9, mixer 0e=22, dsp 48 fe 01 90"},
        {"st-8-high 22050/1/8 no-stereo-init+unaligned_chunks", stereo_on + "40 e9, mixer 0e=22, dsp 48 fe 01 90"},
        {"mo-8-auto 11025/1/8 (filtered)", "dsp d1 40 a5, mixer 0e=00, dsp 48 7f 00 1c"},
        {"mo-8-high 44100/1/8", "dsp d1 40 e9, mixer 0e=20, dsp 48 ff 01 90"},
        {"mo-8-auto 22050/1/8", "dsp d1 40 d3, mixer 0e=20, dsp 48 ff 00 1c"},
        {"mo-8-auto 11025/1/8", "dsp d1 40 a5, mixer 0e=20, dsp 48 7f 00 1c"},
        {"mo-8-single 22050/1/8", "dsp d1 40 d3 14 ff 00"},
        {"mo-8-single 11025/1/8", "dsp d1 40 a5 14 7f 00"},
        {"mo-8-single 8000/1/8", "dsp d1 40 83 14 5f 00"},
    };
    // These steps of the two cards make up the whole test; the SB16's last five are also the SB Pro's.
    for (const auto& [model, steps] : {std::pair{sim::SB16, 8U}, {sim::SB_PRO2, 28U}}) {
        c = plug_in(model);
        std::istringstream labels(output_of(main_test_dsp).out);
        const std::vector<std::string> starts = take_starts();
        std::string label;
        for (size_t step = 0; step < steps; ++step) {
            std::getline(labels, label);
            // The side changes the samples and not the programming, so left and right share one
            // entry of the map.
            if (label.ends_with(" left") || label.ends_with(" right"))
                label.erase(label.rfind(' '));
            EXPECT_EQ(starts.at(step), start_of_label.at(label)) << label << ", step " << step;
        }
    }
}

// DOSBox swaps these sides, so only the simulator can show that they are sent the right way round.
TEST_F(test_commands, the_sb_pro_left_step_follows_the_start_up_byte_with_its_left_sample) {
    c = plug_in(sim::SB_PRO2);
    gen_sine();
    output_of(main_test_dsp);
    const std::vector<int16_t>& left_step = pc().card.dsp.played.at(1).samples;
    // One start-up sample, two silent chunks of 256 frames * 2 channels, and the first frame of
    // the tone, which is skipped because the sine starts at 0.
    constexpr size_t SECOND_FRAME_OF_TONE = 1 + 1024 + 2;
    EXPECT_GT(left_step.at(SECOND_FRAME_OF_TONE), 0);
    EXPECT_EQ(left_step.at(SECOND_FRAME_OF_TONE + 1), 0);
}

TEST_F(test_commands, the_pair_of_fm_chips_is_reset_first_and_only_beside_a_main_chip) {
    plug_in(sim::SB_PRO1);
    c = config_from("A220 T2");
    output_of(main_reset_opl);
    // Keeps a single register's write to stand for a whole reset, so that the order and number of
    // resets can be read from four events.
    std::erase_if(pc().log.events, [](const std::string& event) { return !event.ends_with(" bd=00"); });
    EXPECT_EQ(take_events({"opl"}), "opl left bd=00, opl right bd=00, opl left bd=00, opl right bd=00");

    // Without a main chip the reset still prints its label but writes nothing, not even to the
    // pair, and the FM test prints nothing.
    c.opl.avail = false;
    EXPECT_EQ(output_of([] { main_reset_opl(), main_test_opl(); }).out, "OPL reset\n");
    EXPECT_EQ(take_events({"opl"}), "");
}

TEST_F(test_commands, the_mixer_is_reset_around_each_series_and_set_before_each_step) {
    // A series sets its register before each of the four steps and closes with a mixer reset. That
    // reset also opens the next series, so there is one between the two series and not two.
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
        // Starts each case from a fresh configuration, so that the device taken away in the case
        // before is back.
        c = config_from("A220 I7 D1 T4");
        change();
        output_of(main_test_mixer);
        EXPECT_EQ(take_events({"mixer", "reset", "rest"}), events);
    }
}

} // namespace
