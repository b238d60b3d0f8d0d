/*
 * Reduces the different owner interfaces to one stored callback, which finish schedules and report
 * uses up.
 */
#include "play/puzzles/MiniGame.h"

#include "engine/Library.h"

namespace travelume {

MiniGame::MiniGame(const std::string& entry, std::function<void()> report)
    : eng::Node(entry), report_(std::move(report)) {
    if (!entry.empty()) eng::Library::current().buildInto(*this, entry);
}

// The callback keeps a reference to the owner, so the owner must still be alive when the game
// reports.
MiniGame::MiniGame(const std::string& entry, GameReadyOwner& owner) : MiniGame(entry, [&owner] { owner.gameReady(); }) {}
MiniGame::MiniGame(const std::string& entry, GameCompleteOwner& owner)
    : MiniGame(entry, [&owner] { owner.gameComplete(); }) {}
MiniGame::MiniGame(const std::string& entry, PuzzleCompleteOwner& owner)
    : MiniGame(entry, [&owner] { owner.puzzleComplete(); }) {}
MiniGame::MiniGame(const std::string& entry, PuzzleReadyOwner& owner) : MiniGame(entry, [&owner] { owner.puzzleReady(); }) {}
MiniGame::MiniGame(const std::string& entry, LockPuzzleReadyOwner& owner)
    : MiniGame(entry, [&owner] { owner.lockPuzzleReady(); }) {}
MiniGame::MiniGame(const std::string& entry) : MiniGame(entry, std::function<void()>{}) {}

void MiniGame::finish(eng::Duration delay) {
    if (finished_) return;
    // Set before the delay starts, so a second call during the wait cannot schedule another
    // report.
    finished_ = true;
    if (delay <= eng::Duration::zero()) return report();
    eng::Timeline::current().after(*this, delay, [this] { report(); });
}

void MiniGame::report() {
    // Set before the callback, so the owner already sees reported() as true; a game without an
    // owner is marked too.
    reported_ = true;
    // From a local: the owner usually drops the game (this node) from its report.
    auto call = std::move(report_);
    if (call) call();
}

}  // namespace travelume
