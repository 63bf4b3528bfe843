// One FM synthesizer chip, an OPL2 or an OPL3. A chip of undetermined type is driven as the slower OPL2.
#pragma once

#include "app/config/sb_config.h"

inline bool is_opl3(const opl_config* c) { return c->type > OPL_TYPE_OPL2; }

int opl_write(const opl_config* c, uint8_t reg, uint8_t data);
int opl_write_3(const opl_config* c, uint8_t reg, uint8_t data); // the second bank; -1 unless the chip is an OPL3
int opl_read(const opl_config* c, uint8_t reg);

// Stores the type of the chip that answers and returns 0, or stores -1 and returns -1.
int opl_detect(opl_config* c);

// Clears the registers of a chip that answers.
void opl_reset(const opl_config* c);

void opl_enable_opl3(const opl_config* c);
void opl_disable_opl3(const opl_config* c);

// A tone of 309.5 Hz on FM channel 0. Only an OPL3 can choose its outputs.
void opl_test_play(const opl_config* c, int left, int right);
void opl_test_stop(const opl_config* c);
