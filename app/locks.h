// Locks what runs or is touched at interrupt time, once, before any of it is installed. A refusal is not reported.
#pragma once

// The sleeps' callback and flag.
void init();

// The time-out, the card's interrupt handlers, and all that they reach.
void sb_init();
