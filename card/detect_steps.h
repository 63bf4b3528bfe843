// The steps of detect_sb, and what they share. Those that return false end detection.
#pragma once

#include "app/config/sb_config.h"

#include <stdio.h>

bool detect_irq_and_dma(sb_config& card);
void detect_opl_chips(sb_config& card);

// Both end a progress line and hand the outcome on.
inline bool report_test(bool success) {
    printf("%s\n", success ? "success" : "failed");
    return success;
}

inline bool report_probe(bool found) {
    printf("%s\n", found ? "found" : "not found");
    return found;
}

// Puts the candidates, up to the one that is -1, into the field until the test passes.
template <typename Field, typename Test>
bool probe(Field& field, const Field* candidates, const char* candidate_format, Test test) {
    for (; *candidates != UNDETERMINED; ++candidates) {
        printf(candidate_format, *candidates);
        field = *candidates;
        if (report_probe(test()))
            return true;
    }
    return false;
}

// What the card says of itself wins over BLASTER. The warning's format takes the card's value and then BLASTER's.
template <typename Field>
void adopt_reported_value(Field& field, int reported, const char* warning) {
    if (field != UNDETERMINED && field != reported)
        fprintf(stderr, warning, reported, field);
    field = static_cast<Field>(reported);
}
