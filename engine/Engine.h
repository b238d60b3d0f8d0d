#pragma once
// The engine's composition: stage, timeline, library and the platform services, either on a
// real window and clock or headless on a stepped clock with recording stand-ins.
#include <functional>
#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/Library.h"
#include "engine/Net.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "engine/System.h"
#include "engine/Timeline.h"

struct SDL_Window;

namespace eng {

// The seed of every headless run, so a replay deals the same shuffles each time.
inline constexpr uint64_t kHeadlessSeed = 12345;

struct EngineOptions {
    std::string dataFolder;        // library/, sounds/, fonts/, settings.json
    bool headless = false;         // no window, stepped clock, null renderer
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Game";
    // Services to use instead of the defaults (tests); the engine takes ownership.
    std::unique_ptr<Store> store;  // default: a file store in `storeFolder`
    std::string storeFolder;       // default: the platform's preference folder
    std::unique_ptr<Audio> audio;  // default: SDL_mixer (window) or recording (headless)
    std::unique_ptr<System> system;
    std::unique_ptr<Net> net;
    uint64_t seed = 0;             // 0: random seed (window), kHeadlessSeed (headless)
    std::string prefOrg = "quendle", prefApp = "game";
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    static Engine& current();
    static bool exists();

    Stage& stage() { return stage_; }
    Timeline& timeline() { return timeline_; }
    Library& library() { return *library_; }
    Renderer& renderer() { return *renderer_; }
    Audio& audio() { return *audio_; }
    Store& store() { return *store_; }
    System& system() { return *system_; }
    Net& net() { return *net_; }
    Random& random() { return random_; }
    bool headless() const { return headless_; }
    const std::string& dataFolder() const { return dataFolder_; }
    const std::string& storeFolder() const { return storeFolder_; }
    double now() const { return timeline_.now(); }

    // Lifecycle: the application went to the background / came back; the back key.
    std::function<void()> onDeactivate, onActivate, onBack;
    // Called before each frame of the real loop (replays hook in here).
    std::function<void()> beforeFrame;

    // Runs the window loop until quit() or the window closes.
    void run();
    void quit() { running_ = false; }
    // One frame, `ms` later than the last (headless stepping; also usable with a window).
    void step(double ms = 1000.0 / 60.0);
    // Draws the current frame now (screenshots, benchmarks).
    void render();
    void toggleFullscreen();
    // Frames drawn since start, and whether the last loop pass drew one.
    uint64_t framesDrawn() const { return framesDrawn_; }
    // Sends lifecycle events as the platform would.
    void deactivate();
    void activate();
    // Converts a window point (SDL mouse coordinates) to the canvas.
    Point windowToCanvas(int x, int y) const;
    SDL_Window* window() const { return window_; }

private:
    void handleEvents(bool wait, int timeoutMs);
    bool headless_;
    std::string dataFolder_, storeFolder_;
    Timeline timeline_;
    Stage stage_;
    std::unique_ptr<Clock> clock_;
    SteppedClock* stepped_ = nullptr;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Library> library_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<System> system_;
    std::unique_ptr<Net> net_;
    Random random_;
    bool running_ = false, active_ = true;
    uint64_t framesDrawn_ = 0;
};

}  // namespace eng
