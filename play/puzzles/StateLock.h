#pragma once
// A state lock: named pieces of a view that each show one of a few numbered states, stepped by
// the finger (advance with wrap, or toggle between two states), compared with a target table
// after every change. Once every piece stands right the lock stops taking touches and reports,
// once. A tap may step other pieces too (keys that turn in pairs, a row and a column), extra
// buttons may step chosen pieces, and mirror views (a close-up's small copy, the scene) follow
// every state.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "play/puzzles/Piece.h"

namespace travelume {

class StateLock {
public:
    // How a piece shows its state: its numbered visual states, or its visibility (1 hidden, 2 shown).
    enum class Display { States, Visibility };
    static constexpr int kHidden = 1, kShown = 2;
    enum class Step { Advance, Toggle };

    struct Piece {
        std::string path;          // the piece, under the view
        Accepts target;            // the states at which it stands right
        int start = 0;             // its state at construction and on reset; 0 keeps the art's
        std::string button = {};   // what the finger touches, when not the piece itself
        std::string mirror = {};   // its copy under each mirror view; "" is the same path
    };
    // The rest of a table's row: names numbered like the pieces ('#' marks the number, else it
    // follows the stem) and the start states, one per piece.
    struct Row {
        std::string button = {};   // buttons ("": the pieces themselves)
        std::string mirror = {};   // mirror copies ("": the pieces' paths)
        std::vector<int> starts = {};
    };

    struct Options {
        Step step = Step::Advance;
        int toggleA = 1, toggleB = 2;     // the two states a toggle moves between
        Display display = Display::States;
        Trigger trigger = Trigger::Tap;
        std::string tapSound = {};        // on every accepted touch
        std::string solvedSound = {};     // when the lock opens
        bool tapSoundOnSolve = true;      // false: the opening touch plays the solved sound alone
        // Which pieces a touch on piece n steps (numbers from 1); by default n alone. An empty
        // list steps nothing, and the tap sound is not played, but the lock is still tested.
        std::function<std::vector<int>(int)> links = {};
        // Runs after a touch on piece n has stepped its pieces, before the test.
        std::function<void(int)> touched = {};
        // Replaces the target table as the test, for locks judged as a whole ("all alike").
        std::function<bool(const StateLock&)> solvedWhen = {};
    };

    // Builds the lock over `view`'s children; `solved` runs once, when every piece stands right
    // (or `solvedWhen` says the lock is open).
    // Throws eng::LookupError for a missing child or a piece without the states it needs.
    StateLock(eng::Node& view, std::vector<Piece> pieces, Options options, std::function<void()> solved);

    // Pieces stem1 … stemN with the targets of one table row, in order.
    static std::vector<Piece> row(const std::string& stem, std::span<const Accepts> targets, const Row& more);
    // The same with nothing more in the row.
    static std::vector<Piece> row(const std::string& stem, std::span<const Accepts> targets) {
        return row(stem, targets, Row{});
    }
    // The same from a list written in place.
    static std::vector<Piece> row(const std::string& stem, std::initializer_list<Accepts> targets) {
        return row(stem, std::span<const Accepts>(targets.begin(), targets.size()), Row{});
    }

    // A button that steps the given pieces; it counts as a touch of the lock.
    void control(const std::string& path, std::vector<int> pieces);
    // A button whose touch runs `change` (which may `set` states freely), then counts as a touch.
    void control(const std::string& path, std::function<void()> change);
    // Another view whose same-named children (or each piece's `mirror`) copy every state, from now on.
    void mirrorTo(eng::Node& copy);

    // The state piece n shows (1-based in table order).
    int state(int n) const;
    // Shows state s on piece n and its mirrors; no test, no sound.
    void set(int n, int s);
    // Every piece back to its start state, mirrors too; nothing once solved.
    void reset();
    // While disabled, touches are ignored silently.
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }  // touches are taken
    // Every piece stands right now.
    bool matches() const;
    bool solved() const { return solved_; }                         // the lock has opened
    int size() const { return static_cast<int>(pieces_.size()); }  // how many pieces
    // The node of piece n.
    eng::Node& piece(int n) const;

private:
    struct Live {
        Piece spec;
        eng::NodePtr node;                 // kept alive with the lock: no piece dangles
        std::vector<eng::NodePtr> mirrors;
    };
    void touch(int n);
    void afterTouch(bool stepped, std::function<void()> extra = {});
    void stepPiece(int n);
    int count(const Live& p) const;
    int read(const eng::Node& n) const;
    void write(eng::Node& n, int s) const;
    Live& at(int n);
    const Live& at(int n) const;

    eng::Node& view_;
    std::vector<Live> pieces_;
    Options options_;
    std::function<void()> solvedFn_;
    bool enabled_ = true, solved_ = false;
    PieceLife life_;
};

}  // namespace travelume
