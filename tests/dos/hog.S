// HOG.COM SSSS: stays resident and takes up memory as far as the segment SSSS, in upper-case hexadecimal.
#include "platform/dos/abi.h"

#define FIRST_ARGUMENT 0x82

        .code16
        mov $FIRST_ARGUMENT, %si
        mov $4, %cx
1:      lodsb
        sub $'0', %al
        cmp $9, %al
        jbe 2f
        sub $'A' - '9' - 1, %al
2:      shl $4, %dx
        or %al, %dl
        loop 1b

        mov %cs, %ax
        sub %ax, %dx
        mov $DOS_STAY_RESIDENT, %ax
        int $DOS_INTERRUPT
