#include "app/Main.h"

#include <algorithm>
#include <cctype>

#include "app/FXSounds.h"
#include "app/LocalStorage.h"
#include "app/SavedRecord.h"
#include "engine/Engine.h"
#include "engine/Library.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "play/Game.h"
#include "play/Room.h"
#include "ui/ChapterMenu.h"
#include "ui/IntroScreen.h"
#include "ui/Menus.h"
#include "ui/MoreMenu.h"
#include "ui/WalktroughScreen.h"

namespace travelume {
namespace {

constexpr eng::Point kBackgroundAt{-480, 0};
constexpr eng::Point kCloseVideoAt{850, 540};
constexpr eng::Rect kVideoRect{0, 0, 850, 540};
constexpr eng::Duration kWarmDelay = 300ms;

// "IPH" for iOS whatever the device calls itself; otherwise the first three letters.
std::string platformCode(const std::string& osName) {
    std::string code = osName.substr(0, 3);
    for (auto& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (code == "IPA" || code == "IPO" || code == "IOS") code = "IPH";
    return code;
}

}  // namespace

Main::Main() : eng::Node("Main") {
    _instance = this;
    // The diagnostic text box of the application's own picture; never shown to the player.
    auto box = std::make_shared<eng::Node>("tb", eng::NodeKind::Text);
    box->textStyle = std::make_shared<eng::TextStyle>();
    tb = box.get();
    addChild(box);
}

Main::~Main() {
    if (_instance == this) _instance = nullptr;
    backBtn.reset();
}

std::shared_ptr<Main> Main::start(eng::Node& stageRoot) {
    auto m = std::make_shared<Main>();
    stageRoot.addChild(m);
    m->init();
    return m;
}

int Main::record(const std::string& key) const {
    auto it = gameInfo.find(key);
    return it != gameInfo.end() && it->is_number() ? it->get<int>() : 0;
}

void Main::init() {
    if (started_) return;
    started_ = true;
    eng::Engine& engine = eng::Engine::current();
    settings = Settings::load(engine.dataFolder() + "/settings.json");

    // 1. The canvas scales as a whole, top-aligned and centred: the renderer's rule.
    // 2. The background around the canvas.
    zivozeBg = eng::createSymbol("ZivozeBG");
    zivozeBg->setPosition(kBackgroundAt.x, kBackgroundAt.y);
    // It lies above the menus at times; it is scenery and must never take their touches.
    zivozeBg->setTouchEnabled(false);
    zivozeBg->setTouchChildren(false);
    addChildAt(zivozeBg, 0);
    // 3. The in-app web view, not shown yet.
    webView = makeWebView(kVideoRect, engine.system());
    // 4. The close-video button.
    closeVideoBtn = eng::createSymbol("CloseVideoButton");
    closeVideoBtn->setPosition(kCloseVideoAt.x, kCloseVideoAt.y);
    closeVideoBtn->on(eng::EventType::Tap, [this](eng::Event&) { closeVideo(); });
    closeVideoBtn->show();
    addChild(closeVideoBtn);
    // 5. Keep the screen awake.
    engine.system().keepScreenAwake(true);
    // 6. The saved record.
    LocalStorage::setStore(&engine.store());
    gameInfo = loadRecord(storageName(saveVersion));
    // 7. Audio.
    FXSounds::init();
    // 8. Background and foreground.
    engine.onDeactivate = [this] { onPause(); };
    engine.onActivate = [this] { onResume(); };
    engine.onBack = [this] { backKey(); };
    // 9. The platform, before any screen: the more-games screen picks its list by it.
    OS = platformCode(engine.system().osName());
    // 10. The screens, in order, each set up as it is created.
    menu = std::make_shared<MainMenu>();
    addChild(menu);
    options = std::make_shared<OptionsMenu>();
    options->hide();
    addChild(options);
    chapters = std::make_shared<ChapterMenu>();
    chapters->hide();
    addChild(chapters);
    chapters->initChapter(record("curChapter"));
    more = std::make_shared<MoreMenu>();
    more->hide();
    addChild(more);
    howToPlay = std::make_shared<HowToPlay>();
    howToPlay->hide();
    addChild(howToPlay);
    end = std::make_shared<EndScreen>();
    end->hide();
    addChild(end);
    walktrough = std::make_shared<WalktroughScreen>();
    walktrough->hide();
    addChild(walktrough);
    walktrough->initChapter(record("curChapter"));
    // 11. Audio levels from the record.
    int effects = record("effects"), music = record("music");
    FXSounds::setMasterVolume(static_cast<float>(effects));
    FXSounds::setVol("Melo", static_cast<float>(music));
    // 12. The option switches: from now on the authority for the audio state.
    options->child("soundsBtn").setVisible(effects == 1);
    options->child("soundsOffBtn").setVisible(effects == 0);
    options->child("musicOnBtn").setVisible(music == 1);
    options->child("musicOffBtn").setVisible(music == 0);
    // 13. The diagnostic box stays out of sight and out of the way.
    tb->hide();
    tb->setTouchEnabled(false);
    // 14. The background's depth, every frame.
    onFrame([this] { keepBackgroundInPlace(); });
    // The carousel is where the play button leads; read its pictures once the title is up.
    after([this] {
        for (const char* entry : {"ChapterMenu", "ChapterButton"}) eng::Library::current().warm(entry);
    });
}

void Main::after(std::function<void()> fn) { eng::Timeline::current().after(*this, kWarmDelay, std::move(fn)); }

void Main::keepBackgroundInPlace() {
    if (!zivozeBg || zivozeBg->parent() != this) return;
    // Where the canvas fills the screen there is nothing around it to show.
    zivozeBg->setVisible(!eng::Engine::current().renderer().canvasFillsOutput());
    bool menus = menu->visible() || chapters->visible() || options->visible();
    size_t target = menus ? children().size() - 1 : 0;
    try {
        setChildIndex(*zivozeBg, target);
    } catch (const std::exception& e) {
        eng::log(std::string("Background depth: ") + e.what());
    }
}

void Main::saveData() {
    saveRecord(storageName(saveVersion), gameInfo);
    if (walktrough) walktrough->resetChapters();
}

void Main::gotoGame() {
    int remembered = 0;
    if (game) {
        if (game->intro) game->intro->removeFromParent();
        game->intro.reset();
        remembered = game->currentRoom;
        game->removeFromParent();
        game.reset();
        if (backBtn) {
            backBtn->removeFromParent();
            backBtn.reset();
        }
    }
    game = std::make_shared<Game>();
    game->currentRoom = remembered;
    addChild(game);
    menu->hide();
    chapters->hide();
}

std::string Main::videoAddress(const std::string& id) const { return settings.videoEmbedPrefix + id; }

void Main::playVideo(const std::string& id) {
    onPause();
    std::string address = videoAddress(id);
    bool local = !eng::isSafeWebAddress(address);
    if (local) {
        // Our walkthroughs are hint pages of the game's own files; only a page that really lies
        // in the data folder's hints/ is ever handed to a browser.
        address = hintPageAddress(eng::Engine::current().dataFolder(), address);
        if (address.empty()) {
            eng::log("No walkthrough page for " + id);
            onResume();
            return;
        }
    }
    if (OS != "IPH") {
        auto& system = eng::Engine::current().system();
        if (local) system.openLocalPage(address);
        else system.openUrl(address);
        return;
    }
    try {
        videoPlaying = true;
        if (!webView) webView = makeWebView(kVideoRect, eng::Engine::current().system());
        eng::Engine::current().system().forceLandscape();
        webView->load(address);
        webView->show();
        if (!closeVideoBtn) {
            closeVideoBtn = eng::createSymbol("CloseVideoButton");
            closeVideoBtn->on(eng::EventType::Tap, [this](eng::Event&) { closeVideo(); });
        }
        closeVideoBtn->setPosition(kCloseVideoAt.x, kCloseVideoAt.y);
        closeVideoBtn->show();
        addChild(closeVideoBtn);
    } catch (const std::exception& e) {
        eng::log(std::string("Video view: ") + e.what());
    }
}

void Main::closeVideo() {
    videoPlaying = false;
    if (webView) {
        webView->loadEmpty();
        webView->hide();
    }
    closeVideoBtn->hide();
    onResume();
}

void Main::rateNowClick(eng::Event*) {
    eng::Engine::current().system().openUrl(OS == "IPH" ? settings.storeUrlIOS : settings.storeUrlAndroid);
}

void Main::onPause(eng::Event*) {
    if (FXSounds::inited) FXSounds::setMasterVolume(0);
}

void Main::onResume(eng::Event*) {
    if (videoPlaying) return;
    if (!FXSounds::inited) return;
    try {
        FXSounds::setMasterVolume(options->child("soundsOffBtn").visible() ? 0.f : 1.f);
        FXSounds::setVol("Melo", options->child("musicOnBtn").visible() ? 1.f : 0.f);
    } catch (const std::exception& e) {
        eng::log(std::string("Resume: ") + e.what());
    }
}

void Main::backKey() {
    // The topmost back control that the player could tap now.
    auto tapChild = [](eng::Node& screen, const char* name) {
        eng::Node* b = screen.findChild(name);
        if (!b || !b->shownOnStage()) return false;
        eng::Event e{eng::EventType::Tap, b->visibleBounds().centre(), b, b};
        for (eng::Node* n = b; n; n = n->parent()) n->dispatch(e);
        return true;
    };
    if (backBtn && backBtn->shownOnStage()) {
        eng::Event e{eng::EventType::Press, {48, 507}, backBtn.get(), backBtn.get()};
        backBtn->dispatch(e);
        return;
    }
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
        eng::Node& s = **it;
        if (!s.visible() || &s == zivozeBg.get()) continue;
        for (const char* name : {"backBtn", "back", "closeBtn", "proceed"})
            if (tapChild(s, name)) return;
    }
}

}  // namespace travelume
