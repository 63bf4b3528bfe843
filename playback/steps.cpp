// One second of digital sound, or of FM sound.
#include "playback/steps.h"

#include "app/config/current.h"
#include "card/dsp.h"
#include "card/opl.h"

#include <allegro.h>
#include <stdio.h>

namespace {

constexpr unsigned STEP_MS = 1000;

} // namespace

void play_dsp_step(const dsp_step& step, const char* label_ending) {
    // The reset also ends what the last stop left: a DSP held in reset, or a last block still playing.
    sb_dsp_reset_simple(&c);
    printf("%s%s\n", step.label, label_ending);
    if (step.mode.start(&c, step.chunk_len, step.rate) != 0)
        return;
    rest(STEP_MS);
    step.mode.stop();
}

void play_fm_step(const char* label, const opl_config* chip, int left, int right) {
    printf("%s\n", label);
    opl_test_play(chip, left, right);
    rest(STEP_MS);
    opl_test_stop(chip);
}
