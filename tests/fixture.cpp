// The unit tests' fixture and helpers.
#include "tests/fixture.h"

#include "app/config/blaster.h"
#include "app/locks.h"
#include "playback/high_8_stereo.h"
#include "playback/tone.h"

#include <allegro.h>
#include <utility>

// The test framework calls this at the end of a test, and switch_on() calls it before replacing a
// machine, so each machine is judged even when one test uses several. The timer goes first because
// its own hook would otherwise count as left behind.
void simulated_pc::TearDown() {
    if (!switched_on)
        return;
    remove_timer();
    EXPECT_THAT(pc().complaints(), testing::IsEmpty());
}

void simulated_pc::switch_on(const sim::card_model& model) {
    TearDown();
    sim::power_on(model);
    switched_on = true;
    fill_both();
    // These are globals outside the simulated machine, so a value set by one test would otherwise
    // carry over into the next.
    fill_click = no_stereo_init = unaligned_chunks = 0;
}

sb_config simulated_pc::plug_in(const sim::card_model& model) {
    switch_on(model);
    install_timer();
    init();
    sb_init();
    // An empty set matches no kind, so this throws away the events of starting up, and a test sees
    // only what it causes itself.
    take_events({});

    sb_config card = sb_config_init();
    card.io = card.mixer.io = static_cast<int16_t>(model.base);
    card.irq = static_cast<int8_t>(model.irq);
    card.dma8 = static_cast<int8_t>(model.dma8);
    card.dma16 = static_cast<int8_t>(model.dma16);
    card.dsp = {static_cast<int16_t>(model.major), static_cast<int16_t>(model.minor)};
    return card;
}

sim::card_model with_version(sim::card_model model, int major, int minor) {
    model.major = major;
    model.minor = minor;
    return model;
}

void set_blaster(const char* value) {
    if (value)
        setenv("BLASTER", value, 1);
    else
        unsetenv("BLASTER");
}

sb_config config_from(const char* blaster) {
    set_blaster(blaster);
    return parse_env_BLASTER();
}

std::string take_events(const std::set<std::string>& kinds) {
    std::string text;
    std::string last_kind;
    // The whole journal is emptied, including the kinds not asked for. A test that needs several
    // kinds must ask for them in one call.
    for (const std::string& event : std::exchange(pc().log.events, {})) {
        const std::string kind = event.substr(0, event.find(' '));
        if (!kinds.contains(kind))
            continue;
        // Consecutive DSP bytes join into one entry: "dsp d1" and "dsp 40" give "dsp d1 40". Kinds
        // that were not asked for do not split such a run, but a requested one between the bytes
        // does.
        const bool continues_bytes = kind == "dsp" && last_kind == kind;
        text += continues_bytes ? event.substr(kind.size()) : (text.empty() ? "" : ", ") + event;
        last_kind = kind;
    }
    return text;
}

output output_of(const std::function<void()>& action) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    action();
    return {testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// This is the simulator's clock, not real time, so limits in the tests do not depend on the speed
// of the computer.
sim::duration time_taken_by(const std::function<void()>& action) {
    const sim::duration start = pc().log.now;
    action();
    return pc().log.now - start;
}

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // The search resumes one character after each match, so overlapping matches count: "aa" occurs
    // twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}
