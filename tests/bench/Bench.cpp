// Frame costs against a plain-SDL floor, hit-testing, tweens, snapshots, idle CPU, start-up time
// and peak memory, measured on the renderer the engine picks on this machine.
#include <SDL.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/FXSounds.h"
#include "app/Main.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SdlRenderer.h"
#include "play/Game.h"
#include "play/Room.h"
#include "play/PlayShell.h"
#include "play/RoomTable.h"
#include "ui/ChapterMenu.h"

using Clock = std::chrono::steady_clock;

namespace {

// A steady clock keeps the intervals right even if the system time is changed during a run.
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Adds the user and system time of the whole process, all threads included: 1 s and 250000 us give
// 1000 + 250 = 1250 ms. A difference of two readings therefore also counts work done off the main
// thread.
double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// Median cost of `frames` runs of `frame`, in ms.
double median(int frames, const std::function<void()>& frame) {
    // `frames` must be at least 1, since the middle element is read without a check for an empty
    // list. With an even count the upper of the two middle values is taken: 300 frames give index
    // 150 after sorting. A few slow frames barely move the result, which an average would not
    // guarantee.
    std::vector<double> t;
    for (int i = 0; i < frames; ++i) {
        auto s = Clock::now();
        frame();
        t.push_back(msSince(s));
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// One prepared copy: source in texture pixels, destination in output pixels. The texture is
// borrowed, so a list has to be used while the pictures it was collected from still exist.
struct Quad { SDL_Texture* tex; SDL_Rect src; SDL_FRect dst; Uint8 alpha; };

// The pictures the engine would draw for `root`, as plain SDL copies: the floor a hand-written
// SDL loop would reach drawing the same pictures.
std::vector<Quad> plainDrawList(eng::Node& root, float scale, float ox) {
    struct PictureView : eng::Picture { SDL_Texture* texture; };  // the SDL picture's layout
    std::vector<Quad> out;
    std::function<void(eng::Node&, eng::Affine, float)> walk = [&](eng::Node& n, eng::Affine m, float a) {
        // A hidden or fully transparent node ends the walk for its whole subtree, because `a`
        // already holds the product of the alphas above it.
        if (!n.visible() || a <= 0) return;
        // Text nodes are left out, so the floor is a little cheaper than the same scene with its
        // text.
        if ((n.kind() == eng::NodeKind::Art || n.kind() == eng::NodeKind::Bitmap) && n.picture) {
            auto* tex = static_cast<PictureView*>(n.picture->resolve())->texture;
            // The result is an upright rectangle, so a rotated picture enters the floor as a plain
            // unrotated copy.
            eng::Rect d = m.apply(n.pictureRect);
            eng::Rect s = n.pictureSource;
            // Alpha is truncated to a byte: 0.5 becomes 127.
            out.push_back({tex, {int(s.x), int(s.y), int(s.w), int(s.h)}, {d.x, d.y, d.w, d.h}, Uint8(a * 255)});
        }
        for (auto& c : n.children()) walk(*c, m * c->localMatrix(), a * c->alpha());
    };
    // The walk starts with the canvas-to-output mapping instead of the root's own matrix and
    // alpha; the children's are multiplied in on the way down. The vertical offset is 0 because
    // the canvas sits at the top of the output.
    walk(root, eng::Affine{scale, 0, 0, scale, ox, 0}, 1);
    return out;
}

// The list is built by the caller, so walking the tree is not part of the measured time. Alpha
// modulation is a property of the texture, which several quads may share, so it is set again
// before each copy.
double floorFrame(SDL_Renderer* r, const std::vector<Quad>& quads, int frames) {
    return median(frames, [&] {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (auto& q : quads) {
            SDL_SetTextureAlphaMod(q.tex, q.alpha);
            SDL_RenderCopyF(r, q.tex, &q.src, &q.dst);
        }
        SDL_RenderPresent(r);
    });
}

// Damage is marked by hand between update and render, since this helper measures settled scenes.
// The transition, carousel and tween measurements call `step` and `render` alone.
double engineFrame(eng::Engine& e, int frames) {
    return median(frames, [&] {
        e.step();
        eng::Damage::mark();
        e.render();
    });
}

// CPU share of one core while the real loop runs for `seconds` with nothing moving.
double idleCpu(eng::Engine& e, double seconds) {
    // One update and one render go first, so work left over from the previous measurement is not
    // charged to the idle period.
    e.step();
    e.render();
    double cpu0 = cpuMs();
    auto t0 = Clock::now();
    uint64_t frames0 = e.framesDrawn();
    // The hook is replaced for the run and put back afterwards, so whatever was installed before
    // does not run in between.
    auto previous = e.beforeFrame;
    e.beforeFrame = [&] {
        // The time limit is tested when the hook runs, so the loop may go on slightly past
        // `seconds`; the share below is divided by the time that really passed.
        if (msSince(t0) > seconds * 1000) e.quit();
    };
    e.run();
    e.beforeFrame = previous;
    std::printf("  (idle run drew %llu frames)\n", static_cast<unsigned long long>(e.framesDrawn() - frames0));
    // 60 ms of CPU over 3000 ms gives 2 %. Work on several threads adds up, so the figure can
    // exceed 100.
    return (cpuMs() - cpu0) / msSince(t0) * 100.0;
}

void row(const char* what, double value, const char* unit, const char* note = "") {
    std::printf("%-52s %10.3f %-4s %s\n", what, value, unit, note);
}

// Runs the game once and reads the time of its first frame and its peak memory.
void startupAndMemory() {
    // The game's printed number has this one subtracted from it, so both must be absolute
    // milliseconds on the same monotonic clock. It is read before the fork, which makes process
    // creation part of the result.
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    double start = ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
    int out[2];
    if (pipe(out) != 0) return;
    // `mkdtemp` writes the final name over the X's, so this has to be a writable array. Both runs
    // below use the same folder.
    char dir[] = "/tmp/travelume-bench-XXXXXX";
    if (!mkdtemp(dir)) return;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(TRAVELUME_GAME, TRAVELUME_GAME, "--userdir", dir, "--first-frame", static_cast<char*>(nullptr));
        // Reached when `execl` fails. `_exit` skips the exit handlers and the stdio buffers copied
        // from the parent, which would otherwise be flushed twice.
        _exit(127);
    }
    // The parent gives up its write end before reading; if it kept it, a child that ended without
    // printing would leave the read waiting forever.
    close(out[1]);
    char buf[256] = {};
    // One byte is held back and the buffer starts zeroed, so `sscanf` finds a terminated string.
    ssize_t n = read(out[0], buf, sizeof buf - 1);
    close(out[0]);
    int status = 0;
    rusage u{};
    wait4(pid, &status, 0, &u);
    double first = 0;
    // No row is printed if the game failed to start or its output does not begin with the expected
    // words.
    if (n > 0 && std::sscanf(buf, "first-frame %lf", &first) == 1) row("process start to first presented frame", first - start, "ms", "(target < 300)");
    // Peak memory of a run that shows the title, then plays into chapter 1 for two seconds.
    pid = fork();
    if (pid == 0) {
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(TRAVELUME_GAME, TRAVELUME_GAME, "--userdir", dir, "--chapter", "1", "--screenshot", "/dev/null",
              "--screenshot-after", "2", static_cast<char*>(nullptr));
        _exit(127);
    }
    wait4(pid, &status, 0, &u);
    // `wait4` filled `u` with the usage of this second child alone. Linux reports the peak in
    // kilobytes, so 153600 would print as 150 MB.
    row("peak memory, title screen then chapter 1", u.ru_maxrss / 1024.0, "MB", "(target < 150)");
}

}  // namespace

int main() {
    eng::setLogQuiet(true);
    // Runs before this process creates its own engine, so the forks happen without an SDL window
    // or renderer to inherit, and the game does not share the machine with a second one.
    startupAndMemory();

    eng::EngineOptions o;
    o.dataFolder = TRAVELUME_DATA_DIR;
    // With vsync on, presenting would wait for the display and the frame times would show the
    // refresh rate instead of the cost.
    o.vsync = false;
    o.storeFolder = "/tmp/travelume-bench-store";
    o.audio = std::make_unique<eng::RecordingAudio>();
    o.title = "Travelume bench";
    eng::Engine engine(std::move(o));
    SDL_Renderer* sdl = eng::sdlRendererOf(engine.renderer());
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdl, &info);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl, &ow, &oh);
    std::printf("renderer: %s, output %dx%d\n\n", info.name, ow, oh);
    const int frames = 300;
    // The canvas is 960x540, fitted uniformly and centred sideways. An output of 2400x1080 gives
    // min(2.5, 2) = 2 and an offset of (2400 - 1920) / 2 = 240.
    float scale = std::min(ow / 960.f, oh / 540.f);
    float ox = std::floor((ow - 960 * scale) / 2);

    auto main = travelume::Main::start(engine.stage().root());
    engine.step();
    engine.render();

    // Title screen.
    // Each side runs twice, alternating, so neither gains from going second.
    double titleFloor = floorFrame(sdl, plainDrawList(engine.stage().root(), scale, ox), frames);
    double title = engineFrame(engine, frames);
    // The draw list is collected anew because the engine frames in between have stepped the scene.
    // The lower of the two medians is kept for each side.
    titleFloor = std::min(titleFloor, floorFrame(sdl, plainDrawList(engine.stage().root(), scale, ox), frames));
    title = std::min(title, engineFrame(engine, frames));
    row("title screen frame (update + render)", title, "ms");
    {
        int art = 0, text = 0, other = 0;
        std::function<void(eng::Node&)> count = [&](eng::Node& n) {
            if (!n.visible() || n.alpha() <= 0) return;
            if (n.kind() == eng::NodeKind::Text && !n.text().empty()) ++text;
            else if (n.picture) ++art;
            else ++other;
            for (auto& c : n.children()) count(*c);
        };
        count(engine.stage().root());
        std::printf("  (title draws %d pictures and %d text fields; %d other nodes)\n", art, text, other);
    }
    row("  plain SDL drawing the same pictures (floor)", titleFloor, "ms");
    row("  ratio to floor", title / titleFloor, "x", "(target <= 1.25)");
    row("idle CPU on the title screen", idleCpu(engine, 3), "%", "(target < 3)");

    // A chapter scene with the inventory bar.
    main->gotoGame();
    main->game->gotoRoom(1);
    // Sampling starts straight after the room change, so these frames fall into the transition.
    double zoom = median(45, [&] { engine.step(); engine.render(); });
    row("zoom-in transition frame (chapter 1)", zoom, "ms");
    for (int i = 0; i < 120; ++i) engine.step();
    travelume::Room& room = *travelume::Game::room;
    // SDL may queue draw commands; the flush puts their submission inside the measured time.
    row("scene snapshot into an 850x540 picture", median(30, [&] {
            auto p = engine.renderer().renderToPicture(room, 850, 540, true);
            SDL_RenderFlush(sdl);
        }), "ms");
    double scene = engineFrame(engine, frames);
    double sceneFloor = floorFrame(sdl, plainDrawList(engine.stage().root(), scale, ox), frames);
    row("chapter 1 scene frame (update + render)", scene, "ms");
    row("  plain SDL floor", sceneFloor, "ms");
    row("  ratio to floor", scene / sceneFloor, "x", "(target <= 1.25)");
    row("idle CPU during play (the narrator waiting)", idleCpu(engine, 3), "%", "(target < 3)");
    room.roomReady(true);
    double exitFrame = median(45, [&] { engine.step(); engine.render(); });
    row("exit transition frame", exitFrame, "ms");

    // Every chapter built, in the order a player meets them: the hand-over from one chapter's exit
    // to the next one's first frame (the next scene made, its pages read while the exit zoomed
    // out, and drawn), a zoom-in frame, and the steady frame against the floor.
    auto settle = [&](Clock::time_point since) {
        // The zoom-in over and the start text up: the frame a player then looks at, minus the
        // narrator, whose text the plain floor does not draw.
        while (msSince(since) < 1300) engine.step();
        travelume::Game::_instance->intro->view().hide();
        engine.step();
        engine.render();
    };
    std::printf("\n%-9s %12s %12s %12s %12s %8s\n", "chapter", "hand-over", "zoom-in ms", "scene ms", "floor ms", "ratio");
    main->gotoGame();
    main->game->gotoRoom(1);
    settle(Clock::now());
    // Chapter 1 is already on screen, so the loop begins with the move from 1 to 2 and stops at
    // the first number without a room.
    for (int n = 2; n <= travelume::Game::kChapters && travelume::RoomTable::hasRoom(n); ++n) {
        travelume::Game::room->roomReady(true);
        double handOver = 0;
        // Frames of the exit are timed but dropped; the one during which `currentRoom` turns from
        // n - 1 to n is kept. It covers both the update that makes the switch and the first
        // drawing of the new scene.
        while (travelume::Game::_instance->currentRoom == n - 1) {
            auto t = Clock::now();
            engine.step();
            engine.render();
            if (travelume::Game::_instance->currentRoom == n) handOver = msSince(t);
        }
        // Taken before the zoom-in frames so that they count towards the 1300 ms in `settle`: if
        // they took 300 ms, about 1000 ms remain.
        auto entered = Clock::now();
        double zoomIn = median(20, [&] { engine.step(); engine.render(); });
        settle(entered);
        double steady = engineFrame(engine, 120);
        double steadyFloor = floorFrame(sdl, plainDrawList(engine.stage().root(), scale, ox), 120);
        std::printf("%-9d %12.3f %12.3f %12.3f %12.3f %8.2f\n", n, handOver, zoomIn, steady, steadyFloor, steady / steadyFloor);
    }
    std::printf("(targets: hand-over < 100 ms; ratio <= 1.25)\n\n");

    // The chapter carousel while it slides.
    main->chapters->bringToFront();
    main->chapters->initChapter(0);
    std::vector<double> slide;
    // Three slides of 40 frames each, as `next` is called on every other round: 120 samples in
    // all.
    for (int k = 0; k < 6; ++k) {
        if (k % 2 == 0) main->chapters->next();
        for (int i = 0; i < 20; ++i) {
            auto s = Clock::now();
            engine.step();
            engine.render();
            slide.push_back(msSince(s));
        }
    }
    std::sort(slide.begin(), slide.end());
    row("carousel frame during a slide (median)", slide[slide.size() / 2], "ms");
    row("carousel frame during a slide (worst)", slide.back(), "ms");
    main->chapters->hide();

    // Engine pieces on a synthetic tree.
    auto deep = eng::makeNode("deep");
    eng::Node* at = deep.get();
    // Each level holds nine siblings and the node leading further down, 60 * 10 = 600 besides the
    // art inside the siblings. The siblings sit around (500, 500), far from the tested point, so
    // they cost time without being hit.
    for (int d = 0; d < 60; ++d) {
        for (int s = 0; s < 9; ++s) {
            auto sib = eng::makeNode("s");
            auto art = std::make_shared<eng::Node>("", eng::NodeKind::Art);
            art->hitArea = {0, 0, 4, 4};
            sib->addChild(art);
            sib->setPosition(500, 500);
            at->addChild(sib);
        }
        auto next = eng::makeNode("level");
        next->setPosition(1, 1);
        at->addChild(next);
        // The raw pointer stays valid after `next` goes out of scope because the parent now owns
        // the node.
        at = next.get();
    }
    auto leaf = std::make_shared<eng::Node>("", eng::NodeKind::Art);
    // Sixty levels shifted by (1, 1) put this square at 60 to 70 on both axes, so the point (65,
    // 65) lands in it.
    leaf->hitArea = {0, 0, 10, 10};
    at->addChild(leaf);
    engine.stage().root().addChild(deep);
    auto t0 = Clock::now();
    int hits = 0;
    for (int i = 0; i < 2000; ++i) hits += engine.stage().pick({65, 65}) != nullptr;
    // Total milliseconds over 2000 picks, converted to microseconds for one: 10 ms in total would
    // print 5.
    row("hit-test through a 60-deep, 600-node tree", msSince(t0) / 2000 * 1000, "us");
    deep->removeFromParent();

    auto field = eng::makeNode("tweens");
    auto page = engine.library().create("ItemHammerRoom1");
    for (int i = 0; i < 200; ++i) {
        auto n = engine.library().create("ItemHammerRoom1");
        // Rows of twenty: i = 25 lands at (225, 50). The rightmost column starts at 855, so it too
        // has a way to go to 900.
        n->setPosition(static_cast<float>(i % 20) * 45, static_cast<float>(i / 20) * 50);
        // A minute is meant to outlast the measurement, so that all 200 tweens are still running
        // in its last frame.
        engine.timeline().tweenTo(*n, eng::Prop::X, 900, std::chrono::seconds(60));
        field->addChild(n);
    }
    // Hidden so that the chapter scene is in neither the engine's frames nor the floor's draw
    // list.
    main->game->hide();
    engine.stage().root().addChild(field);
    double tweens = median(frames, [&] { engine.step(); engine.render(); });
    double tweensFloor = floorFrame(sdl, plainDrawList(engine.stage().root(), scale, ox), frames);
    row("frame with 200 running tweens (update + render)", tweens, "ms");
    row("  plain SDL floor", tweensFloor, "ms");
    row("  ratio to floor", tweens / tweensFloor, "x", "(target <= 1.25)");
    (void)hits;
    return 0;
}
