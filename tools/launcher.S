// LAUNCH.COM PROGRAM.EXE [arguments]: does for a program what DOSBox's shell cannot.
// It sends standard error to STDERR.TXT, has each write reach the host's file at once, and leaves in RESULT.BIN
// two words: the exit status, and the BIOS clock's ticks during the run.
#include "platform/dos/abi.h"

#define DOS_GET_VECTOR 0x3500
#define DOS_CREATE 0x3C00
#define DOS_SEEK_FROM_HERE 0x4201
#define DOS_REDIRECT 0x4600
#define DOS_EXECUTE 0x4B00
#define DOS_GET_EXIT_STATUS 0x4D00
#define BIOS_TIME_INTERRUPT 0x1A
#define COMMAND_TAIL 0x80
#define OWN_PARAGRAPHS 0x80

.macro dos function
        mov $\function, %ax
        int $DOS_INTERRUPT
.endm

        .code16
        mov $OWN_PARAGRAPHS * 16, %sp
        mov $OWN_PARAGRAPHS, %bx
        dos DOS_RESIZE
        mov %cs, parameters + 4

        // The first word names the program, and what follows becomes its command tail.
        mov $COMMAND_TAIL + 2, %si
        mov $program, %di
        mov COMMAND_TAIL, %cl
1:      dec %cl
        movsb
        cmpb $' ', (%si)
        ja 1b
        dec %cl
        dec %si
        mov %cl, (%si)
        mov %si, parameters + 2

        dos DOS_GET_VECTOR | DOS_INTERRUPT
        mov %bx, dos_entry
        mov %es, dos_entry + 2
        mov $flushing_dos_entry, %dx
        dos DOS_SET_VECTOR | DOS_INTERRUPT

        mov $stderr_name, %dx
        call create
        mov $DOS_STDERR, %cx
        dos DOS_REDIRECT

        call read_ticks
        sub %dx, ticks
        push %cs
        pop %es
        mov $parameters, %bx
        mov $program, %dx
        dos DOS_EXECUTE
        jc 1f                           // the status stays 0xFFFF
        dos DOS_GET_EXIT_STATUS
        mov %ax, status
1:      call read_ticks
        add %dx, ticks

        mov $result_name, %dx
        call create
        mov $status, %dx
        mov $4, %cx
        dos DOS_WRITE
        lds dos_entry, %dx
        dos DOS_SET_VECTOR | DOS_INTERRUPT
        dos DOS_EXIT

// Creates the file named at DX, and returns its handle in BX.
create: xor %cx, %cx
        dos DOS_CREATE
        mov %ax, %bx
        ret

// Returns the low word of the BIOS clock in DX.
read_ticks:
        xor %ah, %ah
        int $BIOS_TIME_INTERRUPT
        ret

// DOSBox keeps what is written in a buffer of its own until the next seek.
flushing_dos_entry:
        cmp $DOS_WRITE >> 8, %ah
        je 1f
        ljmp *%cs:dos_entry
1:      pushf
        lcall *%cs:dos_entry
        pushf
        pusha
        xor %cx, %cx
        xor %dx, %dx
        dos DOS_SEEK_FROM_HERE
        popa
        popf
        lret $2

stderr_name: .asciz "STDERR.TXT"
result_name: .asciz "RESULT.BIN"
status:      .word 0xFFFF
ticks:       .word 0
dos_entry:   .long 0
parameters:  .word 0, 0, 0, 0, 0, 0, 0  // the environment, the command tail, two FCBs
program:     .space 0x80
