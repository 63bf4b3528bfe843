// The client's side of DPMI: every call into the host after start-up is made here.
#include "platform/dos/services.h"

#include "platform/dpmi.h"
#include "platform/locking.h"

// Wraps the host's register-level calls in functions. call_host raises the DPMI interrupt and
// turns the carry flag into a result; the functions for vectors, memory and locking pack their
// arguments for it. call_dos goes through it too, with a second record that holds the registers
// for real mode. exit_to_dos raises the DOS interrupt directly.
INTERRUPT_DATA go32_info_block _go32_info_block;

namespace {

constexpr uint16_t STRATEGY_FIRST_FIT_IN_LOW_MEMORY = 0;

// Returns whether the host did it; its results are left in the registers.
bool call_host(uint16_t function, general_registers& r) {
    // The host also reads and writes records that a register merely points to. The memory clobber
    // makes the compiler store them before the interrupt and read them again after it.
    bool failed;
    r.eax = function;
    asm volatile("int %[vector]"
                 : "=@ccc"(failed), "+a"(r.eax), "+b"(r.ebx), "+c"(r.ecx), "+d"(r.edx), "+S"(r.esi), "+D"(r.edi)
                 : [vector] "i"(DPMI_INTERRUPT)
                 : "memory");
    return !failed;
}

int lock_region(uint16_t selector, const volatile void* address, size_t length) {
    general_registers r = {.ebx = selector};
    if (!call_host(DPMI_GET_SEGMENT_BASE, r))
        return -1;
    // The host locks by linear address, so the segment's base is added: base 0x120000 and offset
    // 0x3456 go out as 0x12 in BX and 0x3456 in CX.
    const uint32_t linear = join_words(r.ecx, r.edx) + offset_of(address);
    r = {.edi = low_word(length), .esi = high_word(length), .ebx = high_word(linear), .ecx = low_word(linear)};
    return call_host(DPMI_LOCK_REGION, r) ? 0 : -1;
}

} // namespace

// DOS looks only at DX, so ds_dx must point into the first 64 KB of the segment.
uint16_t call_dos(uint16_t function, uint16_t bx, uint16_t cx, const void* ds_dx) {
    // With SS:SP zero the host provides the real-mode stack.
    real_mode_registers real = {
        .ebx = bx, .edx = offset_of(ds_dx), .ecx = cx, .eax = function, .ds = real_mode_segment};
    general_registers r = {.edi = offset_of(&real), .ebx = DOS_INTERRUPT};
    call_host(DPMI_REAL_MODE_INTERRUPT, r);
    return real.eax;
}

far_pointer get_protected_mode_vector(int vector) {
    general_registers r = {.ebx = static_cast<uint32_t>(vector)};
    call_host(DPMI_GET_VECTOR, r);
    return {r.edx, low_word(r.ecx)};
}

bool set_protected_mode_vector(int vector, far_pointer handler) {
    general_registers r = {.ebx = static_cast<uint32_t>(vector), .edx = handler.offset, .ecx = handler.selector};
    return call_host(DPMI_SET_VECTOR, r);
}

// The status fills AL, beside the function in AH. DOS ends the program here, so control does not
// come back.
void exit_to_dos(uint8_t status) {
    asm volatile("int %[vector]" : : [vector] "i"(DOS_INTERRUPT), "a"(DOS_EXIT | status) : "memory");
    __builtin_unreachable();
}

int __dpmi_allocate_dos_memory(int paragraphs, int* selector) {
    // After LOADHIGH, DOS prefers upper memory, which a memory manager maps to where DMA would not find it.
    const uint16_t strategy = call_dos(DOS_GET_ALLOCATION_STRATEGY);
    call_dos(DOS_SET_ALLOCATION_STRATEGY, STRATEGY_FIRST_FIT_IN_LOW_MEMORY);
    general_registers r = {.ebx = static_cast<uint32_t>(paragraphs)};
    const bool allocated = call_host(DPMI_ALLOCATE_DOS_MEMORY, r);
    // Put back before the result is looked at, so that a failure leaves the strategy as it was
    // too.
    call_dos(DOS_SET_ALLOCATION_STRATEGY, strategy);
    if (!allocated)
        return -1;
    *selector = low_word(r.edx);
    // A segment lies between 0 and 0xFFFF, so it cannot be taken for the -1 of a failure.
    return low_word(r.eax);
}

int __dpmi_free_dos_memory(int selector) {
    general_registers r = {.edx = static_cast<uint32_t>(selector)};
    return call_host(DPMI_FREE_DOS_MEMORY, r) ? 0 : -1;
}

int _go32_dpmi_lock_code(const void* address, size_t length) { return lock_region(code_selector, address, length); }

int _go32_dpmi_lock_data(const volatile void* address, size_t length) {
    return lock_region(data_selector, address, length);
}
