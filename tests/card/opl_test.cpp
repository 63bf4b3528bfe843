// The FM chip driver.
#include "card/opl.h"

#include "tests/fixture.h"

namespace {

using opl = simulated_pc;

// The timer flags are reset, timer 1 is loaded with ff and started, and the flags are reset again
// once the status has been looked at.
const std::string DETECTION = "opl 04=60, opl 04=80, opl 02=ff, opl 04=21, opl 04=60, opl 04=80";

opl_config chip_at(int16_t io, int8_t type) { return {.avail = true, .type = type, .io = io}; }

// The text starts with a comma so that it can be appended to other writes. A count of 22 from 0x20
// covers 20 to 35, and bank 0x100 turns these into 120 to 135. Registers 04 and 05 are left out,
// so 105 appears in the expected text only where a test adds it.
std::string clearing_of_bank(unsigned bank) {
    std::string writes;
    const std::pair<unsigned, unsigned> ranges[] = {{0x01, 3},  {0x08, 1}, {0x20, 22}, {0x40, 22}, {0x60, 22},
                                                    {0x80, 22}, {0xA0, 9}, {0xB0, 9},  {0xC0, 9},  {0xE0, 22}};
    for (const auto& [first, count] : ranges)
        for (unsigned reg = first; reg < first + count; ++reg)
            writes += ", opl " + sim::hex(bank + reg) + "=00";
    return writes;
}

TEST_F(opl, each_type_gets_its_settling_times_and_only_an_opl3_its_second_bank) {
    // On types other than 3, "timer 4, timer 1" is a sleep of 3.3 microseconds split into its
    // whole microseconds and the rest, and "timer 28" is one of 23. The read adds the last sleep
    // of each row. The refused write to the second bank adds no traffic, and type -1 gets the same
    // slow timing as type 2.
    const std::pair<int8_t, const char*> cases[] = {
        {3, "timer 1, opl 20=01, timer 1, timer 1, opl 121=02, timer 1, timer 1"},
        {2, "timer 4, timer 1, opl 20=01, timer 28, timer 4, timer 1"},
        {-1, "timer 4, timer 1, opl 20=01, timer 28, timer 4, timer 1"},
    };
    for (const auto& [type, traffic] : cases) {
        const opl_config chip = chip_at(0x220, type);
        EXPECT_EQ(opl_write(&chip, 0x20, 1), 0);
        EXPECT_EQ(opl_write_3(&chip, 0x21, 2), type == 3 ? 0 : -1);
        EXPECT_EQ(opl_read(&chip, 0x20), 0xFF);
        EXPECT_EQ(take_events({"opl", "timer"}), traffic);
    }
}

TEST_F(opl, detection_stores_the_type_that_answers_whatever_was_expected) {
    const struct {
        sim::card_model model;
        opl_config chip;
        int found;
    } cases[] = {
        {sim::SB1, chip_at(0x228, 3), 2},
        {sim::SB16, chip_at(0x388, -1), 3},
        {sim::SB1, chip_at(0x220, 2), -1},
        {sim::SB16, chip_at(-1, 3), -1},
    };
    // The record is copied out of the constant table because detection writes the type into it. A
    // failure must store -1 even over a plausible type, as in the third row, where an SB1 has no
    // FM chip at 0x220.
    for (auto [model, chip, found] : cases) {
        plug_in(model);
        EXPECT_EQ(opl_detect(&chip), found == -1 ? -1 : 0);
        EXPECT_EQ(chip.type, found);
        EXPECT_EQ(take_events({"opl"}), found == -1 ? "" : DETECTION);
    }
}

TEST_F(opl, a_timer_that_has_not_expired_is_no_chip) {
    sim::timer_slots = 0; // so the wait for it is skipped
    opl_config chip = chip_at(0x220, 3);
    // With no slot the sleep returns at once, so the chip's timer has had no time to expire when
    // its status is read. The reset runs the same detection, and must stop after it without
    // clearing a register.
    opl_reset(&chip);
    EXPECT_EQ(take_events({"opl"}), DETECTION);
    EXPECT_EQ(opl_detect(&chip), -1);
}

TEST_F(opl, a_reset_clears_the_second_bank_only_if_record_and_chip_agree_on_an_opl3) {
    // Each successful reset detects the chip, clears bd and then the first bank. The second bank
    // can be reached only while 105 is 01, so that write comes before its clearing and the 00
    // after it.
    const std::string first = DETECTION + ", opl bd=00" + clearing_of_bank(0);
    const struct {
        sim::card_model model;
        int8_t type;
        std::string writes;
    } cases[] = {
        {sim::SB16, 3, first + ", opl 105=01" + clearing_of_bank(0x100) + ", opl 105=00"},
        {sim::SB16, 2, first},
        {sim::SB1, 3, first},
    };
    for (const auto& [model, type, writes] : cases) {
        plug_in(model);
        // An SB1 answers at 0x228 but not at 0x220, so the port has to follow the model, or the
        // third case would stop at detection.
        const opl_config chip = chip_at(model.fm == sim::fm_chips::opl3 ? 0x220 : 0x228, type);
        opl_reset(&chip);
        EXPECT_EQ(take_events({"opl"}), writes);
    }
}

TEST_F(opl, the_tone_chooses_its_outputs_on_an_opl3_only) {
    // Playing ends with b0=31, in which bit 20 is the key-on bit; stopping writes 11, the same
    // pitch with that bit clear. An OPL3 also needs c0, where 10 is left and 20 is right. A level
    // of 2 selects its side just as 1 does.
    const std::string voice = "opl 20=01, opl 40=10, opl 60=f0, opl 80=77, opl a0=98, "
                              "opl 23=01, opl 43=00, opl 63=f0, opl 83=77, ";
    const struct {
        int8_t type;
        int left, right;
        std::string writes;
    } cases[] = {
        {2, 1, 0, voice + "opl b0=31, opl b0=11"},
        {3, 1, 0, "opl 105=01, " + voice + "opl c0=10, opl b0=31, opl b0=11, opl 105=00"},
        {3, 0, 2, "opl 105=01, " + voice + "opl c0=20, opl b0=31, opl b0=11, opl 105=00"},
    };
    for (const auto& [type, left, right, writes] : cases) {
        const opl_config chip = chip_at(0x220, type);
        opl_test_play(&chip, left, right);
        opl_test_stop(&chip);
        EXPECT_EQ(take_events({"opl"}), writes);
    }
}

} // namespace
