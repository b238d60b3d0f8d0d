#include "play/Closeup.h"

namespace travelume {

void Closeup::nested(const std::string& view, std::vector<std::string> extras) {
    child(view);  // a missing view is a content error; find it now, not on the first back press
    nested_.push_back({view, std::move(extras)});
}

bool Closeup::nestedShown() const {
    for (auto& n : nested_)
        if (child(n.view).visible()) return true;
    return false;
}

bool Closeup::closeNested() {
    for (auto it = nested_.rbegin(); it != nested_.rend(); ++it) {
        if (!child(it->view).visible()) continue;
        child(it->view).hide();
        for (auto& e : it->extras) child(e).hide();
        return true;
    }
    return false;
}

}  // namespace travelume
