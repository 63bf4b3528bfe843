// From DOS's real mode to 32-bit C++: checks the machine, takes its memory, and becomes a DPMI client.
// On entry every segment register holds the PSP's segment (see image.ld).
#include "platform/dos/abi.h"

#define FLAGS_SETTABLE_FROM_386 0x7000 // always clear on a 286
#define FLAGS_STUCK_ON_8086 0x8000
#define DPMI_32_BIT 0x0001
#define EXIT_NOT_STARTED 1
#define MEGABYTE_LIMIT 0xFFFFF
#define SELECTOR_PRIVILEGE 3
#define RIGHTS_PRIVILEGE_SHIFT 5
#define CRITICAL_ERROR_FAIL 3 // the answer "Fail" to "Abort, Retry, Fail?"

        .section .start, "ax"
        .code16
        .arch i8086                     // until the processor is known
        .globl start
start:  pushf
        mov $FLAGS_SETTABLE_FROM_386, %ax
        push %ax
        popf
        pushf
        pop %ax
        popf
        mov $needs_386, %si
        test $FLAGS_STUCK_ON_8086, %ax
        jnz refuse
        test $FLAGS_SETTABLE_FROM_386, %ax
        jnz take_memory

// Writes the message at SI, which begins with its length, to standard error and ends the program.
refuse: lea 2(%si), %dx
        mov (%si), %cx
        mov $DOS_STDERR, %bx
        mov $DOS_WRITE, %ax
        int $DOS_INTERRUPT
give_up:
        mov $DOS_EXIT | EXIT_NOT_STARTED, %ax
        int $DOS_INTERRUPT

        .arch i386
// Keeps room for the image and a copy of the environment behind it, and gives the rest back to DOS.
take_memory:
        cld
        mov %cs, real_mode_segment
        mov PSP_ENVIRONMENT_SEGMENT, %es
        xor %bp, %bp
1:      inc %bp                         // the environment ends with two zero bytes
        cmpw $0, %es:-1(%bp)
        jne 1b
        inc %bp                         // BP = its length
        mov %bp, %bx
        shr $4, %bx
        add $image_paragraphs + 1, %bx
        push %cs
        pop %es
        mov $DOS_RESIZE, %ax
        int $DOS_INTERRUPT
        mov $needs_memory, %si
        jc refuse

        mov $main_stack_top, %esp       // DOS has set only its lower half
        mov $bss_start, %di             // clear the variables
        mov $bss_end, %cx
        sub %di, %cx
        xor %al, %al
        rep stosb

        mov %cs, %ax                    // copy the environment to where near pointers reach it
        add $image_paragraphs, %ax
        mov %ax, %es
        mov PSP_ENVIRONMENT_SEGMENT, %ds
        xor %si, %si
        xor %di, %di
        mov %bp, %cx
        rep movsb
        push %cs
        pop %ds

// Enters protected mode through the DPMI host that is loaded, if it will take a 32-bit client.
        mov $DPMI_INSTALLATION_CHECK, %ax
        int $DOS_MULTIPLEX_INTERRUPT    // ES:DI = its entry, SI = the paragraphs that it wants
        test %ax, %ax
        jnz use_fallback_host
        test $DPMI_32_BIT, %bx
        jz use_fallback_host
        mov %di, host_entry
        mov %es, host_entry + 2
        mov %si, %bx
        test %bx, %bx
        jz 1f
        mov $DOS_ALLOCATE, %ax
        int $DOS_INTERRUPT
        mov $needs_memory, %si
        jc refuse
        mov %ax, %es
1:      mov $DPMI_32_BIT, %ax
        lcall *host_entry
        jnc protected

use_fallback_host:
        smsw %ax
        test $CR0_PROTECTED_MODE, %al   // set under a memory manager, which does not share the processor
        mov $needs_host, %si
        jnz refuse
        push %cs
        call fallback_host_enter

// From here on both kinds of host look the same. Three 32-bit selectors are needed.
protected:
        xor %esi, %esi
        mov $RIGHTS_DATA, %di
        call make_selector
        mov %bx, _go32_info_block       // its selector for the first megabyte
        movzwl real_mode_segment, %esi
        shl $4, %esi
        call make_selector
        mov %bx, data_selector
        mov $RIGHTS_CODE, %di
        call make_selector
        mov %bx, code_selector
        push %bx
        push $start_32
        lret

// Returns in BX a selector for the megabyte from linear address ESI on, with the access rights in DI.
make_selector:
        mov $1, %cx
        mov $DPMI_ALLOCATE_DESCRIPTORS, %ax
        call dpmi_or_refuse
        mov %ax, %bx
        mov %si, %dx
        shld $16, %esi, %ecx
        mov $DPMI_SET_SEGMENT_BASE, %ax
        call dpmi_or_refuse
        mov $MEGABYTE_LIMIT >> 16, %cx
        mov $MEGABYTE_LIMIT & 0xFFFF, %dx
        mov $DPMI_SET_SEGMENT_LIMIT, %ax
        call dpmi_or_refuse
        mov %cs, %cx                    // the privilege level is the one that the host runs us at
        and $SELECTOR_PRIVILEGE, %cx
        shl $RIGHTS_PRIVILEGE_SHIFT, %cx
        or %di, %cx
        or $RIGHTS_32_BIT, %cx
        mov $DPMI_SET_ACCESS_RIGHTS, %ax
dpmi_or_refuse:
        int $DPMI_INTERRUPT
        jc 1f
        ret
1:      mov $refusal, %edi              // as `refuse`, but DOS is now reached through the host
        movw $DOS_WRITE, REGISTERS_EAX(%di)
        movw $DOS_STDERR, REGISTERS_EBX(%di)
        pushw needs_host
        popw REGISTERS_ECX(%di)
        movw $needs_host + 2, REGISTERS_EDX(%di)
        pushw real_mode_segment
        popw REGISTERS_DS(%di)
        push %ds
        pop %es
        mov $DOS_INTERRUPT, %bx
        xor %cx, %cx
        mov $DPMI_REAL_MODE_INTERRUPT, %ax
        int $DPMI_INTERRUPT
        jmp give_up

// Real-mode handlers that keep DOS from ending the program behind its back, with vectors still hooked.
        .globl fail_dos_call, ignore_control_c
fail_dos_call:
        mov $CRITICAL_ERROR_FAIL, %al
ignore_control_c:
        iret

        .code32
start_32:
        mov data_selector, %ax
        mov %eax, %ds
        mov %eax, %es
        mov %eax, %ss
        mov $main_stack_top, %esp
        cld
        sti
        call run_program

.macro message name, text
\name:  .word 2f - 1f
1:      .ascii "Error: \text\r\n"
2:
.endm
        message needs_386, "VELMARO needs a 386 or later processor."
        message needs_memory, "Not enough free DOS memory."
        message needs_host, "VELMARO needs a 32-bit DPMI host, or a DOS without a memory manager."

        .lcomm host_entry, 4
        .lcomm refusal, REGISTERS_BYTES

        .data
        .globl real_mode_segment, code_selector
real_mode_segment: .word 0
code_selector:     .word 0
