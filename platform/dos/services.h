// What the DOS layer itself asks of the DPMI host and, through it, of DOS.
#pragma once

#include "platform/dos/registers.h"

// Set by start.S. The image lies at the same offsets in all three segments.
extern "C" uint16_t real_mode_segment, code_selector, data_selector;

// Hosts need not translate pointers for DOS, so DOS is called in real mode, with DS on the image. Returns AX.
uint16_t call_dos(uint16_t function, uint16_t bx = 0, uint16_t cx = 0, const void* ds_dx = nullptr);

far_pointer get_protected_mode_vector(int vector);
bool set_protected_mode_vector(int vector, far_pointer handler);

[[noreturn]] void exit_to_dos(uint8_t status);
