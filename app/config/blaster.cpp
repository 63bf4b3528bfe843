// Turns BLASTER, such as "A220 I5 D1 H5 P330 T6", into a configuration.
#include "app/config/blaster.h"

#include <stdlib.h>

namespace {

// Reads the BLASTER variable in two passes over one record. First each token sets the field that
// its letter stands for; then the row of TYPE_DEFAULTS whose type equals the T number fills in the
// DSP, mixer and FM chips that such a card implies. The second pass has to wait for the whole
// text, because the settings may come in any order and the implied ports are counted from the A
// port. If no row matches, the record keeps just what the tokens gave.
constexpr int DECIMAL = 10;
constexpr int HEXADECIMAL = 16;

enum extra_part { NO_EXTRA, CMS, OPL2_PAIR, MPU_401 };

struct type_defaults {
    sb_type type;
    // The SB 2 row needs its minor version of 1: is_sb2 asks for a minor above 0, which
    // UNDETERMINED, being -1, would fail.
    dsp_config dsp;
    int16_t mixer_type;
    bool mixer_fitted; // on an SB 2 the mixer is an option
    opl_type opl;
    extra_part extra;
};

constexpr type_defaults TYPE_DEFAULTS[] = {
    {SB_TYPE_SB_1X, {DSP_SB1, UNDETERMINED}, UNDETERMINED, false, OPL_TYPE_OPL2, CMS},
    {SB_TYPE_SB_PRO1, {DSP_SB_PRO, UNDETERMINED}, MIXER_CT1345, true, OPL_TYPE_OPL2, OPL2_PAIR},
    {SB_TYPE_SB_2, {DSP_SB2, 1}, MIXER_CT1335, false, OPL_TYPE_OPL2, NO_EXTRA},
    {SB_TYPE_SB_PRO2, {DSP_SB_PRO, UNDETERMINED}, MIXER_CT1345, true, OPL_TYPE_OPL3, NO_EXTRA},
    {SB_TYPE_SB_PRO_MCA, {DSP_SB_PRO, UNDETERMINED}, MIXER_CT1345, true, OPL_TYPE_OPL3, NO_EXTRA},
    {SB_TYPE_SB_16, {DSP_SB16, UNDETERMINED}, MIXER_CT1745, true, OPL_TYPE_OPL3, MPU_401},
    {SB_TYPE_SB_MCA, {DSP_SB1, UNDETERMINED}, UNDETERMINED, false, OPL_TYPE_OPL2, NO_EXTRA},
};

// Saturates at the 32-bit limits, also where long is wider.
int32_t read_number(const char* text, int base) {
    // strtol stops at the first character that is no digit of the base, so the space after a token
    // ends its number. Text without digits gives 0.
    const long number = strtol(text, nullptr, base);
    if (number >= INT32_MAX)
        return INT32_MAX;
    return number <= INT32_MIN ? INT32_MIN : static_cast<int32_t>(number);
}

// A number that is too large keeps the low bits that its field has room for.
int16_t read_port(const char* text) { return static_cast<int16_t>(read_number(text, HEXADECIMAL)); }
int8_t read_small_number(const char* text) { return static_cast<int8_t>(read_number(text, DECIMAL)); }

template <typename Part>
void place_at(Part& part, int16_t port) {
    part.avail = true;
    part.io = port;
}

// Without a base port the part is there all the same, at whatever port it had.
template <typename Part>
void place_near_dsp(Part& part, int16_t base, int offset = 0) {
    place_at(part, base == UNDETERMINED ? part.io : static_cast<int16_t>(base + offset));
}

void imply_opl(opl_config& opl, opl_type type, int16_t base, int offset) {
    opl.type = type;
    place_near_dsp(opl, base, offset);
}

void apply_defaults(sb_config& config, const type_defaults& defaults) {
    config.dsp = defaults.dsp;
    config.mixer.type = defaults.mixer_type;
    // Where the mixer is an option, only its type is filled in. "T3" alone leaves it absent, while
    // "M250 T3" has it at 0x250.
    if (defaults.mixer_fitted)
        place_near_dsp(config.mixer, config.io);
    // With A220 an OPL2 goes to 0x228, and an OPL3 to 0x220 itself.
    imply_opl(config.opl, defaults.opl, config.io, defaults.opl == OPL_TYPE_OPL2 ? OPL2_PORT_OFFSET : 0);

    switch (defaults.extra) {
    case CMS:
        place_near_dsp(config.cms, config.io);
        break;
    case OPL2_PAIR:
        // With A220 the pair goes to 0x220 and 0x222, beside the chip already entered at 0x228.
        imply_opl(config.opl_left, OPL_TYPE_OPL2, config.io, 0);
        imply_opl(config.opl_right, OPL_TYPE_OPL2, config.io, OPL2_RIGHT_PORT_OFFSET);
        break;
    case MPU_401:
        // This port is not counted from the base; without a P setting it stays undetermined.
        config.midi.avail = true;
        break;
    case NO_EXTRA:
        break;
    }
}

} // namespace

void parse_env_BLASTER_token(sb_config* config, const char* token, size_t token_len) {
    // A lone letter must stop here: strtol skips leading blanks, so for "I 5" it would run past
    // the token and take 5 as the IRQ.
    if (!token || token_len < 2)
        return;
    const char* number = token + 1;
    switch (token[0]) {
    case 'A':
        config->io = read_port(number);
        break;
    case 'I':
        config->irq = read_small_number(number);
        break;
    case 'D':
        config->dma8 = read_small_number(number);
        break;
    case 'H':
        config->dma16 = read_small_number(number);
        break;
    case 'T':
        config->type = read_small_number(number);
        break;
    case 'M':
        place_at(config->mixer, read_port(number));
        break;
    case 'E':
        place_at(config->emu8k, read_port(number));
        break;
    case 'P':
        place_at(config->midi, read_port(number));
        break;
    default:
        break;
    }
}

sb_config parse_env_BLASTER() {
    sb_config config = sb_config_init();
    const char* text = getenv("BLASTER");
    if (!text)
        return config;
    // Set even when no setting proves usable; detect_opl_chips then tests what the record holds
    // instead of probing.
    config.avail = true;

    // Only a space separates settings.
    while (*text != '\0') {
        size_t length = 0;
        while (text[length] != ' ' && text[length] != '\0')
            ++length;
        parse_env_BLASTER_token(&config, text, length);
        // An empty token means that text is at a space. Stepping over it keeps the loop moving,
        // also through a run of spaces.
        text += length == 0 ? 1 : length;
    }

    for (const type_defaults& defaults : TYPE_DEFAULTS)
        if (defaults.type == config.type)
            apply_defaults(config, defaults);
    // Comes after the defaults, so it fills a port that neither M nor the type settled. It does
    // not make the mixer present.
    if (config.mixer.io == UNDETERMINED)
        config.mixer.io = config.io;
    return config;
}
