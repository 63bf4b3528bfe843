// The records in which addresses and registers pass between the client, the DPMI host and real mode.
#pragma once

#include "platform/dos/abi.h"

#include <stddef.h>
#include <stdint.h>

// As a far jump or call takes it from memory.
struct far_pointer {
    uint32_t offset;
    uint16_t selector;
};

// In the order in which PUSHAD leaves them.
struct general_registers {
    uint32_t edi, esi, ebp, unused_esp, ebx, edx, ecx, eax;
};

struct [[gnu::packed]] real_mode_registers {
    uint32_t edi, esi, ebp, unused_esp, ebx, edx, ecx, eax;
    uint16_t flags, es, ds, fs, gs, ip, cs, sp, ss;
};
static_assert(offsetof(real_mode_registers, ebx) == REGISTERS_EBX &&
              offsetof(real_mode_registers, edx) == REGISTERS_EDX &&
              offsetof(real_mode_registers, ecx) == REGISTERS_ECX &&
              offsetof(real_mode_registers, eax) == REGISTERS_EAX &&
              offsetof(real_mode_registers, flags) == REGISTERS_FLAGS &&
              offsetof(real_mode_registers, ds) == REGISTERS_DS && offsetof(real_mode_registers, ip) == REGISTERS_IP &&
              offsetof(real_mode_registers, sp) == REGISTERS_SP && sizeof(real_mode_registers) == REGISTERS_BYTES);

// DPMI passes 32-bit numbers in pairs of 16-bit registers.
constexpr uint16_t low_word(uint32_t value) { return value; }
constexpr uint16_t high_word(uint32_t value) { return value >> 16; }
constexpr uint32_t join_words(uint16_t high, uint16_t low) { return static_cast<uint32_t>(high) << 16 | low; }

inline uint32_t offset_of(const volatile void* address) { return reinterpret_cast<uintptr_t>(address); }
