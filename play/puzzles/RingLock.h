#pragma once
// Rings, discs or circles that the finger turns in fixed angle steps, each turn a tween. Angles
// are read back as the engine keeps them (−180..180) and compared with the target table once
// every turn has ended (and an optional settling time has passed); while a turn runs, touches
// are ignored, or finish that turn at once when the table asks for it. Mirror copies (the scene's
// small model) take each turn's final angle at once. A turn started runs to its end even if the
// view closes meanwhile, so a ring never stays half-way and the test is never skipped.
#include <functional>
#include <string>
#include <vector>

#include "play/puzzles/Piece.h"

namespace travelume {

class RingLock {
public:
    struct Ring {
        std::string path;           // the ring, under the view
        float step;                 // degrees per turn; positive turns clockwise on screen
        eng::Duration time;         // how long a turn takes; zero turns at once
        Angles target;              // the angles at which it stands right
        std::string button = {};    // what the finger touches; "" : the ring itself
        std::string mirror = {};    // its copy under each mirror view; "" : the same path
        float startTurn = 0;        // turned this far beyond its drawn angle at construction
        bool touchable = true;      // false: only the lock's controls turn it
    };
    struct Options {
        eng::Ease ease = eng::Ease::QuadOut;
        eng::Duration settle = eng::Duration::zero();  // after the turns end, touches and the test wait this long
        bool ignoreWhileTurning = true;  // false: a touch mid-turn finishes it at once, then turns again
        Trigger trigger = Trigger::Tap;
        std::string tapSound = {};
        std::string solvedSound = {};
    };

    // Builds the lock; `solved` runs once, when every ring stands right. Throws eng::LookupError
    // for a missing child.
    RingLock(eng::Node& view, std::vector<Ring> rings, Options options, std::function<void()> solved);

    // A button that turns the given rings (from 1) together, each by its own step.
    void control(const std::string& path, std::vector<int> rings);
    // Another view whose same-named children (or each ring's `mirror`) copy the angles from now on.
    void mirrorTo(eng::Node& copy);
    // Turns the given rings as a touch would (sound, busy time, test).
    void turn(const std::vector<int>& rings);
    // Every ring (and copy) back to its start angle at once; a running turn stops. Nothing once open.
    void reset();
    // The angle ring n shows now, in −180..180.
    float angle(int n) const;
    // A turn or its settling time is still running.
    bool turning() const { return busy_; }
    bool solved() const { return solved_; }                        // the lock has opened
    int size() const { return static_cast<int>(rings_.size()); }  // how many rings

private:
    struct Live {
        Ring spec;
        eng::NodePtr node;
        std::vector<eng::NodePtr> mirrors;
        float start = 0;
        float goal = 0;   // where the running turn ends
        int tween = 0;
    };
    void settled(int serial);
    void finishTurns();
    void setAngle(Live& r, float deg);
    Live& at(int n);
    const Live& at(int n) const;

    std::string where_;
    eng::Node& view_;
    std::vector<Live> rings_;
    Options options_;
    std::function<void()> solvedFn_;
    bool busy_ = false, solved_ = false;
    int running_ = 0;   // tweens of the current turn still running
    int serial_ = 0;    // a reset or a finished turn makes older callbacks stale
    PieceLife life_;
};

}  // namespace travelume
