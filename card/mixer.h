// The card's mixer chip: a CT1335, a CT1345 or a CT1745.
#pragma once

#include "app/config/sb_config.h"

// The read may be used at interrupt time, as long as the main line leaves the mixer alone.
int sb_mixer_read(const mixer_config* c, uint8_t reg);
int sb_mixer_write(const mixer_config* c, uint8_t reg, uint8_t data);
int sb_mixer_reset(const mixer_config* c);

// Levels run from 0 (off) to 255 (full). For an unknown chip nothing is written.
void sb_mixer_set_master_volume(const mixer_config* c, uint8_t l, uint8_t r);
void sb_mixer_set_voice_volume(const mixer_config* c, uint8_t l, uint8_t r);
void sb_mixer_set_midi_volume(const mixer_config* c, uint8_t l, uint8_t r);

// Checks that a CT1335 behaves like one and stores its variant; other chips are taken on trust. Returns 0 or -1.
int sb_mixer_detect(mixer_config* c);
