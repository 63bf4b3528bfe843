// Tick conversions, sleeps and the bounded wait.
#include "card/sleep.h"
#include "card/ticks.h"
#include "card/timeout.h"
#include "tests/fixture.h"

#include <allegro.h>

namespace {

using waits = simulated_pc;

// Fractions round up so that a wait is not too short: 1 ms is 1193.181 ticks and becomes 1194. The
// 1799 seconds are the last that fit, since 1800 would need 2147725800 ticks, more than an int
// holds. A negative count gives 0.
TEST(ticks, are_rounded_up_to_the_ends_of_their_ranges) {
    const struct {
        int (*convert)(int);
        int count, ticks;
    } cases[] = {
        {qx_allegro_secs_to_timer, 1799, 2146532619},
        {qx_allegro_secs_to_timer, -1, 0},
        {qx_allegro_msecs_to_timer, 1, 1194},
        {qx_allegro_msecs_to_timer, 1000, 1193181},
        {qx_allegro_msecs_to_timer, 1799, 2146533},
        {qx_allegro_usecs_to_timer, 0, 0},
        {qx_allegro_usecs_to_timer, 1, 2},
        {qx_allegro_usecs_to_timer, 1798, 2146},
        {qx_allegro_nsecs_to_timer, 1, 1},
        {qx_allegro_nsecs_to_timer, 961, 2},
    };
    for (const auto& [convert, count, ticks] : cases)
        EXPECT_EQ(convert(count), ticks) << count;
}

// 2500 microseconds become a rest of 2 ms and 500 microseconds on the timer, which is 596.6 ticks
// rounded up to 597. The last row passes through all three units: 1 ms, 3 microseconds as 4 ticks,
// and 300 ns as 1 tick.
TEST_F(waits, a_sleep_hands_whole_units_to_the_coarser_wait) {
    const struct {
        int (*sleep)(unsigned);
        unsigned count;
        const char* waits;
        sim::duration at_least;
    } cases[] = {
        {qx_allegro_usleep, 0, "", 0us},
        {qx_allegro_usleep, 999, "timer 1192", 999us},
        {qx_allegro_usleep, 1000, "rest 1", 1ms},
        {qx_allegro_usleep, 2500, "rest 2, timer 597", 2500us},
        {qx_allegro_nsleep, 23000, "timer 28", 23us},
        {qx_allegro_nsleep, 1003300, "rest 1, timer 4, timer 1", 1003300ns},
    };
    for (const auto& test : cases) {
        EXPECT_GE(time_taken_by([&] { EXPECT_EQ(test.sleep(test.count), 0); }), test.at_least);
        EXPECT_EQ(take_events({"rest", "timer"}), test.waits);
    }
}

TEST_F(waits, without_a_timer_slot_they_return_its_code_at_once) {
    sim::timer_slots = 0;
    EXPECT_EQ(qx_allegro_usleep(80), -1);
    // 3300 ns leaves 300 ns for this function's own wait, whose failure it returns; 3000 ns leaves
    // no remainder.
    EXPECT_EQ(qx_allegro_nsleep(3300), -1);
    EXPECT_EQ(qx_allegro_nsleep(3000), 0); // the coarser wait's result is not examined

    bool tested = false;
    // The arming error must come back before the condition is tried, because without a timer
    // nothing would bound the wait.
    EXPECT_EQ(wait_ms(250, [&] { return tested = true; }).arming_error, -1);
    EXPECT_FALSE(tested);
}

TEST_F(waits, a_bounded_wait_ends_with_its_time_and_leaves_the_time_out_clear) {
    const sim::duration time = time_taken_by([] { EXPECT_EQ(wait_ms(250, [] { return false; }).code(), -1); });
    EXPECT_GE(time, 250ms);
    EXPECT_LT(time, 251ms);
    EXPECT_EQ(sb_timeout_check(), 0);
}

TEST_F(waits, a_condition_that_holds_wins_over_an_expired_time_out) {
    // The condition itself rests for 1 ms, well past the limit of 100 microseconds, and then
    // holds. It passes only if the result is looked at before the time-out.
    EXPECT_TRUE(wait_us(100, [] { return rest(1), true; }).succeeded);
}

TEST_F(waits, a_time_out_that_was_never_cleared_does_not_end_the_next_wait) {
    sb_timeout_us(100);
    rest(1);
    sb_timeout_stop();
    // Stopping removes the timer but leaves the expired mark set. The wait below must clear that
    // mark when it arms, or it would give up before its third pass.
    ASSERT_EQ(sb_timeout_check(), 1);
    int passes = 0;
    EXPECT_TRUE(wait_ms(250, [&] { return ++passes == 3; }).succeeded);
}

} // namespace
