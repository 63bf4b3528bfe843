// The fallback host: just enough DPMI for this program, on a machine that is in real mode and has no host.
// It runs its client in ring 0 without paging, and counts on the client's stack and data lying in the image.
#pragma once

#include "platform/dos/host/layout.h"
#include "platform/dos/registers.h"

// The client's registers, as an interrupt into the host leaves them on the stack.
struct client_frame {
    general_registers registers;
    uint32_t gs, fs, es, ds, vector, eip, cs, eflags;
};

// descriptors.cpp
uint16_t allocate_descriptor(); // 0 when none is left
void free_descriptor(uint16_t selector);
uint32_t descriptor_base(uint16_t selector);
void set_descriptor_base(uint16_t selector, uint32_t base);
void set_descriptor_limit(uint16_t selector, uint32_t limit); // below one megabyte
void set_descriptor_rights(uint16_t selector, uint16_t rights);

// vectors.cpp
far_pointer host_vector(uint8_t vector);
void set_host_vector(uint8_t vector, far_pointer handler);
void run_real_mode_interrupt(uint8_t vector, real_mode_registers& registers);
extern "C" void reset_host_vectors();
