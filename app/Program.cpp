// The desktop program: options, the data folder, the window loop, and replays.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <ctime>

#include <SDL.h>
#include <SDL_image.h>

#include "app/GameReplay.h"
#include "app/Main.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Replay.h"
#include "play/Game.h"

#ifndef TRAVELUME_VERSION
#define TRAVELUME_VERSION "0.1.0"
#endif

namespace {

const char* kHelp =
    "Travelume - an escape-the-room journey around the world's landmarks.\n"
    "\n"
    "usage: travelume [options]\n"
    "  --help             show this help and exit\n"
    "  --version          show the version and exit\n"
    "  --windowed         start in a window (the default; --fullscreen for the whole screen)\n"
    "  --fullscreen       start on the whole screen (F11 or Alt+Enter switches at any time)\n"
    "  --userdir DIR      keep the saved progress and the log in DIR\n"
    "  --chapter N        jump straight into chapter N (a developer aid)\n"
    "  --replay FILE      play a script of player actions (see the README), then print a summary\n"
    "  --headless         with --replay: no window, as fast as the machine allows\n"
    "  --quit-after       with --replay in a window: close when the script is over\n"
    "  --data DIR         the game's data folder (found next to the program by default)\n"
    "  --screenshot FILE  save what the window shows as a PNG, then quit (--screenshot-after S)\n"
    "  --seed N           shuffle puzzles with this seed (replays use the headless seed by default)\n"
    "  --first-frame      print the monotonic time of the first frame shown, then quit (benchmarks)\n"
    "\n"
    "Keys: Escape goes back, F11 toggles fullscreen, F3 shows touch areas, F2 logs the scene tree.\n";

// Precedence runs from the --data value to TRAVELUME_DATA, both returned without a check, and then
// to folders found from the program's own location. For /opt/t/bin/travelume those are
// /opt/t/bin/data first, then /opt/t/bin/../share/travelume; the one that holds `library` wins.
std::string findData(const char* argv0, const std::string& given) {
    namespace fs = std::filesystem;
    if (!given.empty()) return given;
    if (const char* env = std::getenv("TRAVELUME_DATA")) return env;
    std::error_code ec;
    // This link exists on Linux, and canonical resolves symlinks, so a program started through a
    // link still finds its data. If that fails, argv0 is taken relative to the current directory.
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0);
    for (fs::path p : {exe.parent_path() / "data", exe.parent_path() / ".." / "share" / "travelume"})
        if (fs::exists(p / "library")) return p.string();
    return (exe.parent_path() / "data").string();
}

