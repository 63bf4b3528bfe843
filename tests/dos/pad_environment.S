// PADENV.COM: stays resident, and gives the shell an environment with 8 KB of padding in front of its variables.
#include "platform/dos/abi.h"

#define PSP_BYTES 0x100
#define PSP_PARENT_SEGMENT 0x16
#define PADDING_BYTES 0x2000 // as in rig.py
#define VARIABLE_BYTES 0x80
#define OLD_ENVIRONMENT_BYTES 0x400

        .code16
start:  mov PSP_ENVIRONMENT_SEGMENT, %ds
        xor %si, %si
        mov $old_variables, %di
        mov $OLD_ENVIRONMENT_BYTES, %cx
        rep movsb

        mov %cs, %ax
        add $(PSP_BYTES + environment - start) / 16, %ax
        mov %cs:PSP_PARENT_SEGMENT, %es
        mov %ax, %es:PSP_ENVIRONMENT_SEGMENT

        mov $(PSP_BYTES + old_variables - start + OLD_ENVIRONMENT_BYTES) / 16, %dx
        mov $DOS_STAY_RESIDENT, %ax
        int $DOS_INTERRUPT

        .balign 16
environment:
        .rept PADDING_BYTES / VARIABLE_BYTES
1:      .ascii "PADDING="
        .org 1b + VARIABLE_BYTES - 1, 'x'
        .byte 0
        .endr
old_variables:
