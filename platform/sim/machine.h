// The simulated PC. It shares no constant with the drivers, so that one mistake cannot pass on both sides.
#pragma once

#include "platform/sim/card.h"
#include "platform/sim/pic.h"

#include <functional>
#include <mutex>
#include <span>

namespace sim {

class machine {
public:
    explicit machine(const card_model& model) : card(log, model, byte_dma, word_dma) {}

    journal log;
    conventional_memory memory{log};
    interrupt_controllers pic{log};
    dma_controller byte_dma{log, memory, false};
    dma_controller word_dma{log, memory, true};
    sound_card card;

    size_t handler_slots = 1;
    uint16_t far_selector = 0;
    std::vector<std::span<const char>> locks; // in the order in which they were taken

    // Time passes with each port access and each barrier, so that a loop which only polls comes to its end.
    duration barrier_time = 2us;
    std::function<void()> timer_interrupt; // called as time passes, while interrupts are enabled

    uint8_t in(uint16_t port);
    void out(uint16_t port, uint8_t value);
    void advance(duration time);

    bool hook(int vector, int (*handler)());
    void unhook(int vector);
    [[nodiscard]] bool in_handler() const { return handler_running; }
    [[nodiscard]] bool is_locked(const void* address) const;

    // The misuses so far, and what is still hooked, unmasked or allocated.
    [[nodiscard]] std::vector<std::string> complaints() const;

private:
    [[nodiscard]] bool has_open_line_without_handler() const;
    void deliver_interrupts();

    std::map<int, int (*)()> handlers; // by vector
    bool handler_running = false;
};

// The machine that the program runs on, and the lock that whoever uses it from a second thread must hold.
machine& pc();
std::recursive_mutex& pc_mutex();
void power_on(const card_model& model);

} // namespace sim
