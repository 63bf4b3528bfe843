// The ports of a chip on the card. Counted from an undetermined base they would be the DMA controller's,
// so a chip without a base behaves as one that does not answer.
#pragma once

#include "app/config/sb_config.h"
#include "platform/io.h"
#include "platform/locking.h"

INTERRUPT_INLINE uint8_t read_port(int16_t base, int offset) {
    constexpr uint8_t EMPTY_BUS = 0xFF;
    return base == UNDETERMINED ? EMPTY_BUS : inportb(base + offset);
}

INTERRUPT_INLINE void write_port(int16_t base, int offset, uint8_t value) {
    if (base != UNDETERMINED)
        outportb(base + offset, value);
}
