// The functions of platform/io.h as the 386 instructions that they are. Far stores go through FS.
#pragma once

#include "platform/locking.h"

INTERRUPT_INLINE uint8_t inportb(uint16_t port) {
    uint8_t value;
    asm volatile("inb %1, %0" : "=a"(value) : "Nd"(port));
    return value;
}

INTERRUPT_INLINE void outportb(uint16_t port, uint8_t value) { asm volatile("outb %0, %1" : : "a"(value), "Nd"(port)); }

INTERRUPT_INLINE uint16_t _fargetsel() {
    uint16_t selector;
    asm volatile("movw %%fs, %0" : "=r"(selector));
    return selector;
}

INTERRUPT_INLINE void _farsetsel(uint16_t selector) { asm volatile("movw %0, %%fs" : : "r"(selector)); }

INTERRUPT_INLINE void _farnspokeb(uint32_t address, uint8_t value) {
    asm volatile("movb %1, %%fs:%a0" : : "p"(address), "qi"(value));
}

INTERRUPT_INLINE void _farnspokew(uint32_t address, uint16_t value) {
    asm volatile("movw %1, %%fs:%a0" : : "p"(address), "ri"(value));
}

// The 386 has no fence instruction, but a locked access orders memory on it and on all its successors.
INTERRUPT_INLINE void memory_barrier() { asm volatile("lock orl $0, (%%esp)" : : : "memory", "cc"); }
