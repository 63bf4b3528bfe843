// Linked into LOCKS.EXE, which is otherwise VELMARO.EXE: it listens at the DPMI interrupt while the program starts
// up, and then prints each range that the host was asked to lock, as offsets into the image.
#include "platform/dos/services.h"
#include "platform/dpmi.h"

#include <stdio.h>

struct lock_call {
    uint16_t address_low, address_high, length_low, length_high;
};

extern "C" {
far_pointer host_entry;
lock_call lock_calls[64];
lock_call* next_lock_call = lock_calls;
void spy_on_dpmi();
int __real_main(int argc, char** argv);
}

asm(R"(
        .text
spy_on_dpmi:
        cmp $0x0600, %ax
        jne 1f
        push %eax
        mov next_lock_call, %eax
        mov %cx, (%eax)
        mov %bx, 2(%eax)
        mov %di, 4(%eax)
        mov %si, 6(%eax)
        addl $8, next_lock_call
        pop %eax
1:      ljmp *%cs:host_entry
)");

extern "C" int __wrap_main(int argc, char** argv) {
    host_entry = get_protected_mode_vector(DPMI_INTERRUPT);
    set_protected_mode_vector(DPMI_INTERRUPT, {reinterpret_cast<uintptr_t>(spy_on_dpmi), code_selector});
    const int status = __real_main(argc, argv);
    set_protected_mode_vector(DPMI_INTERRUPT, host_entry);

    for (const lock_call* call = lock_calls; call != next_lock_call; ++call)
        printf("lock %x %x\n", join_words(call->address_high, call->address_low) - real_mode_segment * PARAGRAPH_BYTES,
               join_words(call->length_high, call->length_low));
    return status;
}
