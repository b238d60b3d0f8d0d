#pragma once
// Scripts of player actions, played on the real game: in a window at real speed, or headless on
// a stepped clock as fast as the machine allows. Walkthrough files and bug reports use the same
// format (one step per line, '#' starts a comment):
//
//   tap closeup_btn_1              a name path, resolved in what is on screen
//   tap CloseupRoom2_1/btn_hole    first step: a node's name or library entry; then children
//   tap CloseupRoom1_3/btn at 200,110   a given spot of a large object, checked to reach it
//   press 425,270                  a canvas point; press = finger down, release = finger up
//   release 425,270
//   tap item:ItemHammerRoom1       targets with a prefix are resolved by the game
//   drag block_3 to 300,200        press on the node, move there, release (optional "steps N")
//   drag 100,100 to 300,200
//   wait 1.5                       seconds
//   expect visible door_open       checks: visible / hidden / exists / text <path> <words…>
//   expect chapter 2               and whatever checks the game adds (record, screen, …)
#include <functional>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace eng {

class Engine;
class Node;

class Replay {
public:
    struct Step {
        int line = 0;
        std::string verb;
        std::vector<std::string> args;
        std::string source;  // the line as written
    };

    // Parses a script; throws std::runtime_error naming the line of a malformed step.
    static Replay parse(std::istream& in, const std::string& name = "replay");
    static Replay load(const std::string& file);

    // A check gets the words after its name and answers "" when it holds, else what is wrong.
    using Check = std::function<std::string(const std::vector<std::string>& args)>;
    std::map<std::string, Check> checks;
    // Resolves targets with a prefix ("item:…"); returns null when it knows none.
    std::map<std::string, std::function<Node*(const std::string& rest)>> resolvers;
    // Lines for the summary (chapter, record, screen in front…).
    std::function<std::vector<std::string>()> summaryLines;

    // Headless: runs every step now, stepping the engine's clock.
    void runHeadless(Engine& engine);
    // Window: call once per frame; returns false when the script is over. `gapMs` between actions
    // lets a watcher follow; `pace S` in the script sets another gap (`pace normal` the usual one),
    // and an action followed by a `wait` waits only that long.
    bool tick(Engine& engine, double gapMs = 350);

    bool finished() const { return next_ >= steps_.size() && phase_ == 0; }
    const std::vector<std::string>& failures() const { return failures_; }
    const std::vector<Step>& steps() const { return steps_; }
    // "replay: 42 steps, 0 failed" and the game's lines, then each failure.
    std::string summary() const;

private:
    // Runs one step; returns the time in ms it asks to wait before the next.
    double perform(Engine& engine, const Step& s);
    Point targetPoint(Engine& engine, const std::string& target);
    void fail(const Step& s, const std::string& why);
    std::string name_;
    std::vector<Step> steps_;
    std::vector<std::string> failures_;
    size_t next_ = 0;
    int phase_ = 0;
    double resumeAt_ = 0;
    double paceMs_ = -1;  // the script's own gap between actions, or -1
    // A drag in a window spreads its moves over frames.
    std::vector<Point> pendingMoves_;
    bool pendingRelease_ = false;
    Point releasePoint_;
};

}  // namespace eng
