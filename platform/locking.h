// Marks and locks what runs or is touched at interrupt time, when a page fault would be fatal.
// The DOS link fails if anything that is marked refers to anything that is not (platform/dos/image.ld).
#pragma once

#include "platform/dpmi.h"

// Marked functions keep their order and their own addresses, so that an end marker lies right behind its function.
#define INTERRUPT_CODE __attribute__((section("interrupt_code"), no_reorder, no_icf))
#define INTERRUPT_DATA __attribute__((section("interrupt_data")))
// For helpers in headers and for templates, which cannot be given a section: they become part of their caller.
#define INTERRUPT_INLINE __attribute__((always_inline)) inline

// Locks everything that is marked, and the stack that handlers run on.
void lock_interrupt_sections();

template <typename Object>
void lock_object(Object& object) {
    _go32_dpmi_lock_data(&object, sizeof object);
}

template <typename Function>
void lock_function(Function& function, void (&end_marker)()) {
    const auto* first = reinterpret_cast<const char*>(&function);
    _go32_dpmi_lock_code(first, reinterpret_cast<const char*>(&end_marker) - first);
}
