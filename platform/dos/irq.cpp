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

int _install_irq(int vector, irq_handler handler) {
    for (int i = 0; i < IRQ_SLOTS; ++i) {
        if (irq_slots[i].handler)
            continue;
        irq_slots[i] = {handler, get_protected_mode_vector(vector), vector};
        if (set_protected_mode_vector(vector, {irq_entries[i], code_selector}))
            return 0;
        irq_slots[i].handler = nullptr;
        break;
    }
    return -1;
}

void _remove_irq(int vector) {
    for (irq_slot& slot : irq_slots) {
        if (slot.handler && slot.vector == vector) {
            set_protected_mode_vector(vector, slot.previous);
            slot.handler = nullptr;
        }
    }
}
