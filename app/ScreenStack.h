#pragma once
// The application's layers — its screens, the game, the narrator, the back button — as the
// children of one node, bottom to top (later above earlier). Changes asked for while a touch is
// being handled, or inside a `Batch`, wait and are applied in the order they were asked once the
// handlers are done; asked at any other time they apply at once. After each round of applied
// changes `onChanged` runs, so rules about the order are kept where the order changes.
#include <functional>
#include <vector>

#include "engine/Node.h"

namespace travelume {

class ScreenStack {
public:
    explicit ScreenStack(eng::Node& host);
    ScreenStack(const ScreenStack&) = delete;
    ScreenStack& operator=(const ScreenStack&) = delete;

    // Puts a layer on top; a layer already there moves to the top. Its visibility is left alone.
    void push(eng::NodePtr layer);
    // Takes a layer off the host; nothing happens when it is not one of its layers.
    void remove(eng::Node& layer);
    // Shows the layer and puts it on top.
    void bringToFront(eng::Node& layer);
    // Shows or hides the layer where it lies.
    void show(eng::Node& layer);
    void hide(eng::Node& layer);

    // Applies what waits, unless a touch is still being handled or a batch is open.
    void apply();
    // True while changes are held back for the safe point.
    bool holding() const;
    // How many changes wait.
    size_t waiting() const { return changes_.size(); }

    // Holds every change back until it ends; one opened inside a touch ends with the touch.
    class Batch {
    public:
        explicit Batch(ScreenStack& stack) : stack_(stack) { ++stack_.batches_; }
        ~Batch() {
            --stack_.batches_;
            stack_.apply();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ScreenStack& stack_;
    };

    // Runs after each round of applied changes.
    std::function<void()> onChanged;

private:
    enum class Op { Push, Remove, Front, Show, Hide };
    struct Change {
        Op op;
        eng::NodePtr layer;
    };
    void ask(Op op, eng::NodePtr layer);
    void run(const Change& c);
    void listenForTouches();

    eng::Node& host_;
    std::vector<Change> changes_;
    int batches_ = 0;
    bool applying_ = false;
    bool listening_ = false;
};

}  // namespace travelume
