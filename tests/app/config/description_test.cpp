// The card's name, the description and the listing.
#include "app/config/description.h"

#include "tests/fixture.h"

namespace {

std::string description_of(const sb_config& card) {
    return output_of([&] { print_description(&card); }).out;
}

std::string listing_of(const sb_config& card) {
    return output_of([&] { print_config(card); }).out;
}

// With DSP 4 or later the name depends on whether the two DMA channels differ: D1 alone is full
// duplex because the 16-bit channel is still -1, and an empty BLASTER is half duplex because both
// are -1. DSP 2.1 needs a mixer that is present to be named a CD card, and 2.0 does not get that
// name even with one.
TEST(description, names_the_card_by_its_version_and_parts) {
    const struct {
        const char* blaster;
        dsp_config dsp;
        const char* name;
    } cases[] = {
        {"D1 H1 E620", {4, 12}, "Sound Blaster AWE 32 Half-Duplex"},
        {"D1 H5 E620", {4, 12}, "Sound Blaster AWE 32 Full-Duplex"},
        {"D1", {5, 0}, "Sound Blaster 16 Full-Duplex"},
        {"", {4, 5}, "Sound Blaster 16 Half-Duplex"},
        {"T4", {3, 2}, "Sound Blaster Pro 2"},
        {"T2", {3, 0}, "Sound Blaster Pro 1"},
        {"T1", {3, 0}, "Sound Blaster 1.0"},
        {"M220", {2, 1}, "Sound Blaster 2 CD"},
        {"", {2, 1}, "Sound Blaster 2"},
        {"M220", {2, 0}, "Sound Blaster 1.0"},
        {"T4", {1, 5}, "Sound Blaster 1.0"},
        {"", {0, 0}, "Sound Blaster 1.5"},
        {"", {0, 5}, "Compatible"},
    };
    for (const auto& [blaster, dsp, name] : cases) {
        sb_config card = config_from(blaster);
        // This replaces the version that T implied, so a case can pair the parts of one card with
        // the DSP of another, such as T4 with DSP 1.5.
        card.dsp = dsp;
        EXPECT_STREQ(get_name(&card), name) << blaster << ' ' << dsp.version_major << '.' << dsp.version_minor;
    }
}

// An unset port is -1 and shows as 0xffffffff in the card's line, but as "unknown" for the
// MPU-401. A minor version that T leaves open is shown as "xx", and a mixer without a type as
// "CT-1". The 16-bit channel is listed for the T6 card but not for the T1 card, although both are
// given H5.
TEST(description, has_a_line_for_the_card_and_for_each_part_that_is_present) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "Compatible: IO=0xffffffff IRQ=-1 DMA8=-1\n"},
        {"A220 I5 D1 H5 T6", "Sound Blaster 16 Full-Duplex (DSP 4.xx): IO=0x220 IRQ=5 DMA8=1 DMA16=5\n"
                             "Mixer CT1745: IO=0x220\nOPL3: IO=0x220\nMPU-401: IO=unknown\n"},
        {"A240 I7 D3 H5 T1 M250 E620 P330",
         "Sound Blaster 1.0 (DSP 1.xx): IO=0x240 IRQ=7 DMA8=3\nMixer CT-1: IO=0x250\n"
         "CMS: IO=0x240\nOPL2: IO=0x248\nEMU8000: IO=0x620\nMPU-401: IO=330\n"},
        {"A220 T2", "Sound Blaster Pro 1 (DSP 3.xx): IO=0x220 IRQ=-1 DMA8=-1\nMixer CT1345: IO=0x220\nOPL2: IO=0x228\n"
                    "OPL-LEFT : OPL2: IO=0x220\nOPL-RIGHT: OPL2: IO=0x222\n"},
    };
    for (const auto& [blaster, text] : cases)
        EXPECT_EQ(description_of(config_from(blaster)), text);

    // The minor version is printed as two hexadecimal digits, so 13 appears as "0d". The left and
    // right FM chips are described only as a pair: with the right one gone, the line of the left
    // one must go too.
    sb_config card = config_from("A220 T2");
    card.dsp = {4, 13};
    card.opl_right.avail = false;
    EXPECT_THAT(description_of(card), testing::AllOf(HasSubstr(" (DSP 4.0d):"), Not(HasSubstr("OPL-"))));
}

