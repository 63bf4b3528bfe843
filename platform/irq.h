// Hardware interrupts: their vectors and handlers, and their lines at the two interrupt controllers.
#pragma once

constexpr int IRQ_LINES_PER_CONTROLLER = 8;
constexpr int IRQ_LINES = 2 * IRQ_LINES_PER_CONTROLLER;
constexpr int CASCADE_LINE = 2; // the master's line on which the slave controller signals

constexpr int irq_vector(int irq) {
    constexpr int MASTER_FIRST_VECTOR = 0x08;
    constexpr int SLAVE_FIRST_VECTOR = 0x70;
    return irq < IRQ_LINES_PER_CONTROLLER ? MASTER_FIRST_VECTOR + irq
                                          : SLAVE_FIRST_VECTOR + irq - IRQ_LINES_PER_CONTROLLER;
}

// Runs with interrupts disabled, on a locked stack. Returns 0 when it has ended the interrupt itself; any other
// result passes the interrupt on to the vector's previous handler.
using irq_handler = int (*)();

// Returns 0, or -1 when the handler could not be hooked.
int _install_irq(int vector, irq_handler handler);
void _remove_irq(int vector);

// Unmasks a line, and for a line of the slave controller the cascade too; puts those mask bits back as they were.
void _enable_irq(int irq);
void _restore_irq(int irq);

// For handlers: tells the controllers that the interrupt on this line has been served.
void end_of_interrupt(int irq);
void end_of_interrupt_at_slave();
