// The card's digital sound processor: reset, commands, and playback from the DMA controllers.
#pragma once

#include "platform/sim/card_model.h"
#include "platform/sim/dma.h"

#include <deque>

namespace sim {

// What was played between two resets.
struct sound {
    double samples_per_second;
    std::vector<int16_t> samples; // in stereo, left and right in turn
};

class dsp_chip {
public:
    dsp_chip(journal& log, const card_model& model, dma_controller& byte_dma, dma_controller& word_dma)
        : log(log), model(model), byte_dma(byte_dma), word_dma(word_dma) {}

    std::vector<sound> played;
    bool interrupt_8 = false;
    bool interrupt_16 = false;

    // The ports count from the card's base.
    uint8_t read(int port);
    void write(int port, uint8_t value);

    // Does what has become due by the journal's time.
    void catch_up();

private:
    struct transfer {
        long block_samples;
        bool repeats = false;
        bool high_speed = false;
        bool silent = false;
        bool bits16 = false;
        bool is_signed = false;
        bool stereo = false;
        long samples_done = 0;
    };

    // All that a reset clears.
    struct registers {
        std::vector<uint8_t> command; // the one that is being received
        std::deque<uint8_t> replies;
        std::optional<transfer> playing;
        double rate = 8000;
        long block_samples = 1;
        int blocks_ordered = 0;
        bool speaker_on = false;
        bool has_played = false;
    };

    [[nodiscard]] bool is_busy() const;
    [[nodiscard]] bool has_reply() const;
    [[nodiscard]] double samples_per_second() const;
    void set_reset(bool held);
    void receive(uint8_t byte);
    void execute(const std::vector<uint8_t>& command);
    void start(const transfer& next);
    std::optional<int16_t> fetch_sample();
    void play_sample();

    journal& log;
    const card_model& model;
    dma_controller& byte_dma;
    dma_controller& word_dma;
    registers state;
    bool in_reset = false;
    duration busy_until{0};
    std::chrono::duration<double> next_sample_at{0};
};

} // namespace sim
