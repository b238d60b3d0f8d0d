/*
 * Builds the engine's services, either on an SDL window and real clock or headless on a stepped
 * clock, and drives them frame by frame. run() turns SDL events into stage touches and lifecycle
 * callbacks, polls the network, advances the timeline, and draws only when Damage::dirty is set.
 * step() does the network and timeline part once, without events or drawing. The constructor
 * registers the engine, its library and its random source as the current ones, and the destructor
 * withdraws them.
 */
#include "engine/Engine.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/Log.h"
#include "engine/SdlRenderer.h"
#include "engine/Text.h"

namespace eng {
namespace {
Engine* currentEngine = nullptr;
constexpr double kFrameMs = 1000.0 / 60.0;
}  // namespace

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("the engine is not running");
    return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

Engine::Engine(EngineOptions o) : headless_(o.headless), dataFolder_(o.dataFolder) {
    setFontFolder(dataFolder_ + "/fonts");
    if (headless_) {
        auto c = std::make_unique<SteppedClock>();
        // clock_ owns the clock; this borrowed pointer keeps its concrete type so step() can
        // advance it. It stays null with a window.
        stepped_ = c.get();
        clock_ = std::move(c);
        renderer_ = makeNullRenderer();
        library_ = std::make_unique<Library>(dataFolder_ + "/library", nullptr);
        audio_ = o.audio ? std::move(o.audio) : std::make_unique<RecordingAudio>();
        system_ = o.system ? std::move(o.system) : std::make_unique<FakeSystem>();
        net_ = o.net ? std::move(o.net) : std::make_unique<FakeNet>();
        random_.seed(o.seed ? o.seed : kHeadlessSeed);
    } else {
        SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
            throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
        IMG_Init(IMG_INIT_PNG);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(Stage::kCanvasWidth), static_cast<int>(Stage::kCanvasHeight), flags);
        if (!window_) throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
        SDL_SetWindowMinimumSize(window_, 320, 180);
        clock_ = std::make_unique<RealClock>();
        renderer_ = makeSdlRenderer(window_, o.vsync);
        // The renderer must be built first, because the library receives its raw pointer.
        library_ = std::make_unique<Library>(dataFolder_ + "/library", renderer_.get());
        audio_ = o.audio ? std::move(o.audio) : makeSdlAudio(dataFolder_ + "/sounds");
        system_ = o.system ? std::move(o.system) : makeSdlSystem();
        net_ = o.net ? std::move(o.net) : makeNet(dataFolder_);
        if (o.seed) random_.seed(o.seed);
        else random_.seed(std::random_device{}(), false);
    }
    if (o.store) {
        store_ = std::move(o.store);
    } else {
        storeFolder_ = o.storeFolder;
        if (storeFolder_.empty()) {
            char* pref = SDL_GetPrefPath(o.prefOrg.c_str(), o.prefApp.c_str());
            // SDL allocates this string, so it is copied before being freed.
            if (pref) storeFolder_ = pref, SDL_free(pref);
            else storeFolder_ = ".";
        }
        store_ = makeFileStore(storeFolder_);
    }
    // Registration waits until every service is built, so a constructor that throws leaves no
    // pointer to a half-made engine behind.
    Library::setCurrent(library_.get());
    Random::setCurrent(&random_);
    currentEngine = this;
    timeline_.frame(clock_->nowMs());
}

Engine::~Engine() {
    // The game's tree goes first, while the services it may touch on the way out still exist.
    stage_.root().removeAllChildren();
    timeline_.clear();
    // Cleared only if this engine is still the registered one, so a later engine's registration
    // survives.
    if (currentEngine == this) currentEngine = nullptr;
    Library::setCurrent(nullptr);
    Random::setCurrent(nullptr);
    net_.reset();
    // The library was given the renderer's raw pointer, so it goes first; the renderer in turn
    // goes before the window it was made for.
    library_.reset();
    renderer_.reset();
    audio_.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
        IMG_Quit();
        SDL_Quit();
    }
}

// Fits the whole canvas by the smaller of the two scales and centres it horizontally. A window 200
// units wider than the canvas and equally tall gives s = 1 and ox = 100, so x = 150 becomes 50 and
// y is unchanged. Without a window the size is the canvas's own, and points pass through as they
// are.
Point Engine::windowToCanvas(int x, int y) const {
    int w = static_cast<int>(Stage::kCanvasWidth), h = static_cast<int>(Stage::kCanvasHeight);
    // Mouse events use window units, not the pixels of a high-DPI display, so the window size is
    // the right measure here.
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    float s = std::min(static_cast<float>(w) / Stage::kCanvasWidth, static_cast<float>(h) / Stage::kCanvasHeight);
    float ox = std::floor((static_cast<float>(w) - Stage::kCanvasWidth * s) / 2);
    return {(static_cast<float>(x) - ox) / s, static_cast<float>(y) / s};
}

