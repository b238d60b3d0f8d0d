#pragma once
// A close-up: a detailed view of part of a scene, covering the scene area. It keeps its state
// while closed, reaches its scene through the scene class's `_instance`, may hold nested views
// that the back button closes one at a time, and hosts mini-games.
#include <string>
#include <vector>

#include "play/PlayView.h"

namespace travelume {

class Closeup : public PlayView {
public:
    explicit Closeup(const std::string& entry) : PlayView(entry) {}

    // A view inside the close-up (a keyhole, a drawer) that the back button closes first; the
    // extra children are hidden with it.
    void nested(const std::string& view, std::vector<std::string> extras = {});
    bool nestedShown() const;
    // Hides the most recently registered nested view that is shown; false when none is.
    bool closeNested();

private:
    struct Nested { std::string view; std::vector<std::string> extras; };
    std::vector<Nested> nested_;
};

}  // namespace travelume
