// The DSP's ports: reset, and bytes in and out, each wait bounded.
#include "card/dsp.h"

#include "card/barrier.h"
#include "card/ports.h"
#include "card/timeout.h"

#include <allegro.h>
#include <stdio.h>

namespace {

// Every command byte goes out through sb_dsp_write_if_ready, which the main line repeats until a
// time-out and interrupt code repeats for a fixed number of polls. Replies are taken from the data
// port once the read status announces them. A byte that fails at interrupt time is parked in a
// shared variable until the main line collects and prints it.
constexpr int DSP_RESET = 0x6;
constexpr int DSP_READ_DATA = 0xA;
constexpr int DSP_WRITE = 0xC;       // the write status, when read
constexpr int DSP_READ_STATUS = 0xE; // reading it also acknowledges the 8-bit interrupt
constexpr int DSP_ACKNOWLEDGE_16 = 0xF;

// The same bit has opposite senses at the two ports: set in the write status it means wait, set in
// the read status it means go ahead.
constexpr uint8_t DSP_BUSY = 0x80;
constexpr uint8_t DSP_DATA_READY = 0x80;
constexpr uint8_t DSP_RESET_ANSWER = 0xAA;

constexpr unsigned DSP_RESET_PULSE_MS = 3;
constexpr unsigned DSP_RESET_TIMEOUT_US = 100;
constexpr unsigned DSP_BYTE_TIMEOUT_MS = 250;

// A read on the ISA bus takes about a microsecond however fast the processor is, so these are some milliseconds.
constexpr int INTERRUPT_TIME_POLLS = 4096;

// Lies outside 0 to 255, so that even a failed byte 0x00 can be told from no failure.
constexpr int NO_FAILURE = -1;
INTERRUPT_DATA volatile int byte_failed_at_interrupt_time = NO_FAILURE;

// A reply waits at the data port once the top bit of the read status is set.
bool dsp_has_byte(const sb_config& card) { return read_port(card.io, DSP_READ_STATUS) & DSP_DATA_READY; }

void report_write_failure(int byte) { fprintf(stderr, "Error: DSP Write %02x failed.\n", byte); }

} // namespace

int sb_dsp_reset(bool* result, const sb_config* card) {
    *result = false;
    sb_dsp_hold_in_reset(card);
    // The DSP must see the 1 for some microseconds before the 0 lets it restart.
    rest(DSP_RESET_PULSE_MS);
    write_port(card->io, DSP_RESET, 0);

    // A waiting byte other than 0xAA is consumed by the test and dropped, and polling goes on
    // until the time is up.
    const wait_result answer = wait_us(DSP_RESET_TIMEOUT_US, [&] {
        return dsp_has_byte(*card) && read_port(card->io, DSP_READ_DATA) == DSP_RESET_ANSWER;
    });
    *result = answer.succeeded;
    return answer.arming_error;
}

void sb_dsp_reset_simple(const sb_config* card) {
    bool result = false;
    sb_dsp_reset(&result, card);
}

void sb_dsp_hold_in_reset(const sb_config* card) { write_port(card->io, DSP_RESET, 1); }

INTERRUPT_CODE bool sb_dsp_write_if_ready(const sb_config* card, uint8_t command_or_data) {
    if (read_port(card->io, DSP_WRITE) & DSP_BUSY)
        return false;
    write_port(card->io, DSP_WRITE, command_or_data);
    return true;
}

int sb_dsp_write(const sb_config* card, uint8_t command_or_data) {
    // The condition does the writing itself. The wait ends at its first success, so the byte goes
    // out at most once.
    const wait_result write =
        wait_ms(DSP_BYTE_TIMEOUT_MS, [&] { return sb_dsp_write_if_ready(card, command_or_data); });
    if (write.arming_error != 0)
        fprintf(stderr, "Error: DSP Write %02x failed: %d\n", command_or_data, write.arming_error);
    else if (!write.succeeded)
        report_write_failure(command_or_data);
    return write.code();
}

int sb_dsp_read(const sb_config* card) {
    const wait_result reply = wait_ms(DSP_BYTE_TIMEOUT_MS, [&] { return dsp_has_byte(*card); });
    // A byte is 0 to 255, so it cannot be confused with the negative codes returned below.
    if (reply.succeeded)
        return read_port(card->io, DSP_READ_DATA);
    if (reply.arming_error != 0)
        fprintf(stderr, "Error: DSP Read failed: %d\n", reply.arming_error);
    else
        fprintf(stderr, "Error: DSP Read failed.\n");
    return reply.code();
}

void sb_dsp_write_length(const sb_config* card, size_t samples) {
    // The conversion to uint8_t keeps the low byte: 4 samples send 03 00, and 4096 send FF 0F. The
    // two bytes can express 1 to 65536 samples.
    sb_dsp_write(card, samples - 1);
    sb_dsp_write(card, (samples - 1) >> 8);
}

void sb_dsp_set_time_constant(const sb_config* card, uint8_t time_constant) {
    sb_dsp_write(card, DSP_SET_TIME_CONSTANT);
    sb_dsp_write(card, time_constant);
}

INTERRUPT_CODE void sb_dsp_write_at_interrupt_time(const sb_config* card, uint8_t command_or_data) {
    for (int poll = 0; poll < INTERRUPT_TIME_POLLS; ++poll)
        if (sb_dsp_write_if_ready(card, command_or_data))
            return;
    // A later failure does not replace the first, which stays until the main line reports it.
    if (byte_failed_at_interrupt_time == NO_FAILURE)
        byte_failed_at_interrupt_time = command_or_data;
}

void sb_dsp_report_interrupt_time_failure() {
    const int byte = load_shared(byte_failed_at_interrupt_time);
    store_shared(byte_failed_at_interrupt_time, NO_FAILURE);
    if (byte != NO_FAILURE)
        report_write_failure(byte);
}

INTERRUPT_CODE void sb_dsp_acknowledge(const sb_config* card, bool bits16) {
    read_port(card->io, bits16 ? DSP_ACKNOWLEDGE_16 : DSP_READ_STATUS);
}
