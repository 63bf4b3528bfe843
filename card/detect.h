// Card detection: tests what a configuration holds against the card, and probes for what it lacks.
#pragma once

#include "app/config/sb_config.h"

// Completes the record in place, with progress on standard output and warnings and errors on standard error.
// Returns 0, or -1 when it had to stop early; the record then holds what was settled, and the last candidate tried.
int detect_sb(sb_config* card);
