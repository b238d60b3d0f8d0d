#include "app/Main.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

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
    MenuShell::install(this);
    PlayShell::install(this);
    // The diagnostic text box of the application's own picture; never shown to the player.
    auto box = std::make_shared<eng::Node>("tb", eng::NodeKind::Text);
    box->textStyle = std::make_shared<eng::TextStyle>();
    tb = box.get();
    addChild(box);
}

Main::~Main() {
    if (_instance == this) _instance = nullptr;
    if (MenuShell::running() == this) MenuShell::install(nullptr);
    if (PlayShell::running() == this) PlayShell::install(nullptr);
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
    webView = makeWebView(kVideoRect, engine.system(), engine.dataFolder());
    // 4. The close-video button.
    closeVideoBtn = eng::createSymbol("CloseVideoButton");
    closeVideoBtn->setPosition(kCloseVideoAt.x, kCloseVideoAt.y);
    closeVideoBtn->on(eng::EventType::Tap, [this](eng::Event&) { closeVideo(); });
    closeVideoBtn->show();
    screens_.push(closeVideoBtn);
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
    auto hidden = [this](eng::NodePtr screen) {
        screen->hide();
        screens_.push(std::move(screen));
    };
    menu = std::make_shared<MainMenu>();
    screens_.push(menu);
    hidden(options = std::make_shared<OptionsMenu>());
    hidden(chapters = std::make_shared<ChapterMenu>());
    chapters->initChapter(record("curChapter"));
    hidden(more = std::make_shared<MoreMenu>());
    hidden(howToPlay = std::make_shared<HowToPlay>());
    hidden(end = std::make_shared<EndScreen>());
    hidden(walktrough = std::make_shared<WalktroughScreen>());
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
    // 14. The background's depth: kept wherever the stack changes the layers, and checked on
    // every frame for what changes outside it (a screen shown directly, the window resized).
    screens_.onChanged = [this] { keepBackgroundInPlace(); };
    keepBackgroundInPlace();
    onFrame([this] { keepBackgroundInPlace(); });
    // The carousel is where the play button leads; read its pictures once the title is up.
    after([this] {
        for (const char* entry : {"ChapterMenu", "ChapterButton"}) eng::Library::current().warm(entry);
    });
}

void Main::after(std::function<void()> fn) { eng::Timeline::current().after(*this, kWarmDelay, std::move(fn)); }

void Main::keepBackgroundInPlace() {
    if (!zivozeBg || zivozeBg->parent() != this || !menu) return;
    // Where the canvas fills the screen there is nothing around it to show.
    zivozeBg->setVisible(!eng::Engine::current().renderer().canvasFillsOutput());
    bool menus = menu->visible() || chapters->visible() || options->visible();
    // Cheap when nothing moved: one look at the end where the background belongs.
    if ((menus ? children().back() : children().front()) == zivozeBg) return;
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
        if (game->intro) {
            // From wherever it is: inside the controller, or one of the layers (perhaps still
            // waiting to be added).
            eng::Node& narrator = game->intro->view();
            if (narrator.parent() && narrator.parent() != this) narrator.removeFromParent();
            screens_.remove(narrator);
        }
        game->intro.reset();
        remembered = game->currentRoom;
        screens_.remove(*game);
        game.reset();
        if (backBtn) {
            screens_.remove(*backBtn);
            backBtn.reset();
        }
    }
    game = std::make_shared<Game>();
    game->currentRoom = remembered;
    screens_.push(game);
    screens_.hide(*menu);
    screens_.hide(*chapters);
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
        // The audio comes back when the player returns from the browser; a page that did not
        // open sends nobody away, so it comes back now.
        auto& system = eng::Engine::current().system();
        if (!(local ? system.openLocalPage(address) : system.openUrl(address))) onResume();
        return;
    }
    try {
        videoPlaying = true;
        eng::Engine& engine = eng::Engine::current();
        if (!webView) webView = makeWebView(kVideoRect, engine.system(), engine.dataFolder());
        engine.system().forceLandscape();
        if (!webView->load(address) || !webView->show()) {
            // Nothing to close it by would be on screen: the game must not stay muted.
            eng::log("Video view: could not open the walkthrough " + id);
            closeVideo();
            return;
        }
        if (!closeVideoBtn) {
            closeVideoBtn = eng::createSymbol("CloseVideoButton");
            closeVideoBtn->on(eng::EventType::Tap, [this](eng::Event&) { closeVideo(); });
        }
        closeVideoBtn->setPosition(kCloseVideoAt.x, kCloseVideoAt.y);
        screens_.bringToFront(*closeVideoBtn);
    } catch (const std::exception& e) {
        eng::log(std::string("Video view: ") + e.what());
        closeVideo();
    }
}

void Main::closeVideo() {
    videoPlaying = false;
    try {
        if (webView) {
            webView->loadEmpty();
            webView->hide();
        }
    } catch (const std::exception& e) {
        eng::log(std::string("Video view: ") + e.what());
    }
    if (closeVideoBtn) screens_.hide(*closeVideoBtn);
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
    // The handlers below run outside a touch; what they change waits until they are done.
    ScreenStack::Batch batch(screens_);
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

// --- the menus' and the play framework's shell --------------------------------------------------

Screen& Main::screen(ScreenId id) {
    switch (id) {
        case ScreenId::Menu: return *menu;
        case ScreenId::Options: return *options;
        case ScreenId::Chapters: return *chapters;
        case ScreenId::More: return *more;
        case ScreenId::HowToPlay: return *howToPlay;
        case ScreenId::End: return *end;
        case ScreenId::Walktrough: return *walktrough;
    }
    throw std::logic_error("No such screen");
}

std::shared_ptr<Narrator> Main::makeNarrator(Inventory& bar) {
    auto narrator = std::make_shared<IntroScreen>();
    narrator->follow(bar);
    return narrator;
}

void Main::showBackButton(eng::NodePtr button) {
    backBtn = button;
    screens_.push(std::move(button));
}

void Main::dropBackButton(eng::Node& button) {
    // Through the stack even when its adding still waits there, so the two keep their order.
    screens_.remove(button);
    if (backBtn.get() == &button) backBtn.reset();
}

void Main::hideMenus() {
    for (eng::Node* s : std::initializer_list<eng::Node*>{menu.get(), options.get(), howToPlay.get(), walktrough.get(), more.get()})
        if (s) screens_.hide(*s);
}

void Main::chapterComplete() {
    if (ChapterMenu::_instance) ChapterMenu::_instance->chapterComplete();
}

void Main::chapterStarted(int n) {
    if (ChapterMenu::_instance) ChapterMenu::_instance->initChapter(n - 1);
}

void Main::chapterMissing() {
    screens_.show(*chapters);
    screens_.bringToFront(*chapters);
    chapters->resetChapters();
}

void Main::showEndScreen() { screens_.show(*end); }
void Main::openOptions() { screens_.bringToFront(*options); }
void Main::openMoreGames() { screens_.bringToFront(*more); }

}  // namespace travelume
