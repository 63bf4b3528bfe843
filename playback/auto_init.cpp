// The SB Pro's output register, and the end of a high-speed transfer.
#include "playback/auto_init.h"

#include "card/mixer.h"
#include "card/sleep.h"

namespace {

// Reads and writes pass the same check, so a start can save the register and a stop put it back
// without asking which card it has.
constexpr uint8_t MIXER_OUTPUT = 0x0E;
constexpr unsigned RESET_HOLD_US = 3;

} // namespace

bool has_output_register(const sb_config& card) { return is_sb_pro(card.dsp) && card.mixer.io != UNDETERMINED; }

int read_output_register(const sb_config& card) {
    if (!has_output_register(card))
        return 0;
    return sb_mixer_read(&card.mixer, MIXER_OUTPUT) & (OUTPUT_STEREO | OUTPUT_FILTER_BYPASS);
}

void write_output_register(const sb_config& card, int bits) {
    if (has_output_register(card))
        sb_mixer_write(&card.mixer, MIXER_OUTPUT, bits);
}

void halt_high_speed(const sb_config& card) {
    // The DSP takes its reset line as a reset only after about 3 microseconds.
    sb_dsp_hold_in_reset(&card);
    qx_allegro_usleep(RESET_HOLD_US);
}
