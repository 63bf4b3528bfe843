// What the simulated chips have been asked to do, and what they should not have been asked.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace sim {

using duration = std::chrono::nanoseconds;
using namespace std::chrono_literals;

constexpr uint8_t OPEN_BUS = 0xFF;

inline std::string hex(unsigned value) {
    char text[sizeof "ffffffff"];
    std::snprintf(text, sizeof text, "%02x", value);
    return text;
}

struct journal {
    duration now{0};
    std::vector<std::string> events; // such as "dsp d1" or "mixer 0e=22"; the first word tells the kind
    std::vector<std::string> misuses;

    void note(std::string event) { events.push_back(std::move(event)); }

    void require(bool condition, const char* misuse) {
        if (!condition)
            misuses.emplace_back(misuse);
    }
};

} // namespace sim
