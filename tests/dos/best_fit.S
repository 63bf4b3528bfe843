// BESTFIT.COM: leaves DOS with an allocation strategy other than its usual one, which the program also uses.
#include "platform/dos/abi.h"

#define STRATEGY_BEST_FIT 1

        .code16
        mov $STRATEGY_BEST_FIT, %bx
        mov $DOS_SET_ALLOCATION_STRATEGY, %ax
        int $DOS_INTERRUPT
        ret
