// The 8237's registers and transfers. A write to a channel that was not masked for it counts as a stray one:
// that is what ports counted from a base of -1 would be.
#include "platform/sim/dma.h"

namespace sim {

namespace {

// Plays the part of one 8237: port writes program its channels, and fetch then hands out memory a
// byte or a word at a time. A program has to mask a channel, set its mode, address, count and
// page, and unmask it, at which point the settings are checked and the transfer is noted in the
// journal. The flip-flop that tells low from high bytes is shared by all channels.
constexpr uint16_t SECOND_CONTROLLER_PORT = 0xC0; // its registers are at every other port
constexpr int REGISTERS = 16;
constexpr int ADDRESS_AND_COUNT_REGISTERS = 8;
constexpr int SINGLE_MASK = 10;
constexpr int MODE = 11;
constexpr int CLEAR_FLIP_FLOP = 12;

constexpr uint16_t PAGE_PORTS[2][dma_controller::CHANNELS] = {{0x87, 0x83, 0x81, 0x82}, {0x8F, 0x8B, 0x89, 0x8A}};

constexpr uint8_t CHANNEL_BITS = 0x03;
constexpr uint8_t MASK_BIT = 0x04;
constexpr uint8_t AUTO_INITIALISE = 0x10;
constexpr uint8_t SINGLE_READS_UPWARDS = 0x48;

} // namespace

std::optional<int> dma_controller::register_at(uint16_t port) const {
    // The second controller's port 0xD4 gives (0xD4 - 0xC0) >> 1 = 10, the same register as port
    // 0x0A on the first. Ports below 0xC0 come out negative and are turned down.
    const int number = words ? (port - SECOND_CONTROLLER_PORT) >> 1 : port;
    return number >= 0 && number < REGISTERS ? std::optional(number) : std::nullopt;
}

std::optional<int> dma_controller::channel_of_page_port(uint16_t port) const {
    for (int number = 0; number < CHANNELS; ++number)
        if (PAGE_PORTS[words][number] == port)
            return number;
    return std::nullopt;
}

bool dma_controller::owns(uint16_t port) const { return register_at(port) || channel_of_page_port(port); }

uint32_t dma_controller::physical_address(const channel& ch, uint16_t address) const {
    // Words: page 3 and address 0xD000 give 0x20000 | 0x1A000 = 0x3A000. The page's lowest bit is
    // dropped, because the address already supplies bit 16.
    return words ? (ch.page >> 1) << 17 | address << 1 : ch.page << 16 | address;
}

dma_controller::channel& dma_controller::channel_to_program(int number) {
    log.require(channels[number].masked_for_programming, "stray write to a DMA channel");
    channels[number].transferred = 0;
    return channels[number];
}

void dma_controller::write_half(uint16_t& target, uint8_t value) {
    target = high_byte_next ? (target & 0x00FF) | value << 8 : (target & 0xFF00) | value;
    high_byte_next = !high_byte_next;
}

void dma_controller::set_mask(int number, bool masked) {
    channel& ch = channels[number];
    // A transfer that runs out sets masked alone, so the program must still mask the channel
    // itself before it writes new settings.
    ch.masked = ch.masked_for_programming = masked;
    log.require(!words || number != 0, "used the cascade channel");
    const std::string name = "dma " + std::to_string(words ? CHANNELS + number : number);
    if (masked) {
        log.note(name + " stop");
        return;
    }
    log.require((ch.mode & ~(AUTO_INITIALISE | CHANNEL_BITS)) == SINGLE_READS_UPWARDS, "wrong DMA mode");
    // Both are in the controller's units: 0xF000 with a count of 0xFFF ends exactly at 0xFFFF and
    // passes.
    log.require(ch.base_address + ch.base_count <= UINT16_MAX, "DMA transfer across a page boundary");
    if (log.events.back() == name + " stop")
        log.events.pop_back(); // it was only masked to be programmed
    log.note(name + (ch.mode & AUTO_INITIALISE ? " loop " : " once ") + std::to_string((ch.base_count + 1) << words) +
             " at " + hex(physical_address(ch, ch.base_address)));
}

void dma_controller::write(uint16_t port, uint8_t value) {
    if (const auto number = channel_of_page_port(port)) {
        channel_to_program(*number).page = value;
        return;
    }
    // Callers must have asked owns first, as a port that is neither a page nor a register yields
    // no value here.
    const int reg = *register_at(port);
    if (reg < ADDRESS_AND_COUNT_REGISTERS) {
        // Even registers hold addresses and odd ones counts, so register 3 is the count of channel
        // 1.
        channel& ch = channel_to_program(reg / 2);
        write_half(reg % 2 == 0 ? ch.base_address : ch.base_count, value);
    } else if (reg == SINGLE_MASK) {
        set_mask(value & CHANNEL_BITS, value & MASK_BIT);
    } else if (reg == MODE) {
        channel_to_program(value & CHANNEL_BITS).mode = value;
    } else {
        log.require(reg == CLEAR_FLIP_FLOP, "stray write to a DMA controller");
        high_byte_next = false;
    }
}

std::optional<uint16_t> dma_controller::fetch(int number) {
    channel& ch = channels[number];
    if (ch.masked)
        return std::nullopt;
    const uint32_t address = physical_address(ch, ch.base_address + ch.transferred);
    // The count is one less than the number of transfers: with 0xFFF the 4096th fetch ends the
    // round. An auto-initialising channel then starts over at its base address, and any other
    // masks itself.
    if (ch.transferred++ == ch.base_count) {
        ch.transferred = 0;
        ch.masked = !(ch.mode & AUTO_INITIALISE);
    }
    return memory.load(address) | (words ? memory.load(address + 1) << 8 : 0);
}

} // namespace sim
