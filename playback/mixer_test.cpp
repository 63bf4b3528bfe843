// The steps of the mixer test. The mixer is changed only between them, while nothing plays.
#include "playback/mixer_test.h"

#include "app/config/current.h"
#include "card/mixer.h"
#include "playback/fm_test.h"
#include "playback/steps.h"

#include <stdio.h>

namespace {

struct volume_position {
    const char* name;
    uint8_t l, r;
};
constexpr volume_position POSITIONS[] = {{"Center", 255, 255}, {"Left", 255, 0}, {"Right", 0, 255}, {"Off", 0, 0}};

struct volume {
    const char* name;
    void (*set)(const mixer_config* mixer, uint8_t l, uint8_t r);
};
constexpr volume MASTER = {"Master", sb_mixer_set_master_volume};
constexpr volume VOICE = {"Voice", sb_mixer_set_voice_volume};
constexpr volume MIDI = {"Midi", sb_mixer_set_midi_volume};

void play_digital_tone() { play_dsp_step(SINGLE_CYCLE_22050); }

void play_series(const volume& control, void (&play)()) {
    for (const volume_position& position : POSITIONS) {
        printf("Mixer: %s %s\n", control.name, position.name);
        control.set(&c.mixer, position.l, position.r);
        play();
    }
    sb_mixer_reset(&c.mixer);
}

// A source of sound passes its own volume and the master volume.
void test_source(const volume& own_volume, void (&play)()) {
    sb_mixer_reset(&c.mixer);
    play_series(MASTER, play);
    play_series(own_volume, play);
}

} // namespace

void main_test_mixer() {
    if (!c.mixer.avail)
        return;
    if (c.dsp.version_major >= DSP_SB1)
        test_source(VOICE, play_digital_tone);
    if (c.opl.avail)
        test_source(MIDI, play_fm_center);
}
