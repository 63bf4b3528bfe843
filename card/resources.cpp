// Takes and gives back the card's interrupt line and DMA buffer, for detection and playback alike.
#include "card/resources.h"

namespace {

constexpr int FIRST_BUS_IRQ = 2; // 0 and 1 are the timer's and the keyboard's

} // namespace

bool is_usable_irq(int irq) { return irq >= FIRST_BUS_IRQ && irq < IRQ_LINES; }

bool is_usable_dma8(int channel) { return channel >= 0 && channel < DMA_CASCADE_CHANNEL; }

bool is_usable_dma16(int channel) { return channel >= 0 && channel < DMA_CHANNELS && channel != DMA_CASCADE_CHANNEL; }

bool hook_card_irq(int irq, irq_handler handler) {
    if (_install_irq(irq_vector(irq), handler) != 0)
        return false;
    _enable_irq(irq);
    return true;
}

void unhook_card_irq(int irq) {
    _restore_irq(irq);
    _remove_irq(irq_vector(irq));
}

bool allocate_silent_buffer(size_t bytes, uint8_t silence, int* selector, uint32_t* address) {
    if (_dma_allocate_mem(bytes, selector, address) != 0)
        return false;
    const conventional_memory_access access;
    const uint32_t end = *address + bytes;
    for (uint32_t byte = *address; byte != end; ++byte)
        _farnspokeb(byte, silence);
    return true;
}