// For a CT1335 a variant of -1 adds nothing to the line, and a number without a name, here 4, adds
// "(unknown)". A CT1345 gets no such ending even when its variant is set.
TEST(description, names_the_variant_of_a_ct1335_only) {
    const struct {
        int16_t type;
        int variant;
        const char* line;
    } cases[] = {
        {1335, -1, "Mixer CT1335: "},       {1335, 1, "Mixer CT1335 (SB2CD): "},   {1335, 2, "Mixer CT1335 (DOSBox): "},
        {1335, 3, "Mixer CT1335 (PCem): "}, {1335, 4, "Mixer CT1335 (unknown): "}, {1345, 1, "Mixer CT1345: "},
    };
    for (const auto& [type, variant, line] : cases) {
        sb_config card = sb_config_init();
        card.mixer = {.avail = true, .type = type, .variant = variant, .io = 0x220};
        EXPECT_THAT(description_of(card), HasSubstr(line));
    }
}

// The mixer and the CMS are overwritten after parsing. T2 implies a CT1345, for which no variant
// would be named, and the CMS gets a port of its own, so that a listing which printed the card's
// port in its place would fail.
TEST(listing, has_every_field_of_every_part_that_is_present) {
    sb_config card = config_from("A220 I5 D1 H6 T2 E620 P330");
    card.dsp = {4, 13};
    card.mixer = {.avail = true, .type = 1335, .variant = 3, .io = 0x250};
    card.cms = {.avail = true, .io = 0x210};
    EXPECT_EQ(listing_of(card), "Sound Blaster: found\n Type: 2\n IO: 0x220\n IRQ: 5\n DMA 8bit: 1\n DMA 16bit: 6\n"
                                " DSP Version: 04.0d\n"
                                " Mixer: found\n Mixer Type: 1335\n Mixer Variant: PCem\n Mixer IO: 0x250\n"
                                " CMS: found\n CMS IO: 0x210\n"
                                " OPL: found\n OPL Type: 2\n OPL IO: 0x228\n"
                                " OPL L: found\n OPL L Type: 2\n OPL L IO: 0x220\n"
                                " OPL R: found\n OPL R Type: 2\n OPL R IO: 0x222\n"
                                " EMU8000: found\n EMU8000 IO: 0x620\n MIDI: found\n MIDI IO: 0x330\n");
}

// A card that is not available is a single line. Once it is available, each absent part still has
// its "not found" line, while a part that is present without type and port lists both as unknown.
TEST(listing, says_what_is_unknown_or_absent) {
    EXPECT_EQ(listing_of(sb_config_init()), "Sound Blaster: not found\n");

    // An empty BLASTER makes the card available with all its numbers unset, unlike a missing one.
    // The left FM chip is switched on alone to show that the listing, unlike the description, does
    // not ask for a pair.
    sb_config card = config_from("");
    card.opl_left.avail = true;
    EXPECT_EQ(listing_of(card),
              "Sound Blaster: found\n Type: unknown\n IO: unknown\n IRQ: unknown\n DMA 8bit: unknown\n"
              " DMA 16bit: unknown\n DSP Version: unknown\n Mixer: not found\n CMS: not found\n"
              " OPL: not found\n OPL L: found\n OPL L Type: unknown\n OPL L IO: unknown\n"
              " OPL R: not found\n EMU8000: not found\n MIDI: not found\n");
    // Each half of the version can be unknown by itself. Only when both are unset does the line
    // say "unknown", as in the listing above.
    card.dsp = {3, -1};
    EXPECT_THAT(listing_of(card), HasSubstr(" DSP Version: 03.xx\n"));
    card.dsp = {-1, 2};
    EXPECT_THAT(listing_of(card), HasSubstr(" DSP Version: xx.02\n"));
}

} // namespace
