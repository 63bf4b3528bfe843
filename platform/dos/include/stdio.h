// Formatted output to DOS handles 1 and 2. The conversions are %s, %d and %x, the numbers with an optional 0N width.
#pragma once

using FILE = struct line_stream;
extern FILE* const stdout;
extern FILE* const stderr;

extern "C" {
[[gnu::format(printf, 1, 2)]] int printf(const char* format, ...);
[[gnu::format(printf, 2, 3)]] int fprintf(FILE* stream, const char* format, ...);
int fflush(FILE* stream);
}