// 2 marks bad options and fatal errors. main returns 1 for a replay that reports failures, so a
// calling script can tell the two apart.
int fail(const std::string& msg) {
    std::fprintf(stderr, "travelume: %s\n", msg.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string userDir, replayFile, dataDir, screenshotFile;
    double screenshotAfter = 1.0;
    int chapter = 0;
    uint64_t seed = 0;
    bool headless = false, fullscreen = false, quitAfter = false, firstFrame = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Captures i by reference and moves it onto the value, so the loop's own ++i then reaches
        // the next option: with `--seed 7`, i steps from --seed to 7 here. An option at the very
        // end has no value and throws to the catch below.
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(std::string(what) + " needs a value");
            return argv[++i];
        };
        try {
            if (a == "--help" || a == "-h") { std::fputs(kHelp, stdout); return 0; }
            if (a == "--version") { std::printf("travelume %s\n", TRAVELUME_VERSION); return 0; }
            if (a == "--windowed") fullscreen = false;
            else if (a == "--fullscreen") fullscreen = true;
            else if (a == "--userdir") userDir = value("--userdir");
            else if (a == "--chapter") chapter = std::stoi(value("--chapter"));
            else if (a == "--replay") replayFile = value("--replay");
            else if (a == "--headless") headless = true;
            else if (a == "--quit-after") quitAfter = true;
            else if (a == "--first-frame") firstFrame = true;
            else if (a == "--data") dataDir = value("--data");
            else if (a == "--screenshot") screenshotFile = value("--screenshot");
            else if (a == "--screenshot-after") screenshotAfter = std::stod(value("--screenshot-after"));
            else if (a == "--seed") seed = std::stoull(value("--seed"));
            else return fail("unknown option " + a + " (try --help)");
        } catch (const std::exception& e) {
            // Also reached when std::stoi, std::stod or std::stoull throw on text that is not a
            // number or is out of range.
            return fail(e.what());
        }
    }
    // 0 passes because it is also the value of an absent option, and then no jump is made.
    if (chapter < 0 || chapter > travelume::Game::kChapters) return fail("--chapter takes 1 to 20");
    if (headless && replayFile.empty()) return fail("--headless needs --replay FILE");

    if (!userDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(userDir, ec);
        eng::setLogFile(userDir + "/travelume.log");
    }

    try {
        // Declared before the engine so that it is destroyed after it: the beforeFrame hook keeps
        // a reference to it.
        eng::Replay replay;
        if (!replayFile.empty()) {
            replay = eng::Replay::load(replayFile);
            travelume::addGameChecks(replay);
        }
        eng::EngineOptions o;
        o.dataFolder = findData(argv[0], dataDir);
        // The title screen's pictures decode while the window and the driver start.
        // A window opens at the canvas size, one pixel per unit; fullscreen is bigger.
        if (!headless) eng::prefetchPages(o.dataFolder + "/library", {"MainMenu"}, !fullscreen);
        o.headless = headless;
        // A walkthrough deals shuffled puzzles as the headless run did, so it plays in a window too.
        o.seed = seed ? seed : (replayFile.empty() ? 0 : eng::kHeadlessSeed);
        o.fullscreen = fullscreen;
        o.title = "Travelume";
        o.storeFolder = userDir;
        o.prefOrg = "quendle";
        o.prefApp = "travelume";
        if (headless) eng::setLogQuiet(true);
        eng::Engine engine(std::move(o));
        // Without --userdir the folder is known only from the engine, so the log file cannot be
        // named any earlier.
        if (userDir.empty() && !headless) eng::setLogFile(engine.storeFolder() + "travelume.log");
        auto main = travelume::Main::start(engine.stage().root());
        if (chapter > 0) {
            // main->game is dereferenced right after, so this call has to come first.
            main->gotoGame();
            main->game->gotoRoom(chapter);
        }
        if (!replayFile.empty() && headless) {
            engine.step();
            replay.runHeadless(engine);
            std::fputs(replay.summary().c_str(), stdout);
            return replay.failures().empty() ? 0 : 1;
        }
        if (!replayFile.empty()) {
            // In a window the script advances by one tick per frame. Once tick returns false,
            // --quit-after closes the window; without it the window stays open.
            engine.beforeFrame = [&] {
                if (!replay.tick(engine) && quitAfter) engine.quit();
            };
        }
        bool saved = false;
        if (!screenshotFile.empty()) {
            // beforeFrame holds a single function, so a replay's hook is copied and called first
            // from the new one. The copy is captured by value because this local is gone before
            // engine.run() starts.
            auto previous = engine.beforeFrame;
            engine.beforeFrame = [&, previous] {
                if (previous) previous();
                if (saved || engine.now() < screenshotAfter * 1000.0) return;
                // Set before the attempt, so a later frame neither retries a failed save nor takes
                // a second picture.
                saved = true;
                engine.render();
                eng::Image shot = engine.renderer().screenshot(engine.stage().root());
                // The surface borrows the pixels instead of copying them, so `shot` has to outlive
                // it. A row takes 4 bytes per pixel, which makes 400 bytes for a width of 100.
                SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(shot.rgba.data(), shot.width, shot.height, 32,
                                                                       shot.width * 4, SDL_PIXELFORMAT_ABGR8888);
                if (!surf || IMG_SavePNG(surf, screenshotFile.c_str()) != 0) eng::log("Screenshot failed: " + screenshotFile);
                SDL_FreeSurface(surf);
                engine.quit();
            };
        }
        if (firstFrame) {
            engine.beforeFrame = [&] {
                // The count is still 0 when the hook runs ahead of the first frame, so the time is
                // taken at the first call after a frame was drawn.
                if (engine.framesDrawn() == 0) return;
                timespec ts{};
                // This is a clock reading, not a duration: 12 s and 345678900 ns print as
                // 12345.679. A benchmark has to subtract its own earlier reading of the same
                // clock.
                clock_gettime(CLOCK_MONOTONIC, &ts);
                std::printf("first-frame %.3f\n", static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6);
                std::fflush(stdout);
                engine.quit();
            };
        }
        engine.run();
        if (!replayFile.empty()) {
            std::fputs(replay.summary().c_str(), stdout);
            return replay.failures().empty() ? 0 : 1;
        }
    } catch (const std::exception& e) {
        // Unwinding has already destroyed the engine here. The message goes to the log and,
        // through fail, to stderr.
        eng::log(std::string("Fatal: ") + e.what());
        return fail(e.what());
    }
    return 0;
}
