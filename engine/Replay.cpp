/*
 * Turns a text script into steps and plays them on an engine's stage as presses, moves, releases
 * and checks. parse() throws on an unknown verb or missing words; during play, perform() records
 * trouble in failures_ and the script goes on. runHeadless() and tick() both call perform() and
 * then carry out the moves and release that a drag leaves pending: the first steps the clock
 * itself, the second does one piece per call. next_ marks how far the script has got.
 */
#include "engine/Replay.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Harness.h"
#include "engine/Text.h"

namespace eng {
namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// Leaves p alone unless the whole string fits. "425,270" gives 425 and 270; "block_3" fails at the
// first number, and "1,2,3" is refused because extra picks up the second comma. targetPoint()
// relies on that failure to go on and treat the string as a name.
bool parsePoint(const std::string& s, Point& p) {
    float x = 0, y = 0;
    char comma = 0, extra = 0;
    std::istringstream in(s);
    if (!(in >> x >> comma >> y) || comma != ',' || (in >> extra)) return false;
    p = {x, y};
    return true;
}

std::string join(const std::vector<std::string>& v, size_t from) {
    std::string out;
    for (size_t i = from; i < v.size(); ++i) out += (i > from ? " " : "") + v[i];
    return out;
}

}  // namespace

Replay Replay::parse(std::istream& in, const std::string& name) {
    Replay r;
    r.name_ = name;
    std::string line;
    int number = 0;
    // Also the list of known verbs. perform() indexes args up to these counts without checking
    // again: drag needs 3, so args[0] to args[2] exist there.
    static const std::map<std::string, size_t> minArgs = {
        {"tap", 1}, {"press", 1}, {"release", 1}, {"drag", 3}, {"wait", 1}, {"expect", 1}, {"pace", 1}};
    while (std::getline(in, line)) {
        ++number;
        // The comment is cut before source is stored, so failure messages show the step without
        // it. Blank lines are skipped but still counted, which keeps the numbers in step with the
        // file.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Step s;
        s.line = number;
        s.source = line;
        if (!(words >> s.verb)) continue;
        for (std::string w; words >> w;) s.args.push_back(w);
        auto it = minArgs.find(s.verb);
        if (it == minArgs.end())
            throw std::runtime_error(name + ":" + std::to_string(number) + ": unknown step '" + s.verb + "'");
        if (s.args.size() < it->second)
            throw std::runtime_error(name + ":" + std::to_string(number) + ": '" + s.verb + "' needs more words");
        if (s.verb == "drag" && s.args[1] != "to")
            throw std::runtime_error(name + ":" + std::to_string(number) + ": write 'drag A to X,Y'");
        if (s.verb == "wait") {
            // Tried here so that a bad number stops the load; perform() converts it again.
            try { (void)std::stod(s.args[0]); } catch (...) {
                throw std::runtime_error(name + ":" + std::to_string(number) + ": 'wait' needs seconds");
            }
        }
        if (s.verb == "pace" && s.args[0] != "normal") {
            try { (void)std::stod(s.args[0]); } catch (...) {
                throw std::runtime_error(name + ":" + std::to_string(number) + ": write 'pace SECONDS' or 'pace normal'");
            }
        }
        r.steps_.push_back(std::move(s));
    }
    return r;
}

Replay Replay::load(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    return parse(in, file);
}

void Replay::fail(const Step& s, const std::string& why) {
    failures_.push_back(name_ + ":" + std::to_string(s.line) + ": " + s.source + " -> " + why);
}

// Tries a canvas point first, then a prefix up to the first colon, then a name.
// "item:ItemHammerRoom1" calls the resolver "item" with "ItemHammerRoom1". A point is returned as
// it is, with no check of what lies there. Throws when the target cannot be found.
Point Replay::targetPoint(Engine& engine, const std::string& target) {
    Point p;
    if (parsePoint(target, p)) return p;
    Node* node = nullptr;
    if (auto colon = target.find(':'); colon != std::string::npos) {
        auto it = resolvers.find(target.substr(0, colon));
        if (it == resolvers.end()) throw HarnessError("no resolver for '" + target + "'");
        node = it->second(target.substr(colon + 1));
        if (!node) throw HarnessError("'" + target + "' is not on screen");
    } else {
        node = Harness::findOnScreen(engine.stage(), target);
        if (!node) throw HarnessError("nothing named '" + target + "' is on screen");
    }
    return Harness::touchPoint(engine.stage(), *node);
}

