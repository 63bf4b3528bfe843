// The numbers by which DOS and a DPMI 0.9 host are called, and the sizes that the assembly shares with the C++.
// Macros, because the assembler reads this file too.
#pragma once

#define DOS_INTERRUPT 0x21
#define DOS_CONTROL_C_INTERRUPT 0x23
#define DOS_CRITICAL_ERROR_INTERRUPT 0x24
#define DOS_MULTIPLEX_INTERRUPT 0x2F
#define DPMI_INTERRUPT 0x31

// DOS functions, as the value of AX.
#define DOS_SET_VECTOR 0x2500
#define DOS_STAY_RESIDENT 0x3100
#define DOS_WRITE 0x4000
#define DOS_ALLOCATE 0x4800
#define DOS_FREE 0x4900
#define DOS_RESIZE 0x4A00
#define DOS_EXIT 0x4C00
#define DOS_GET_ALLOCATION_STRATEGY 0x5800
#define DOS_SET_ALLOCATION_STRATEGY 0x5801

#define DOS_STDOUT 1
#define DOS_STDERR 2

#define PSP_ENVIRONMENT_SEGMENT 0x2C

// DPMI functions, as the value of AX.
#define DPMI_INSTALLATION_CHECK 0x1687
#define DPMI_ALLOCATE_DESCRIPTORS 0x0000
#define DPMI_GET_SEGMENT_BASE 0x0006
#define DPMI_SET_SEGMENT_BASE 0x0007
#define DPMI_SET_SEGMENT_LIMIT 0x0008
#define DPMI_SET_ACCESS_RIGHTS 0x0009
#define DPMI_ALLOCATE_DOS_MEMORY 0x0100
#define DPMI_FREE_DOS_MEMORY 0x0101
#define DPMI_GET_VECTOR 0x0204
#define DPMI_SET_VECTOR 0x0205
#define DPMI_REAL_MODE_INTERRUPT 0x0300
#define DPMI_LOCK_REGION 0x0600

// A descriptor's access rights: present, of privilege level 0, and readable code or writable data.
#define RIGHTS_CODE 0x009A
#define RIGHTS_DATA 0x0092
#define RIGHTS_32_BIT 0x4000

#define FLAG_CARRY 0x0001
#define CR0_PROTECTED_MODE 0x01

// struct real_mode_registers
#define REGISTERS_EBX 16
#define REGISTERS_EDX 20
#define REGISTERS_ECX 24
#define REGISTERS_EAX 28
#define REGISTERS_FLAGS 32
#define REGISTERS_DS 36
#define REGISTERS_IP 42
#define REGISTERS_SP 46
#define REGISTERS_BYTES 50

// struct irq_slot
#define IRQ_SLOTS 3 // the timer and the card, which takes two on IRQ 2
#define IRQ_SLOT_HANDLER 0
#define IRQ_SLOT_PREVIOUS 4
#define IRQ_SLOT_BYTES 16
