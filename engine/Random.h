#pragma once
// The game's one source of chance: uniform numbers in [0, 1), seeded in tests.
#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 0x7261766c756d65ULL) : state_(seed ? seed : 1), base_(state_) {}
    // A fixed seed makes every run deal the same; a chosen one (`repeatable` false) only starts one.
    void seed(uint64_t s, bool repeatable = true) {
        state_ = base_ = s ? s : 1;
        repeatable_ = repeatable;
    }
    // Starts a repeatable run's numbers afresh for one part of the game (a chapter), so that what
    // that part deals does not depend on what was drawn before it. Nothing for a chosen seed.
    void restart(uint64_t part) {
        if (!repeatable_) return;
        uint64_t s = base_ ^ (part * 0x9E3779B97F4A7C15ULL);
        state_ = s ? s : 1;
    }
    // Uniform in [0, 1).
    double next() {
        // xorshift64*: small, fast and plenty for shuffling puzzle pieces.
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<double>((state_ * 0x2545F4914F6CDD1DULL) >> 11) / 9007199254740992.0;
    }
    static Random& current();
    static void setCurrent(Random* r);

private:
    uint64_t state_, base_;
    bool repeatable_ = true;
};

// A whole number from min to max inclusive: floor(r × (max − min + 1)) + min.
int randRange(int min, int max);

}  // namespace eng
