// What kind of card is in the simulated PC, how it is jumpered, and what is wrong with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sim {

enum class mixer_chip { none, ct1335_sb2cd, ct1335_dosbox, ct1335_pcem, ct1335_unheard_of, ct1345, ct1745 };
enum class fm_chips { none, opl2, dual_opl2, opl3 };

struct card_model {
    int major = 0;
    int minor = 0;
    mixer_chip mixer = mixer_chip::none;
    fm_chips fm = fm_chips::none;

    uint16_t base = 0x220;
    uint16_t mixer_base = 0; // 0: the same as the DSP's
    int irq = 7;
    int dma8 = 1;
    int dma16 = 5;

    bool absent = false;
    bool stays_busy = false;       // never takes a byte
    bool never_answers = false;    // takes bytes, but offers none
    bool never_interrupts = false; // plays, but its line stays low
    bool babbles_at_reset = false; // offers a stray byte before its answer
    bool ready_in_reset = false;   // as some emulators are
    bool left_fm_dead = false;     // of a pair of OPL2s
    bool right_fm_dead = false;
    int instant_blocks = 0; // so many after a reset end as soon as they are ordered, as in some emulators
};

constexpr card_model SB1 = {.major = 1, .minor = 5, .fm = fm_chips::opl2};
constexpr card_model SB2 = {.major = 2, .minor = 1, .mixer = mixer_chip::ct1335_sb2cd, .fm = fm_chips::opl2};
constexpr card_model SB_PRO1 = {.major = 3, .minor = 0, .mixer = mixer_chip::ct1345, .fm = fm_chips::dual_opl2};
constexpr card_model SB_PRO2 = {.major = 3, .minor = 2, .mixer = mixer_chip::ct1345, .fm = fm_chips::opl3};
constexpr card_model SB16 = {.major = 4, .minor = 5, .mixer = mixer_chip::ct1745, .fm = fm_chips::opl3};
constexpr card_model NO_CARD = {.absent = true};

inline std::optional<card_model> model_named(std::string_view name) {
    constexpr std::pair<std::string_view, card_model> MODELS[] = {
        {"sb1", SB1}, {"sb2", SB2}, {"sbpro1", SB_PRO1}, {"sbpro2", SB_PRO2}, {"sb16", SB16}, {"none", NO_CARD}};
    for (const auto& [model_name, model] : MODELS)
        if (model_name == name)
            return model;
    return std::nullopt;
}

} // namespace sim
