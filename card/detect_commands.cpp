// The passes of detection. One that stops early is described all the same, as far as it got.
#include "card/detect_commands.h"

#include "app/config/blaster.h"
#include "app/config/current.h"
#include "app/config/description.h"
#include "card/detect.h"

#include <stdio.h>

namespace {

constexpr const char* COMPLETED_HEADING = "BLASTER + Autodetect:";

void describe() {
    printf("\n");
    print_description(&c);
    printf("\n");
}

void detect_and_describe(const char* heading) {
    printf("%s\n\n", heading);
    detect_sb(&c);
    describe();
}

} // namespace

void main_detect() {
    printf("\nBLASTER:\n");
    c = parse_env_BLASTER();
    describe();
    detect_and_describe(COMPLETED_HEADING);
    c = sb_config_init();
    detect_and_describe("Autodetect:");
}

void main_detect_simple() {
    printf("\n");
    c = parse_env_BLASTER();
    detect_and_describe(COMPLETED_HEADING);
}
