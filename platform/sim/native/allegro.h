// Allegro's own header, less the macros by which it turns far stores into plain ones on a machine without segments.
#pragma once
#pragma GCC system_header

#include_next <allegro.h>

#undef _farsetsel
#undef _farnspokeb
#undef _farnspokew
