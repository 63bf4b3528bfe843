// The FM test: a tone on each FM chip and on each of its outputs.
#pragma once

// Clears the chips; it comes before the first FM tone of a run.
void main_reset_opl();

void main_test_opl();

// The test's first step, which the mixer test borrows.
void play_fm_center();
