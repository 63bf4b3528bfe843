/* The DOS executable: an MZ header and an image with no relocations.
   As in a .COM file, offset 0 is the PSP and everything lies in one 64 KB segment. So every address is the same
   number in real mode and in protected mode, wherever DOS loads the program. */
OUTPUT_FORMAT("elf32-i386")
ENTRY(start)

PARAGRAPH = 16;
FILE_PAGE = 512;
PSP_BYTES = 0x100;
HEADER_BYTES = 0x20;
INTERRUPT_STACK_BYTES = 0x800;
MAIN_STACK_BYTES = 0x3000;
ENVIRONMENT_BYTES = 0x1000; /* for the copy of a larger one, start.S must hope that DOS has more to give */

SECTIONS
{
    .header PSP_BYTES - HEADER_BYTES : {
        BYTE(0x4D) BYTE(0x5A)                           /* "MZ" */
        SHORT(file_bytes % FILE_PAGE)
        SHORT((file_bytes + FILE_PAGE - 1) / FILE_PAGE)
        SHORT(0)                                        /* relocations */
        SHORT(HEADER_BYTES / PARAGRAPH)
        SHORT(needed_paragraphs - file_end / PARAGRAPH) /* least extra memory */
        SHORT(0xFFFF)                                   /* most extra memory */
        SHORT(-PSP_BYTES / PARAGRAPH)                   /* SS */
        SHORT(main_stack_top)                           /* SP */
        SHORT(0)                                        /* checksum */
        SHORT(start)                                    /* IP */
        SHORT(-PSP_BYTES / PARAGRAPH)                   /* CS */
        SHORT(HEADER_BYTES)                             /* offset of the empty relocation table */
        SHORT(0) LONG(0)                                /* overlay number, padding */
    }
    .text PSP_BYTES : { *(.start) *(.text .text.*) }
    .rodata : { *(.rodata .rodata.*) }
    interrupt_code : {
        __start_interrupt_code = .;
        *(interrupt_code)
        __stop_interrupt_code = .;
    }
    .data : { *(.data .data.*) }
    interrupt_data : {
        __start_interrupt_data = .;
        *(interrupt_data)
        . = ALIGN(PARAGRAPH);
        file_end = .;
    }
    .interrupt_stack (NOLOAD) : {
        . += INTERRUPT_STACK_BYTES;
        interrupt_stack_top = .;
        __stop_interrupt_data = .;
    }
    .bss : {
        bss_start = .;
        *(.bss .bss.* COMMON)
        bss_end = .;
    }
    .stack (NOLOAD) : {
        . = ALIGN(PARAGRAPH) + MAIN_STACK_BYTES;
        main_stack_top = .;
    }
    .constructors : { KEEP(*(.init_array* .ctors*)) }
    /DISCARD/ : { *(.comment .note* .eh_frame) }

    psp_command_tail = 0x80;
    environment_copy = main_stack_top;
    file_bytes = file_end - ADDR(.header);
    image_paragraphs = main_stack_top / PARAGRAPH;
    /* What start.S will ask for. DOS picks the block to load into by this, and an upper block cannot grow. */
    needed_paragraphs = image_paragraphs + ENVIRONMENT_BYTES / PARAGRAPH + 1;
}

ASSERT(main_stack_top < 0x10000, "the image must fit one real-mode segment")
ASSERT(SIZEOF(.constructors) == 0, "the start-up runs no static constructors")

/* What runs at interrupt time must not reach anything that is not locked. */
NOCROSSREFS_TO(.text interrupt_code interrupt_data)
NOCROSSREFS_TO(.rodata interrupt_code interrupt_data)
NOCROSSREFS_TO(.data interrupt_code interrupt_data)
NOCROSSREFS_TO(.bss interrupt_code interrupt_data)
