// The DSP as its programming guide describes it, for the commands that play sound and the version query.
#include "platform/sim/dsp.h"

#include <map>
#include <utility>

namespace sim {

namespace {

// Simulates the DSP against the journal's clock. Bytes written to it collect in receive until a
// command is complete, execute then changes the state or starts a transfer, and catch_up plays the
// samples that have fallen due. Each sample is fetched through DMA and, if audible, added to a
// recording, and the end of a block raises an interrupt flag that stays set until the program
// acknowledges it or resets the DSP.
enum port { RESET = 0x6, READ_DATA = 0xA, WRITE = 0xC, READ_STATUS = 0xE, ACKNOWLEDGE_16 = 0xF };

enum command : uint8_t {
    PLAY_ONCE = 0x14,
    PLAY_REPEATING = 0x1C,
    TIME_CONSTANT = 0x40,
    RATE = 0x41,
    BLOCK_SIZE = 0x48,
    PAUSE = 0x80,
    PLAY_HIGH_SPEED = 0x90,
    PLAY_SB16_16 = 0xB6,
    PLAY_SB16_8 = 0xC6,
    SPEAKER_ON = 0xD1,
    SPEAKER_OFF = 0xD3,
    LAST_BLOCK_16 = 0xD9,
    LAST_BLOCK_8 = 0xDA,
    VERSION = 0xE1,
};

// The parameters do not include the command byte. A first version of 0x201 means 2.01.
struct command_form {
    size_t parameters;
    int first_version; // major and minor, a byte each
};
const std::map<uint8_t, command_form> COMMANDS = {
    {PLAY_ONCE, {2, 0}},           {PLAY_REPEATING, {0, 0x200}},
    {TIME_CONSTANT, {1, 0}},       {RATE, {2, 0x400}},
    {BLOCK_SIZE, {2, 0x200}},      {PAUSE, {2, 0}},
    {PLAY_HIGH_SPEED, {0, 0x201}}, {PLAY_SB16_16, {3, 0x400}},
    {PLAY_SB16_8, {3, 0x400}},     {SPEAKER_ON, {0, 0}},
    {SPEAKER_OFF, {0, 0}},         {LAST_BLOCK_16, {0, 0x400}},
    {LAST_BLOCK_8, {0, 0x200}},    {VERSION, {0, 0}},
};

constexpr uint8_t STATUS_SET = 0xFF, STATUS_CLEAR = 0x7F;
constexpr uint8_t READY_AFTER_RESET = 0xAA, STRAY_BYTE = 0x55;
constexpr uint8_t MODE_SIGNED = 0x10, MODE_STEREO = 0x20;
constexpr uint16_t SIGN_BIT = 0x8000;
constexpr int FIRST_VERSION_WITHOUT_SPEAKER_SWITCH = 4;

constexpr duration RESET_TIME = 20us;
constexpr duration BYTE_TIME = 4us;

// The length comes low byte first and is one less than meant: 0x14, 0xFF, 0x07 order 0x7FF + 1 =
// 2048 samples.
long length_at_end(const std::vector<uint8_t>& command) { return (command.back() << 8 | command.end()[-2]) + 1; }

} // namespace

bool dsp_chip::is_busy() const {
    if (in_reset)
        return !model.ready_in_reset;
    // During a high-speed transfer no command gets through, so the program can end it early just
    // by a reset, which does not wait for the DSP.
    return model.stays_busy || log.now < busy_until || (state.playing && state.playing->high_speed);
}

bool dsp_chip::has_reply() const { return !state.replies.empty() && log.now >= busy_until && !model.never_answers; }

// Needs a transfer in progress. In stereo left and right samples alternate, so a rate of 22050
// takes 44100 samples a second.
double dsp_chip::samples_per_second() const { return state.playing->stereo ? 2 * state.rate : state.rate; }

uint8_t dsp_chip::read(int port) {
    if (port == WRITE)
        return is_busy() ? STATUS_SET : STATUS_CLEAR;
    if (port == READ_STATUS) {
        // Reading the status also acknowledges the 8-bit interrupt. It is noted only if one was
        // pending, so that polling leaves no trace in the journal.
        if (std::exchange(interrupt_8, false))
            log.note("acknowledge 8");
        return has_reply() ? STATUS_SET : STATUS_CLEAR;
    }
    if (port == ACKNOWLEDGE_16 && std::exchange(interrupt_16, false))
        log.note("acknowledge 16");
    if (port != READ_DATA)
        return OPEN_BUS;

    log.require(has_reply(), "read from a DSP that offered nothing");
    if (!has_reply())
        return OPEN_BUS;
    const uint8_t reply = state.replies.front();
    state.replies.pop_front();
    return reply;
}

void dsp_chip::write(int port, uint8_t value) {
    if (port == RESET) {
        set_reset(value & 1);
    } else if (port == WRITE) {
        log.note("dsp " + hex(value));
        log.require(!is_busy(), "wrote to a busy DSP");
        if (!in_reset)
            receive(value);
    }
}

void dsp_chip::set_reset(bool held) {
    log.note(held ? "reset 1" : "reset 0");
    if (held) {
        // Forgets the transfer, rate, half-received command and count of instant blocks.
        // Recordings in played are kept, but the next audible sample opens a new one.
        state = {};
        // Only the release of a held reset is answered; writing 0 again has no effect on the
        // replies.
        interrupt_8 = interrupt_16 = false;
    } else if (in_reset) {
        if (model.babbles_at_reset)
            state.replies.push_back(STRAY_BYTE);
        state.replies.push_back(READY_AFTER_RESET);
        // has_reply holds the answer back until this time has passed.
        busy_until = log.now + RESET_TIME;
    }
    in_reset = held;
}

void dsp_chip::receive(uint8_t byte) {
    busy_until = log.now + BYTE_TIME;
    state.command.push_back(byte);
    const auto form = COMMANDS.find(state.command[0]);
    // Version 1.05 is 0x105, below the 0x200 that PLAY_REPEATING asks for. After a refusal the
    // next byte counts as a new command, even if it was meant as a parameter.
    if (form == COMMANDS.end() || (model.major << 8 | model.minor) < form->second.first_version) {
        log.require(false, "sent a command that this DSP does not have");
        state.command.clear();
    } else if (state.command.size() > form->second.parameters) {
        execute(std::exchange(state.command, {}));
    }
}

void dsp_chip::execute(const std::vector<uint8_t>& command) {
    switch (command[0]) {
    case PLAY_ONCE:
    case PAUSE:
        start({.block_samples = length_at_end(command), .silent = command[0] == PAUSE});
        break;
    case PLAY_REPEATING:
    case PLAY_HIGH_SPEED:
        // These commands carry no length, so BLOCK_SIZE has to come first.
        start({.block_samples = state.block_samples, .repeats = true, .high_speed = command[0] == PLAY_HIGH_SPEED});
        break;
    case PLAY_SB16_16:
    case PLAY_SB16_8:
        start({.block_samples = length_at_end(command),
               .repeats = true,
               .bits16 = command[0] == PLAY_SB16_16,
               .is_signed = (command[1] & MODE_SIGNED) != 0,
               .stereo = (command[1] & MODE_STEREO) != 0});
        break;
    case LAST_BLOCK_16:
    case LAST_BLOCK_8:
        // The current block still plays to its end and raises its interrupt. A command for the
        // other sample width changes nothing.
        if (state.playing && state.playing->bits16 == (command[0] == LAST_BLOCK_16))
            state.playing->repeats = false;
        break;
    case TIME_CONSTANT:
        // A time constant of 211 gives 1000000 / 45, about 22222 samples a second.
        state.rate = 1e6 / (256 - command[1]);
        break;
    case RATE:
        // High byte first, unlike the lengths: 0x56, 0x22 is 22050.
        state.rate = command[1] << 8 | command[2];
        break;
    case BLOCK_SIZE:
        state.block_samples = length_at_end(command);
        break;
    case SPEAKER_ON:
    case SPEAKER_OFF:
        state.speaker_on = command[0] == SPEAKER_ON;
        break;
    default:
        // Only VERSION gets here, as receive lets no unlisted command through.
        state.replies = {static_cast<uint8_t>(model.major), static_cast<uint8_t>(model.minor)};
    }
}

void dsp_chip::start(const transfer& next) {
    state.playing = next;
    next_sample_at = log.now;
    // The whole block plays before the command's write returns, so its interrupt may be pending
    // before the program expects it.
    if (state.blocks_ordered++ < model.instant_blocks)
        for (long sample = 0; sample < next.block_samples; ++sample)
            play_sample();
}

std::optional<int16_t> dsp_chip::fetch_sample() {
    std::optional<uint16_t> sample;
    if (!state.playing->bits16) {
        // A byte becomes the upper half of a 16-bit sample, so unsigned silence, 0x80, turns into
        // 0x8000 and then, with the sign bit flipped, into 0.
        if (const auto byte = byte_dma.fetch(model.dma8))
            sample = *byte << 8;
    } else if (model.dma16 >= dma_controller::CHANNELS) {
        sample = word_dma.fetch(model.dma16 - dma_controller::CHANNELS);
    } else if (const auto low = byte_dma.fetch(model.dma16)) {
        // On a byte channel a 16-bit sample takes two fetches, low byte first.
        sample = *low | byte_dma.fetch(model.dma16).value_or(0) << 8;
    }
    if (!sample)
        return std::nullopt;
    return static_cast<int16_t>(state.playing->is_signed ? *sample : *sample ^ SIGN_BIT);
}

void dsp_chip::play_sample() {
    transfer& current = *state.playing;
    if (!current.silent) {
        const std::optional<int16_t> sample = fetch_sample();
        if (!sample)
            return; // the DSP waits for its channel
        // With the speaker off, samples are still fetched and counted, so blocks end on time but
        // leave no recording.
        if (state.speaker_on || model.major >= FIRST_VERSION_WITHOUT_SPEAKER_SWITCH) {
            if (!std::exchange(state.has_played, true))
                played.emplace_back();
            played.back().samples_per_second = samples_per_second();
            played.back().samples.push_back(*sample);
        }
    }
    // Counts on across blocks: with 2048 samples a block, interrupts come at 2048, 4096 and so on.
    if (++current.samples_done % current.block_samples != 0)
        return;
    (current.bits16 ? interrupt_16 : interrupt_8) = true;
    if (!current.repeats)
        state.playing.reset();
}

void dsp_chip::catch_up() {
    while (state.playing && next_sample_at <= log.now) {
        // Must come before play_sample, which may end the transfer whose rate is needed here.
        next_sample_at += std::chrono::duration<double>(1 / samples_per_second());
        play_sample();
    }
}

} // namespace sim
