// Tests of an IRQ line and an 8-bit DMA channel by use, for cards that cannot report their own settings.
#pragma once

#include "app/config/sb_config.h"

// Both return 0 when the card's interrupt came, and a negative number when not. They print no outcome.
int sb_detect_irq(const sb_config* card);
int sb_detect_dma(const sb_config* card); // sees the channel only through the interrupt, so the line must work

extern volatile int sb_test_irq; // the line under test, or -1
extern volatile int sb_test_irq_found;
int sb_interrupt_test_irq();
void sb_interrupt_test_irq_end();
