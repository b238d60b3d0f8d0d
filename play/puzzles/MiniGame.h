#pragma once
// Mini-games and the close-ups that own them. A mini-game is a view built from its library entry
// that its owner puts over a close-up; it knows its owner only as the one operation it reports
// through (`gameReady`, `gameComplete`, `puzzleComplete`, `puzzleReady` or `lockPuzzleReady`),
// once, after its delay. The delay runs on the game itself, not on the close-up: leaving the
// close-up in that moment must not lose a solved game's report, or the reward never comes and
// the game, already over, cannot be solved again. The owner keeps each game in a `GameSlot`:
// made on first use, hidden and shown again with its state on later visits, dropped for good
// (or kept) once it has reported.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "play/puzzles/Piece.h"

namespace travelume {

// The owner operations that mini-games report through; an owner implements those of its games.
struct GameReadyOwner {
    virtual ~GameReadyOwner() = default;
    virtual void gameReady() = 0;
};
struct GameCompleteOwner {
    virtual ~GameCompleteOwner() = default;
    virtual void gameComplete() = 0;
};
struct PuzzleCompleteOwner {
    virtual ~PuzzleCompleteOwner() = default;
    virtual void puzzleComplete() = 0;
};
struct PuzzleReadyOwner {
    virtual ~PuzzleReadyOwner() = default;
    virtual void puzzleReady() = 0;
};
struct LockPuzzleReadyOwner {
    virtual ~LockPuzzleReadyOwner() = default;
    virtual void lockPuzzleReady() = 0;
};

// A mini-game's view and its one report. Subclasses take their owner by the interface their rules
// name and pass it on; an entry of "" builds nothing (the subclass makes its own children).
class MiniGame : public eng::Node {
public:
    MiniGame(const std::string& entry, GameReadyOwner& owner);
    MiniGame(const std::string& entry, GameCompleteOwner& owner);
    MiniGame(const std::string& entry, PuzzleCompleteOwner& owner);
    MiniGame(const std::string& entry, PuzzleReadyOwner& owner);
    MiniGame(const std::string& entry, LockPuzzleReadyOwner& owner);
    // A game that reports to nobody (its reward is only what it uncovers).
    explicit MiniGame(const std::string& entry);

    // The game is won: the owner hears it after `delay` (at once for zero), once; later calls do
    // nothing. The game must be owned (in its slot) by then.
    void finish(eng::Duration delay);
    // `finish` has been called.
    bool finished() const { return finished_; }
    // The owner has been told.
    bool reported() const { return reported_; }

private:
    MiniGame(const std::string& entry, std::function<void()> report);
    void report();
    std::function<void()> report_;
    bool finished_ = false, reported_ = false;
};

// Where an owner keeps one mini-game of type G.
template <class G>
class GameSlot {
public:
    // The first call makes the game from `args` (owned, its setup() run) and adds it on top of
    // `parent`; later calls show it again, on top, as it was left. Once dropped, the game is never
    // made again: null.
    template <class... A>
    G* open(eng::Node& parent, A&&... args) {
        if (dropped_) return nullptr;
        if (!game_) game_ = eng::make<G>(std::forward<A>(args)...);
        game_->show();
        parent.addChild(game_);
        return game_.get();
    }
    // The game, or null before its first use and after it is dropped.
    G* get() const { return game_.get(); }
    G* operator->() const { return game_.get(); }
    // Made and not dropped.
    bool exists() const { return game_ != nullptr; }
    // Made, visible and attached.
    bool shown() const { return game_ && game_->visible() && game_->parent(); }
    // Hides the game, which keeps its state; false when it was not shown (a back press goes on).
    bool hide() {
        if (!shown()) return false;
        game_->hide();
        return true;
    }
    // Takes the game off its parent and lets it go, for good (usually from its report).
    void drop() {
        if (game_) game_->removeFromParent();
        game_.reset();
        dropped_ = true;
    }
    bool dropped() const { return dropped_; }  // dropped for good

private:
    std::shared_ptr<G> game_;
    bool dropped_ = false;
};

}  // namespace travelume
