/*
 * Runs a chapter scene from its set-up to the hand-over to the next chapter. Construction gathers
 * the pressable nodes; init then makes the close-ups through RoomTable and hooks the presses,
 * which itemClicked turns into an open close-up and the chapter's own reaction. attach and detach
 * keep openOrder_ in step with the scene tree, and the back step and closing work from that list.
 * Both zooms, showMe at the start and roomReady at the end, lay a still picture over the scene and
 * share doZoom and zoomDone2.
 */
#include "play/Room.h"

#include <algorithm>

#include "app/FXSounds.h"
#include "engine/Engine.h"
#include "engine/Library.h"
#include "engine/Log.h"
#include "play/Game.h"
#include "play/PlayShell.h"
#include "play/RoomTable.h"

namespace travelume {

Room::Room(int chapter, int closeupCount, std::vector<std::string> clickableNames, std::string entry)
    : PlayView(entry.empty() ? "Room" + std::to_string(chapter) : entry), roomId(chapter), numCloseups(closeupCount),
      clickableNames_(std::move(clickableNames)) {
    for (int i = 1; i <= closeupCount; ++i) {
        std::string opener = "closeup_btn_" + std::to_string(i);
        // An opener the caller has already listed is not added again, because init hooks one press
        // handler per entry and a double entry would react twice.
        if (findChild(opener) && std::find(clickableNames_.begin(), clickableNames_.end(), opener) == clickableNames_.end())
            clickableNames_.push_back(opener);
    }
    for (auto& n : clickableNames_) clickables.push_back(&child(n));
}

Room::~Room() = default;

// The prefix "closeup_btn_" is 12 characters long, so "closeup_btn_3" gives 3, while the bare
// prefix or a tail that is no number gives 0.
int Room::openerNumber(const std::string& name) {
    if (name.find("closeup_btn") == std::string::npos || name.size() <= 12) return 0;
    try {
        return std::stoi(name.substr(12));
    } catch (...) {
        return 0;
    }
}

void Room::init() {
    for (int i = 1; i <= numCloseups; ++i) {
        std::string cls = "CloseupRoom" + std::to_string(roomId) + "_" + std::to_string(i);
        eng::log(cls);
        closeups.push_back(RoomTable::createCloseup(cls, *this));
    }
    for (eng::Node* c : clickables) c->on(eng::EventType::Press, [this](eng::Event& e) { itemClicked(e); });
    show();
    if (roomId > 1) after(kStartTextDelay, [this] { showText(); }, "showText");
}

void Room::showText() {
    Game& g = *Game::_instance;
    g.addChild(g.intro->view().self());
    g.intro->showLevelStartText();
}

// interactionAvailable holds back only the opening of close-ups; pressed hears the name either
// way. Openers count from 1 and closeups from 0, so "closeup_btn_3" opens index 2.
void Room::itemClicked(eng::Event& e) {
    if (roomState == "over") return;
    eng::Node* target = e.current;
    if (!target) return;
    if (interactionAvailable) {
        if (int n = openerNumber(target->name())) openCloseup(n - 1);
    }
    pressed(target->name());
}

void Room::openCloseup(int index) {
    // A bad index returns before any state changes, so currentCloseup and the back button stay as
    // they were.
    if (index < 0 || index >= static_cast<int>(closeups.size())) {
        eng::log("Room" + std::to_string(roomId) + ": no close-up " + std::to_string(index + 1));
        return;
    }
    attach(*closeups[static_cast<size_t>(index)]);
    currentCloseup = index;
    addBackButton();
    sound("Click");
}

void Room::attach(Closeup& c) {
    // Read before addChild, which would make the answer true every time. A close-up that is
    // already open only moves to the top and does not hear opened again.
    bool wasOpen = c.parent() == this;
    addChild(c.self());
    openOrder_.erase(std::remove(openOrder_.begin(), openOrder_.end(), &c), openOrder_.end());
    openOrder_.push_back(&c);
    if (!wasOpen) c.opened();
}

void Room::detach(Closeup& c) {
    // Taken off the list even when the close-up has already lost its parent; otherwise the loop in
    // removeCloseups would never end.
    openOrder_.erase(std::remove(openOrder_.begin(), openOrder_.end(), &c), openOrder_.end());
    if (c.parent() != this) return;
    removeChild(c);
    // What the close-up still had waiting was meant for a view the player has now left.
    c.cancelAll();
    c.closed();
}

void Room::switchToCloseup(int index, bool back) {
    if (back) goBack();
    openCloseup(index);
}

// Numbers count from 1; one outside the chapter's close-ups, 0 included, throws std::out_of_range.
bool Room::closeupOpen(int number) const {
    auto& c = closeups.at(static_cast<size_t>(number - 1));
    return c->parent() == this;
}

void Room::addBackButton() {
    if (backBtn) removeBackButton();
    backBtn = eng::createSymbol("BackButton");
    backBtn->setPosition(kBackButtonAt.x, kBackButtonAt.y);
    playShell().showBackButton(backBtn);
    backBtn->on(eng::EventType::Press, [this](eng::Event& e) { goBack(&e); });
}

void Room::removeBackButton() {
    if (backBtn) {
        backBtn->offAll();
        if (PlayShell* shell = PlayShell::running()) shell->dropBackButton(*backBtn);
        else backBtn->removeFromParent();
    }
    backBtn.reset();
}

void Room::closeAll() {
    removeCloseups();
    removeBackButton();
}

void Room::backStep() {
    sound("Click");
    closeTopView();
}

void Room::closeTopView() {
    // A nested view that closes uses up the whole step, so the close-up and the back button stay
    // for the next press.
    if (!openOrder_.empty() && openOrder_.back()->closeNested()) return;
    closeAll();
}

void Room::removeCloseups() {
    // Top first, so each close-up hears `closed` in the reverse of the order it opened.
    while (!openOrder_.empty()) detach(*openOrder_.back());
    // Catches close-ups that are attached to the scene without being in openOrder_.
    for (auto& c : closeups)
        if (c->parent() == this) detach(*c);
}

void Room::leave() {
    removeCloseups();
    removeBackButton();
}

// Scales about the middle of the scene while fading. At zoom 0 the scene is at scale 1, opaque and
// at (0, 0); at zoom 1 it is at scale 1.67, fully transparent and shifted by about (-283, -180),
// which keeps its centre in place.
void Room::doZoom() {
    float s = 1 + zoom / 1.5f;
    setScale(s);
    setAlpha(1 - zoom);
    setPosition((s - 1) * -kSceneWidth / 2, (s - 1) * -kSceneHeight / 2);
}

std::shared_ptr<eng::Node> Room::snapshot() {
    auto pic = eng::Engine::current().renderer().renderToPicture(*this, kSceneWidth, kSceneHeight, true);
    return eng::makeBitmap(pic, {0, 0, kSceneWidth, kSceneHeight}, "transition");
}

void Room::showMe() {
    zoom = 1;
    doZoom();
    eng::Timeline::current().tween(*this, 1, 0, kZoomTime, eng::Ease::QuadOut,
                                   [this](float v) { zoom = v; doZoom(); }, [this] { zoomDone2(); });
    // Taken before it is added, so the picture does not contain itself. It covers the live nodes
    // until zoomDone2 removes it.
    transitionPicture = snapshot();
    addChild(transitionPicture);
}

void Room::roomReady(bool leaveCloseup) {
    PlayShell& shell = playShell();
    if (Game::_instance && Game::_instance->intro) Game::_instance->intro->view().hide();
    shell.hideMenus();
    if (backBtn && leaveCloseup) {
        goBack();
        // A chapter's back step may close only a nested view; the button must not outlive the
        // chapter (after the last one it would stand over the end screen).
        if (backBtn) removeBackButton();
    } else {
        removeBackButton();
    }
    // The picture must be taken before the children are hidden, or it would come out without them.
    // From here on it stands in for the whole scene.
    auto picture = snapshot();
    for (auto& c : children()) c->hide();
    addChild(picture);
    transitionPicture = picture;
    roomState = "over";
    sound("Success");
    // Only the chapter right after the recorded progress counts: with progress 2, finishing room 3
    // reports completion and replaying room 2 does not.
    if (roomId == shell.progress() + 1) shell.chapterComplete();
    zoom = 0;
    eng::Timeline::current().tween(*this, 0, 1, kZoomTime, eng::Ease::QuadIn,
                                   [this](float v) { zoom = v; doZoom(); }, [this] { zoomDone(); });
    for (eng::Node* c : clickables) c->offAll(eng::EventType::Press);
    // The next chapter's scene is read while this one zooms out, so its first frame need not wait.
    if (roomId < Game::kChapters) eng::Engine::current().renderer().prefetch({"Room" + std::to_string(roomId + 1)});
}

void Room::zoomDone() {
    zoomDone2();
    if (Game::_instance) Game::_instance->gotoNextRoom();
}

// Ends both zooms; without a picture it does nothing, so a repeated call is harmless.
void Room::zoomDone2() {
    if (!transitionPicture) return;
    transitionPicture->removeFromParent();
    transitionPicture.reset();
}

void Room::deactivateMe() { eng::log("deactivate room " + std::to_string(roomId) + " closeup " + std::to_string(currentCloseup)); }

void Room::activateMe() { eng::log("activate room " + std::to_string(roomId) + " closeup " + std::to_string(currentCloseup)); }

}  // namespace travelume
