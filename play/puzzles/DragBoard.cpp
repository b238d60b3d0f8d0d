/*
 * Carries a piece from press to rest. A press starts a drag and puts move and release listeners on
 * the stage, which stay only until endDrag. A release goes through drop, which tries the targets
 * first, then the grids, and passes any piece that did not lock to settle, which places it or lets
 * it glide. held_ marks the drag under way, and each piece's Live record keeps where it was picked
 * up, its lock and its running glide. Positions are in the coordinates of the piece's parent.
 */
#include "play/puzzles/DragBoard.h"

#include <algorithm>
#include <cmath>

#include "app/FXSounds.h"
#include "engine/Stage.h"

namespace travelume {
namespace {

constexpr eng::Rect kCanvas{0, 0, eng::Stage::kCanvasWidth, eng::Stage::kCanvasHeight};

eng::Point inParent(const eng::Node& n, eng::Point canvas) {
    return n.parent() ? n.parent()->globalToLocal(canvas) : canvas;
}

eng::Rect grown(eng::Rect r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

}  // namespace

DragBoard::DragBoard(eng::Node& view, std::vector<std::string> pieces, Options options, Events events)
    : where_(view.describe()), options_(std::move(options)), events_(std::move(events)) {
    for (auto& path : pieces) {
        auto n = view.child(path).self();
        // The starting position serves as from until the first pick. pieces_ does not grow after
        // construction, so the references to its records that glide callbacks keep stay valid.
        pieces_.push_back({n, n->position()});
    }
    taken_.assign(options_.targets.size(), false);
    for (size_t i = 0; i < pieces_.size(); ++i)
        life_.on(*pieces_[i].node, eng::EventType::Press, [this, i](eng::Event& e) { pick(pieces_[i], e); });
}

void DragBoard::pick(Live& p, eng::Event& e) {
    if (!enabled_ || p.locked) return;
    eng::Stage* stage = p.node->stage();
    if (!stage) return;
    e.stopPropagation();
    if (held_) cancel();  // the finger of the last drag never came up: that drag is off
    // A piece can be caught while still gliding. The glide must stop or it would pull against the
    // finger, and from becomes the point where the piece was caught.
    if (p.glide) eng::Timeline::current().stopTween(p.glide);
    p.glide = 0;
    p.from = p.node->position();
    held_ = current_ = p.node;
    if (options_.raise && p.node->parent()) p.node->parent()->addChild(p.node);
    // For Centre and KeepOffset, grab_ is an offset that moved subtracts from the finger; for
    // Relative it is the finger's last point.
    if (options_.grab == Grab::Centre) grab_ = p.node->bounds(p.node->parent()).centre() - p.from;
    else if (options_.grab == Grab::Relative) grab_ = inParent(*p.node, e.stage);
    else grab_ = inParent(*p.node, e.stage) - p.from;
    stage_ = stage;
    // Listening on the stage rather than the piece keeps the drag going when the finger runs ahead
    // of the piece.
    moveListener_ = stage->onStage(life_.owner(), eng::EventType::Move, [this](eng::Event& m) { moved(m.stage); });
    releaseListener_ = stage->onStage(life_.owner(), eng::EventType::Release, [this](eng::Event&) { released(); });
    if (!options_.pickSound.empty()) sound(options_.pickSound);
    if (events_.picked) events_.picked(*p.node);
}

void DragBoard::moved(eng::Point canvas) {
    if (!held_) return;
    if (!kCanvas.contains(canvas) || !held_->shownOnStage()) return left();
    Live& p = *find(*held_);
    eng::Point finger = inParent(*p.node, canvas);
    // Say a piece at x 100 may go no further than 120 and the finger moves from 110 to 150: both
    // ways stop at 120. When the finger turns back to 145, Relative moves the piece to 115 at
    // once, while KeepOffset still wants 135 and stays at 120.
    eng::Point want = options_.grab == Grab::Relative ? p.node->position() + (finger - grab_) : finger - grab_;
    if (options_.grab == Grab::Relative) grab_ = finger;
    if (options_.axis == Axis::X) want.y = p.from.y;
    if (options_.axis == Axis::Y) want.x = p.from.x;
    if (options_.limits) {
        want.x = std::clamp(want.x, options_.limits->x, options_.limits->right());
        want.y = std::clamp(want.y, options_.limits->y, options_.limits->bottom());
    }
    // Runs last and its answer is final: it is not held to the axis or the limits again.
    if (options_.constrain) want = options_.constrain(*p.node, want);
    p.node->setPosition(want.x, want.y);
}

void DragBoard::released() {
    if (!held_) return;
    if (!held_->shownOnStage()) return left();
    drop(*find(*held_));
}

void DragBoard::left() {
    if (options_.leave == Leave::Drop) drop(*find(*held_));
    else cancel();
}

void DragBoard::drop(Live& p) {
    // The drag ends before any sound or event, so handlers called from here on find no held piece.
    endDrag();
    if (!options_.dropSound.empty()) sound(options_.dropSound);
    if (tryLock(*p.node)) return;
    if (options_.cells.empty()) return settle(p, p.node->position());
    eng::Node* parent = p.node->parent();
    eng::Point centre = p.node->bounds(parent).centre();
    auto grid = std::find_if(options_.cells.begin(), options_.cells.end(), [&](const Cells& c) { return c.area.contains(centre); });
    if (grid == options_.cells.end()) return settle(p, p.from);
    // Other visible pieces count, locked ones too. A clearance of 0 sends the piece back only when
    // its centre lies within another's bounds.
    if (options_.clearance >= 0)
        for (auto& q : pieces_)
            if (&q != &p && q.node->visible() && grown(q.node->bounds(parent), options_.clearance).contains(centre))
                return settle(p, p.from);
    auto cell = [](float at, float origin, float pitch, int count) {
        // Rounds to the nearest cell: with origin 10 and pitch 40, a corner at 95 gives cell 2, at
        // 90, and one at 110 lies halfway and gives cell 3, at 130. The clamp needs a count of at
        // least 1, and a pitch of 0 gives the first cell.
        int c = pitch > 0 ? static_cast<int>(std::floor((at - origin) / pitch + 0.5f)) : 0;
        return origin + static_cast<float>(std::clamp(c, 0, count - 1)) * pitch;
    };
    // The centre chose the grid, but the corner chooses the cell.
    eng::Point corner = p.node->position();
    settle(p, {cell(corner.x, grid->origin.x, grid->pitch.x, grid->columns),
               cell(corner.y, grid->origin.y, grid->pitch.y, grid->rows)});
}

void DragBoard::settle(Live& p, eng::Point to) {
    if (events_.settling) events_.settling(*p.node, to);
    eng::Point at = p.node->position();
    float distance = std::hypot(to.x - at.x, to.y - at.y);
    eng::Duration time = options_.glide;
    // At 500 units a second with a glide of 0.2 s, a distance of 300 takes 0.6 s, while 50 would
    // take 0.1 s and is stretched to 0.2 s.
    if (options_.glideSpeed > 0)
        time = std::max(time, eng::Duration(std::chrono::duration<double>(distance / options_.glideSpeed)));
    if (distance == 0 || time <= eng::Duration::zero()) {
        p.node->setPosition(to.x, to.y);
        if (events_.dropped) events_.dropped(*p.node);
        return;
    }
    p.glide = life_.glide(*p.node, to, time, eng::Ease::Linear, [this, &p] {
        p.glide = 0;
        if (events_.dropped) events_.dropped(*p.node);
    });
}

bool DragBoard::tryLock(eng::Node& piece) {
    Live* p = find(piece);
    if (!p || p->locked) return false;
    for (size_t t = 0; t < options_.targets.size(); ++t) {
        const Target& target = options_.targets[t];
        if (taken_[t]) continue;
        if (!target.pieces.empty() && std::find(target.pieces.begin(), target.pieces.end(), piece.name()) == target.pieces.end())
            continue;
        eng::Point at = piece.position();
        // The distance must be strictly less than the tolerance: 3 across and 4 down is 5 away,
        // which a tolerance of 5 refuses.
        if (std::hypot(at.x - target.at.x, at.y - target.at.y) >= target.tolerance || !target.angles(piece.rotation()))
            continue;
        // A piece may lock while still held, when the caller tests it in mid-drag; ending the drag
        // here keeps later moves from shifting it off the target.
        if (held_.get() == &piece) endDrag();
        if (p->glide) eng::Timeline::current().stopTween(p->glide);
        p->glide = 0;
        p->locked = true;
        taken_[t] = true;
        piece.setPosition(target.at.x, target.at.y);
        if (current_.get() == &piece) current_.reset();
        if (!options_.lockSound.empty()) sound(options_.lockSound);
        if (events_.locked) events_.locked(piece, static_cast<int>(t) + 1);
        return true;
    }
    return false;
}

bool DragBoard::locked(const eng::Node& piece) const {
    const Live* p = find(piece);
    return p && p->locked;
}

int DragBoard::lockedCount() const {
    return static_cast<int>(std::count_if(pieces_.begin(), pieces_.end(), [](const Live& p) { return p.locked; }));
}

eng::Point DragBoard::pickedFrom(const eng::Node& piece) const {
    const Live* p = find(piece);
    if (!p) throw eng::LookupError(piece.describe() + " is not a piece of the drag board in " + where_);
    return p->from;
}

void DragBoard::cancel() {
    if (!held_) return;
    Live& p = *find(*held_);
    // endDrag clears held_ but leaves the piece where it is, so the way back is set here, as a
    // jump without glide or events.
    endDrag();
    p.node->setPosition(p.from.x, p.from.y);
}

void DragBoard::setEnabled(bool on) {
    enabled_ = on;
    if (!on) cancel();
}

void DragBoard::endDrag() {
    if (stage_) {
        stage_->offStage(moveListener_);
        stage_->offStage(releaseListener_);
    }
    stage_ = nullptr;
    held_.reset();
}

// Null for a node that is not a piece. The drag methods use the result unchecked because held_ is
// only ever set from a record in pieces_.
DragBoard::Live* DragBoard::find(const eng::Node& n) {
    for (auto& p : pieces_)
        if (p.node.get() == &n) return &p;
    return nullptr;
}

const DragBoard::Live* DragBoard::find(const eng::Node& n) const { return const_cast<DragBoard*>(this)->find(n); }

}  // namespace travelume
