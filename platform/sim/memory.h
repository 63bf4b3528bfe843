// The first megabyte, and DOS's book-keeping of it.
#pragma once

#include "platform/sim/journal.h"

#include <map>

namespace sim {

class conventional_memory {
public:
    explicit conventional_memory(journal& log) : log(log) {}

    // The free memory, in bytes.
    uint32_t free_start = 0x23450;
    uint32_t free_end = 0xA0000;

    // Returns the block's segment, or -1.
    int allocate(int paragraphs, int* selector);
    bool release(int selector);
    [[nodiscard]] bool has_blocks() const { return !blocks.empty(); }

    void store(uint32_t address, uint8_t value);
    [[nodiscard]] uint8_t load(uint32_t address) const { return address < bytes.size() ? bytes[address] : OPEN_BUS; }

private:
    struct block {
        uint32_t start, end;
    };

    static constexpr uint8_t LEFT_BY_EARLIER_PROGRAMS = 0x5A;

    journal& log;
    std::vector<uint8_t> bytes = std::vector<uint8_t>(1 << 20, LEFT_BY_EARLIER_PROGRAMS);
    std::map<int, block> blocks; // by selector
    int last_selector = 0x100;
};

} // namespace sim
