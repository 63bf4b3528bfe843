// The ISA DMA controllers, and buffers that they can reach.
#pragma once

#include <stddef.h>
#include <stdint.h>

// Channels 0 to 3 move bytes and 5 to 7 words; channel 4 joins the two controllers.
constexpr int DMA_CASCADE_CHANNEL = 4;
constexpr int DMA_CHANNELS = 8;

// Finds room in conventional memory that is legal for every channel. Returns 0, or -1 with both outputs 0.
// The buffer is given back with __dpmi_free_dos_memory(*selector).
int _dma_allocate_mem(size_t bytes, int* selector, uint32_t* address);

// Programs and unmasks a channel. The size is in bytes on every channel. May be called at interrupt time.
void _dma_start(int channel, uint32_t address, size_t bytes, bool auto_initialise, bool input);
void _dma_stop(int channel);

void _dma_lock_mem();
