// MASK9.COM: masks IRQ 9, as some BIOSes leave it.
#define SLAVE_MASK 0xA1
#define LINE_9 0x02

        .code16
        in $SLAVE_MASK, %al
        or $LINE_9, %al
        out %al, $SLAVE_MASK
        ret
