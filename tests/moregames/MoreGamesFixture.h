#pragma once
// The whole game started headless on a data folder of its own: the build's library, sounds and
// fonts, a settings file whose more-games addresses the test chooses, and a private copy of the
// moreGames folder that a test may spoil. The network is either the game's real one (for a
// server on loopback) or the fake one (to see exactly what the game asks for).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "app/FXSounds.h"
#include "app/Main.h"
#include "engine/Harness.h"
#include "engine/Log.h"
#include "ui/FeaturedGame.h"
#include "ui/Menus.h"
#include "ui/MoreMenu.h"

namespace moregames_test {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The store pages and pictures the shipped local lists name.
inline const std::string kLocalFeaturedStore = "https://play.google.com/store/apps/details?id=com.quendle.clockworkisles";
inline const std::string kLocalGameStore = "https://play.google.com/store/apps/details?id=com.quendle.deepblueescape";
inline const std::string kLocalFeaturedStoreIOS = "https://apps.apple.com/app/clockwork-isles/id0000000001";
inline const std::string kLocalGameStoreIOS = "https://apps.apple.com/app/deep-blue-escape/id0000000002";
// Pixel sizes of the shipped pictures, which tell them apart from each other.
constexpr int kFeaturedPixels = 428, kTilePixels = 195;

class MoreGamesFixture : public ::testing::Test {
protected:
    fs::path data;
    std::unique_ptr<eng::Harness> h;
    std::shared_ptr<travelume::Main> main;
    // Bounds of the real network layer: short, so a silent server costs a test about a second.
    eng::NetLimits limits;

    void SetUp() override {
        setenv("no_proxy", "*", 1);  // loopback must never go through a proxy of the machine
        travelume::FXSounds::reset();
        data = fs::temp_directory_path() / ("travelume-moregames-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data);
        fs::create_directories(data);
        const fs::path built = TRAVELUME_DATA_DIR;
        for (const auto& e : fs::directory_iterator(built)) {
            std::string name = e.path().filename().string();
            if (name == "settings.json" || name == "moreGames") continue;
            fs::create_directory_symlink(e.path(), data / name);
        }
        // A copy, not a link: tests overwrite files here.
        fs::copy(built / "moreGames", data / "moreGames", fs::copy_options::recursive);
        settings_ = nlohmann::json::parse(readFile(built / "settings.json"));
        setListAddresses("", "");
        limits.connectTimeoutMs = 800;
        limits.totalTimeoutMs = 1200;
        limits.lowSpeedSeconds = 1;
        previousSink_ = eng::setLogSink([this](std::string_view l) {
            std::lock_guard lock(logMutex_);
            logLines_.emplace_back(l);
        });
    }

    void TearDown() override {
        main.reset();
        h.reset();
        eng::setLogSink(previousSink_);
        travelume::FXSounds::reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }

    // The web addresses of the two lists, as the build's settings would give them.
    void setListAddresses(const std::string& other, const std::string& ios) {
        settings_["moreGamesUrl"] = other;
        settings_["moreGamesUrlIOS"] = ios;
        std::ofstream(data / "settings.json") << settings_.dump(2);
    }
    void writeData(const std::string& relative, const std::string& bytes) {
        fs::remove(data / relative);
        std::ofstream(data / relative, std::ios::binary) << bytes;
    }

    // The engine, before the game starts; `os` is what the platform calls itself.
    void makeHarness(bool realNet, const std::string& os = "Linux") {
        eng::HarnessOptions o;
        o.dataFolder = data.string();
        if (realNet) o.realNet = limits;
        h = std::make_unique<eng::Harness>(o);
        h->system().os = os;
    }
    void startGame() {
        startedAt_ = Clock::now();
        main = travelume::Main::start(h->stage().root());
        h->frames(1);
    }
    void start(bool realNet = true, const std::string& os = "Linux") {
        makeHarness(realNet, os);
        startGame();
    }

    // Runs frames, as the game loop would, until `done` or `seconds` of wall time; keeps the
    // longest frame. True when `done` came true.
    bool runUntil(const std::function<bool()>& done, double seconds = 5) {
        auto began = Clock::now();
        while (!done()) {
            if (msSince(began) > seconds * 1000) return false;
            auto t = Clock::now();
            h->frames(1);
            slowestFrameMs = std::max(slowestFrameMs, msSince(t));
            ++framesRun;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Wall time since the game started.
    double msSinceStart() const { return msSince(startedAt_); }
    double slowestFrameMs = 0;
    int framesRun = 0;

    travelume::MoreMenu& more() { return *main->more; }
    travelume::FeaturedGame& tile() {
        auto* t = travelume::FeaturedGame::of(*main->menu);
        if (!t) throw std::runtime_error("the title screen has no featured tile");
        return *t;
    }
    // The bitmap inside the featured container or the tile's holder, or null.
    static eng::Node* pictureIn(eng::Node* holder) {
        if (!holder) return nullptr;
        for (auto& c : holder->children())
            if (c->kind() == eng::NodeKind::Bitmap) return c.get();
        return nullptr;
    }
    eng::Node* featuredPicture() { return pictureIn(more().moreBtn.get()); }
    eng::Node* tilePicture() { return pictureIn(&tile()); }
    // Both pictures of a list are in place.
    bool bothShown() { return featuredPicture() && tilePicture(); }

    // Opens the more-games screen the way a player does, from the title screen.
    void openMoreGames() {
        h->tap("MainMenu/moreBtn");
        ASSERT_TRUE(more().shownOnStage());
    }
    // A finger put on the title screen's tile and lifted again.
    void pressTile() {
        eng::Point p = h->touchPoint(main->menu->child("featuredGame"));
        h->stage().press(p);
        h->stage().release(p);
        h->frames(1);
    }
    std::vector<std::string>& opened() { return h->system().opened; }
    int clicks() { return h->audio().count("Click"); }

    int linesWith(const std::string& needle) {
        std::lock_guard lock(logMutex_);
        int n = 0;
        for (auto& l : logLines_) n += l.find(needle) != std::string::npos;
        return n;
    }
    // The first log line holding `needle`, or "".
    std::string lineWith(const std::string& needle) {
        std::lock_guard lock(logMutex_);
        for (auto& l : logLines_)
            if (l.find(needle) != std::string::npos) return l;
        return {};
    }
    std::string allLines() {
        std::lock_guard lock(logMutex_);
        std::string s;
        for (auto& l : logLines_) s += l + "\n";
        return s;
    }

private:
    nlohmann::json settings_;
    Clock::time_point startedAt_ = Clock::now();
    std::mutex logMutex_;
    std::vector<std::string> logLines_;
    eng::LogSink previousSink_;
};

}  // namespace moregames_test
