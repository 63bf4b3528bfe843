// The few general utilities of the C library that the program uses.
#pragma once

extern "C" {
int atexit(void (*function)());
[[noreturn]] void exit(int status);
char* getenv(const char* name);
// For the bases 2 to 36; it does not tell the base from the text.
long strtol(const char* text, char** end, int base);
}
