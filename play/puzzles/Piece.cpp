/*
 * Compares angles and ties a piece's handlers, delays and tweens to its life. Handlers sit on the
 * view's nodes, so each is recorded as a weak pointer and an id and taken off by hand. Timed work
 * is scheduled on a private node instead, and tween callbacks look their target up again at each
 * step.
 */
#include "play/puzzles/Piece.h"

#include <cmath>
#include <stdexcept>

namespace travelume {

bool Angles::same(float a, float b) {
    // Normalising the difference joins the two ends of the range: 179.8 and −179.9 differ by
    // 359.7, which becomes −0.3 and counts as the same.
    float d = std::fabs(eng::normaliseDegrees(a - b));
    return d <= kTolerance;
}

bool Angles::operator()(float deg) const {
    // A count of −1 marks "any"; an empty list has count 0 and matches nothing.
    if (count_ < 0) return true;
    for (int i = 0; i < count_; ++i)
        if (same(deg, angles_[static_cast<size_t>(i)])) return true;
    return false;
}

PieceLife::PieceLife() : life_(eng::makeNode("piece")) {}

PieceLife::~PieceLife() { stop(); }

void PieceLife::on(eng::Node& node, Trigger t, std::function<void()> fn) {
    on(node, t == Trigger::Tap ? eng::EventType::Tap : eng::EventType::Press, [fn = std::move(fn)](eng::Event&) { fn(); });
}

void PieceLife::on(eng::Node& node, eng::EventType type, eng::Node::Handler fn) {
    // A handler on a node nobody owns yet could never be taken off again when the piece goes.
    std::weak_ptr<eng::Node> w = node.weak_from_this();
    if (w.expired()) throw std::logic_error("a puzzle piece cannot listen on " + node.describe() + " before it is owned");
    handlers_.emplace_back(w, node.on(type, std::move(fn)));
}

// Ends handlers only: delayed calls and tweens already started on life_ run on. Nodes that are
// gone are skipped, and a second call finds an empty list.
void PieceLife::stop() {
    for (auto& [node, id] : handlers_)
        if (auto n = node.lock()) n->off(id);
    handlers_.clear();
}

void PieceLife::after(eng::Duration d, std::function<void()> fn) {
    eng::Timeline::current().after(*life_, d, std::move(fn));
}

int PieceLife::tween(eng::Node& node, eng::Prop p, float to, eng::Duration d, eng::Ease e, std::function<void()> end) {
    std::weak_ptr<eng::Node> target = node.weak_from_this();
    return eng::Timeline::current().tween(
        *life_, eng::getProp(node, p), to, d, e,
        [target, p](float v) {
            if (auto n = target.lock()) eng::setProp(*n, p, v);
        },
        [target, end = std::move(end)] {
            if (end && !target.expired()) end();
        });
}

int PieceLife::glide(eng::Node& node, eng::Point to, eng::Duration d, eng::Ease e, std::function<void()> end) {
    std::weak_ptr<eng::Node> target = node.weak_from_this();
    eng::Point from = node.position();
    // Tweens one fraction rather than x and y apart, so a single id stands for the whole move.
    // From (10, 20) to (30, 60), t = 0.5 gives (20, 40).
    return eng::Timeline::current().tween(
        *life_, 0, 1, d, e,
        [target, from, to](float t) {
            if (auto n = target.lock()) n->setPosition(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        },
        [target, end = std::move(end)] {
            if (end && !target.expired()) end();
        });
}

std::string numbered(const std::string& stem, int n) {
    if (stem.find('#') == std::string::npos) return stem + std::to_string(n);
    std::string out;
    // Replaces every '#': "a#/b#" with 12 becomes "a12/b12".
    for (char c : stem) out += c == '#' ? std::to_string(n) : std::string(1, c);
    return out;
}

}  // namespace travelume
