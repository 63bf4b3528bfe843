// The test tone, and the writer that puts it into a DMA buffer.
#pragma once

#include <stddef.h>
#include <stdint.h>

// What fill_buffer writes. They are changed only while no playback mode runs.
extern int fill_l;     // in stereo, the left channel carries the signal
extern int fill_r;     // likewise the right
extern int fill_click; // the signal is one click for each chunk in place of the tone

void fill_both();
void fill_left();
void fill_right();

// Fills the tone table, which is silent until then.
void gen_sine();

// Writes one chunk at a linear address in the first megabyte: signed 16-bit or unsigned 8-bit samples.
// The whole table is stretched over the chunk, so the pitch is 5 * rate / countFrames. Runs at interrupt time.
void fill_buffer(uint32_t buf, size_t countFrames, bool stereo, bool bits16);
