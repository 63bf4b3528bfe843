// SNAPSHOT.COM: writes the state of the machine to standard output, as the record that rig.py reads.
#include "platform/dos/abi.h"

#define VECTOR_TABLE_BYTES 1024
#define BIOS_TICKS 0x46C
#define BIOS_KEY_HEAD 0x41A
#define BIOS_KEY_TAIL 0x41C
#define OWN_PARAGRAPHS 0x100

        .code16
        mov $OWN_PARAGRAPHS * 16, %sp
        mov $OWN_PARAGRAPHS, %bx
        mov $DOS_RESIZE, %ax
        int $DOS_INTERRUPT
        xor %ax, %ax
        mov %ax, %fs
        mov $record, %di

        xor %si, %si
        mov $VECTOR_TABLE_BYTES, %cx
        rep movsb %fs:(%si), %es:(%di)

        in $0x21, %al                   // the interrupt masks
        stosb
        in $0xA1, %al
        stosb

        mov $0xE2, %al                  // the timer's access and mode bits
        out %al, $0x43
        in $0x40, %al
        and $0x3F, %al
        stosb

        // The top four bits of the timer's highest count in a whole tick. This never ends if the clock has stopped.
        mov %fs:BIOS_TICKS, %dx
        add $2, %dx
        xor %bl, %bl
1:      xor %al, %al
        out %al, $0x43
        in $0x40, %al
        in $0x40, %al
        shr $4, %al
        or %al, %bl
        cmp %fs:BIOS_TICKS, %dx
        jne 1b
        mov %bl, %al
        stosb

        mov $0xFFFF, %bx                // the largest free block
        mov $DOS_ALLOCATE, %ax
        int $DOS_INTERRUPT
        mov %bx, %ax
        stosw
        mov $DOS_GET_ALLOCATION_STRATEGY, %ax
        int $DOS_INTERRUPT
        stosw

        mov %fs:BIOS_KEY_TAIL, %ax      // not 0 if keys are waiting
        sub %fs:BIOS_KEY_HEAD, %ax
        stosw

        mov $record, %dx
        mov %di, %cx
        sub %dx, %cx
        mov $DOS_STDOUT, %bx
        mov $DOS_WRITE, %ax
        int $DOS_INTERRUPT
        mov $DOS_EXIT, %ax
        int $DOS_INTERRUPT
record:
