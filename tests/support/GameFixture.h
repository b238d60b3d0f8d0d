#pragma once
// A whole game started headless: the harness (stepped clock, temporary store folder, recording
// audio, fake system and network) with `Main` attached and started, as a player would find it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/FXSounds.h"
#include "app/Main.h"
#include "app/SavedRecord.h"
#include "engine/Harness.h"
#include "engine/Log.h"

namespace testing_support {

class GameFixture : public ::testing::Test {
protected:
    std::unique_ptr<eng::Harness> h;
    std::shared_ptr<travelume::Main> main;
    std::vector<std::string> logLines;

    void SetUp() override {
        travelume::FXSounds::reset();
        eng::HarnessOptions o;
        o.dataFolder = TRAVELUME_DATA_DIR;
        h = std::make_unique<eng::Harness>(o);
        previousSink_ = eng::setLogSink([this](std::string_view l) { logLines.emplace_back(l); });
    }
    void TearDown() override {
        main.reset();
        h.reset();
        eng::setLogSink(previousSink_);
        travelume::FXSounds::reset();
    }

    // The record file of this game's store.
    std::string recordFile() const {
        return h->storeFolder() + "/" + travelume::storageName() + ".json";
    }
    // Puts a record on "disk" before the game starts, as an earlier run would have left it.
    void storeRecord(const nlohmann::json& record) {
        std::ofstream(recordFile()) << record.dump();
    }
    nlohmann::json recordOnDisk() const {
        std::ifstream in(recordFile());
        if (!in) return nullptr;
        return nlohmann::json::parse(in, nullptr, false);
    }
    // Starts the game and lets its first frame run.
    void startGame() {
        main = travelume::Main::start(h->stage().root());
        h->frames(1);
    }
    bool logged(const std::string& line) const {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }
    eng::RecordingAudio& audio() { return h->audio(); }
    // The volume the newest playback of `name` has now.
    float volumeOf(const std::string& name) {
        int id = audio().latest(name);
        return id < 0 ? -1.f : audio().playbacks[static_cast<size_t>(id)].volume;
    }

private:
    eng::LogSink previousSink_;
};

}  // namespace testing_support
