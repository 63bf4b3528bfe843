// The OPL's registers and settling times, its detection by its timer, and the test tone.
#include "card/opl.h"

#include "card/ports.h"
#include "card/sleep.h"

namespace {

// Each bank has a port for the register number and, after it, one for the data. The first also gives the status.
constexpr int FIRST_BANK = 0;
constexpr int SECOND_BANK = 2;
constexpr int DATA = 1;
constexpr int STATUS = 0;

constexpr uint8_t STATUS_FLAGS = 0xE0;
constexpr uint8_t STATUS_TIMER_1_EXPIRED = 0xC0;
constexpr uint8_t STATUS_OPL2_BITS = 0x06; // an OPL3 reads 0 here

constexpr uint8_t TIMER_1_COUNT = 0x02;
constexpr uint8_t TIMER_CONTROL = 0x04;
constexpr uint8_t OPL3_MODE = 0x05; // in the second bank
constexpr uint8_t CHANNEL_0_KEY = 0xB0;
constexpr uint8_t RHYTHM = 0xBD; // in the first bank only
constexpr uint8_t CHANNEL_0_OUTPUTS = 0xC0;

constexpr uint8_t MASK_BOTH_TIMERS = 0x60;
constexpr uint8_t RESET_FLAGS = 0x80;
constexpr uint8_t START_TIMER_1_ALONE = 0x21;
constexpr uint8_t ONE_STEP_TO_GO = 0xFF;
constexpr unsigned TIMER_1_STEP_US = 80;

constexpr uint8_t OUTPUT_LEFT = 0x10;
constexpr uint8_t OUTPUT_RIGHT = 0x20;
constexpr uint8_t KEY_ON = 0x20;
constexpr uint8_t TONE_BLOCK_AND_HIGH_BITS = 0x11; // block 4, and the 1 of F-number 0x198

struct settling_times {
    unsigned after_register_ns, after_data_ns;
};
constexpr settling_times OPL2_SETTLING = {3300, 23000};
constexpr settling_times OPL3_SETTLING = {100, 280};

struct register_range {
    uint8_t first, last;
};
constexpr register_range CLEARED_BY_RESET[] = {
    {0x01, 0x03}, {0x08, 0x08},                             // the whole chip's settings
    {0x20, 0x35}, {0x40, 0x55}, {0x60, 0x75}, {0x80, 0x95}, // the operators' multipliers, levels and envelopes
    {0xA0, 0xA8}, {0xB0, 0xB8}, {0xC0, 0xC8},               // the channels
    {0xE0, 0xF5},                                           // the operators' waveforms
};

struct register_value {
    uint8_t reg, data;
};
constexpr register_value TONE_SETTINGS[] = {
    {0x20, 0x01}, // operator 1: multiplier 1
    {0x40, 0x10}, //   attenuation 16
    {0x60, 0xF0}, //   fastest attack, no decay
    {0x80, 0x77}, //   sustain level 7, release rate 7
    {0xA0, 0x98}, // the F-number's low bits
    {0x23, 0x01}, // operator 2: multiplier 1
    {0x43, 0x00}, //   full level
    {0x63, 0xF0}, //   fastest attack, no decay
    {0x83, 0x77}, //   sustain level 7, release rate 7
};

const settling_times& settling(const opl_config* c) { return is_opl3(c) ? OPL3_SETTLING : OPL2_SETTLING; }

void select_register(const opl_config* c, int bank, uint8_t reg) {
    write_port(c->io, bank, reg);
    qx_allegro_nsleep(settling(c).after_register_ns);
}

int write_register(const opl_config* c, int bank, uint8_t reg, uint8_t data) {
    if (bank == SECOND_BANK && !is_opl3(c))
        return -1;
    select_register(c, bank, reg);
    write_port(c->io, bank + DATA, data);
    qx_allegro_nsleep(settling(c).after_data_ns);
    return 0;
}

void reset_timers(const opl_config* c) {
    opl_write(c, TIMER_CONTROL, MASK_BOTH_TIMERS);
    opl_write(c, TIMER_CONTROL, RESET_FLAGS);
}

// A chip is there if its flags are clear at first, and show the timer once that has had time to expire.
int8_t type_that_answers(const opl_config* c) {
    reset_timers(c);
    const uint8_t flags_before = read_port(c->io, STATUS) & STATUS_FLAGS;
    opl_write(c, TIMER_1_COUNT, ONE_STEP_TO_GO);
    opl_write(c, TIMER_CONTROL, START_TIMER_1_ALONE);
    qx_allegro_usleep(TIMER_1_STEP_US);
    const uint8_t flags_after = read_port(c->io, STATUS) & STATUS_FLAGS;
    reset_timers(c);

    if (flags_before != 0 || flags_after != STATUS_TIMER_1_EXPIRED)
        return UNDETERMINED;
    return read_port(c->io, STATUS) & STATUS_OPL2_BITS ? OPL_TYPE_OPL2 : OPL_TYPE_OPL3;
}

void clear_bank(const opl_config* c, int bank) {
    for (const register_range& range : CLEARED_BY_RESET)
        for (int reg = range.first; reg <= range.last; ++reg)
            write_register(c, bank, reg, 0);
}

} // namespace

int opl_write(const opl_config* c, uint8_t reg, uint8_t data) { return write_register(c, FIRST_BANK, reg, data); }

int opl_write_3(const opl_config* c, uint8_t reg, uint8_t data) { return write_register(c, SECOND_BANK, reg, data); }

int opl_read(const opl_config* c, uint8_t reg) {
    select_register(c, FIRST_BANK, reg);
    return read_port(c->io, FIRST_BANK + DATA);
}

int opl_detect(opl_config* c) {
    c->type = type_that_answers(c);
    return c->type == UNDETERMINED ? -1 : 0;
}

void opl_reset(const opl_config* c) {
    const int8_t type = type_that_answers(c);
    if (type == UNDETERMINED)
        return;
    opl_write(c, RHYTHM, 0);
    clear_bank(c, FIRST_BANK);
    if (type == OPL_TYPE_OPL3) {
        opl_enable_opl3(c);
        clear_bank(c, SECOND_BANK);
        opl_disable_opl3(c);
    }
}

void opl_enable_opl3(const opl_config* c) { opl_write_3(c, OPL3_MODE, 1); }

void opl_disable_opl3(const opl_config* c) { opl_write_3(c, OPL3_MODE, 0); }

void opl_test_play(const opl_config* c, int left, int right) {
    opl_enable_opl3(c);
    for (const register_value& setting : TONE_SETTINGS)
        opl_write(c, setting.reg, setting.data);
    if (c->type == OPL_TYPE_OPL3)
        opl_write(c, CHANNEL_0_OUTPUTS, (left ? OUTPUT_LEFT : 0) | (right ? OUTPUT_RIGHT : 0));
    opl_write(c, CHANNEL_0_KEY, KEY_ON | TONE_BLOCK_AND_HIGH_BITS);
}

void opl_test_stop(const opl_config* c) {
    opl_write(c, CHANNEL_0_KEY, TONE_BLOCK_AND_HIGH_BITS);
    opl_disable_opl3(c);
}
