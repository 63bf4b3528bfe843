// The commands that fill the configuration of the run, and report it.
#pragma once

// Reports the card three times: as BLASTER gives it, as detection completes that, and as detection alone finds it.
void main_detect();

// The second of these alone; every test command begins with it.
void main_detect_simple();
