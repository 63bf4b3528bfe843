// Locks the sections into which the linker gathers everything that is marked for interrupt time.
#include "platform/locking.h"

extern "C" const char __start_interrupt_code[], __stop_interrupt_code[];
extern "C" const char __start_interrupt_data[], __stop_interrupt_data[];

void lock_interrupt_sections() {
    _go32_dpmi_lock_code(__start_interrupt_code, __stop_interrupt_code - __start_interrupt_code);
    _go32_dpmi_lock_data(__start_interrupt_data, __stop_interrupt_data - __start_interrupt_data);
}
