// An OPL2 or OPL3: it notes what is written to its registers and runs its first timer. It makes no sound.
#pragma once

#include "platform/sim/journal.h"

#include <optional>

namespace sim {

class opl_chip {
public:
    opl_chip(journal& log, std::string name, bool opl3) : log(log), name(std::move(name)), opl3(opl3) {}

    // The ports count from the chip's own base: 0 and 1, and on an OPL3 also 2 and 3.
    [[nodiscard]] uint8_t read(int port) const;
    void write(int port, uint8_t value);

private:
    void write_register(uint8_t value);

    journal& log;
    const std::string name;
    const bool opl3;
    unsigned index = 0; // from 0x100 on in the second bank
    uint8_t timer_count = 0;
    std::optional<duration> timer_expires_at;
};

} // namespace sim
