// The parser of the BLASTER environment variable.
#pragma once

#include "app/config/sb_config.h"

#include <stddef.h>

// What BLASTER gives and what its card type implies. It never fails: what it cannot use, it ignores.
sb_config parse_env_BLASTER();

// Applies one setting, such as "A220". The token may be null.
void parse_env_BLASTER_token(sb_config* config, const char* token, size_t token_len);
