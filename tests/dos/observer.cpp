// Preloaded into DOSBox by rig.py, in front of SDL 1.2. It lets the emulation run flat out, starts the sound
// recording when the launcher starts the program, types on request, and logs when the program writes its output.
// DOSBox empties its event queue at a steady rate of emulated time, so those polls serve as the log's clock.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>

namespace {

enum event_type : uint8_t { KEY_DOWN = 2, KEY_UP = 3 };
enum key_symbol : int32_t { KEY_C = 'c', KEY_F6 = 287, KEY_LEFT_CONTROL = 306 };

constexpr uint32_t MILLISECONDS_PER_LOOK = 20; // the most that DOSBox emulates in one go
constexpr long POLLS_BETWEEN_KEYS = 250;
constexpr long POLLS_OF_A_HANG = 200'000; // about three emulated minutes

} // namespace

// The start of SDL's keyboard event.
struct key_event {
    event_type type;
    uint8_t keyboard, pressed, padding;
    uint32_t scancode;
    key_symbol symbol;
};

namespace {

long size_of(const char* file) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    return missing ? -1 : static_cast<long>(size);
}

struct observer {
    std::ofstream log{"timeline.log"};
    std::deque<key_event> keys;
    long polls = 0; // since the program's start
    long output_size = 0;
    bool ended = false;

    ~observer() { log << polls << " quit\n"; }

    void type_with_control(key_symbol key) {
        keys.push_back({.type = KEY_DOWN, .pressed = 1, .symbol = KEY_LEFT_CONTROL});
        keys.push_back({.type = KEY_DOWN, .pressed = 1, .symbol = key});
        keys.push_back({.type = KEY_UP, .symbol = key});
        keys.push_back({.type = KEY_UP, .symbol = KEY_LEFT_CONTROL});
    }

    void look() {
        if (size_of("STDERR.TXT") < 0)
            return;
        if (++polls == 1)
            type_with_control(KEY_F6);
        if (polls > POLLS_OF_A_HANG) {
            std::fputs("The program hangs, or has left DOS hanging.\n", stderr);
            std::_Exit(EXIT_FAILURE);
        }
        if (ended)
            return;
        if (const long size = size_of("STDOUT.TXT"); size != output_size)
            log << polls << ' ' << (output_size = size) << '\n';
        if (polls % POLLS_BETWEEN_KEYS == 0 && std::getenv("OBSERVER_TYPES_CONTROL_C"))
            type_with_control(KEY_C);
        ended = size_of("RESULT.BIN") >= 0;
        if (ended)
            log << polls << " end\n";
    }
};

} // namespace

extern "C" int SDL_PollEvent(key_event* event) {
    static observer the;
    if (the.keys.empty()) {
        the.look();
        return 0;
    }
    *event = the.keys.front();
    the.keys.pop_front();
    return 1;
}

extern "C" uint32_t SDL_GetTicks() {
    static uint32_t now = 0;
    return now += MILLISECONDS_PER_LOOK;
}

extern "C" void SDL_Delay(uint32_t /*milliseconds*/) {}
