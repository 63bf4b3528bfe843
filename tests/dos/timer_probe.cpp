// TIMER.EXE: measures the timer module against the PIT's speaker counter, which the module does not use.
// Each line is a name and a number; timer_test.py judges them.
#include "platform/io.h"
#include "platform/irq.h"

#include <allegro.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

namespace {

constexpr uint16_t PIT_COUNTER_2 = 0x42, PIT_CONTROL = 0x43, SPEAKER_GATE = 0x61;
constexpr uint8_t COUNTER_2_FREE_RUNNING = 0xB4, LATCH_COUNTER_2 = 0x80, GATE_OPEN_SPEAKER_OFF = 0x01;

constexpr uint16_t RTC_INDEX = 0x70, RTC_DATA = 0x71;
constexpr uint8_t RTC_RATE = 0x0A, RTC_CONTROL = 0x0B, RTC_CAUSE = 0x0C;
constexpr uint8_t RTC_64_HZ = 0x2A, RTC_1024_HZ = 0x26, RTC_PERIODIC = 0x42, RTC_QUIET = 0x02;
constexpr int RTC_IRQ = 8;

constexpr int TICKS_PER_MS = 1193;
// The RTC interrupts 64 times a second, or every 15.6 ms, so a handler busy for 10 ms takes about
// two thirds of each period.
constexpr int BUSY_HANDLER_TICKS = 10 * TICKS_PER_MS;
constexpr int BUSY_LOOP_TICKS = 500 * TICKS_PER_MS;

// It must be read every 55 ms, with interrupts disabled.
int stopwatch() {
    static int ticks;
    static uint16_t last_count;
    // Latching holds the count still, so that the low and high bytes read next belong to the same
    // moment.
    outportb(PIT_CONTROL, LATCH_COUNTER_2);
    const uint8_t low = inportb(PIT_COUNTER_2);
    const uint16_t count = inportb(PIT_COUNTER_2) << 8 | low;
    // The counter counts down and wraps after 65536 ticks, about 55 ms. The 16-bit difference
    // allows for one wrap: from 0010 to fff0 is 0020, or 32 ticks. A second wrap between readings
    // would go unnoticed.
    ticks += static_cast<uint16_t>(last_count - count);
    last_count = count;
    return ticks;
}

// Handlers read the stopwatch too, and one that came between the latch and the two reads would
// spoil the count. Interrupts are enabled on return whatever they were before, so code at
// interrupt time calls stopwatch() directly.
int now() {
    asm volatile("cli" : : : "memory");
    const int ticks = stopwatch();
    asm volatile("sti" : : : "memory");
    return ticks;
}

void start_stopwatch() {
    outportb(SPEAKER_GATE, GATE_OPEN_SPEAKER_OFF);
    outportb(PIT_CONTROL, COUNTER_2_FREE_RUNNING);
    // A count of zero stands for 65536, the full range, which matches the 16-bit arithmetic and
    // the initial last_count of 0.
    outportb(PIT_COUNTER_2, 0);
    outportb(PIT_COUNTER_2, 0);
}

// Both change at interrupt time while the main line polls or reads them, so they must be volatile.
volatile int calls, first_call_at;

void count_call() {
    if (calls == 0)
        first_call_at = stopwatch();
    calls = calls + 1;
}

void measure_lateness() {
    // Several periods lie just below, at and just above 16384 and 65536 ticks. The last is about
    // 250 ms, longer than the 16-bit counter can hold.
    constexpr int PERIODS[] = {1, 4, 28, 96, 120, 1194, 16383, 16384, 16385, 32768, 65536, 65537, 298296};
    int least = INT32_MAX;
    int most = INT32_MIN;
    for (int round = 0; round < 4; ++round) {
        for (const int period : PERIODS) {
            calls = 0;
            // The due time is fixed before the timer is installed, so the cost of installing
            // counts as lateness.
            const int due = now() + period;
            install_int_ex(count_call, period);
            // Calling now() here keeps the stopwatch going: the longest period spans more than
            // four wraps of the counter.
            while (calls == 0)
                now();
            remove_int(count_call);
            const int lateness = first_call_at - due;
            least = lateness < least ? lateness : least;
            most = lateness > most ? lateness : most;
        }
    }
    printf("least_lateness %d\nmost_lateness %d\n", least, most);
}

int main_line_passes() {
    int passes = 0;
    for (const int end = now() + BUSY_LOOP_TICKS; now() < end;)
        ++passes;
    return passes;
}

void measure_starvation() {
    printf("passes_alone %d\n", main_line_passes());
    calls = 0;
    // One tick is less than a microsecond, so the callback is nearly always due again. The passes
    // printed show how much time the main line still gets beside it.
    install_int_ex(count_call, 1);
    const int passes = main_line_passes();
    remove_int(count_call);
    // The count is taken after the removal, and the rest gives a stray call time to show up in the
    // difference.
    const int calls_until_removal = calls;
    rest(10);
    printf("passes_beside_callback %d\ncalls %d\ncalls_after_removal %d\n", passes, calls, calls - calls_until_removal);
}

void write_rtc(uint8_t reg, uint8_t value) {
    outportb(RTC_INDEX, reg);
    outportb(RTC_DATA, value);
}

// Stands in for a card's handler on a slow machine: it keeps interrupts disabled for two thirds of the time.
int busy_handler() {
    for (const int end = stopwatch() + BUSY_HANDLER_TICKS; stopwatch() < end;) {
    }
    calls = calls + 1;
    // Reading the cause register is what lets the RTC raise its next interrupt; without it the
    // handler would run only once.
    outportb(RTC_INDEX, RTC_CAUSE);
    inportb(RTC_DATA);
    end_of_interrupt(RTC_IRQ);
    return 0;
}

void measure_rest_beside_handler() {
    calls = 0;
    _install_irq(irq_vector(RTC_IRQ), busy_handler);
    _enable_irq(RTC_IRQ);
    // The handler is in place and its line enabled before the RTC is told to interrupt. At the end
    // the RTC is silenced first, and only then is the handler removed.
    write_rtc(RTC_RATE, RTC_64_HZ);
    write_rtc(RTC_CONTROL, RTC_PERIODIC);
    const int start = now();
    // The main line does not read the stopwatch during this second. The handler does, every 15.6
    // ms, so no wrap is missed.
    rest(1000);
    const int length = now() - start;
    write_rtc(RTC_CONTROL, RTC_QUIET);
    write_rtc(RTC_RATE, RTC_1024_HZ);
    _restore_irq(RTC_IRQ);
    _remove_irq(irq_vector(RTC_IRQ));
    printf("rest %d\nhandler_calls %d\n", length, calls);
}

template <int>
void idle_callback() {}

void measure_slots() {
    // Each template argument gives a function of its own, so this is one callback installed twice
    // and then two others. The number refused shows how the slots are counted.
    void (*const callbacks[])() = {idle_callback<0>, idle_callback<0>, idle_callback<1>, idle_callback<2>};
    int refused = 0;
    for (const auto callback : callbacks)
        refused += install_int_ex(callback, TIMERS_PER_SECOND) == -1;
    rest(1); // which needs no slot
    printf("refused %d\n", refused);
}

} // namespace

// The timer is left for atexit to remove.
int main(int /*argc*/, char** /*argv*/) {
    install_allegro(SYSTEM_AUTODETECT, &errno, atexit);
    install_timer();
    start_stopwatch();
    measure_lateness();
    measure_starvation();
    measure_rest_beside_handler();
    measure_slots();
    outportb(SPEAKER_GATE, 0);
    return 0;
}
