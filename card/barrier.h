// The barrier that goes around every access to data shared with interrupt-time code.
#pragma once

#include "platform/io.h"
#include "platform/locking.h"

// Neither the compiler nor the processor moves a load or a store across it.
INTERRUPT_INLINE void qx_allegro_barrier() { memory_barrier(); }

INTERRUPT_INLINE void store_shared(volatile int& flag, int value) {
    qx_allegro_barrier();
    flag = value;
    qx_allegro_barrier();
}

INTERRUPT_INLINE int load_shared(const volatile int& flag) {
    qx_allegro_barrier();
    return flag;
}
