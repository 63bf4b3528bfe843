// DMA buffers and the programming of both controllers, wherever DOS's free memory lies.
#include "platform/dma.h"

#include "platform/dpmi.h"
#include "tests/fixture.h"

namespace {

using dma = simulated_pc;

TEST_F(dma, a_buffer_lies_in_its_block_and_every_channel_reaches_it) {
    constexpr size_t BYTES = 0x1000;
    // A buffer must not cross a 64 KB boundary. At 2f000 its 4096 bytes end exactly at the
    // boundary and it may stay; at 2f010 they would cross it, so it moves up to 30000.
    const std::pair<uint32_t, const char*> placements[] = {
        {0x12340, "12340"}, {0x2F000, "2f000"}, {0x2F010, "30000"}, {0x3FFF0, "40000"}, {0x9A000, "9a000"}};
    for (const auto& [free_start, expected_address] : placements) {
        pc().memory.free_start = free_start;
        int selector = 0;
        uint32_t address = 0;
        ASSERT_EQ(_dma_allocate_mem(BYTES, &selector, &address), 0);
        pc().memory.store(address, 0); // the simulator complains if these are outside the block
        pc().memory.store(address + BYTES - 1, 0);

        // Channel 4 is left out because it links the two controllers. Channels 5 to 7 count in
        // words, yet the same length in bytes must be reported for them.
        for (const int channel : {0, 1, 2, 3, 5, 6, 7}) {
            _dma_start(channel, address, BYTES, true, false);
            EXPECT_EQ(take_events({"dma"}), "dma " + std::to_string(channel) + " loop 4096 at " + expected_address);
        }
        __dpmi_free_dos_memory(selector);
    }
}

TEST_F(dma, without_memory_both_outputs_are_zero) {
    pc().memory.free_end = pc().memory.free_start;
    // The outputs start nonzero, so the zeros below prove that the failing call wrote them.
    int selector = 1;
    uint32_t address = 1;
    EXPECT_EQ(_dma_allocate_mem(4, &selector, &address), -1);
    EXPECT_EQ(selector, 0);
    EXPECT_EQ(address, 0U);
}

} // namespace
