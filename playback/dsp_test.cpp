// The steps of the DSP test. Their chunk lengths go with their rates, so that the tone keeps its pitch.
// Readers of reports may rely on the labels, odd as some are: "st-" on mono steps, "/1/8" on stereo ones.
#include "playback/dsp_test.h"

#include "app/config/current.h"
#include "playback/auto_16.h"
#include "playback/auto_8.h"
#include "playback/high_8.h"
#include "playback/high_8_stereo.h"
#include "playback/steps.h"

namespace {

// Binds a start function's own options.
template <auto start, auto... options>
int start_with(const sb_config* card, size_t chunk_len, uint16_t rate) {
    // The options become part of the function's type, so each combination is a plain function
    // taking the three arguments with which play_dsp_step calls a start.
    return start(card, chunk_len, rate, options...);
}

template <bool stereo, bool bits16>
constexpr playback_mode SB16 = {start_with<sb_play_auto_16, stereo, bits16>, sb_stop_auto_16};
template <bool filtered>
constexpr playback_mode AUTO = {start_with<sb_play_auto_8, filtered>, sb_stop_auto_8};
// The two high-speed starts have no options of their own and go in without a wrapper.
constexpr playback_mode HIGH_STEREO = {sb_play_high_8_stereo, sb_stop_high_8_stereo};
constexpr playback_mode HIGH = {sb_play_high_8, sb_stop_high_8};

constexpr bool STEREO = true, MONO = false;
constexpr bool BITS_16 = true, BITS_8 = false;
constexpr bool FILTERED = true, UNFILTERED = false;

// There is no upper bound, so an SB16 passes too and gets these mono rows after its own four.
bool from_version_2(const dsp_config& dsp) { return dsp.version_major >= DSP_SB2; }
bool from_version_1(const dsp_config& dsp) { return dsp.version_major >= DSP_SB1; }

// Each value is a bit of its own, so that they combine: EACH_SIDE | CLICK | UNALIGNED is 11.
enum variation : unsigned {
    PLAIN = 0,
    EACH_SIDE = 1, // played three times: on both sides, on the left and on the right
    CLICK = 2,
    NO_START_UP = 4,
    UNALIGNED = 8,
};

struct test_row {
    bool (*applies_to)(const dsp_config& dsp);
    // 512 frames at 44100 Hz, 256 at 22050 Hz and 128 at 11025 Hz each last about 11.6 ms; 96 at
    // 8000 Hz last 12 ms.
    dsp_step step;
    unsigned variations;
};

// clang-format off
constexpr test_row ROWS[] = {
    {is_sb16, {"st-16-auto 44100/2/16", SB16<STEREO, BITS_16>, 512, 44100}, EACH_SIDE},
    {is_sb16, {"st-16-auto 44100/1/16", SB16<MONO, BITS_16>, 512, 44100}, PLAIN},
    {is_sb16, {"st-16-auto 44100/2/8", SB16<STEREO, BITS_8>, 512, 44100}, EACH_SIDE},
    {is_sb16, {"st-16-auto 44100/1/8", SB16<MONO, BITS_8>, 512, 44100}, PLAIN},

    {is_sb_pro, {"st-8-high 22050/1/8", HIGH_STEREO, 256, 22050}, EACH_SIDE},
    {is_sb_pro, {"st-8-high 11025/1/8", HIGH_STEREO, 128, 11025}, EACH_SIDE},
    {is_sb_pro, {"st-8-high 22050/1/8", HIGH_STEREO, 256, 22050}, EACH_SIDE | CLICK},
    {is_sb_pro, {"st-8-high 11025/1/8", HIGH_STEREO, 128, 11025}, EACH_SIDE | CLICK},
    {is_sb_pro, {"st-8-high 22050/1/8 no-stereo-init", HIGH_STEREO, 256, 22050}, EACH_SIDE | CLICK | NO_START_UP},
    {is_sb_pro, {"st-8-high 22050/1/8 unaligned-chunk", HIGH_STEREO, 256, 22050}, EACH_SIDE | CLICK | UNALIGNED},
    {is_sb_pro, {"st-8-high 22050/1/8 no-stereo-init+unaligned_chunks", HIGH_STEREO, 256, 22050},
                EACH_SIDE | CLICK | NO_START_UP | UNALIGNED},
    {is_sb_pro, {"mo-8-auto 11025/1/8 (filtered)", AUTO<FILTERED>, 128, 11025}, PLAIN},

    {has_high_speed_mode, {"mo-8-high 44100/1/8", HIGH, 512, 44100}, PLAIN},

    {from_version_2, {"mo-8-auto 22050/1/8", AUTO<UNFILTERED>, 256, 22050}, PLAIN},
    {from_version_2, {"mo-8-auto 11025/1/8", AUTO<UNFILTERED>, 128, 11025}, PLAIN},

    {from_version_1, SINGLE_CYCLE_22050, PLAIN},
    {from_version_1, {"mo-8-single 11025/1/8", SINGLE, 128, 11025}, PLAIN},
    {from_version_1, {"mo-8-single 8000/1/8", SINGLE, 96, 8000}, PLAIN},
};
// clang-format on

struct side {
    const char* label_ending;
    void (*choose)();
};
constexpr side SIDES[] = {{"", fill_both}, {" left", fill_left}, {" right", fill_right}};

void play_row(const test_row& row) {
    // All three switches are set for every row, also to 0, or a row would inherit those of the row
    // before. They must be set before the step, because sb_play_high_8_stereo reads the last two
    // while it starts.
    fill_click = (row.variations & CLICK) != 0;
    no_stereo_init = (row.variations & NO_START_UP) != 0;
    // With 256 stereo frames the DSP's block becomes 511 bytes where the chunk has 512, so each
    // interrupt comes one byte earlier in the chunk than the one before.
    unaligned_chunks = (row.variations & UNALIGNED) != 0;
    if (!(row.variations & EACH_SIDE)) {
        play_dsp_step(row.step);
        return;
    }
    for (const side& side : SIDES) {
        // The side has to be chosen before the start, since the handler may refill a chunk from
        // the first interrupt on.
        side.choose();
        play_dsp_step(row.step, side.label_ending);
    }
}

} // namespace

void main_test_dsp() {
    // One DSP can match several groups of rows, which run in table order. A start that fails ends
    // only its own step; the next one still runs.
    for (const test_row& row : ROWS)
        if (row.applies_to(c.dsp))
            play_row(row);
}
