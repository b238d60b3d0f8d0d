#pragma once
// The base of every chapter scene: it creates the chapter's close-ups, opens them from the
// scene's `closeup_btn_N` objects, shows the back button, zooms in when the chapter starts,
// greets it with the narrator, and runs the exit sequence that records completion and zooms on
// into the next chapter. A chapter states its own rules in `init`, `pressed`, `goBack` and its
// close-ups; the back button's usual step (`backStep`) is the default.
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
    static constexpr eng::Duration kZoomTime = 800ms;
    static constexpr eng::Duration kStartTextDelay = 1s;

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

    // Builds the scene from its library entry ("Room" + chapter unless another is named). The
    // openers `closeup_btn_1` … `closeup_btn_<closeupCount>` the scene holds are clickables
    // already; `clickableNames` lists the others (the exit, say).
    Room(int chapter, int closeupCount, std::vector<std::string> clickableNames = {}, std::string entry = {});
    ~Room() override;

    // The shared set-up, run once the scene is owned; chapters call it first in their own `init`.
    void init() override;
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
    // The back button: by default the chapter's usual step (`backStep`); chapters with other
    // rules override it.
    virtual void goBack(eng::Event* e = nullptr) { backStep(); }
    // The framework's back: closes every open close-up and removes the back button.
    void closeAll();
    void removeCloseups();
    // Closes the close-ups (telling each) when the chapter is left for good.
    void leave();
    virtual void deactivateMe();
    virtual void activateMe();

    Closeup& closeup(int number) const { return *closeups.at(static_cast<size_t>(number - 1)); }
    // A close-up of this chapter is attached to the scene now.
    bool closeupOpen(int number) const;

protected:
    // The chapter's reactions to a press on one of its clickables (after the base rule ran).
    virtual void pressed(const std::string& name) {}
    // The usual chapter back step: "Click", then the nested view opened last in the close-up on
    // top (the one opened last), one per press; with none shown, the close-ups themselves.
    void backStep();
    // The same step without the "Click", for backs that do more around it.
    void closeTopView();
    // Number in a "closeup_btn_N" name; 0 when it is not an opener.
    static int openerNumber(const std::string& name);

private:
    void attach(Closeup& c);
    void detach(Closeup& c);
    void doZoom();
    std::shared_ptr<eng::Node> snapshot();
    std::vector<std::string> clickableNames_;
    // Open close-ups, the one opened last at the back.
    std::vector<Closeup*> openOrder_;
};

}  // namespace travelume
