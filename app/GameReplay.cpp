/*
 * Hooks the game's live state into a replay. The lambdas capture nothing and read the singletons
 * on each call, so they follow games and screens replaced after registration. A check returns an
 * empty string when the expectation holds, otherwise the text of the failure.
 */
#include "app/GameReplay.h"

#include "app/Main.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"

namespace travelume {

std::string screenInFront() {
    Main* m = Main::_instance;
    if (!m) return "none";
    // Last child is frontmost. The background is skipped because it can lie above the menus and
    // would hide their name.
    for (auto it = m->children().rbegin(); it != m->children().rend(); ++it) {
        eng::Node& n = **it;
        if (!n.visible() || n.alpha() <= 0 || &n == m->zivozeBg.get() || &n == m->closeVideoBtn.get()) continue;
        if (&n == Main::backBtn.get() || n.name() == "tb") continue;
        if (&n == m->game.get()) {
            // Without a current room the search goes on to the layer behind.
            if (Room* r = m->game->currentScene()) return "Room" + std::to_string(r->roomId);
            continue;
        }
        return n.symbol().empty() ? n.name() : n.symbol();
    }
    return "none";
}

void addGameChecks(eng::Replay& r) {
    r.resolvers["item"] = [](const std::string& type) -> eng::Node* {
        for (auto& i : Inventory::items)
            if (i && i->type == type) return i.get();
        return nullptr;
    };
    r.checks["chapter"] = [](const std::vector<std::string>& a) -> std::string {
        int now = Game::_instance ? Game::_instance->currentRoom : 0;
        // Compared as text: "3" matches chapter 3, "03" does not.
        if (a.empty() || std::to_string(now) != a[0]) return "chapter is " + std::to_string(now);
        return "";
    };
    r.checks["record"] = [](const std::vector<std::string>& a) -> std::string {
        if (a.size() < 2) return "write 'expect record KEY VALUE'";
        auto& rec = Main::_instance->gameInfo;
        // The contains() test keeps operator[] from inserting a null under a missing key. Values
        // compare as JSON text, so a stored string matches only with its quotes.
        std::string have = rec.contains(a[0]) ? rec[a[0]].dump() : "missing";
        return have == a[1] ? "" : a[0] + " is " + have;
    };
    r.checks["screen"] = [](const std::vector<std::string>& a) -> std::string {
        std::string s = screenInFront();
        return !a.empty() && s == a[0] ? "" : "in front: " + s;
    };
    r.checks["selected"] = [](const std::vector<std::string>& a) -> std::string {
        std::string s = Inventory::getSelectedType();
        return !a.empty() && s == a[0] ? "" : "selected: " + s;
    };
    r.checks["holding"] = [](const std::vector<std::string>& a) -> std::string {
        return !a.empty() && Inventory::_instance && Inventory::_instance->hasItem(a[0]) ? "" : "not held";
    };
    // With neither game nor application this gives chapter 0, record {} and "none" in front.
    r.summaryLines = [] {
        std::vector<std::string> lines;
        int chapter = Game::_instance ? Game::_instance->currentRoom : 0;
        lines.push_back("chapter: " + std::to_string(chapter));
        lines.push_back("record: " + (Main::_instance ? Main::_instance->gameInfo.dump() : std::string("{}")));
        lines.push_back("in front: " + screenInFront());
        return lines;
    };
}

}  // namespace travelume
