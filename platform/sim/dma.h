// One 8237 DMA controller with its page registers, as far as reading from memory goes.
#pragma once

#include "platform/sim/memory.h"

#include <array>
#include <optional>

namespace sim {

class dma_controller {
public:
    static constexpr int CHANNELS = 4;

    // The first controller moves bytes on channels 0 to 3, the second words on channels 4 to 7.
    dma_controller(journal& log, const conventional_memory& memory, bool words)
        : log(log), memory(memory), words(words) {}

    [[nodiscard]] bool owns(uint16_t port) const;
    void write(uint16_t port, uint8_t value);

    // The next byte or word of a channel from 0 to 3, unless the channel is masked.
    std::optional<uint16_t> fetch(int number);

private:
    struct channel {
        uint16_t base_address = 0, base_count = 0;
        uint16_t transferred = 0;
        uint8_t page = 0, mode = 0;
        bool masked = true;
        bool masked_for_programming = false;
    };

    [[nodiscard]] std::optional<int> register_at(uint16_t port) const;
    [[nodiscard]] std::optional<int> channel_of_page_port(uint16_t port) const;
    [[nodiscard]] uint32_t physical_address(const channel& ch, uint16_t address) const;
    channel& channel_to_program(int number);
    void write_half(uint16_t& target, uint8_t value);
    void set_mask(int number, bool masked);

    journal& log;
    const conventional_memory& memory;
    const bool words;
    std::array<channel, CHANNELS> channels;
    bool high_byte_next = true; // whatever the last program left
};

} // namespace sim
