// The C run-time around main: arguments, environment, exit.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/dos/services.h"

namespace {

constexpr int COMMAND_TAIL_CAPACITY = 127;
constexpr int MOST_ARGUMENTS = 1 + (COMMAND_TAIL_CAPACITY + 1) / 2;
constexpr int MOST_EXIT_FUNCTIONS = 4;

} // namespace

struct command_tail {
    uint8_t length;
    char text[COMMAND_TAIL_CAPACITY];
};

extern "C" {
extern const command_tail psp_command_tail;
extern char environment_copy[]; // "NAME=value" texts, ended by an empty one
extern const char ignore_control_c[], fail_dos_call[];
int program_main(int argc, char** argv) asm("main"); // C++ forbids calling main by its own name
int errno;
}

namespace {

void (*exit_functions[MOST_EXIT_FUNCTIONS])();
int exit_function_count;

// Words are separated by blanks outside double quotes. Returns their number, the program's name included.
int split_command_line(char** argv) {
    static char program_name[] = "VELMARO.EXE";
    static char words[COMMAND_TAIL_CAPACITY + 1];
    int argc = 0;
    argv[argc++] = program_name;

    char* end = words;
    bool in_word = false;
    bool quoted = false;
    for (int i = 0; i < psp_command_tail.length && i < COMMAND_TAIL_CAPACITY; ++i) {
        const char character = psp_command_tail.text[i];
        const bool separates = !quoted && (character == ' ' || character == '\t');
        if (!separates && !in_word)
            argv[argc++] = end;
        in_word = !separates;
        if (character == '"')
            quoted = !quoted;
        else
            *end++ = separates ? '\0' : character;
    }
    return argc;
}

// Returns what follows "name=" in the variable, or null if it has another name.
char* value_if_named(char* variable, const char* name) {
    for (; *name != '\0'; ++name, ++variable)
        if (*variable != *name)
            return nullptr;
    return *variable == '=' ? variable + 1 : nullptr;
}

} // namespace

// Called by start.S.
extern "C" [[noreturn]] void run_program() {
    // Only now, since a host may point these two at itself when a client enters. DOS restores them at exit.
    call_dos(DOS_SET_VECTOR | DOS_CONTROL_C_INTERRUPT, 0, 0, ignore_control_c);
    call_dos(DOS_SET_VECTOR | DOS_CRITICAL_ERROR_INTERRUPT, 0, 0, fail_dos_call);

    static char* argv[MOST_ARGUMENTS + 1];
    const int argc = split_command_line(argv);
    exit(program_main(argc, argv));
}

int atexit(void (*function)()) {
    if (exit_function_count == MOST_EXIT_FUNCTIONS)
        return -1;
    exit_functions[exit_function_count++] = function;
    return 0;
}

void exit(int status) {
    while (exit_function_count > 0)
        exit_functions[--exit_function_count]();
    fflush(stdout);
    fflush(stderr);
    exit_to_dos(status);
}

char* getenv(const char* name) {
    for (char* variable = environment_copy; *variable != '\0'; variable += strlen(variable) + 1)
        if (char* value = value_if_named(variable, name))
            return value;
    return nullptr;
}
