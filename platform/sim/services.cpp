// The platform's functions that on DOS are the processor's and the DPMI host's, on the simulated PC.
#include "platform/dpmi.h"
#include "platform/io.h"
#include "platform/irq.h"
#include "platform/locking.h"
#include "platform/sim/machine.h"

namespace {

// Each function here passes its call on to the simulated machine while holding its lock. An
// unnamed held_pc holds it for one expression, a named one to the end of the function. Results are
// turned into the 0 and -1 that callers of the DPMI functions expect.
constexpr uint16_t FIRST_MEGABYTE = 0xB7;

// Holds the machine until the end of the expression that uses it.
struct held_pc {
    std::lock_guard<std::recursive_mutex> lock{sim::pc_mutex()};
    sim::machine* operator->() const { return &sim::pc(); }
};

} // namespace

// Far stores are checked against this same selector, so a program has to take it from here and set
// it first.
INTERRUPT_DATA go32_info_block _go32_info_block = {.selector_for_linear_memory = FIRST_MEGABYTE};

uint8_t inportb(uint16_t port) { return held_pc()->in(port); }
void outportb(uint16_t port, uint8_t value) { held_pc()->out(port, value); }

uint16_t _fargetsel() { return held_pc()->far_selector; }
void _farsetsel(uint16_t selector) { held_pc()->far_selector = selector; }

void _farnspokeb(uint32_t address, uint8_t value) {
    const held_pc pc;
    pc->log.require(pc->far_selector == FIRST_MEGABYTE, "far store through the wrong selector");
    pc->memory.store(address, value);
}

void _farnspokew(uint32_t address, uint16_t value) {
    // Low byte first, as on the x86: 0x1234 puts 0x34 at the address and 0x12 behind it. Each byte
    // is checked for itself.
    _farnspokeb(address, value);
    _farnspokeb(address + 1, value >> 8);
}

// Taking the machine's lock is the barrier.
void memory_barrier() {
    const held_pc pc;
    // On the main line, handlers and timer callbacks may run within this call; in a handler only
    // the clock and the chips move on.
    pc->advance(pc->barrier_time);
}

int __dpmi_allocate_dos_memory(int paragraphs, int* selector) {
    return held_pc()->memory.allocate(paragraphs, selector);
}
int __dpmi_free_dos_memory(int selector) { return held_pc()->memory.release(selector) ? 0 : -1; }

int _go32_dpmi_lock_code(const void* address, size_t length) {
    const held_pc pc;
    // A length taken as end minus start wraps to a huge size_t if the two are in the wrong order;
    // as a signed number it is negative again.
    pc->log.require(static_cast<ptrdiff_t>(length) > 0, "lock without a positive length");
    pc->locks.emplace_back(static_cast<const char*>(address), length);
    return 0;
}

int _go32_dpmi_lock_data(const volatile void* address, size_t length) {
    return _go32_dpmi_lock_code(const_cast<const void*>(address), length);
}

int _install_irq(int vector, irq_handler handler) { return held_pc()->hook(vector, handler) ? 0 : -1; }
void _remove_irq(int vector) { held_pc()->unhook(vector); }
