// The steps of the FM test. Without a main chip there are none, whatever is said of a pair.
#include "playback/fm_test.h"

#include "app/config/current.h"
#include "card/opl.h"
#include "playback/steps.h"

#include <stdio.h>

namespace {

// A reset clears the chips, and each step then sounds one chip for a second. The test plays the
// centre tone first and then walks a table whose rows are picked by the configured card: an OPL3
// is tried on one output at a time, a pair one chip at a time.
bool has_opl3(const sb_config& card) { return is_opl3(&card.opl); }

struct side_step {
    bool (*applies_to)(const sb_config& card);
    const char* label;
    const opl_config* chip;
    int left, right;
};

// The rows hold addresses, so they see the configuration as it stands when the test runs.
constexpr side_step SIDE_STEPS[] = {
    {has_opl3, "OPL3 left", &c.opl, 1, 0},
    {has_opl3, "OPL3 right", &c.opl, 0, 1},
    {has_opl_pair, "Dual-OPL2 left", &c.opl_left, 1, 1},
    {has_opl_pair, "Dual-OPL2 right", &c.opl_right, 1, 1},
};

} // namespace

void main_reset_opl() {
    printf("OPL reset\n");
    if (!c.opl.avail)
        return;
    if (has_opl_pair(c)) {
        opl_reset(&c.opl_left);
        opl_reset(&c.opl_right);
    }
    opl_reset(&c.opl);
}

void play_fm_center() { play_fm_step("OPL center", &c.opl, 1, 1); }

void main_test_opl() {
    if (!c.opl.avail)
        return;
    play_fm_center();
    for (const side_step& step : SIDE_STEPS)
        if (step.applies_to(c))
            play_fm_step(step.label, step.chip, step.left, step.right);
}
