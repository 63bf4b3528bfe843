// The two 8259 interrupt controllers: masks and end of interrupt.
#include "platform/io.h"
#include "platform/irq.h"
#include "platform/locking.h"

namespace {

// Opens and closes interrupt lines in the controllers' mask registers and acknowledges served
// interrupts. What _enable_irq had to unmask is remembered in opened_lines, so _restore_irq masks
// just those lines again and leaves alone a line that was open before.
constexpr uint16_t MASTER_COMMAND = 0x20;
constexpr uint16_t MASTER_MASK = 0x21;
constexpr uint16_t SLAVE_COMMAND = 0xA0;
constexpr uint16_t SLAVE_MASK = 0xA1;
constexpr uint8_t NON_SPECIFIC_END_OF_INTERRUPT = 0x20;

// The lines that were found masked and are open now, a bit for each.
unsigned opened_lines = 0;

uint16_t mask_port(int line) { return line < IRQ_LINES_PER_CONTROLLER ? MASTER_MASK : SLAVE_MASK; }
uint8_t mask_bit(int line) { return 1U << (line % IRQ_LINES_PER_CONTROLLER); }

void open_line(int line) {
    const uint8_t mask = inportb(mask_port(line));
    if (mask & mask_bit(line)) {
        opened_lines |= 1U << line;
        outportb(mask_port(line), mask & ~mask_bit(line));
    }
}

void restore_line(int line) {
    if (opened_lines & (1U << line)) {
        opened_lines &= ~(1U << line);
        // The mask is read afresh, which keeps changes made to other lines in the meantime.
        outportb(mask_port(line), inportb(mask_port(line)) | mask_bit(line));
    }
}

} // namespace

void _enable_irq(int irq) {
    open_line(irq);
    if (irq >= IRQ_LINES_PER_CONTROLLER)
        open_line(CASCADE_LINE);
}

void _restore_irq(int irq) {
    restore_line(irq);
    if (irq >= IRQ_LINES_PER_CONTROLLER)
        restore_line(CASCADE_LINE);
}

INTERRUPT_CODE void end_of_interrupt(int irq) {
    outportb(MASTER_COMMAND, NON_SPECIFIC_END_OF_INTERRUPT);
    // A slave interrupt is in service at both controllers, so each needs its own command.
    if (irq >= IRQ_LINES_PER_CONTROLLER)
        end_of_interrupt_at_slave();
}

INTERRUPT_CODE void end_of_interrupt_at_slave() { outportb(SLAVE_COMMAND, NON_SPECIFIC_END_OF_INTERRUPT); }
