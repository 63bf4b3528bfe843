// Texts: their length, their order and the numbers in them.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

namespace {

// Measures and compares texts that end in a zero byte, and reads integers from them. strtol takes
// digits for as long as digit_value stays below the base.
constexpr int HEXADECIMAL = 16;
constexpr int FIRST_LETTER_DIGIT = 10;
// One above the value of Z, so it ends a number in every base up to 36, as the closing zero byte
// does.
constexpr int NO_DIGIT = 36;

bool is_white_space(char character) { return character == ' ' || (character >= '\t' && character <= '\r'); }

int digit_value(char character) {
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'z')
        return character - 'a' + FIRST_LETTER_DIGIT;
    if (character >= 'A' && character <= 'Z')
        return character - 'A' + FIRST_LETTER_DIGIT;
    return NO_DIGIT;
}

} // namespace

size_t strlen(const char* text) {
    size_t length = 0;
    while (text[length] != '\0')
        ++length;
    return length;
}

int strcmp(const char* left, const char* right) {
    while (*left != '\0' && *left == *right) {
        ++left;
        ++right;
    }
    // Compared as unsigned, so that characters from 0x80 up sort after ASCII.
    return static_cast<uint8_t>(*left) - static_cast<uint8_t>(*right);
}

long strtol(const char* text, char** end, int base) {
    const char* next = text;
    while (is_white_space(*next))
        ++next;
    const bool negative = *next == '-';
    if (negative || *next == '+')
        ++next;
    // Without a digit behind it the x is no prefix: "0xg" reads as 0 and ends at the x.
    if (base == HEXADECIMAL && next[0] == '0' && (next[1] == 'x' || next[1] == 'X') && digit_value(next[2]) < base)
        next += 2;

    const char* const first_digit = next;
    const uint32_t limit = negative ? static_cast<uint32_t>(INT32_MIN) : INT32_MAX;
    uint32_t magnitude = 0;
    for (; digit_value(*next) < base; ++next) {
        const uint32_t digit = digit_value(*next);
        // Tested before multiplying, which could overflow. In base 10, 214748364 followed by 7
        // just fits; followed by 8 it stays at the limit, as it does for all further digits.
        magnitude = magnitude > (limit - digit) / base ? limit : magnitude * base + digit;
    }
    if (end)
        *end = const_cast<char*>(next == first_digit ? text : next);
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}
