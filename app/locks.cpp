// The start-up locks. They end with the process.
#include "app/locks.h"

#include "card/irq_dma_tests.h"
#include "card/sleep.h"
#include "card/timeout.h"
#include "platform/dma.h"
#include "platform/locking.h"
#include "playback/auto_16.h"
#include "playback/auto_8.h"
#include "playback/high_8.h"
#include "playback/high_8_stereo.h"
#include "playback/single_8.h"

// Pins in memory the code and data that interrupt handlers use, so that no page fault can strike
// while one runs. The functions lock separate sets and do not depend on each other, but both must
// have run before a handler is installed.
void init() {
    lock_object(qx_allegro_sleep_interrupt_done);
    lock_function(qx_allegro_sleep_interrupt, qx_allegro_sleep_interrupt_end);
}

void sb_init() {
    lock_object(sb_timeout_reached);
    lock_function(sb_timeout_interrupt, sb_timeout_interrupt_end);

    lock_object(sb_test_irq);
    lock_object(sb_test_irq_found);
    lock_function(sb_interrupt_test_irq, sb_interrupt_test_irq_end);

    // Each way of playing has a state and a handler of its own. Both need their line here, since
    // locked code that touches unlocked data can still fault.
    lock_object(sb_play_single_8_state);
    lock_function(sb_play_single_8_interrupt, sb_play_single_8_interrupt_end);
    lock_object(sb_play_auto_8_state);
    lock_function(sb_play_auto_8_interrupt, sb_play_auto_8_interrupt_end);
    lock_object(sb_play_high_8_state);
    lock_function(sb_play_high_8_interrupt, sb_play_high_8_interrupt_end);
    lock_object(sb_play_high_8_stereo_state);
    lock_function(sb_play_high_8_stereo_interrupt, sb_play_high_8_stereo_interrupt_end);
    lock_object(sb_play_auto_16_state);
    lock_function(sb_play_auto_16_interrupt, sb_play_auto_16_interrupt_end);

    // What the handlers call and read has no end markers; it is found by its section.
    lock_interrupt_sections();
    _dma_lock_mem();
}
