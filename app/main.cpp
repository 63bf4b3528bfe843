// The program's entry: banner, start-up, the command that the first argument names, shut-down.
#include "app/locks.h"
#include "card/detect_commands.h"
#include "playback/dsp_test.h"
#include "playback/fm_test.h"
#include "playback/mixer_test.h"
#include "playback/sample_rates.h"
#include "playback/tone.h"

#include <allegro.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

constexpr const char* Name = "VELMARO: Sound Blaster detection and testing tool";
constexpr const char* Version = "0.0.1";
constexpr const char* License = "MIT";
constexpr const char* Year = "2026";
constexpr const char* Author = "The VELMARO developers";

constexpr int MOST_HANDLERS = 6;

struct command {
    const char* word;
    void (*handlers[MOST_HANDLERS])(); // run in this order; the unused ones are null
};

constexpr command COMMANDS[] = {
    {"detect", {main_detect}},
    {"showrates", {main_show_samplerates}},
    {"test-dsp", {main_detect_simple, gen_sine, main_test_dsp}},
    {"test-opl", {main_detect_simple, main_reset_opl, main_test_opl}},
    {"test-mixer", {main_detect_simple, gen_sine, main_reset_opl, main_test_mixer}},
    {"test-all", {main_detect_simple, gen_sine, main_reset_opl, main_test_dsp, main_test_opl, main_test_mixer}},
};

void print_banner() {
    printf("Name:      %s\n", Name);
    printf("Version:   %s\n", Version);
    printf("License:   %s\n", License);
    printf("Year:      %s\n", Year);
    printf("Author:    %s\n", Author);
    printf("\n");
}

void run_command(const char* word) {
    for (const command& candidate : COMMANDS) {
        if (strcmp(word, candidate.word) != 0)
            continue;
        for (const auto handler : candidate.handlers)
            if (handler)
                handler();
    }
}

} // namespace

// Batch files may rely on it that the status is always 0, and that an unknown word does nothing, silently.
int main(int argc, char** argv) {
    print_banner();
    install_allegro(SYSTEM_AUTODETECT, &errno, atexit);
    install_timer();
    init();
    sb_init();

    if (argc < 2)
        fprintf(stderr, "Usage: VELMARO.EXE [detect|showrates|test-dsp|test-opl|test-mixer|test-all]\n");
    else
        run_command(argv[1]);

    remove_timer();
    allegro_exit();
    return 0;
}
