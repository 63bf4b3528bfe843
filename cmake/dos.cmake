# VELMARO.EXE, from the stock g++ and ld: freestanding code for a 386 with no coprocessor.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=include
                OUTPUT_VARIABLE compiler_headers OUTPUT_STRIP_TRAILING_WHITESPACE)

add_library(dos_options INTERFACE)
target_compile_options(dos_options INTERFACE
    -m32 -march=i386 -mno-80387 -mno-fp-ret-in-387 -mpreferred-stack-boundary=2
    -Wa,-march=i386 # so that the assembler refuses every later instruction, and the coprocessor's
    -ffreestanding -nostdinc -isystem${compiler_headers} -Ui386 -Wa,--noexecstack
    -fno-pic -fno-stack-protector -fcf-protection=none -fno-asynchronous-unwind-tables
    -O2 -falign-functions=1 -falign-jumps=1 -falign-loops=1 -ffunction-sections -fdata-sections
    $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti -fno-threadsafe-statics>)
target_include_directories(dos_options INTERFACE platform/dos/include platform/library)

function(add_dos_objects name)
    add_library(${name} OBJECT ${ARGN})
    target_link_libraries(${name} PRIVATE dos_options)
endfunction()

list_sources(DOS_SOURCES platform/dos/*.cpp platform/dos/*.S platform/dos/*/*.cpp platform/dos/*/*.S)
add_dos_objects(dos_platform ${DOS_SOURCES} ${PC_SOURCES})

set(DOS_LINKER_SCRIPT ${PROJECT_SOURCE_DIR}/platform/dos/image.ld)
set(DOS_LINK ${CMAKE_LINKER} -m elf_i386 --gc-sections --no-warn-rwx-segments -T ${DOS_LINKER_SCRIPT})

# Links the object libraries OBJECTS with the DOS platform layer into NAME.EXE, by way of NAME.elf.
function(add_dos_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OBJECTS;LINK_OPTIONS")
    set(libraries ${arg_OBJECTS} dos_platform)
    list(TRANSFORM libraries REPLACE ".+" "$<TARGET_OBJECTS:\\0>" OUTPUT_VARIABLE objects)
    set(output ${PROJECT_BINARY_DIR}/${name})
    add_custom_command(OUTPUT ${output}.EXE ${output}.elf
        COMMAND ${DOS_LINK} ${arg_LINK_OPTIONS} -o ${output}.elf ${objects}
        COMMAND ${CMAKE_OBJCOPY} -O binary ${output}.elf ${output}.EXE
        DEPENDS ${libraries} ${objects} ${DOS_LINKER_SCRIPT} COMMAND_EXPAND_LISTS)
    add_custom_target(${name}_EXE ALL DEPENDS ${output}.EXE)
endfunction()

# A real-mode NAME.COM from one assembly file, for the helpers that run beside the program.
function(add_dos_com name source)
    add_dos_objects(${name}_object ${source})
    set(output ${PROJECT_BINARY_DIR}/${name}.COM)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_LINKER} -m elf_i386 -Ttext=0x100 -e 0x100 --oformat=binary -o ${output}
                $<TARGET_OBJECTS:${name}_object>
        DEPENDS ${name}_object $<TARGET_OBJECTS:${name}_object>)
    add_custom_target(${name}_COM ALL DEPENDS ${output})
endfunction()

add_dos_objects(dos_program ${PROGRAM_SOURCES})
add_dos_objects(dos_main ${MAIN_SOURCE})
add_dos_executable(VELMARO OBJECTS dos_main dos_program)
add_dos_com(LAUNCH tools/launcher.S)
