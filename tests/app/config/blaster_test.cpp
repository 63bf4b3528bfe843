// The BLASTER parser.
#include "tests/fixture.h"

namespace {

// Every field that is set, as in "io=220 mixer+=220/1345": "+" for a part that is present, then its port and type.
std::string determined_fields(const sb_config& card) {
    // The result is compared as one string, so a field that is set by mistake fails a case just as
    // a missing one does.
    std::ostringstream text;
    const auto number = [&](const char* prefix, int value, bool hexadecimal = false) {
        // A field at -1 counts as unset and leaves no trace, while 0 is a value and is shown, as
        // in "io=0". The base is chosen for each number because the stream keeps the last one that
        // it was given.
        if (value != -1)
            text << prefix << (hexadecimal ? std::hex : std::dec) << value;
    };
    // A part is shown as soon as its presence, its port or its type is set. "mixer=220" without
    // the "+" is therefore a mixer whose port is known but which is not taken to be there.
    const auto part = [&](const char* name, bool avail, int io, int type = -1) {
        if (avail || io != -1 || type != -1)
            text << ' ' << name << (avail ? "+" : "");
        number("=", io, true);
        number("/", type);
    };
    text << (card.avail ? "set" : "unset");
    number(" type=", card.type);
    number(" io=", card.io, true);
    number(" irq=", card.irq);
    number(" dma8=", card.dma8);
    number(" dma16=", card.dma16);
    number(" dsp=", card.dsp.version_major);
    number(".", card.dsp.version_minor);
    part("mixer", card.mixer.avail, card.mixer.io, card.mixer.type);
    number(" variant=", card.mixer.variant);
    part("cms", card.cms.avail, card.cms.io);
    part("opl", card.opl.avail, card.opl.io, card.opl.type);
    part("left", card.opl_left.avail, card.opl_left.io, card.opl_left.type);
    part("right", card.opl_right.avail, card.opl_right.io, card.opl_right.type);
    part("emu8k", card.emu8k.avail, card.emu8k.io);
    part("midi", card.midi.avail, card.midi.io);
    return text.str();
}

void expect_parses(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [blaster, fields] : cases)
        EXPECT_EQ(determined_fields(config_from(blaster)), fields) << testing::PrintToString(blaster);
}

// A later setting replaces an earlier one, so "A220 A240" ends at 240, and the mixer's port
// follows A unless M gives one. A letter with a space or the end right behind it is dropped, but
// one with a tab behind it is read as a number across the space, so "I\t 7" gives 7. Text that is
// no number reads as 0, as in "AX".
TEST(blaster, splits_at_spaces_only_and_ignores_what_it_cannot_use) {
    expect_parses({
        {nullptr, "unset"},
        {"", "set"},
        {"  A220   I5 D1 H6 M250 E620 P330 ", "set io=220 irq=5 dma8=1 dma16=6 mixer+=250 emu8k+=620 midi+=330"},
        {"a220 X5 5 A M", "set"},
        {"A220 A240", "set io=240 mixer=240"},
        {"I5,D1", "set irq=5"},
        {"D1\tI5", "set dma8=1"},
        {"I\t 7", "set irq=7"},
        {"AX PX", "set io=0 mixer=0 midi+=0"},
    });
}

// 300 is cut to a byte, 300 - 256 = 44, and 255 becomes -1, which means unset. 4294967301 first
// saturates to 0x7FFFFFFF, whose low byte is again -1, so the IRQ disappears; its negative
// saturates to 0x80000000, whose low byte is 0. Ports are hexadecimal and keep 16 bits: 10220
// becomes 220.
TEST(blaster, numbers_saturate_at_32_bits_and_are_then_cut_to_their_field) {
    expect_parses({
        {"I300 D255 H-3", "set irq=44 dma16=-3"},
        {"A10220 E0x62a", "set io=220 mixer=220 emu8k+=62a"},
        {"I4294967301 D-4294967301 H2147483646", "set dma8=0 dma16=-2"},
        {"A100000220", "set"},
    });
}

// T1 to T3 and T10 put the FM chip at the base port plus 8, and T4 to T6 at the base port itself.
// M wins over A in either order. Without A the implied parts are present but have no port, as in
// "opl+/2". T262 is cut to a byte and so counts as T6.
TEST(blaster, the_card_type_implies_its_chips) {
    expect_parses({
        {"A220 T1", "set type=1 io=220 dsp=1 mixer=220 cms+=220 opl+=228/2"},
        {"A240 T2", "set type=2 io=240 dsp=3 mixer+=240/1345 opl+=248/2 left+=240/2 right+=242/2"},
        {"A220 T3", "set type=3 io=220 dsp=2.1 mixer=220/1335 opl+=228/2"},
        {"A220 M250 T3", "set type=3 io=220 dsp=2.1 mixer+=250/1335 opl+=228/2"},
        {"A220 T4", "set type=4 io=220 dsp=3 mixer+=220/1345 opl+=220/3"},
        {"A220 T5", "set type=5 io=220 dsp=3 mixer+=220/1345 opl+=220/3"},
        {"T262 M240 A220", "set type=6 io=220 dsp=4 mixer+=220/1745 opl+=220/3 midi+"},
        {"M240 T6 P330", "set type=6 dsp=4 mixer+=240/1745 opl+/3 midi+=330"},
        {"T2", "set type=2 dsp=3 mixer+/1345 opl+/2 left+/2 right+/2"},
        {"A220 T10", "set type=10 io=220 dsp=1 mixer=220 opl+=228/2"},
        {"A220 T7", "set type=7 io=220 mixer=220"},
    });
}

} // namespace
