// Blocks are handed out one behind the other, and the program may store only into those that it holds.
#include "platform/sim/memory.h"

#include <algorithm>

namespace sim {

namespace {

// A map from selectors to address ranges decides what may be stored. Releasing a block drops its
// range but leaves its bytes as they are.
constexpr int PARAGRAPH = 16;
constexpr int SELECTOR_STEP = 8;

} // namespace

int conventional_memory::allocate(int paragraphs, int* selector) {
    // Selectors only grow, so the map's last entry is the newest block and ends highest. A gap
    // below it is not filled while that block is held.
    const uint32_t start = blocks.empty() ? free_start : blocks.rbegin()->second.end;
    // From 0x23450, 0x100 paragraphs reach up to 0x24450, which is itself outside the block.
    const uint32_t end = start + paragraphs * PARAGRAPH;
    if (end > free_end)
        return -1;
    *selector = last_selector += SELECTOR_STEP;
    blocks[*selector] = {start, end};
    log.note("memory allocate");
    return static_cast<int>(start / PARAGRAPH);
}

bool conventional_memory::release(int selector) {
    const bool held = blocks.erase(selector) != 0;
    log.require(held, "freed a block that was not allocated");
    log.note("memory free");
    return held;
}

void conventional_memory::store(uint32_t address, uint8_t value) {
    const bool held = std::any_of(blocks.begin(), blocks.end(), [&](const auto& entry) {
        return address >= entry.second.start && address < entry.second.end;
    });
    log.require(held, "stored outside the allocated blocks");
    if (held)
        bytes[address] = value;
}

} // namespace sim
