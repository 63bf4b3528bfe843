// Formatted output. Both streams hand each line to DOS as it ends, with CR LF.
#include <stdarg.h>
#include <stdio.h>

#include "platform/dos/services.h"

// Turns formatted output into DOS writes, through one line buffer for each stream. print walks the
// format and gives the text to a formatter character by character; that fills the stream's buffer
// and flushes it at a line's end or when it is full. An unfinished line stays in the buffer
// between calls until more text or an fflush sends it out.
struct line_stream {
    uint16_t handle;
    uint16_t length;
    char line[128];
};

namespace {

line_stream standard_output = {.handle = DOS_STDOUT};
line_stream standard_error = {.handle = DOS_STDERR};

constexpr unsigned DECIMAL = 10;
constexpr unsigned HEXADECIMAL = 16;
// The largest unsigned value, 4294967295, has ten decimal digits. A width is a single digit, so it
// asks for no more than 9.
constexpr int MOST_DIGITS = 10;

// The text of one call.
struct formatter {
    FILE* stream;
    int written = 0;

    void store(char byte) const {
        stream->line[stream->length++] = byte;
        if (byte == '\n' || stream->length == sizeof stream->line)
            fflush(stream);
    }

    void put(char character) {
        // The CR goes past the count, so a newline counts as one character.
        if (character == '\n')
            store('\r');
        store(character);
        ++written;
    }

    void put_text(const char* text) {
        while (*text != '\0')
            put(*text++);
    }

    void put_digits(unsigned value, unsigned base, int width) {
        char digits[MOST_DIGITS];
        int count = 0;
        // The digits come out lowest first and are put in reverse. The loop runs at least once, so
        // 0 prints as "0".
        do {
            digits[count++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value != 0 || count < width);
        while (count > 0)
            put(digits[--count]);
    }

    void put_signed(int value, int width) {
        if (value < 0)
            put('-');
        // Negating as unsigned also works for the lowest int, which has no positive counterpart.
        // The minus sign takes up one place of the width: -5 with %03d gives "-05".
        const auto bits = static_cast<unsigned>(value);
        put_digits(value < 0 ? -bits : bits, DECIMAL, value < 0 ? width - 1 : width);
    }
};

int print(FILE* stream, const char* format, va_list& arguments) {
    formatter text = {stream};
    for (; *format != '\0'; ++format) {
        if (*format != '%') {
            text.put(*format);
            continue;
        }
        int width = 0;
        if (*++format == '0') {
            // In %02x the format stands at the 0 here: the next character gives the width 2, and
            // two steps lead to the x.
            width = format[1] - '0';
            format += 2;
        }
        if (*format == 's')
            text.put_text(va_arg(arguments, const char*));
        else if (*format == 'd')
            text.put_signed(va_arg(arguments, int), width);
        else if (*format == 'x')
            text.put_digits(va_arg(arguments, unsigned), HEXADECIMAL, width);
        else
            text.put(*format);
    }
    return text.written;
}

} // namespace

FILE* const stdout = &standard_output;
FILE* const stderr = &standard_error;

int fflush(FILE* stream) {
    const uint16_t length = stream->length;
    stream->length = 0;
    // To DOS a write of no bytes means: cut the file off here.
    return length == 0 || call_dos(DOS_WRITE, stream->handle, length, stream->line) == length ? 0 : -1;
}

int printf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int written = print(stdout, format, arguments);
    va_end(arguments);
    return written;
}

int fprintf(FILE* stream, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int written = print(stream, format, arguments);
    va_end(arguments);
    return written;
}
