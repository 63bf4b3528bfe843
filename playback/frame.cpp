// What a playback mode takes from the PC, and gives back.
#include "playback/frame.h"

#include <stdio.h>

namespace {

// A start takes the buffer and then the interrupt line, and a stop gives them back in reverse
// order.
constexpr uint16_t LOWEST_RATE_BEFORE_SB16 = 4000;

} // namespace

bool is_normal_rate(const dsp_config& dsp, uint16_t rate) {
    // Both limits are included: 4000 Hz passes on an SB Pro but not on an SB16.
    const uint16_t lowest = is_sb16(dsp) ? LOWEST_SB16_RATE : LOWEST_RATE_BEFORE_SB16;
    return rate >= lowest && rate <= HIGHEST_NORMAL_RATE;
}

int fail_start(const char* reason) {
    fprintf(stderr, "Error: Cannot play: %s.\n", reason);
    return -1;
}

int acquire_playback(const sb_config& card, size_t chunk_len, sample_format format, irq_handler handler, int* sel,
                     uint32_t* buf) {
    if (!is_usable_irq(card.irq))
        return fail_start("no usable IRQ");
    if (format.bits16 ? !is_usable_dma16(card.dma16) : !is_usable_dma8(card.dma8))
        return fail_start("no usable DMA channel");
    if (!allocate_silent_buffer(buffer_bytes(chunk_len, format), format.bits16 ? SILENCE_16 : SILENCE_8, sel, buf))
        return fail_start("no DOS memory for the DMA buffer");
    // The handler is hooked last, because it may run at once and needs the buffer's address.
    if (!hook_card_irq(card.irq, handler)) {
        __dpmi_free_dos_memory(*sel);
        return fail_start("the interrupt handler could not be installed");
    }
    return 0;
}

void release_playback(const sb_config& card, int sel) {
    // The handler writes into the buffer, so it must be unhooked before that memory is freed.
    unhook_card_irq(card.irq);
    __dpmi_free_dos_memory(sel);
}
