// The configuration of this run: detection fills it, the tests read it. Interrupt handlers use copies of their own.
#pragma once

#include "app/config/sb_config.h"

inline sb_config c;
