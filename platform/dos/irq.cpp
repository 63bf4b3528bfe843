// Hooks protected-mode interrupt vectors, each through an entry of irq_entry.S.
#include "platform/irq.h"

#include "platform/dos/services.h"
#include "platform/locking.h"

struct irq_slot {
    irq_handler handler; // null while the slot is free
    far_pointer previous;
    int vector;
};
static_assert(offsetof(irq_slot, handler) == IRQ_SLOT_HANDLER && offsetof(irq_slot, previous) == IRQ_SLOT_PREVIOUS &&
              sizeof(irq_slot) == IRQ_SLOT_BYTES);

extern "C" {
INTERRUPT_DATA irq_slot irq_slots[IRQ_SLOTS];
extern const uint32_t irq_entries[IRQ_SLOTS];
}

namespace {

// On an AT the bus's IRQ 2 pin is wired to line 9. The BIOS is meant to hand those interrupts on to the vector of
// line 2, but not every BIOS does, and not every DPMI host brings them up from there. So it is done here.
constexpr int LINE_OF_IRQ_2_PIN = 9;
INTERRUPT_DATA irq_handler irq_2_handler;

INTERRUPT_CODE int redirected_interrupt() {
    end_of_interrupt_at_slave();
    return irq_2_handler();
}

bool hook(int vector, irq_handler handler) {
    for (int i = 0; i < IRQ_SLOTS; ++i) {
        if (irq_slots[i].handler)
            continue;
        irq_slots[i] = {handler, get_protected_mode_vector(vector), vector};
        if (set_protected_mode_vector(vector, {irq_entries[i], code_selector}))
            return true;
        irq_slots[i].handler = nullptr;
        break;
    }
    return false;
}

void unhook(int vector) {
    for (irq_slot& slot : irq_slots) {
        if (slot.handler && slot.vector == vector) {
            set_protected_mode_vector(vector, slot.previous);
            slot.handler = nullptr;
        }
    }
}

} // namespace

int _install_irq(int vector, irq_handler handler) {
    if (!hook(vector, handler))
        return -1;
    if (vector == irq_vector(CASCADE_LINE)) {
        irq_2_handler = handler;
        if (hook(irq_vector(LINE_OF_IRQ_2_PIN), redirected_interrupt))
            _enable_irq(LINE_OF_IRQ_2_PIN);
    }
    return 0;
}

void _remove_irq(int vector) {
    if (vector == irq_vector(CASCADE_LINE)) {
        _restore_irq(LINE_OF_IRQ_2_PIN);
        unhook(irq_vector(LINE_OF_IRQ_2_PIN));
    }
    unhook(vector);
}