// One interruption can bring several events, such as focus lost and then minimized; active_ lets
// only the first reach the callback until activate() runs.
void Engine::deactivate() {
    if (!active_) return;
    active_ = false;
    if (onDeactivate) onDeactivate();
}

void Engine::activate() {
    if (active_) return;
    active_ = true;
    if (onActivate) onActivate();
}

void Engine::toggleFullscreen() {
    if (!window_) return;
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    Damage::mark();
}

// Waits at most timeoutMs for the first event, then drains the queue without waiting, so a burst
// of input is handled before the next frame.
void Engine::handleEvents(bool wait, int timeoutMs) {
    SDL_Event ev;
    bool got = wait ? SDL_WaitEventTimeout(&ev, std::max(timeoutMs, 1)) : SDL_PollEvent(&ev);
    while (got) {
        switch (ev.type) {
            case SDL_QUIT: running_ = false; break;
            case SDL_APP_WILLENTERBACKGROUND: case SDL_APP_DIDENTERBACKGROUND: deactivate(); break;
            case SDL_APP_DIDENTERFOREGROUND: activate(); break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST: case SDL_WINDOWEVENT_MINIMIZED:
                        // The touch ends before onDeactivate runs.
                        stage_.cancelTouch();
                        deactivate();
                        break;
                    // With the button held SDL keeps the mouse, so leaving means the touch is over.
                    case SDL_WINDOWEVENT_LEAVE: stage_.cancelTouch(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: case SDL_WINDOWEVENT_RESTORED: activate(); break;
                    default: break;
                }
                // run() draws only after a mark, so a resized or newly exposed window needs one to
                // be repainted.
                Damage::mark();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT) stage_.press(windowToCanvas(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEMOTION: stage_.move(windowToCanvas(ev.motion.x, ev.motion.y)); break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT) stage_.release(windowToCanvas(ev.button.x, ev.button.y));
                break;
            case SDL_KEYDOWN: {
                auto key = ev.key.keysym.sym;
                bool alt = ev.key.keysym.mod & KMOD_ALT;
                if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) toggleFullscreen();
                else if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !ev.key.repeat && onBack) onBack();
                else if (key == SDLK_F3) renderer_->showHitAreas = !renderer_->showHitAreas, Damage::mark();
                else if (key == SDLK_F2) log(stage_.dump());
                break;
            }
            default: break;
        }
        got = SDL_PollEvent(&ev);
    }
}

void Engine::render() {
    renderer_->present(stage_.root());
    Damage::dirty = false;
    ++framesDrawn_;
}

// Polling comes before the timeline, as in run(). With a window, ms has no effect and the real
// clock decides the time.
void Engine::step(double ms) {
    if (stepped_) stepped_->advance(ms);
    net_->poll();
    timeline_.frame(clock_->nowMs());
}

void Engine::run() {
    running_ = true;
    // Forces a first frame even if nothing has changed yet.
    Damage::mark();
    double lastFrame = clock_->nowMs();
    while (running_) {
        bool moving = Damage::dirty || timeline_.animating();
        int timeout = 100;
        // A fetch under way only needs its result picked up soon, not a busy loop.
        if (net_->busy()) timeout = 15;
        if (!moving) {
            double due = timeline_.nextDue();
            // Sleeps until the next timeline entry is due, within 1 to 100 ms: due at 5030 with
            // the clock at 5000 waits 30, 250 ms ahead waits 100, and an overdue entry waits 1. A
            // negative value leaves the timeout as it was.
            if (due >= 0) timeout = static_cast<int>(std::clamp(due - clock_->nowMs(), 1.0, 100.0));
        }
        handleEvents(!moving, timeout);
        if (!running_) break;
        if (beforeFrame) beforeFrame();
        net_->poll();
        timeline_.frame(clock_->nowMs());
        if (Damage::dirty) {
            render();
            // Without vsync (some virtual displays) keep to about 60 frames a second.
            double now = clock_->nowMs();
            double spent = now - lastFrame;
            // With 6 ms spent, 16.67 - 6 is cut to a 10 ms delay. From about 15.67 ms on there is
            // none, so the subtraction can't go negative before the unsigned cast.
            if (spent < kFrameMs - 1) SDL_Delay(static_cast<Uint32>(kFrameMs - spent));
            lastFrame = clock_->nowMs();
        }
    }
}

}  // namespace eng
