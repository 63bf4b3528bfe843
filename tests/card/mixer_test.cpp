// The mixer driver.
#include "card/mixer.h"

#include "tests/fixture.h"

namespace {

using mixer = simulated_pc;

mixer_config chip_numbered(int16_t type) { return {.avail = true, .type = type, .variant = -1, .io = 0x220}; }

// The setters run in the order master, voice, MIDI, and each row lists the writes in that order. A
// 1335 has one level for both sides, and its rows follow the larger one: 255 gives the top three
// bits shifted left, 0e, for master and MIDI, but only two bits, 06, for voice. A 1345 packs both
// sides in one byte with the low bit of each half clear, so 0x5F on the right becomes 4. A 1745
// has a register for each side and keeps the top five bits, so 0x0F becomes 08. An unknown type
// writes nothing.
TEST_F(mixer, volumes_are_written_in_each_chips_own_format) {
    const struct {
        int16_t type;
        uint8_t l, r;
        const char* master_voice_midi;
    } cases[] = {
        {1335, 0, 255, "mixer 02=0e, mixer 0a=06, mixer 06=0e"},
        {1335, 0x3F, 0x1F, "mixer 02=02, mixer 0a=00, mixer 06=02"},
        {1345, 255, 0x5F, "mixer 22=e4, mixer 04=e4, mixer 26=e4"},
        {1745, 0x0F, 255, "mixer 30=08, mixer 31=f8, mixer 32=08, mixer 33=f8, mixer 34=08, mixer 35=f8"},
        {-1, 255, 255, ""},
    };
    for (const auto& [type, l, r, writes] : cases) {
        const mixer_config chip = chip_numbered(type);
        for (const auto set : {sb_mixer_set_master_volume, sb_mixer_set_voice_volume, sb_mixer_set_midi_volume})
            set(&chip, l, r);
        EXPECT_EQ(take_events({"mixer"}), writes);
    }
}

TEST_F(mixer, a_ct1335_is_known_by_its_levels_after_a_reset_and_gets_the_old_ones_back) {
    const std::pair<sim::mixer_chip, int> variants[] = {{sim::mixer_chip::ct1335_sb2cd, 1},
                                                        {sim::mixer_chip::ct1335_dosbox, 2},
                                                        {sim::mixer_chip::ct1335_pcem, 3},
                                                        {sim::mixer_chip::ct1335_unheard_of, -1}};
    // The levels are read once to be saved and once more after the reset to tell the variant, so
    // both reads stand around the write to register 00.
    const std::string reads = "mixer 02?, mixer 06?, mixer 08?, mixer 0a?";
    const std::string check = reads + ", mixer 00=00, " + reads;
    for (const auto& [model, variant] : variants) {
        plug_in(with(sim::SB2, &sim::card_model::mixer, model));
        // These levels have bits set that the restoring write is expected to drop: FB goes back as
        // 0a and FD as 04. A driver that wrote the raw values back would fail here.
        for (const auto& [reg, level] : {std::pair{0x02, 0xFB}, {0x06, 0x02}, {0x08, 0x0D}, {0x0A, 0xFD}})
            pc().card.mixer.registers.at(reg) = level;
        mixer_config chip = chip_numbered(1335);
        EXPECT_EQ(sb_mixer_detect(&chip), variant == -1 ? -1 : 0);
        EXPECT_EQ(chip.variant, variant);
        EXPECT_EQ(take_events({"mixer"}),
                  variant == -1 ? check : check + ", mixer 02=0a, mixer 06=02, mixer 08=0c, mixer 0a=04");
    }
}

TEST_F(mixer, other_chips_are_accepted_untouched) {
    mixer_config chip = chip_numbered(1345);
    EXPECT_EQ(sb_mixer_detect(&chip), 0);
    EXPECT_EQ(take_events({"mixer"}), "");
}

} // namespace
