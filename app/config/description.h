// A configuration as text on standard output.
#pragma once

#include "app/config/sb_config.h"

const char* get_name(const sb_config* card);

// The name of a CT1335's variant; null for another chip, or when the variant is not determined.
const char* get_variant_name(const mixer_config& mixer);

// A line for the card, and one for each part that is present.
void print_description(const sb_config* card);

// A line for every field, for debugging; no command prints it.
void print_config(sb_config card);
