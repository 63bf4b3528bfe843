// Detection, above all on the cards and faults that DOSBox cannot produce (for those it can: tests/dos).
#include "card/detect.h"

#include "app/config/description.h"
#include "tests/fixture.h"

namespace {

using sim::card_model;

// Holds the card and the return value of the latest detection, so that a test can look at both
// after it has checked the text.
class detection : public simulated_pc {
protected:
    sb_config card = {};
    int result = 0;

    // Standard output is the progress, followed by the description.
    output detect(const char* blaster) {
        // The card is parsed afresh each time, so nothing found by an earlier call in the same
        // test carries over. The simulated card is left as it is, which lets a test change its
        // registers first.
        card = config_from(blaster);
        return output_of([&] {
            result = detect_sb(&card);
            print_description(&card);
        });
    }

    output detect(const card_model& model, const char* blaster) {
        plug_in(model);
        return detect(blaster);
    }
};

// The type follows from the DSP version and the parts found, and a T in BLASTER wins over both: an
// SB16 with T4 stays 4. Version 2.0 gives type 1, not 3. Version 0.0 gives no type, yet detection
// still succeeds and the card is available.
TEST_F(detection, decides_the_card_type_unless_blaster_gave_one) {
    const struct {
        card_model model;
        const char* blaster;
        int type;
    } cases[] = {
        {sim::SB1, nullptr, 1},    {sim::SB_PRO1, nullptr, 2},
        {sim::SB2, nullptr, 3},    {sim::SB_PRO2, nullptr, 4},
        {sim::SB16, nullptr, 6},   {with_version(sim::SB2, 2, 0), nullptr, 1},
        {sim::SB16, "A220 T4", 4}, {with_version(sim::SB1, 0, 0), nullptr, -1},
        {sim::SB_PRO2, "A220", 1}, // without T no FM chip is assumed
    };
    for (const auto& [model, blaster, type] : cases) {
        detect(model, blaster);
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(card.avail);
        EXPECT_EQ(card.type, type) << model.major << '.' << model.minor;
    }
}

TEST_F(detection, probes_in_a_fixed_order_down_to_the_last_candidates) {
    card_model model = with_version(sim::SB1, 0, 0);
    model.base = 0x260;
    model.irq = 2;
    model.dma8 = 0;
    const output text = detect(model, nullptr);
    EXPECT_EQ(text.out, "Probing DSP ...\n 0x220: not found\n 0x240: not found\n 0x280: not found\n 0x210: not found\n"
                        " 0x230: not found\n 0x250: not found\n 0x260: found\nQuerying DSP version ... 00.00.\n"
                        "Probing IRQ ...\n 5: not found\n 7: not found\n 3: not found\n 10: not found\n 11: not found\n"
                        " 12: not found\n 9: not found\n 2: found\n"
                        "Probing DMA (8bit) ...\n 1: not found\n 3: not found\n 0: found\n"
                        "Probing OPL 0x268: success\nOPL Version: 2\nProbing OPL 0x388: success\nOPL Version: 2\n"
                        "Sound Blaster 1.5 (DSP 0.00): IO=0x260 IRQ=2 DMA8=0\nOPL2: IO=0x388\n");
    // Candidates that do not answer are part of a normal search and must leave no error behind.
    EXPECT_EQ(text.err, "");
}

// A search that fails leaves its last candidate in the card, hence IO=0x260 without a card, IRQ=2
// and DMA8=0. A failed reset at a port given by BLASTER is only a warning, and the version is
// still asked for; the failed read then ends detection. The card on channel 2 fails because that
// channel is not among the candidates 1, 3 and 0.
TEST_F(detection, stops_early_and_keeps_what_it_had) {
    const struct {
        card_model model;
        const char *blaster, *last_lines, *errors;
    } cases[] = {
        {sim::NO_CARD, nullptr, " 0x260: not found\nCompatible: IO=0x260 IRQ=-1 DMA8=-1\n", ""},
        {with(sim::SB1, &card_model::stays_busy, true), nullptr,
         " 0x220: found\nQuerying DSP version ... failed.\nCompatible: IO=0x220 IRQ=-1 DMA8=-1\n",
         "Error: DSP Write e1 failed.\nError: DSP Read failed.\n"},
        {with(sim::SB1, &card_model::never_answers, true), "A220",
         "Reset DSP: failed.\nQuerying DSP version ... failed.\nCompatible: IO=0x220 IRQ=-1 DMA8=-1\n",
         "Warning: DSP Reset failed.\nError: DSP Read failed.\n"},
        {with(sim::SB1, &card_model::never_interrupts, true), nullptr,
         " 2: not found\nSound Blaster 1.0 (DSP 1.05): IO=0x220 IRQ=2 DMA8=-1\n", "Error: Probing IRQ failed.\n"},
        {with(sim::SB1, &card_model::dma8, 2), nullptr,
         " 0: not found\nSound Blaster 1.0 (DSP 1.05): IO=0x220 IRQ=7 DMA8=0\n", "Error: Probing DMA (8bit) failed.\n"},
    };
    for (const auto& [model, blaster, last_lines, errors] : cases) {
        const output text = detect(model, blaster);
        EXPECT_THAT(text.out, EndsWith(last_lines));
        EXPECT_EQ(text.err, errors);
        EXPECT_EQ(result, -1);
        // A detection that fails does not make the card available: it is so only if BLASTER was
        // set, which parsing alone brings about. The type is still unset even where the DSP
        // version had already been read.
        EXPECT_EQ(card.avail, blaster != nullptr);
        EXPECT_EQ(card.type, -1);
    }
}

// T3 implies DSP 2.1 with a CT1335. The version read from the card replaces the implied one with a
// warning, and the mixer type that parsing had set must be cleared again, or later steps would
// treat the card as having that chip.
TEST_F(detection, a_dsp_2_00_has_no_mixer_and_is_not_the_2_01_of_t3) {
    const output text = detect(with_version(sim::SB2, 2, 0), "A220 I7 D1 T3");
    EXPECT_THAT(text.out, Not(HasSubstr("Mixer")));
    EXPECT_EQ(text.err, "Warning: DSP minor version (00) does not match BLASTER variable (01).\n");
    EXPECT_EQ(card.mixer.type, -1);
}

TEST_F(detection, looks_for_a_ct1335_at_three_ports) {
    // An empty port passes for the DOSBox variant, so the search goes on only past a chip that answers otherwise.
    const card_model odd_mixer = with(sim::SB2, &card_model::mixer, sim::mixer_chip::ct1335_unheard_of);
    // The ports are tried in the order base, 0x250, 0x260. Here the odd chip at 0x220 is rejected,
    // and the empty port 0x250 is then taken.
    EXPECT_THAT(detect(odd_mixer, "A220 I7 D1").out,
                HasSubstr("Probing Mixer ...\n 0x220: not found\n 0x250: found\nMixer Type: 1335\nMixer IO: 0x250\n"));
    // With the card itself at 0x250 that port comes up twice, once as the base and once as the
    // fixed candidate, before the empty 0x260 is taken.
    EXPECT_THAT(detect(with(odd_mixer, &card_model::base, 0x250), "A250 I7 D1").out,
                HasSubstr(" 0x250: not found\n 0x250: not found\n 0x260: found\n"));
    EXPECT_THAT(detect(sim::SB2, "A220 I7 D1").out, EndsWith("Mixer CT1335 (SB2CD): IO=0x220\n"));
}

// The mixer is at 0x250 while the card is at 0x220, so only M can lead to it. With T3 the chip is
// known to be a CT1335 and its variant is looked up. Without T the reset succeeds but the type
// stays -1.
TEST_F(detection, keeps_the_mixer_of_blaster_even_if_it_fails_its_test) {
    card_model model = with(sim::SB2, &card_model::mixer_base, 0x250);
    model.mixer = sim::mixer_chip::ct1335_pcem;
    EXPECT_THAT(detect(model, "A220 I7 D1 M250 T3").out, HasSubstr("Mixer CT1335 (PCem): IO=0x250\n"));
    // Runs against the card that the line before plugged in.
    EXPECT_THAT(detect("A220 I7 D1 M250").out, HasSubstr("Reset Mixer: success\nMixer Type: -1\nMixer IO: 0x250\n"));

    // This chip fails the test of its behaviour. The port and the type from BLASTER are kept all
    // the same, and the description names no variant.
    model.mixer = sim::mixer_chip::ct1335_unheard_of;
    const output text = detect(model, "A220 I7 D1 M250 T3");
    EXPECT_THAT(text.out, HasSubstr("Reset Mixer: failed\nMixer Type: 1335\n"));
    EXPECT_THAT(text.out, HasSubstr("Mixer CT1335: IO=0x250\n"));
    EXPECT_EQ(text.err, "Warning: Mixer behaviour does not match BLASTER variable.\n");
}

TEST_F(detection, an_sb16s_own_settings_win_by_their_lowest_bits) {
    const struct {
        uint8_t irq_setting, dma_setting;
        const char* settings;
        int warnings;
    } cases[] = {
        {0x0A, 0x22, "IRQ=5 DMA8=1 DMA16=5", 0},  {0xF0, 0x14, "IRQ=5 DMA8=1 DMA16=5", 0},
        {0x02, 0x02, "IRQ=5 DMA8=1 DMA16=1", 1},  {0x01, 0xC9, "IRQ=2 DMA8=0 DMA16=6", 3},
        {0x08, 0x80, "IRQ=10 DMA8=1 DMA16=7", 2},
    };
    for (const auto& [irq_setting, dma_setting, settings, warnings] : cases) {
        plug_in(sim::SB16);
        // The registers are written on the card already in the machine, so the call below must be
        // the one that does not plug in a card.
        pc().card.mixer.registers[0x80] = irq_setting;
        pc().card.mixer.registers[0x81] = dma_setting;
        const output text = detect("A220 I5 D1 H5 T6");
        EXPECT_THAT(text.out, HasSubstr(settings));
        // One warning is due for each setting that differs from BLASTER: for 0x01 and 0xC9 the
        // line and both channels differ from 5, 1 and 5, which makes three.
        EXPECT_EQ(occurrences(text.err, "Warning: Configured "), warnings) << settings;
    }
}

// In the first case the ports are right but no chip is there; in the second there is no A, so the
// chips that T2 implies have no port to be reset at. Both must end alike: the three parts stay in
// the description, with a type of -1 that shows as "OPL-1".
TEST_F(detection, fm_chips_that_do_not_answer_or_have_no_port_stay_with_warnings) {
    const std::pair<card_model, const char*> cases[] = {
        {with(sim::SB_PRO1, &card_model::fm, sim::fm_chips::none), "A220 I7 D1 T2"}, {sim::SB_PRO1, "I7 D1 T2"}};
    for (const auto& [model, blaster] : cases) {
        const output text = detect(model, blaster);
        EXPECT_THAT(text.out, HasSubstr("Reset OPL: failed\nReset OPL L: failed\nReset OPL R: failed\n"));
        EXPECT_THAT(text.out, HasSubstr("OPL-RIGHT: OPL-1: IO="));
        EXPECT_EQ(text.err,
                  "Warning: OPL Reset failed.\nWarning: OPL version (-1) does not match BLASTER variable (2).\n"
                  "Warning: OPL L Reset failed.\nWarning: OPL R Reset failed.\n"
                  "Warning: OPL versions (-1|-1) do not match BLASTER variable (2|2).\n");
    }
}

// The chip at the base port plus 8 still answers, so the warnings concern the pair alone. Both
// halves stay available because BLASTER vouched for them, unlike a pair that was only probed for.
TEST_F(detection, a_given_fm_pair_of_which_one_chip_answers_stays_with_warnings) {
    const std::pair<bool card_model::*, const char*> cases[] = {
        {&card_model::left_fm_dead,
         "Warning: OPL L Reset failed.\nWarning: OPL versions (-1|2) do not match BLASTER variable (2|2).\n"},
        {&card_model::right_fm_dead,
         "Warning: OPL R Reset failed.\nWarning: OPL versions (2|-1) do not match BLASTER variable (2|2).\n"},
    };
    for (const auto& [dead_chip, warnings] : cases) {
        EXPECT_EQ(detect(with(sim::SB_PRO1, dead_chip, true), "A220 I7 D1 T2").err, warnings);
        EXPECT_TRUE(card.opl_left.avail && card.opl_right.avail);
    }
}

// The left chip answered its probe, but it is cleared along with the right one, since half a pair
// is of no use. The single chip found before at 0x228 is kept.
TEST_F(detection, a_probed_fm_pair_of_which_one_chip_answers_is_no_pair) {
    const output text = detect(with(sim::SB_PRO1, &card_model::right_fm_dead, true), nullptr);
    EXPECT_THAT(text.out, HasSubstr("Probing OPL L 0x220: success\nOPL L Version: 2\nProbing OPL R 0x222: failed\n"));
    EXPECT_EQ(card.opl.io, 0x228);
    for (const opl_config& chip : {card.opl_left, card.opl_right})
        EXPECT_THAT(chip, testing::FieldsAre(false, -1, -1));
}

// DSP 0 is probed first at the base port plus 8 and DSP 3 at the base port itself. "OPL" may occur
// just once in the whole output, which rules out a second probe at 0x388, a search for a pair and
// a line in the description.
TEST_F(detection, a_probe_that_finds_no_fm_chip_goes_no_further) {
    for (const auto& [major, probe] :
         {std::pair{0, "Probing OPL 0x228: failed\n"}, {3, "Probing OPL 0x220: failed\n"}}) {
        const output text =
            detect(with(with_version(sim::SB_PRO1, major, 0), &card_model::fm, sim::fm_chips::none), nullptr);
        EXPECT_THAT(text.out, HasSubstr(probe));
        EXPECT_EQ(occurrences(text.out, "OPL"), 1);
    }
}

} // namespace
