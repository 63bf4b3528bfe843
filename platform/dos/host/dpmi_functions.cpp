// The DPMI functions of the fallback host: those that the client calls, and no others.
#include "platform/dos/host/host.h"
#include "platform/dpmi.h"

namespace {

// Answers the client's interrupts into the host. A DPMI call is chosen by AX, works on the
// client's saved registers in place and reports failure in the carry flag; an interrupt with
// another vector goes to the real-mode handler of that vector. DOS memory needs both sides: DOS
// supplies the block, and the descriptor table a selector through which the client reaches it.
bool dos_succeeds(real_mode_registers& registers) {
    run_real_mode_interrupt(DOS_INTERRUPT, registers);
    return !(registers.flags & FLAG_CARRY);
}

bool allocate_dos_memory(general_registers& r) {
    // The descriptor comes first, so that when DOS refuses, only the descriptor has to be given
    // back.
    const uint16_t selector = allocate_descriptor();
    if (selector == 0)
        return false;
    real_mode_registers dos = {.ebx = r.ebx, .eax = DOS_ALLOCATE};
    if (!dos_succeeds(dos)) {
        free_descriptor(selector);
        return false;
    }
    // DOS answers with a segment: 0x2000 becomes the base 0x20000. For 16 paragraphs the limit is
    // 255, the last valid offset.
    set_descriptor_base(selector, low_word(dos.eax) * PARAGRAPH_BYTES);
    set_descriptor_limit(selector, low_word(r.ebx) * PARAGRAPH_BYTES - 1);
    r.eax = dos.eax;
    r.edx = selector;
    return true;
}

bool free_dos_memory(uint16_t selector) {
    // The block's segment is worked back from the base, so this must come before the descriptor is
    // cleared.
    real_mode_registers dos = {.eax = DOS_FREE, .es = low_word(descriptor_base(selector) / PARAGRAPH_BYTES)};
    free_descriptor(selector);
    return dos_succeeds(dos);
}

bool serve_dpmi_call(general_registers& r) {
    const uint16_t selector = r.ebx;
    const uint8_t vector = r.ebx;
    switch (low_word(r.eax)) {
    case DPMI_ALLOCATE_DESCRIPTORS:
        // Only a request for a single descriptor is met. A full table yields 0 as well, and so
        // fails the call.
        r.eax = low_word(r.ecx) == 1 ? allocate_descriptor() : 0;
        return r.eax != 0;
    case DPMI_GET_SEGMENT_BASE:
        r.ecx = high_word(descriptor_base(selector));
        r.edx = low_word(descriptor_base(selector));
        return true;
    case DPMI_SET_SEGMENT_BASE:
        set_descriptor_base(selector, join_words(r.ecx, r.edx));
        return true;
    case DPMI_SET_SEGMENT_LIMIT:
        set_descriptor_limit(selector, join_words(r.ecx, r.edx));
        return true;
    case DPMI_SET_ACCESS_RIGHTS:
        set_descriptor_rights(selector, r.ecx);
        return true;
    case DPMI_ALLOCATE_DOS_MEMORY:
        return allocate_dos_memory(r);
    case DPMI_FREE_DOS_MEMORY:
        return free_dos_memory(r.edx);
    case DPMI_GET_VECTOR:
        if (vector >= HOST_VECTORS)
            return false;
        r.ecx = host_vector(vector).selector;
        r.edx = host_vector(vector).offset;
        return true;
    case DPMI_SET_VECTOR:
        if (vector >= HOST_VECTORS)
            return false;
        set_host_vector(vector, {r.edx, low_word(r.ecx)});
        return true;
    case DPMI_REAL_MODE_INTERRUPT:
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the client passes its pointer in a register
        run_real_mode_interrupt(vector, *reinterpret_cast<real_mode_registers*>(r.edi));
        // This says only that the handler has run. What it answered is in the client's record.
        return true;
    case DPMI_LOCK_REGION:
        return true; // nothing is ever paged out
    default:
        return false;
    }
}

} // namespace

// Called by mode_switch.S, with interrupts disabled, for every vector that the client has not hooked.
extern "C" void serve_interrupt(client_frame& client) {
    if (client.vector == DPMI_INTERRUPT) {
        const bool done = serve_dpmi_call(client.registers);
        // The return from the interrupt reloads the flags from the frame, so the result has to be
        // put there.
        client.eflags = done ? client.eflags & ~FLAG_CARRY : client.eflags | FLAG_CARRY;
        return;
    }
    // The only DOS call that the client makes from protected mode is its exit.
    if (client.vector == DOS_INTERRUPT)
        reset_host_vectors();
    // The exit call needs no more than EAX, which holds its function and status. Whatever comes
    // back is dropped.
    real_mode_registers registers = {.eax = client.registers.eax};
    run_real_mode_interrupt(client.vector, registers);
}
