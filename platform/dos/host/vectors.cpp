// The fallback host's interrupt vectors. What the client has not hooked goes down to real mode; a hardware
// interrupt that it has hooked is also brought up from there.
#include "platform/dos/host/host.h"
#include "platform/dos/services.h"
#include "platform/irq.h"

struct interrupt_gate {
    uint16_t offset_low, selector, type, offset_high;
};

extern "C" {
interrupt_gate host_idt[HOST_VECTORS];
far_pointer host_handlers[HOST_VECTORS]; // the same, in the form that a far call takes
extern const char host_stubs[][HOST_STUB_BYTES], pass_up_stubs[][HOST_STUB_BYTES];
void call_real_mode_handler(real_mode_registers* registers);
}

namespace {

constexpr uint16_t PRESENT_32_BIT_INTERRUPT_GATE = 0x8E00;

// The real-mode handlers whose place a stub has taken.
struct displaced_handler {
    bool displaced;
    uint32_t segment_and_offset; // may be 0: not every BIOS fills every vector
};
displaced_handler real_mode_handlers[HOST_VECTORS];

// FS is free to use: the client's is in its frame.
uint32_t real_mode_vector(uint32_t vector) {
    uint32_t handler;
    asm volatile("mov %1, %%fs; mov %%fs:(, %2, 4), %0" : "=r"(handler) : "r"(HOST_VECTOR_TABLE), "r"(vector));
    return handler;
}

void set_real_mode_vector(uint32_t vector, uint32_t handler) {
    asm volatile("mov %0, %%fs; mov %1, %%fs:(, %2, 4)" : : "r"(HOST_VECTOR_TABLE), "r"(handler), "r"(vector));
}

void start_passing_up(uint8_t vector) {
    for (int irq = 0; irq < IRQ_LINES; ++irq) {
        if (irq_vector(irq) == vector) {
            real_mode_handlers[vector] = {true, real_mode_vector(vector)};
            set_real_mode_vector(vector, join_words(real_mode_segment, offset_of(pass_up_stubs[irq])));
        }
    }
}

void stop_passing_up(uint8_t vector) {
    if (real_mode_handlers[vector].displaced)
        set_real_mode_vector(vector, real_mode_handlers[vector].segment_and_offset);
    real_mode_handlers[vector].displaced = false;
}

} // namespace

far_pointer host_vector(uint8_t vector) { return host_handlers[vector]; }

void set_host_vector(uint8_t vector, far_pointer handler) {
    host_handlers[vector] = handler;
    host_idt[vector] = {low_word(handler.offset), handler.selector, PRESENT_32_BIT_INTERRUPT_GATE,
                        high_word(handler.offset)};
    stop_passing_up(vector);
    if (handler.selector != HOST_CODE_32)
        start_passing_up(vector);
}

void reset_host_vectors() {
    for (int vector = 0; vector < HOST_VECTORS; ++vector)
        set_host_vector(vector, {offset_of(host_stubs[vector]), HOST_CODE_32});
}

void run_real_mode_interrupt(uint8_t vector, real_mode_registers& registers) {
    const bool displaced = vector < HOST_VECTORS && real_mode_handlers[vector].displaced;
    const uint32_t handler = displaced ? real_mode_handlers[vector].segment_and_offset : real_mode_vector(vector);
    registers.cs = high_word(handler);
    registers.ip = low_word(handler);
    call_real_mode_handler(&registers);
}
