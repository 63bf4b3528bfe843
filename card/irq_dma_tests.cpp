// Both tests have the DSP play four silent samples and wait for the interrupt that ends them.
#include "card/irq_dma_tests.h"

#include "card/barrier.h"
#include "card/dsp.h"
#include "card/resources.h"
#include "card/timeout.h"

INTERRUPT_DATA volatile int sb_test_irq = UNDETERMINED;
INTERRUPT_DATA volatile int sb_test_irq_found = 0;

// The main line acknowledges the DSP, once this is unhooked.
INTERRUPT_CODE int sb_interrupt_test_irq() {
    store_shared(sb_test_irq_found, 1);
    end_of_interrupt(sb_test_irq);
    return 0;
}
INTERRUPT_CODE void sb_interrupt_test_irq_end() {}

namespace {

constexpr uint8_t TIME_CONSTANT_8000_HZ = 0x83;
constexpr size_t TEST_SAMPLES = 4;

void set_line_under_test(int irq) {
    qx_allegro_barrier();
    sb_test_irq_found = 0;
    sb_test_irq = irq;
    qx_allegro_barrier();
}

int play_and_await_interrupt(const sb_config* card, uint8_t command) {
    sb_dsp_set_time_constant(card, TIME_CONSTANT_8000_HZ);
    sb_dsp_write(card, command);
    sb_dsp_write_length(card, TEST_SAMPLES);
    return wait_ms(CARD_INTERRUPT_TIMEOUT_MS, [] { return load_shared(sb_test_irq_found) != 0; }).code();
}

int play_silence(const sb_config* card) { return play_and_await_interrupt(card, DSP_SILENCE); }

int play_dma_block(const sb_config* card) {
    int selector = 0;
    uint32_t buffer = 0;
    if (!allocate_silent_buffer(TEST_SAMPLES, SILENCE_8, &selector, &buffer))
        return -1;
    start_single_cycle_dma(card->dma8, buffer, TEST_SAMPLES);
    const int result = play_and_await_interrupt(card, DSP_SINGLE_CYCLE_8);
    _dma_stop(card->dma8);
    __dpmi_free_dos_memory(selector);
    return result;
}

int test_with_handler(const sb_config* card, int (&play)(const sb_config*)) {
    if (!is_usable_irq(card->irq))
        return -1;
    int result = -1;
    set_line_under_test(card->irq);
    if (hook_card_irq(card->irq, sb_interrupt_test_irq)) {
        result = play(card);
        unhook_card_irq(card->irq);
    }
    set_line_under_test(UNDETERMINED);

    // The DSP may have interrupted on another line, or may still be waiting for its samples.
    sb_dsp_acknowledge(card, /*bits16=*/false);
    sb_dsp_reset_simple(card);
    return result;
}

} // namespace

int sb_detect_irq(const sb_config* card) { return test_with_handler(card, play_silence); }

int sb_detect_dma(const sb_config* card) {
    return is_usable_dma8(card->dma8) ? test_with_handler(card, play_dma_block) : -1;
}
