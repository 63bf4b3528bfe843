// The fallback host's ways between real and protected mode.
// Both modes use the same stack at the same offsets, so a switch is a call that returns in the other mode.
#include "platform/dos/abi.h"
#include "platform/dos/host/layout.h"

#define REAL_MODE_STACK_BYTES 1024 // kept free for DOS, the BIOS and resident programs on each way down
#define FLAGS_INTERRUPT_AND_TRAP 0x0300

.macro load_segments
        .irp segment, ds, es, fs, gs, ss
        mov %eax, %\segment
        .endr
.endm

        .text

// Both switches take a 32-bit return address, destroy EAX and all segment registers, and leave interrupts disabled.
        .code16
to_protected_mode:
        pushl $0                        // also clears NT, which would turn the next IRET into a task switch
        popfl
        lgdtl %cs:gdt_register
        lidtl %cs:idt_register
        mov %cr0, %eax
        or $CR0_PROTECTED_MODE, %al
        mov %eax, %cr0
        ljmp $HOST_CODE_32, $1f
        .code32
1:      mov $HOST_DATA_32, %eax
        load_segments
        movzwl %sp, %esp
        ret

to_real_mode:
        cli
        ljmp $HOST_CODE_16, $1f
        .code16
1:      mov $HOST_DATA_16, %ax          // real mode keeps the limits and sizes that were loaded last
        load_segments
        mov %cr0, %eax
        and $~CR0_PROTECTED_MODE, %al
        mov %eax, %cr0
        ljmp *%cs:real_mode_landing
landed: mov %cs, %ax
        mov %ax, %ss
        lidtl %cs:real_mode_idt_register
        retl

// Called far in real mode, as a DPMI host's entry is; returns in 16-bit protected mode.
        .globl fallback_host_enter
fallback_host_enter:
        mov %cs, real_mode_landing + 2
        mov %cs, free_stack + 4
        xor %eax, %eax
        mov %cs, %ax
        shl $4, %eax                    // the image's linear address
        add %eax, gdt_register + 2
        add %eax, idt_register + 2
        .irp selector, HOST_CODE_16, HOST_DATA_16, HOST_CODE_32, HOST_DATA_32
        or %eax, host_gdt + \selector + DESCRIPTOR_BASE
        .endr
        calll to_protected_mode
        .code32
        call reset_host_vectors
        movw $HOST_CODE_16, 2(%esp)
        lretw

// void call_real_mode_handler(real_mode_registers*): runs the interrupt handler at their CS:IP.
        .globl call_real_mode_handler
call_real_mode_handler:
        pushal
        mov 36(%esp), %esi              // the argument, above the registers and the return address
        push %esi
        pushl free_stack
        lea -REAL_MODE_STACK_BYTES(%esp), %eax
        mov %eax, free_stack
        pushw REGISTERS_FLAGS(%esi)     // the frame for the handler's IRET
        pushw real_mode_landing + 2
        pushw $handler_returned
        sub $REGISTERS_SP, %esp         // the record's order is that of the pops below
        mov %esp, %edi
        mov $REGISTERS_SP, %ecx
        rep movsb
        andw $~FLAGS_INTERRUPT_AND_TRAP, REGISTERS_FLAGS(%esp)
        call to_real_mode
        .code16
        popal
        popf
        pop %es
        pop %ds
        pop %fs
        pop %gs
        lret
handler_returned:
        push %gs
        push %fs
        push %ds
        push %es
        pushf
        pushal
        calll to_protected_mode
        .code32
        mov %esp, %esi
        mov REGISTERS_IP + 4(%esp), %edi
        mov $REGISTERS_IP, %ecx
        rep movsb
        mov %esi, %esp
        popl free_stack
        pop %esi
        popal
        ret

// A stub for each protected-mode vector that the client has not hooked. They all lead to serve_interrupt.
        .balign HOST_STUB_BYTES
        .globl host_stubs
host_stubs:
        vector = 0
        .rept HOST_VECTORS
        push $vector
        jmp enter_host
        .balign HOST_STUB_BYTES
        vector = vector + 1
        .endr
enter_host:
        push %ds                        // completes a client_frame
        push %es
        push %fs
        push %gs
        pushal
        mov $HOST_DATA_32, %eax
        mov %eax, %ds
        mov %eax, %es
        cld
        push %esp
        call serve_interrupt
        pop %eax
        popal
        pop %gs
        pop %fs
        pop %es
        pop %ds
        add $4, %esp
        iret

// A real-mode stub for each IRQ line, in their order. While the client has hooked a line, the stub brings it the
// interrupts that arrive in real mode.
        .code16
        .balign HOST_STUB_BYTES
        .globl pass_up_stubs
pass_up_stubs:
        .irp vector, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77
        push $\vector
        jmp pass_up
        .balign HOST_STUB_BYTES
        .endr
pass_up:
        cli
        popw %cs:passed_vector
        mov %esp, %cs:interrupted_stack // it may be any size, and anywhere
        mov %ss, %cs:interrupted_stack + 4
        lssl %cs:free_stack, %esp
        pushl %cs:interrupted_stack + 4
        pushl %cs:interrupted_stack
        push %ds
        push %es
        push %fs
        push %gs
        pushal
        calll to_protected_mode
        .code32
        movzwl passed_vector, %eax
        pushfl
        lcall *host_handlers(, %eax, 8)
        call to_real_mode
        .code16
        popal
        pop %gs
        pop %fs
        pop %es
        pop %ds
        lssl (%esp), %esp
        iret

        .data
gdt_register:           .word HOST_DESCRIPTORS * DESCRIPTOR_BYTES - 1
                        .long host_gdt
idt_register:           .word HOST_VECTORS * DESCRIPTOR_BYTES - 1
                        .long host_idt
real_mode_idt_register: .word REAL_MODE_VECTORS_LIMIT
                        .long 0
real_mode_landing:      .word landed, 0

        .lcomm free_stack, 8            // far pointer: below it the stack is unused while real mode runs
        .lcomm interrupted_stack, 8
        .lcomm passed_vector, 2
