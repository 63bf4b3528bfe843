// BREAKS.EXE: calls the real-mode handlers for Ctrl-C and for a critical error as DOS would, which DOSBox never does.
#include "platform/dos/registers.h"

#include <stdio.h>

namespace {

real_mode_registers raise_in_real_mode(int vector) {
    real_mode_registers registers = {};
    int function = DPMI_REAL_MODE_INTERRUPT;
    asm volatile("int %[dpmi]"
                 : "+a"(function)
                 : [dpmi] "i"(DPMI_INTERRUPT), "b"(vector), "c"(0), "D"(&registers)
                 : "memory");
    return registers;
}

} // namespace

int main(int /*argc*/, char** /*argv*/) {
    const bool abort = raise_in_real_mode(DOS_CONTROL_C_INTERRUPT).flags & FLAG_CARRY;
    printf("Control-C: %s\n", abort ? "abort" : "carry on");
    printf("Critical error: answer %d\n", static_cast<uint8_t>(raise_in_real_mode(DOS_CRITICAL_ERROR_INTERRUPT).eax));
    return 0;
}
