/*
 * Holds one round of the game as a sequence that tap eats from the front. A round goes newChain,
 * cues for the display, then activateGame; tap closes the gate on each tap it judges, so
 * activateGame must follow before another counts. Once the game is won, the calls that change
 * state do nothing.
 */
#include "rooms/room9/RuneMemory.h"

#include <stdexcept>

#include "engine/Random.h"

namespace travelume {

RuneMemory::RuneMemory(Draw draw) : draw_(draw ? std::move(draw) : Draw(eng::randRange)) {}

void RuneMemory::clear() {
    canClick_ = false;
    curChain_.clear();
    tarChain_.clear();
}

void RuneMemory::startGame() {
    if (gameDone_) return;
    curLevel_ = kFirstLevel;
    newChain();
}

void RuneMemory::newChain() {
    if (gameDone_) return;
    clear();
    std::vector<int> pool;
    for (int twice = 0; twice < 2; ++twice)
        for (int n = 1; n <= kRunes; ++n) pool.push_back(n);
    // Each draw shrinks the range, 0 to 7, then 0 to 6; four draws at most leave the pool
    // unemptied.
    for (int k = 0; k < curLevel_; ++k) {
        int i = draw_(0, static_cast<int>(pool.size()) - 1);
        if (i < 0 || i >= static_cast<int>(pool.size())) throw std::out_of_range("rune draw outside the pool");
        tarChain_.push_back(pool[i]);
        pool.erase(pool.begin() + i);
    }
    shown_ = tarChain_;
}

std::vector<RuneMemory::Cue> RuneMemory::cues() const {
    std::vector<Cue> out;
    for (size_t k = 0; k < shown_.size(); ++k) out.push_back({kBetweenCues * static_cast<double>(k), shown_[k]});
    return out;
}

void RuneMemory::activateGame() {
    if (gameDone_) return;
    canClick_ = true;
}

RuneMemory::Tap RuneMemory::tap(int rune) {
    if (gameDone_ || !canClick_) return Tap::Ignored;
    canClick_ = false;
    if (tarChain_.empty() || rune != tarChain_.front()) {
        stopGame();
        return Tap::Wrong;
    }
    curChain_.push_back(rune);
    tarChain_.erase(tarChain_.begin());
    if (!tarChain_.empty()) return Tap::Correct;
    // Raised before the check: finishing length 3 gives 4, LevelWon; finishing 4 gives 5, GameWon.
    ++curLevel_;
    if (curLevel_ <= kLastLevel) return Tap::LevelWon;
    clear();
    shown_.clear();
    gameDone_ = true;
    return Tap::GameWon;
}

void RuneMemory::stopGame() {
    if (gameDone_) return;
    clear();
}

}  // namespace travelume
