// The one time-out, and the bounded wait in which the main line does all its waiting for the card.
#pragma once

// Both arm the time-out and return 0, or the timer module's code when it refuses the callback.
int sb_timeout_us(unsigned int usecs); // up to 1798
int sb_timeout_ms(unsigned int msecs); // up to 1799

int sb_timeout_check(); // 1 once it has expired
void sb_timeout_stop();
void sb_timeout_clear();

extern volatile int sb_timeout_reached;
void sb_timeout_interrupt();
void sb_timeout_interrupt_end();

struct wait_result {
    int arming_error; // not 0: there was no time-out to be had, so the condition was never tested
    bool succeeded;

    // 0 for success, -1 when the time ran out, or the arming error.
    [[nodiscard]] int code() const {
        if (arming_error != 0)
            return arming_error;
        return succeeded ? 0 : -1;
    }
};

// The condition is tested before the time-out in every pass, so one that holds wins even when the time is up.
template <typename Condition>
wait_result bounded_wait(int arming_error, Condition condition) {
    if (arming_error != 0)
        return {arming_error, false};
    bool succeeded = false;
    do
        succeeded = condition();
    while (!succeeded && !sb_timeout_check());
    sb_timeout_stop();
    sb_timeout_clear();
    return {0, succeeded};
}

template <typename Condition>
wait_result wait_us(unsigned int usecs, Condition condition) {
    return bounded_wait(sb_timeout_us(usecs), condition);
}

template <typename Condition>
wait_result wait_ms(unsigned int msecs, Condition condition) {
    return bounded_wait(sb_timeout_ms(msecs), condition);
}
