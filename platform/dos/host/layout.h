// The fallback host's selectors and sizes, shared by its assembly and its C++.
#pragma once

// The first four cover the image; the 16-bit ones are the stepping stones to and from real mode.
#define HOST_CODE_16 0x08
#define HOST_DATA_16 0x10
#define HOST_CODE_32 0x18
#define HOST_DATA_32 0x20
#define HOST_VECTOR_TABLE 0x28 // real mode's interrupt vectors
#define HOST_DESCRIPTORS 16
#define DESCRIPTOR_BYTES 8
#define DESCRIPTOR_BASE 2

#define HOST_VECTORS 0x78 // up to the slave controller's last
#define HOST_STUB_BYTES 8
#define REAL_MODE_VECTORS_LIMIT 0x3FF
