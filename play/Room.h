#pragma once
// The base of every chapter scene: it creates the chapter's close-ups, opens them from the
// scene's `closeup_btn_N` objects, shows the back button, zooms in when the chapter starts,
// greets it with the narrator, and runs the exit sequence that records completion and zooms on
// into the next chapter. A chapter states its own rules in `pressed`, `goBack` and its close-ups.
#include <memory>
#include <string>
#include <vector>

#include "play/Closeup.h"
#include "play/PlayView.h"

namespace travelume {

// Chapter 1 keeps help closed until its tutorial has been finished once; the flag lives here so the
// narrator can read it without knowing the chapter (Room1 publishes it as `disableHelp`).
inline bool& chapterOneHelpDisabled() {
    static bool disabled = true;
    return disabled;
}

class Room : public PlayView {
public:
    static constexpr eng::Point kBackButtonAt{48, 507};
    static constexpr float kSceneWidth = 850, kSceneHeight = 540;
    static constexpr eng::Duration kZoom = 800ms;

    int roomId = 0;
    int numCloseups = 0;
    std::vector<eng::Node*> clickables;
    std::vector<std::shared_ptr<Closeup>> closeups;
    int currentCloseup = 0;
    std::shared_ptr<eng::Node> backBtn;
    std::string roomState = "play";
    float zoom = 0;
    std::shared_ptr<eng::Node> transitionPicture;
    bool interactionAvailable = false;

    // Builds the scene from its library entry ("Room" + chapter unless another is named).
    Room(int chapter, int closeupCount, std::vector<std::string> clickableNames, std::string entry = {});
    ~Room() override;

    // The shared set-up, run by the room table once the scene exists; chapters call it first in
    // their own `init`.
    virtual void init();
    void showText();
    // The press handler of every clickable: the base rule, then the chapter's `pressed`.
    virtual void itemClicked(eng::Event& e);
    void openCloseup(int index);
    void switchToCloseup(int index, bool back = true);
    void showMe();
    void roomReady(bool leaveCloseup = true);
    void zoomDone();
    void zoomDone2();
    void addBackButton();
    void removeBackButton();
    // Closes the open close-ups and removes the back button; chapters override it to close
    // nested views first (see `backStep`).
    virtual void goBack(eng::Event* e = nullptr);
    void removeCloseups();
    virtual void deactivateMe();
    virtual void activateMe();

    Closeup& closeup(int number) const { return *closeups.at(static_cast<size_t>(number - 1)); }
    // A close-up of this chapter is attached to the scene now.
    bool closeupOpen(int number) const;

protected:
    // The chapter's reactions to a press on one of its clickables (after the base rule ran).
    virtual void pressed(const std::string& name) {}
    // The usual chapter back step: "Click", then the innermost nested view of the topmost open
    // close-up, one per press; with none open, the close-ups themselves.
    void backStep();
    // Number in a "closeup_btn_N" name; 0 when it is not an opener.
    static int openerNumber(const std::string& name);

private:
    void doZoom();
    std::shared_ptr<eng::Node> snapshot();
    std::vector<std::string> clickableNames_;
};

}  // namespace travelume
