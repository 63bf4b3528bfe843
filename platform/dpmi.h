// The services of the DPMI host that the program uses: conventional memory and locking.
#pragma once

#include <stddef.h>
#include <stdint.h>

constexpr uint32_t PARAGRAPH_BYTES = 16;

struct go32_info_block {
    uint16_t selector_for_linear_memory; // covers the first megabyte, where linear addresses are physical ones
};
extern go32_info_block _go32_info_block;

// Returns the block's real-mode segment and stores its selector, or returns -1.
int __dpmi_allocate_dos_memory(int paragraphs, int* selector);
int __dpmi_free_dos_memory(int selector);

// Both return 0, or -1 when the host refuses.
int _go32_dpmi_lock_code(const void* address, size_t length);
int _go32_dpmi_lock_data(const volatile void* address, size_t length);
