// Detection of the FM chips: those that BLASTER implies are tested; without BLASTER they are looked for.
#include "card/detect_steps.h"
#include "card/opl.h"

namespace {

constexpr int ADLIB_PORT = 0x388;

void forget_opl_pair(sb_config& card) {
    card.opl_left = opl_config_init();
    card.opl_right = opl_config_init();
}

bool detect_and_report(const char* name, opl_config& opl) {
    if (!report_test(opl_detect(&opl) == 0))
        return false;
    printf("%s Version: %d\n", name, opl.type);
    return true;
}

// A chip that fails stays in the configuration, with no type. Returns the type that was expected.
int test_chip(const char* name, opl_config& opl) {
    const int expected = opl.type;
    printf("Reset %s: ", name);
    if (!detect_and_report(name, opl))
        fprintf(stderr, "Warning: %s Reset failed.\n", name);
    return expected;
}

void test_main_chip(opl_config& opl) {
    const int expected = test_chip("OPL", opl);
    if (opl.type != expected)
        fprintf(stderr, "Warning: OPL version (%d) does not match BLASTER variable (%d).\n", opl.type, expected);
}

void test_pair(opl_config& left, opl_config& right) {
    const int expected_left = test_chip("OPL L", left);
    const int expected_right = test_chip("OPL R", right);
    if (left.type != expected_left || right.type != expected_right)
        fprintf(stderr, "Warning: OPL versions (%d|%d) do not match BLASTER variable (%d|%d).\n", left.type, right.type,
                expected_left, expected_right);
}

void test_given_chips(sb_config& card) {
    if (card.opl.avail)
        test_main_chip(card.opl);
    else
        card.opl = opl_config_init();
    if (has_opl_pair(card))
        test_pair(card.opl_left, card.opl_right);
    else
        forget_opl_pair(card);
}

// Whatever comes of it replaces what the record held.
bool probe_chip(const char* name, opl_config& opl, int port) {
    opl.avail = true;
    opl.io = static_cast<int16_t>(port);
    printf("Probing %s 0x%x: ", name, opl.io);
    if (!detect_and_report(name, opl))
        opl = opl_config_init();
    return opl.avail;
}

// An OPL2 at the base port is the left one of two; the OPL2's usual port then reaches both at once.
bool probe_pair(sb_config& card) {
    probe_chip("OPL", card.opl, card.io + OPL2_PORT_OFFSET);
    const bool left = probe_chip("OPL L", card.opl_left, card.io);
    const bool right = probe_chip("OPL R", card.opl_right, card.io + OPL2_RIGHT_PORT_OFFSET);
    return left && right;
}

void probe_chips(sb_config& card) {
    const int major = card.dsp.version_major;
    const bool found = probe_chip("OPL", card.opl, major >= DSP_SB_PRO ? card.io : card.io + OPL2_PORT_OFFSET);
    if (found && major == 0)
        probe_chip("OPL", card.opl, ADLIB_PORT);
    const bool may_have_pair = found && is_sb_pro(card.dsp) && !is_opl3(&card.opl);
    if (!may_have_pair || !probe_pair(card))
        forget_opl_pair(card);
}

} // namespace

void detect_opl_chips(sb_config& card) {
    if (card.avail || has_opl_pair(card))
        test_given_chips(card);
    else
        probe_chips(card);
}
