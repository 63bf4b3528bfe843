// The AT's two interrupt controllers, taken as one with sixteen lines.
#pragma once

#include "platform/sim/journal.h"

#include <bitset>
#include <optional>

namespace sim {

class interrupt_controllers {
public:
    static constexpr int LINES = 16;
    static constexpr int CASCADE = 2;
    using lines = std::bitset<LINES>;

    explicit interrupt_controllers(journal& log) : log(log) {}

    lines masked_by_bios = 0xFFBC; // all but the timer, the keyboard and the floppy drive

    static int vector_of(int line);
    [[nodiscard]] lines masked() const { return masked_by_bios ^ changed; }

    // Both return whether the port is one of theirs.
    bool write(uint16_t port, uint8_t value);
    bool read(uint16_t port, uint8_t& value) const;

    // A rising line makes a request, which lasts until it is taken or the line falls.
    void drive(int line, bool high);
    std::optional<int> take_request();
    [[nodiscard]] bool any_in_service() const { return in_service.any(); }
    void end_all() { in_service.reset(); }

private:
    void set_mask(int first_line, uint8_t mask);
    void end_interrupt(int first_line, uint8_t command);

    journal& log;
    lines changed, level, requested, in_service;
};

} // namespace sim
