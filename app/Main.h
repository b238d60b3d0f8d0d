#pragma once
// The application object: builds every screen once, holds the saved record and the current game
// controller, pauses and resumes the audio with the application, opens the store page and plays
// walkthrough videos. It owns the stack through which every show, hide and depth change of its
// layers goes; the menus reach it as their `MenuShell`, the play framework as its `PlayShell`.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/ScreenStack.h"
#include "app/Settings.h"
#include "app/WebView.h"
#include "engine/Node.h"
#include "play/PlayShell.h"
#include "ui/MenuShell.h"

namespace travelume {

class MainMenu;
class OptionsMenu;
class ChapterMenu;
class MoreMenu;
class HowToPlay;
class EndScreen;
class WalktroughScreen;
class Game;

class Main : public eng::Node, public MenuShell, public PlayShell {
public:
    static inline Main* _instance = nullptr;
    static inline std::string OS;
    // The back button the current room shows, or none.
    static inline std::shared_ptr<eng::Node> backBtn;

    nlohmann::json gameInfo = nlohmann::json::object();
    int saveVersion = 17;
    bool videoPlaying = false;

    std::shared_ptr<MainMenu> menu;
    std::shared_ptr<OptionsMenu> options;
    std::shared_ptr<ChapterMenu> chapters;
    std::shared_ptr<MoreMenu> more;
    std::shared_ptr<HowToPlay> howToPlay;
    std::shared_ptr<EndScreen> end;
    std::shared_ptr<WalktroughScreen> walktrough;
    std::shared_ptr<Game> game;
    std::unique_ptr<WebView> webView;
    std::shared_ptr<eng::Node> closeVideoBtn;
    std::shared_ptr<eng::Node> zivozeBg;
    eng::Node* tb = nullptr;
    Settings settings;

    Main();
    ~Main() override;
    // Adds the application to the stage and runs the start-up sequence once.
    static std::shared_ptr<Main> start(eng::Node& stageRoot);

    void saveData() override;
    void gotoGame() override;
    void playVideo(const std::string& videoId) override;
    void rateNowClick(eng::Event* e = nullptr) override;
    void onPause(eng::Event* e = nullptr);
    void onResume(eng::Event* e = nullptr) override;
    // The desktop back key: the same as tapping the back control of whatever is in front.
    void backKey();
    // The record's key as an integer (0 when absent or not a number).
    int record(const std::string& key) const override;
    // The walkthrough address of a video id.
    std::string videoAddress(const std::string& videoId) const;

    // --- for the menus ---
    ScreenStack& screens() override { return screens_; }
    Screen& screen(ScreenId id) override;
    void setRecord(const std::string& key, int value) override { gameInfo[key] = value; }
    const Settings& config() const override { return settings; }
    const std::string& platform() const override { return OS; }
    Game* currentGame() override { return game.get(); }

    // --- for the play framework ---
    std::shared_ptr<Narrator> makeNarrator(Inventory& bar) override;
    void putOnTop(eng::NodePtr layer) override { screens_.push(std::move(layer)); }
    void showBackButton(eng::NodePtr button) override;
    void dropBackButton(eng::Node& button) override;
    void hideMenus() override;
    int progress() const override { return record("curChapter"); }
    void chapterComplete() override;
    void chapterStarted(int n) override;
    void chapterMissing() override;
    void showEndScreen() override;
    void openOptions() override;
    void openMoreGames() override;

private:
    void init();
    void closeVideo();
    void keepBackgroundInPlace();
    void after(std::function<void()> fn);
    ScreenStack screens_{*this};
    bool started_ = false;
};

}  // namespace travelume
