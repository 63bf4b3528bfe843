// What the card uses of the PC: an interrupt line, DMA channels, and a buffer in conventional memory.
#pragma once

#include "platform/dma.h"
#include "platform/dpmi.h"
#include "platform/io.h"
#include "platform/irq.h"
#include "platform/locking.h"

constexpr uint8_t SILENCE_8 = 0x80;
constexpr uint8_t SILENCE_16 = 0x00;

constexpr unsigned CARD_INTERRUPT_TIMEOUT_MS = 221;

// BLASTER can hold any number; only these may reach a vector, a mask or the DMA controller.
bool is_usable_irq(int irq);
bool is_usable_dma8(int channel);
bool is_usable_dma16(int channel); // a card without a 16-bit channel sends its 16-bit samples over the 8-bit one

// Hooks the handler and only then unmasks its line. Returns whether it could; if not, nothing has changed.
bool hook_card_irq(int irq, irq_handler handler);
void unhook_card_irq(int irq);

// Returns whether there was memory. The buffer is given back with __dpmi_free_dos_memory(*selector).
bool allocate_silent_buffer(size_t bytes, uint8_t silence, int* selector, uint32_t* address);

INTERRUPT_INLINE void start_single_cycle_dma(int channel, uint32_t address, size_t bytes) {
    _dma_start(channel, address, bytes, /*auto_initialise=*/false, /*input=*/false);
}

inline void start_auto_init_dma(int channel, uint32_t address, size_t bytes) {
    _dma_start(channel, address, bytes, /*auto_initialise=*/true, /*input=*/false);
}

// Points the far stores at the first megabyte while it lives.
struct conventional_memory_access {
    const uint16_t previous_selector = _fargetsel();

    INTERRUPT_INLINE conventional_memory_access() { _farsetsel(_go32_info_block.selector_for_linear_memory); }
    INTERRUPT_INLINE ~conventional_memory_access() { _farsetsel(previous_selector); }
};
