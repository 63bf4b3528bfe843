// The program from main's first line to its last.
#include "playback/auto_16.h"
#include "playback/single_8.h"
#include "tests/fixture.h"

// The declaration must match the definition of main, since the tests call it like any other
// function and can do so many times in one process.
int velmaro_main(int argc, char** argv); // main, by the name that it has in this build

namespace {

const std::string BANNER = "Name:      VELMARO: Sound Blaster detection and testing tool\nVersion:   0.0.1\n"
                           "License:   MIT\nYear:      2026\nAuthor:    The VELMARO developers\n\n";

class program : public simulated_pc {
protected:
    // Each call switches the machine on anew with the given card, then hands main the words with
    // the program's name in front. The exit status is checked here, so each test that runs the
    // program also expects it to end with 0, even where the card could not play.
    output run(std::vector<std::string> words, const sim::card_model& model = sim::SB_PRO2) {
        switch_on(model);
        words.insert(words.begin(), "VELMARO.EXE");
        // These pointers lead into the strings of words, so words must not grow or be reordered
        // from here until main has returned.
        std::vector<char*> argv;
        argv.reserve(words.size());
        for (std::string& word : words)
            argv.push_back(word.data());
        // Starts at a value other than the expected one, so that 0 can only have come from main.
        int status = -1;
        output text = output_of([&] { status = velmaro_main(static_cast<int>(argv.size()), argv.data()); });
        EXPECT_EQ(status, 0);
        return text;
    }
};

// Only the first argument counts, and it must match a command exactly: neither capitals nor a
// shortened word will do. The usage text appears when there is no argument at all, and an unknown
// word passes without a message.
TEST_F(program, without_a_command_it_only_starts_up_and_shuts_down) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{}, {""}, {"DETECT"}, {"detec"}, {"x", "detect"}}) {
        const output text = run(words);
        EXPECT_EQ(text.out, BANNER);
        EXPECT_EQ(text.err,
                  words.empty() ? "Usage: VELMARO.EXE [detect|showrates|test-dsp|test-opl|test-mixer|test-all]\n" : "");
        // Asking for resets as well proves that no DSP was touched, because the list holds none.
        // The timer is removed before the library exits, the reverse of the order in which they
        // were installed.
        EXPECT_EQ(take_events({"library", "reset"}),
                  "library install, library install timer, library remove timer, library exit");
    }
}

TEST_F(program, locks_each_handler_up_to_its_marker_and_each_record_whole) {
    run({});
    // A lock counts only if it starts and ends exactly at the given places. For a handler the end
    // is the marker function behind it, for a record the address one past it, so a lock that is
    // too short or too long fails.
    const auto has_lock = [](auto* first, auto* end) {
        return std::any_of(pc().locks.begin(), pc().locks.end(), [&](std::span<const char> lock) {
            return lock.data() == reinterpret_cast<const char*>(first) &&
                   lock.data() + lock.size() == reinterpret_cast<const char*>(end);
        });
    };
    EXPECT_TRUE(has_lock(sb_play_single_8_interrupt, sb_play_single_8_interrupt_end));
    EXPECT_TRUE(has_lock(&sb_play_auto_16_state, &sb_play_auto_16_state + 1));
    EXPECT_TRUE(pc().is_locked(reinterpret_cast<const void*>(fill_buffer)));
    EXPECT_TRUE(pc().is_locked(&fill_click));
}

// Each step sounds for one rest of 1000, so the rests count the steps: 6 + 1 + 16 = 23 for
// test-all. Its FM chip is reset once, not once for each of the two tests that use it. The second
// word must change nothing.
TEST_F(program, each_test_command_detects_once_and_plays_its_own_steps) {
    const struct {
        const char* word;
        int fm_resets, seconds;
    } cases[] = {{"test-dsp", 0, 6}, {"test-opl", 1, 1}, {"test-mixer", 1, 16}, {"test-all", 1, 23}};
    set_blaster("A220 I7 D1 T3");
    for (const auto& [word, fm_resets, seconds] : cases) {
        const output text = run({word, "ignored"}, sim::SB2);
        EXPECT_THAT(text.out, StartsWith(BANNER + "\nBLASTER + Autodetect:\n\nReset DSP: success.\n"));
        EXPECT_EQ(occurrences(text.out, "Autodetect:"), 1);
        EXPECT_EQ(occurrences(text.out, "OPL reset\n"), fm_resets) << word;
        EXPECT_EQ(occurrences(take_events({"rest"}), "rest 1000"), seconds) << word;
        EXPECT_EQ(text.err, "");
    }
}

// The fixture watches the vectors, the masks and the DMA controller's ports.
TEST_F(program, an_absurd_blaster_never_reaches_the_pcs_own_hardware) {
    for (const char* blaster : {"A220 I0 D1 T4", "A220 I300 D1 T4", "A220 I7 D4 T4", "A220 I7 D9 T4", "I1 T2"}) {
        set_blaster(blaster);
        const output text = run({"test-all"});
        EXPECT_THAT(text.err, HasSubstr(" from BLASTER variable does not work.\nError: Cannot play: ")) << blaster;
        EXPECT_THAT(text.out, EndsWith("Mixer: Midi Off\nOPL center\n"));
        EXPECT_THAT(take_events({"dma"}), "");
    }

    set_blaster("T6"); // detection stops before the mixer and the FM chip have a port
    EXPECT_THAT(run({"test-all"}, sim::NO_CARD).out, EndsWith("Mixer: Midi Off\nOPL center\n"));
}

} // namespace
