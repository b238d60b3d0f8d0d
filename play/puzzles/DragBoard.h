#pragma once
// Pieces of a view that the finger drags: picked up by a press, following the finger (keeping the
// grab offset or centred under it, along one axis or freely, inside limits or a custom rule such
// as "never through another block"), dropped by a release anywhere. A drop may lock the piece onto
// a target (near enough, at an accepted angle), snap it into a cell of a grid, or send it back to
// where it was picked up. A drag whose finger leaves the canvas, or whose view closes under it,
// is cancelled: the piece goes back (or, if the table says so, is dropped where it is).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "play/puzzles/Piece.h"

namespace eng {
class Stage;
}

namespace travelume {

class DragBoard {
public:
    // How a held piece follows the finger: keeping the offset it was grabbed at, centred under
    // the finger, or moved by each movement of the finger since the last (so a piece held back
    // at a limit comes away from it as soon as the finger turns back).
    enum class Grab { KeepOffset, Centre, Relative };
    enum class Axis { Free, X, Y };
    enum class Leave { Return, Drop };

    // A grid that a dropped piece snaps into: the drop belongs to it when the piece's centre lies
    // in `area`; the piece's position (its corner) then goes to the nearest cell corner, halves
    // towards the right and the bottom, kept on the grid. All in the pieces' parent's coordinates.
    struct Cells {
        eng::Rect area;
        eng::Point origin;   // the corner of cell (0, 0)
        eng::Point pitch;    // a cell's width and height
        int columns = 1, rows = 1;
    };
    // A place a piece locks onto: its position closer than `tolerance` to `at`, at an accepted
    // angle, and the target not yet taken. `pieces` names who may take it (empty: anyone).
    struct Target {
        eng::Point at;
        float tolerance;
        std::vector<std::string> pieces = {};
        Angles angles = Angles::any();
    };
    struct Options {
        std::optional<eng::Rect> limits = {};   // allowed positions
        Grab grab = Grab::KeepOffset;
        Axis axis = Axis::Free;
        bool raise = true;                       // a picked-up piece goes on top of its siblings
        std::vector<Target> targets = {};        // tried first, in order, on every drop
        std::vector<Cells> cells = {};           // then these; a drop outside every grid goes back
        float clearance = -1;                    // ≥ 0: a drop with its centre this near another piece goes back
        Leave leave = Leave::Return;
        eng::Duration glide = eng::Duration::zero();  // time to slide into a cell or back; zero jumps
        float glideSpeed = 0;                        // > 0: slide at this many units a second, `glide` at least
        std::string pickSound = {}, dropSound = {}, lockSound = {};
        // Turns each wanted position into an allowed one (after axis and limits): collisions.
        std::function<eng::Point(eng::Node& piece, eng::Point wanted)> constrain = {};
    };
    struct Events {
        // A piece was picked up.
        std::function<void(eng::Node&)> picked = {};
        // A dropped piece sets off for `to` (its cell, or back): it owns that place from now on.
        std::function<void(eng::Node&, eng::Point to)> settling = {};
        // After a drop has settled (in a cell, back, or where it lay): the win test goes here. A
        // drop that locks reports `locked` instead; a cancelled drag reports nothing.
        std::function<void(eng::Node&)> dropped = {};
        // The piece locked onto target n (from 1, in table order); it no longer moves.
        std::function<void(eng::Node&, int)> locked = {};
    };

    // Pieces are paths under `view`. Throws eng::LookupError for a missing child.
    DragBoard(eng::Node& view, std::vector<std::string> pieces, Options options, Events events);
    // The same with no one listening.
    DragBoard(eng::Node& view, std::vector<std::string> pieces, Options options)
        : DragBoard(view, std::move(pieces), std::move(options), Events{}) {}

    // The piece under the finger now, or null.
    eng::Node* held() const { return held_.get(); }
    // The piece picked up last and not locked since (it stays current after its drop), or null.
    eng::Node* current() const { return current_.get(); }
    // Runs the target test on a piece now (after turning it); true when it locked.
    bool tryLock(eng::Node& piece);
    // Whether the piece has locked onto a target; how many have.
    bool locked(const eng::Node& piece) const;
    int lockedCount() const;
    // Where the piece was when it was last picked up (its start before that).
    eng::Point pickedFrom(const eng::Node& piece) const;
    // Ends the drag under way: the held piece goes back to where it was picked up.
    void cancel();
    // While disabled no piece can be picked up; a drag under way is cancelled.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }  // pieces can be picked up

private:
    struct Live {
        eng::NodePtr node;
        eng::Point from;
        bool locked = false;
        int glide = 0;
    };
    void pick(Live& p, eng::Event& e);
    void moved(eng::Point canvas);
    void released();
    void drop(Live& p);
    void left();
    void settle(Live& p, eng::Point to);
    void endDrag();
    Live* find(const eng::Node& n);
    const Live* find(const eng::Node& n) const;

    std::string where_;
    std::vector<Live> pieces_;
    std::vector<bool> taken_;
    Options options_;
    Events events_;
    bool enabled_ = true;
    eng::NodePtr held_, current_;
    eng::Point grab_;   // offset from the piece, or the finger's last point (Relative), in the parent
    eng::Stage* stage_ = nullptr;
    int moveListener_ = 0, releaseListener_ = 0;
    PieceLife life_;
};

}  // namespace travelume
