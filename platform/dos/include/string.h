// The few string functions of the C library that the program uses.
#pragma once

#include <stddef.h>

extern "C" {
size_t strlen(const char* text);
int strcmp(const char* left, const char* right);
}