// Returns the pause the step asks for: 1500 for "wait 1.5", 0 for the rest. A std::exception
// raised on the way becomes a failure of this step. A drag is only begun here; the caller must
// drain the pending moves and the release before the next step.
double Replay::perform(Engine& engine, const Step& s) {
    Stage& stage = engine.stage();
    try {
        if (s.verb == "wait") return std::stod(s.args[0]) * 1000.0;
        if (s.verb == "tap") {
            Point p;
            // "tap NODE at X,Y": a particular spot of a large object, still checked to reach it.
            if (s.args.size() >= 3 && s.args[1] == "at") {
                if (!parsePoint(s.args[2], p)) throw HarnessError("write 'tap NODE at X,Y'");
                Node* node = Harness::findOnScreen(stage, s.args[0]);
                if (!node) throw HarnessError("nothing named '" + s.args[0] + "' is on screen");
                Harness::expectReaches(stage, *node, p);
            } else {
                p = targetPoint(engine, s.args[0]);
            }
            stage.press(p);
            stage.release(p);
        } else if (s.verb == "press") {
            stage.press(targetPoint(engine, s.args[0]));
        } else if (s.verb == "release") {
            Point p;
            stage.release(parsePoint(s.args[0], p) ? p : targetPoint(engine, s.args[0]));
        } else if (s.verb == "drag") {
            // Both ends are resolved before the press, as the press may change what is on screen.
            Point from = targetPoint(engine, s.args[0]);
            Point to;
            if (!parsePoint(s.args[2], to)) to = targetPoint(engine, s.args[2]);
            int steps = 8;
            if (s.args.size() >= 5 && s.args[3] == "steps") steps = std::max(1, std::stoi(s.args[4]));
            stage.press(from);
            pendingMoves_.clear();
            // Starts at 1 since the press already covers the start, and ends at t = 1, on the
            // target itself. From 100,100 to 300,200 in 8 steps the first move is 125,112.5 and
            // the last 300,200.
            for (int i = 1; i <= steps; ++i) {
                float t = static_cast<float>(i) / static_cast<float>(steps);
                pendingMoves_.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            }
            pendingRelease_ = true;
            releasePoint_ = to;
        } else if (s.verb == "expect") {
            const std::string& what = s.args[0];
            std::string problem;
            if (what == "visible" || what == "hidden" || what == "exists") {
                if (s.args.size() < 2) problem = "name a node";
                else {
                    Node* n = Harness::findOnScreen(stage, s.args[1]);
                    if (what == "visible" && !n) problem = "'" + s.args[1] + "' is not on screen";
                    if (what == "hidden" && n) problem = "'" + s.args[1] + "' is on screen";
                    if (what == "exists" && !stage.root().findDescendant(s.args[1])) problem = "no '" + s.args[1] + "'";
                }
            } else if (what == "text") {
                Node* n = s.args.size() >= 2 ? Harness::findOnScreen(stage, s.args[1]) : nullptr;
                // The check holds when these words, joined by single spaces, occur anywhere in the
                // field's plain text.
                std::string want = join(s.args, 2);
                if (!n) problem = "no text field on screen";
                else if (plainText(n->text()).find(want) == std::string::npos)
                    problem = "text is '" + plainText(n->text()) + "'";
            } else if (auto it = checks.find(what); it != checks.end()) {
                problem = it->second(std::vector<std::string>(s.args.begin() + 1, s.args.end()));
            } else {
                problem = "unknown check '" + what + "'";
            }
            if (!problem.empty()) fail(s, problem);
        }
    } catch (const std::exception& e) {
        fail(s, e.what());
    }
    return 0;
}

void Replay::runHeadless(Engine& engine) {
    for (const Step& s : steps_) {
        if (s.verb == "pace") continue;  // a watcher's pace: nothing to a stepped clock
        double wait = perform(engine, s);
        for (Point p : pendingMoves_) {
            engine.step(kFrameMs);
            engine.stage().move(p);
        }
        pendingMoves_.clear();
        if (pendingRelease_) {
            engine.step(kFrameMs);
            engine.stage().release(releasePoint_);
            pendingRelease_ = false;
        }
        // Rounds the wait up to whole frames, with at least one after each step so the game can
        // react: 20 ms is 1.2 frames, and 1.2 + 0.999 truncates to 2.
        int frames = std::max(1, static_cast<int>(wait / kFrameMs + 0.999));
        for (int i = 0; i < frames; ++i) engine.step(kFrameMs);
    }
    next_ = steps_.size();
}

// Does at most one thing per call, so a drag's moves land on separate frames. They are taken
// before the resumeAt_ test, so the gap set after the drag's press does not hold them up.
bool Replay::tick(Engine& engine, double gapMs) {
    if (!pendingMoves_.empty()) {
        engine.stage().move(pendingMoves_.front());
        pendingMoves_.erase(pendingMoves_.begin());
        return true;
    }
    if (pendingRelease_) {
        engine.stage().release(releasePoint_);
        pendingRelease_ = false;
        resumeAt_ = engine.now() + gapMs;
        return true;
    }
    if (engine.now() < resumeAt_) return true;
    if (next_ >= steps_.size()) return false;
    const Step& s = steps_[next_++];
    if (s.verb == "pace") {
        // -1 stands for the caller's gapMs. "pace 0.5" gives 500, and 0 is a real pace with no
        // gap, hence the >= 0 test below.
        paceMs_ = s.args[0] == "normal" ? -1 : std::stod(s.args[0]) * 1000.0;
        return true;
    }
    double gap = paceMs_ >= 0 ? paceMs_ : gapMs;
    // A wait written after an action is the pause the script wants there: no watcher's gap on top,
    // so timed puzzles play in a window as they do headless.
    bool waitNext = next_ < steps_.size() && steps_[next_].verb == "wait";
    if (s.verb == "expect" || (s.verb != "wait" && waitNext)) gap = 0;
    double wait = perform(engine, s);
    resumeAt_ = engine.now() + std::max(wait, gap);
    return true;
}

std::string Replay::summary() const {
    std::ostringstream out;
    out << name_ << ": " << steps_.size() << " steps, " << failures_.size() << " failed\n";
    if (summaryLines)
        for (auto& l : summaryLines()) out << "  " << l << "\n";
    for (auto& f : failures_) out << "  FAILED " << f << "\n";
    return out.str();
}

}  // namespace eng
