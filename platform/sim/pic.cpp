// Masks, edge-triggered requests and the non-specific end of interrupt of the 8259.
#include "platform/sim/pic.h"

namespace sim {

namespace {

// Each line's state is a bit in a set. A rising edge becomes a request, take_request moves the
// lowest open one into service, and a write to a command port ends it. Reads and writes return
// false for a foreign port, which lets the bus offer it to the card.
constexpr int LINES_EACH = 8;

struct controller {
    uint16_t command_port, mask_port;
    int first_line, first_vector;
};
constexpr controller CONTROLLERS[] = {{0x20, 0x21, 0, 0x08}, {0xA0, 0xA1, LINES_EACH, 0x70}};

constexpr uint8_t END_OF_INTERRUPT = 0x20;

} // namespace

int interrupt_controllers::vector_of(int line) {
    return CONTROLLERS[line / LINES_EACH].first_vector + line % LINES_EACH;
}

bool interrupt_controllers::write(uint16_t port, uint8_t value) {
    for (const controller& chip : CONTROLLERS) {
        if (port == chip.mask_port)
            set_mask(chip.first_line, value);
        else if (port == chip.command_port)
            end_interrupt(chip.first_line, value);
        else
            continue;
        return true;
    }
    return false;
}

bool interrupt_controllers::read(uint16_t port, uint8_t& value) const {
    for (const controller& chip : CONTROLLERS) {
        if (port == chip.mask_port) {
            // The assignment keeps the low eight bits: of the BIOS's 0xFFBC the master shows 0xBC
            // and the slave 0xFF.
            value = (masked() >> chip.first_line).to_ulong();
            return true;
        }
    }
    return false;
}

void interrupt_controllers::set_mask(int first_line, uint8_t mask) {
    for (int bit = 0; bit < LINES_EACH; ++bit) {
        const int line = first_line + bit;
        const bool off = (mask >> bit) & 1;
        // Since changed holds the difference from the BIOS's mask, a line may be flipped only if
        // its state really differs.
        if (off != masked()[line]) {
            changed.flip(line);
            log.note((off ? "irq mask " : "irq unmask ") + std::to_string(line));
        }
    }
}

void interrupt_controllers::end_interrupt(int first_line, uint8_t command) {
    log.require(command == END_OF_INTERRUPT, "unknown command to an interrupt controller");
    log.note(first_line == 0 ? "eoi master" : "eoi slave");
    int line = first_line;
    // The lowest line in service is the one that ends. The search stops at the controller's last
    // line, so that with none in service the check below still has a valid line to look at.
    while (line < first_line + LINES_EACH - 1 && !in_service[line])
        ++line;
    log.require(in_service[line], "end of interrupt with none in service");
    in_service.reset(line);
}

void interrupt_controllers::drive(int line, bool high) {
    // A line that stays high makes no second request; a falling one withdraws a request that was
    // not taken.
    if (high != level[line])
        level[line] = requested[line] = high;
}

std::optional<int> interrupt_controllers::take_request() {
    // A masked request is kept, and is delivered once its line is opened.
    const lines open = requested & ~masked();
    for (int line = 0; open.any() && line < LINES; ++line) {
        const bool on_slave = line >= LINES_EACH;
        if (!open[line] || (on_slave && masked()[CASCADE]))
            continue;
        requested.reset(line);
        in_service.set(line);
        // An interrupt of the slave occupies the master's cascade line too, so its handler has to
        // end both.
        if (on_slave)
            in_service.set(CASCADE);
        return line;
    }
    return std::nullopt;
}

} // namespace sim
