// In mode 0 the counter interrupts at zero and then goes on counting down. So the time is read off the counter
// itself, and none is lost when a card's handler keeps the interrupt waiting.
#include "platform/dos/pit.h"

#include "platform/io.h"
#include "platform/locking.h"

namespace {

constexpr uint16_t COUNTER_0 = 0x40;
constexpr uint16_t CONTROL = 0x43;
constexpr uint16_t SYSTEM_CONTROL = 0x61; // harmless to read

constexpr uint8_t LATCH_COUNT = 0x00;
constexpr uint8_t LATCH_STATUS_AND_COUNT = 0xC2;
constexpr uint8_t LOW_THEN_HIGH_BYTE = 0x30;
constexpr uint8_t MODE_BITS = 0x06;
constexpr uint8_t MODE_ONE_SHOT = 0x00;
constexpr uint8_t MODE_RATE_GENERATOR = 0x04;
constexpr uint8_t MODE_SQUARE_WAVE = 0x06;
constexpr uint8_t STATUS_OUTPUT_HIGH = 0x80;

INTERRUPT_DATA pit_time loaded_at;
INTERRUPT_DATA uint16_t loaded_count;
uint8_t bios_mode;

INTERRUPT_INLINE uint16_t read_latched_count() {
    const uint8_t low = inportb(COUNTER_0);
    return inportb(COUNTER_0) << 8 | low;
}

INTERRUPT_INLINE uint16_t read_count() {
    outportb(CONTROL, LATCH_COUNT);
    return read_latched_count();
}

INTERRUPT_INLINE void load(uint8_t mode, uint16_t count) {
    outportb(CONTROL, LOW_THEN_HIGH_BYTE | mode);
    outportb(COUNTER_0, count);
    outportb(COUNTER_0, count >> 8);
    // The counter takes the count at its next clock pulse. Two bus cycles outlast that on any processor.
    inportb(SYSTEM_CONTROL);
    inportb(SYSTEM_CONTROL);
}

INTERRUPT_INLINE pit_time time_at(uint16_t count) { return loaded_at + static_cast<uint16_t>(loaded_count - count); }

} // namespace

void pit_take_over() {
    outportb(CONTROL, LATCH_STATUS_AND_COUNT);
    const uint8_t status = inportb(COUNTER_0);
    const uint16_t counted = -read_latched_count();
    load(MODE_ONE_SHOT, LONGEST_ALARM);
    loaded_count = LONGEST_ALARM;

    // A BIOS uses one of two modes. For the square wave it counts by twos, through a high and then a low half.
    bios_mode = (status & MODE_BITS) == MODE_RATE_GENERATOR ? MODE_RATE_GENERATOR : MODE_SQUARE_WAVE;
    const pit_time half_begun_at = status & STATUS_OUTPUT_HIGH ? 0 : BIOS_TICK_PERIOD / 2;
    loaded_at = bios_mode == MODE_RATE_GENERATOR ? counted : half_begun_at + counted / 2;
}

void pit_give_back() { load(bios_mode, BIOS_TICK_PERIOD % 0x10000); }

INTERRUPT_CODE pit_time pit_now() { return time_at(read_count()); }

INTERRUPT_CODE void pit_set_alarm(int32_t ticks) {
    // The clock stands still between this reading and the load, so nothing else is done there.
    const uint16_t count = read_count();
    load(MODE_ONE_SHOT, ticks);
    loaded_at = time_at(count);
    loaded_count = ticks;
}
