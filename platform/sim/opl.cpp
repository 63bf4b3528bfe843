// The timer and the status register, by which programs find an FM chip and tell its kind.
#include "platform/sim/opl.h"

namespace sim {

namespace {

// A port pair selects a register and writes to it; apart from the journal's note, only the first
// timer's count and control have an effect. No timer really runs: starting it stores the time at
// which it expires, and a status read compares that with the clock.
constexpr unsigned SECOND_BANK = 0x100;
constexpr unsigned TIMER_1 = 0x02;
constexpr unsigned TIMER_CONTROL = 0x04;

constexpr uint8_t CONTROL_RESET_FLAGS = 0x80;
constexpr uint8_t CONTROL_MASK_1 = 0x40;
constexpr uint8_t CONTROL_START_1 = 0x01;

constexpr uint8_t STATUS_INTERRUPT_BY_TIMER_1 = 0xC0;
constexpr uint8_t STATUS_OF_IDLE_OPL2 = 0x06;

constexpr duration TIMER_1_STEP = 80us;

} // namespace

uint8_t opl_chip::read(int port) const {
    if (port != 0)
        return OPEN_BUS;
    const bool expired = timer_expires_at && log.now >= *timer_expires_at;
    // After expiry an OPL2 reads 0xC6 and an OPL3 0xC0.
    return (expired ? STATUS_INTERRUPT_BY_TIMER_1 : 0) | (opl3 ? 0 : STATUS_OF_IDLE_OPL2);
}

void opl_chip::write(int port, uint8_t value) {
    if (port % 2 == 0)
        index = port == 0 ? value : SECOND_BANK + value;
    else
        write_register(value);
}

void opl_chip::write_register(uint8_t value) {
    log.note(name + " " + hex(index) + "=" + hex(value));
    if (index == TIMER_1)
        timer_count = value;
    if (index != TIMER_CONTROL)
        return;
    // Any write to the control register stops the timer, and only a start bit without the other
    // two sets it going again.
    timer_expires_at.reset();
    // A count of 0xFF lasts one step, 80 us; a count of 0 lasts 256.
    if ((value & (CONTROL_RESET_FLAGS | CONTROL_MASK_1 | CONTROL_START_1)) == CONTROL_START_1)
        timer_expires_at = log.now + (256 - timer_count) * TIMER_1_STEP;
}

} // namespace sim
