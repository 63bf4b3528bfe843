// The showrates command: the usual sample rates of each card, and what the card really plays for them.
#pragma once

void main_show_samplerates();

// One line of the table: with the three time constants and their rates, or for an SB16, which needs none, without.
void check_rate(int rate, int channels);
void check_rate_sb16(int rate, int channels);
