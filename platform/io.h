// The processor's own ways out of the program: I/O ports, stores into conventional memory, the memory barrier.
// All of them may be used at interrupt time.
#pragma once

#include <stdint.h>

uint8_t inportb(uint16_t port);
void outportb(uint16_t port, uint8_t value);

// Far stores go through the selector that was last set.
uint16_t _fargetsel();
void _farsetsel(uint16_t selector);
void _farnspokeb(uint32_t address, uint8_t value);
void _farnspokew(uint32_t address, uint16_t value);

void memory_barrier();

// A machine on which these are single instructions defines them inline.
#include <inline_io.h>
