// The mixer test: the digital tone and then the FM tone, while their volumes go through four positions.
#pragma once

// Leaves the mixer in its reset state, not as it was found.
void main_test_mixer();
