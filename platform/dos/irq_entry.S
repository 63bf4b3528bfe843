// Where hooked hardware interrupts come in: on a stack of the host's, with nothing known but CS.
#include "platform/dos/abi.h"

        .section interrupt_code, "ax"

// Calls the C++ handler at EAX on our own stack, and returns with ZF set if it ended the interrupt.
// One stack serves all, since no handler enables interrupts.
run_handler:
        push %ds
        push %es
        mov %cs:data_selector, %dx
        mov %edx, %ds
        mov %edx, %es
        mov %ss, %esi                   // C++ preserves ESI and EDI
        mov %esp, %edi
        mov %edx, %ss
        mov $interrupt_stack_top, %esp
        cld
        call *%eax
        mov %esi, %ss
        mov %edi, %esp
        pop %es
        pop %ds
        test %eax, %eax
        ret

interrupt_served:
        sti                             // under most hosts IRET leaves the interrupt flag alone
        iret

// An entry for each slot, and the table of their addresses.
        .section .rodata
        .globl irq_entries
irq_entries:
        slot = 0
        .rept IRQ_SLOTS
        .section interrupt_code
1:      pushal
        mov %cs:irq_slots + slot + IRQ_SLOT_HANDLER, %eax
        call run_handler
        popal
        jz interrupt_served
        ljmp *%cs:irq_slots + slot + IRQ_SLOT_PREVIOUS
        .section .rodata
        .long 1b
        slot = slot + IRQ_SLOT_BYTES
        .endr

        .section interrupt_data, "aw"
        .globl data_selector
data_selector: .word 0
