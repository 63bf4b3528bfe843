// The bus, the passing of time, and the way from an interrupt line to its handler.
#include "platform/sim/machine.h"

#include <algorithm>
#include <memory>

namespace sim {

namespace {

// Each port access goes to the DMA controllers, the interrupt controllers or the card, and then
// moves the clock on. The work is done in advance: it steps the journal's time, lets the DSP catch
// up, feeds the card's interrupt line to the controllers and has due interrupts delivered. A
// handler's own port accesses come back into advance, where handler_running keeps them from
// starting a second delivery.
constexpr duration BUS_CYCLE = 1us;
constexpr duration INTERRUPT_LATENCY = 20us;
constexpr uint16_t PORT_MINUS_ONE = 0xFFFF;

// Empty until power_on has run, so pc() needs that call first. As a function's static it is built
// on first use, which lets a static object in another file switch the machine on before main.
std::unique_ptr<machine>& the_machine() {
    static std::unique_ptr<machine> instance;
    return instance;
}

} // namespace

machine& pc() { return *the_machine(); }

// Recursive, because a handler runs inside advance while the lock is held, and its port accesses
// take the lock again on the same thread.
std::recursive_mutex& pc_mutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void power_on(const card_model& model) { the_machine() = std::make_unique<machine>(model); }

uint8_t machine::in(uint16_t port) {
    // 0xFFFF is what -1 becomes as a port number.
    log.require(port != PORT_MINUS_ONE && !byte_dma.owns(port) && !word_dma.owns(port), "stray port read");
    uint8_t value = 0;
    if (!pic.read(port, value))
        value = card.read(port);
    advance(BUS_CYCLE);
    return value;
}

void machine::out(uint16_t port, uint8_t value) {
    log.require(port != PORT_MINUS_ONE, "stray port write");
    if (byte_dma.owns(port))
        byte_dma.write(port, value);
    else if (word_dma.owns(port))
        word_dma.write(port, value);
    else if (pic.write(port, value))
        log.require(!has_open_line_without_handler(), "unmasked a line that has no handler");
    else
        card.write(port, value);
    advance(BUS_CYCLE);
}

// Time goes in steps of at most 20 us, so 50 us are taken as 20, 20 and 10. Time that a handler
// spends on port accesses counts towards the same end.
void machine::advance(duration time) {
    const duration end = log.now + time;
    while (log.now < end) {
        log.now = std::min(end, log.now + INTERRUPT_LATENCY);
        card.dsp.catch_up();
        pic.drive(card.model.irq, card.interrupt_line());
        if (!handler_running)
            deliver_interrupts();
    }
}

void machine::deliver_interrupts() {
    if (timer_interrupt)
        timer_interrupt();
    // An edge that arises while a handler runs is found by the next round. A line without a
    // handler loses its request here.
    while (const std::optional<int> line = pic.take_request()) {
        const auto hooked = handlers.find(interrupt_controllers::vector_of(*line));
        if (hooked != handlers.end()) {
            const uint16_t interrupted_selector = far_selector;
            handler_running = true;
            log.require(hooked->second() == 0, "passed the card's interrupt on");
            handler_running = false;
            // This check has to come before end_all, which wipes what it looks at.
            log.require(!pic.any_in_service(), "did not end the interrupt");
            log.require(far_selector == interrupted_selector, "changed the main line's far selector");
        }
        // Also clears a line that was taken without a handler; left in service, it would make the
        // next handler's check fail.
        pic.end_all();
    }
}

bool machine::hook(int vector, int (*handler)()) {
    if (handlers.size() >= handler_slots)
        return false;
    log.require(vector >= interrupt_controllers::vector_of(interrupt_controllers::CASCADE),
                "hooked a vector of the system");
    log.require(is_locked(reinterpret_cast<const void*>(handler)), "hooked a handler that is not locked");
    log.note("irq hook " + hex(vector));
    handlers[vector] = handler;
    return true;
}

void machine::unhook(int vector) {
    log.require(handlers.erase(vector) != 0, "unhooked a vector that was not hooked");
    log.require(!has_open_line_without_handler(), "unhooked the handler of an unmasked line");
    log.note("irq unhook " + hex(vector));
}

bool machine::has_open_line_without_handler() const {
    // The lines that the BIOS had masked and that are open now. The cascade is exempt below, since
    // it only passes on the slave's requests.
    const interrupt_controllers::lines opened = pic.masked_by_bios & ~pic.masked();
    for (int line = 0; line < interrupt_controllers::LINES; ++line)
        if (opened[line] && line != interrupt_controllers::CASCADE &&
            !handlers.contains(interrupt_controllers::vector_of(line)))
            return true;
    return false;
}

bool machine::is_locked(const void* address) const {
    return std::any_of(locks.begin(), locks.end(), [&](std::span<const char> lock) {
        return address >= lock.data() && address < lock.data() + lock.size();
    });
}

std::vector<std::string> machine::complaints() const {
    // A copy takes the closing checks, so that asking twice does not enter them twice in the log.
    journal verdict = {.misuses = log.misuses};
    verdict.require(handlers.empty(), "left a handler hooked");
    verdict.require(pic.masked() == pic.masked_by_bios, "left the interrupt masks changed");
    verdict.require(!memory.has_blocks(), "left DOS memory allocated");
    return verdict.misuses;
}

} // namespace sim
