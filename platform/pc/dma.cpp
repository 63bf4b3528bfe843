// The two 8237 DMA controllers and their page registers.
#include "platform/dma.h"

#include "platform/dpmi.h"
#include "platform/io.h"
#include "platform/locking.h"

namespace {

// Finds DMA buffers in conventional memory and programs the channels that transfer them. PORTS
// turns a channel number into the registers of its controller, so starting and stopping take the
// same path for both. Once _dma_lock_mem has locked the table and the routines, channels can be
// started and stopped at interrupt time.
constexpr int CHANNELS_PER_CONTROLLER = 4;
constexpr uint32_t PAGE_BYTES = 0x10000; // a transfer cannot carry into the page register

constexpr uint8_t MASK_ON = 0x04;
constexpr uint8_t MODE_TO_MEMORY = 0x04;
constexpr uint8_t MODE_FROM_MEMORY = 0x08;
constexpr uint8_t MODE_AUTO_INITIALISE = 0x10;
constexpr uint8_t MODE_SINGLE_TRANSFER = 0x40;

struct channel_ports {
    uint8_t address, count, page, mask, mode, clear_flip_flop;
};

INTERRUPT_DATA const channel_ports PORTS[DMA_CHANNELS] = {
    {0x00, 0x01, 0x87, 0x0A, 0x0B, 0x0C}, {0x02, 0x03, 0x83, 0x0A, 0x0B, 0x0C}, // 0, 1
    {0x04, 0x05, 0x81, 0x0A, 0x0B, 0x0C}, {0x06, 0x07, 0x82, 0x0A, 0x0B, 0x0C}, // 2, 3
    {0xC0, 0xC2, 0x8F, 0xD4, 0xD6, 0xD8}, {0xC4, 0xC6, 0x8B, 0xD4, 0xD6, 0xD8}, // 4, 5
    {0xC8, 0xCA, 0x89, 0xD4, 0xD6, 0xD8}, {0xCC, 0xCE, 0x8A, 0xD4, 0xD6, 0xD8}, // 6, 7
};

INTERRUPT_INLINE uint8_t channel_select(unsigned channel) { return channel % CHANNELS_PER_CONTROLLER; }

INTERRUPT_INLINE void write_low_then_high(uint16_t port, uint16_t value) {
    outportb(port, value);
    outportb(port, value >> 8);
}

} // namespace

int _dma_allocate_mem(size_t bytes, int* selector, uint32_t* address) {
    // Of twice the size, either the start or what follows the page boundary is long enough.
    const auto paragraphs = static_cast<int>((2 * bytes + PARAGRAPH_BYTES - 1) / PARAGRAPH_BYTES);
    const int segment = __dpmi_allocate_dos_memory(paragraphs, selector);
    if (segment < 0) {
        *selector = 0;
        *address = 0;
        return -1;
    }
    const uint32_t start = segment * PARAGRAPH_BYTES;
    // For 0x1000 bytes in a block at 0x1F800, 0x800 are left in the page, so the buffer moves up
    // to 0x20000. Requests must not exceed PAGE_BYTES, as no larger buffer fits one page.
    const uint32_t left_in_page = PAGE_BYTES - start % PAGE_BYTES;
    *address = bytes <= left_in_page ? start : start + left_in_page;
    return 0;
}

INTERRUPT_CODE void _dma_start(int channel, uint32_t address, size_t bytes, bool auto_initialise, bool input) {
    const channel_ports& ports = PORTS[channel];
    // The second controller counts in words. Its address register then reaches the page's lowest bit, which it ignores.
    const int unit_shift = channel < CHANNELS_PER_CONTROLLER ? 0 : 1;
    const uint8_t mode = MODE_SINGLE_TRANSFER | (input ? MODE_TO_MEMORY : MODE_FROM_MEMORY) |
                         (auto_initialise ? MODE_AUTO_INITIALISE : 0);

    // Masked first and opened last, so that no transfer runs on half-written registers.
    outportb(ports.mask, MASK_ON | channel_select(channel));
    outportb(ports.mode, mode | channel_select(channel));
    outportb(ports.clear_flip_flop, 0);
    write_low_then_high(ports.address, address >> unit_shift);
    // The register holds one less than the number of transfers: 0x1000 bytes give 0xFFF on channel
    // 1, but 0x7FF on channel 5.
    write_low_then_high(ports.count, (bytes >> unit_shift) - 1);
    outportb(ports.page, (address / PAGE_BYTES) & ~unit_shift);
    outportb(ports.mask, channel_select(channel));
}

INTERRUPT_CODE void _dma_stop(int channel) { outportb(PORTS[channel].mask, MASK_ON | channel_select(channel)); }

// Must stay behind _dma_stop: the locked range runs from _dma_start up to here and so covers both.
INTERRUPT_CODE static void dma_routines_end() {}

void _dma_lock_mem() {
    lock_object(PORTS);
    lock_function(_dma_start, dma_routines_end);
}
