// Chapter 17, Kremlin, played through real hit-testing on the baked geometry: the walkthrough from
// the start text to the exit, and the rules where they can go wrong: the floor and the cupboard,
// the symbol game, the letter wheels and the grid, the chest's ring lock and the gate.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "play/Game.h"
#include "play/Inventory.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

class Chapter17 : public testing_support::ChapterFixture<17> {
protected:
    void SetUp() override {
        ChapterFixture::SetUp();
        std::ifstream in(walkthroughFile());
        for (std::string line; std::getline(in, line);) lines_.push_back(line);
    }
    // Plays the walkthrough on from where it stopped up to (not including) the first line that
    // holds `marker`; to its end when the marker is empty.
    void playUntil(const std::string& marker = {}) {
        std::ostringstream part;
        size_t i = next_;
        for (; i < lines_.size(); ++i) {
            if (!marker.empty() && lines_[i].find(marker) != std::string::npos) break;
            part << lines_[i] << "\n";
        }
        ASSERT_TRUE(marker.empty() || i < lines_.size()) << "no line holds '" << marker << "'";
        next_ = i;
        play(part.str());
    }
    bool held(const std::string& type) { return item(type) != nullptr; }
    static std::string taps(const std::string& target, int times, const char* pause = "0.1") {
        std::string s;
        for (int i = 0; i < times; ++i) s += "tap " + target + "\nwait " + pause + "\n";
        return s;
    }
    float overlay(int symbol) { return cu(5).node("sym" + std::to_string(symbol)).overlay().amount; }
    eng::Color tint(int symbol) { return cu(5).node("sym" + std::to_string(symbol)).overlay().color; }
    float ring(int k) { return cu(7).node("lock_puzzle/spin" + std::to_string(k)).rotation(); }
    // The sceptre set in its holder, the symbols awake.
    void placeSceptre() {
        give("ItemScepterComplete");
        play("tap closeup_btn_5\nwait 0.3\ntap item:ItemScepterComplete\ntap CloseupRoom17_5/btn_skepeter\nwait 0.3\n");
    }
    // The joined key in the chest's lock, the lock's face open.
    void openLockView() {
        give("ItemKeyRoom17");
        play("tap closeup_btn_7\nwait 0.3\ntap item:ItemKeyRoom17\ntap CloseupRoom17_7/btn_lock\nwait 0.6\n");
        ASSERT_TRUE(cu(7).shown("lock_puzzle"));
    }

    std::vector<std::string> lines_;
    size_t next_ = 0;
};

}  // namespace

TEST_F(Chapter17, WalkthroughPlaysFromTheStartTextToTheExit) {
    enterChapter();
    auto kept = Game::room;  // checked after the game has moved on
    playUntil("# say: Tap the white stone pedestal");
    EXPECT_TRUE(scene().interactionAvailable);
    EXPECT_TRUE(scene().shown("cableft_open"));
    EXPECT_FALSE(scene().shown("duster_opened"));
    EXPECT_FALSE(scene().shown("dust"));
    EXPECT_TRUE(scene().shown("button_pressed"));
    EXPECT_TRUE(scene().shown("cabright_open"));
    EXPECT_FALSE(scene().shown("ornament"));
    EXPECT_FALSE(scene().shown("scepter"));
    EXPECT_FALSE(held("ItemDuster"));
    EXPECT_EQ(audio().count("LeverPulled"), 1);
    EXPECT_EQ(audio().count("Rope"), 1);


    playUntil("# say: Tap the gold panel of letter wheels");
    EXPECT_TRUE(scene().shown("scepter_placed"));
    EXPECT_FALSE(cu(5).shown("plate"));
    EXPECT_EQ(audio().count("StoneMoving"), 1);
    EXPECT_EQ(audio().count("Runes"), 3);

    playUntil("# say: In the bar, select one key half");
    EXPECT_FALSE(scene().shown("red_highlight"));
    EXPECT_FALSE(scene().closeupOpen(8)) << "the hall came back by itself";
    EXPECT_EQ(audio().count("PowerOff"), 1);
    EXPECT_TRUE(held("ItemKeyPiece1Room17"));

    playUntil("# say: Take the great bronze gate key");
    EXPECT_TRUE(scene().shown("key_chest"));
    EXPECT_TRUE(scene().shown("chest_open"));
    EXPECT_TRUE(scene().closeupOpen(7)) << "the lock view closed, the chest stays in view";
    for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(ring(k), 0) << "spin" << k;
    EXPECT_EQ(audio().count("MetalRotate"), 28);

    playUntil();
    EXPECT_EQ(kept->roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
    EXPECT_FALSE(kept->shown("key_gate")) << "never shown";
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object()) << "chapter 17 was the frontier: the record is written";
    EXPECT_EQ(disk["curChapter"], 17);
    bool chapter18 = Game::_instance->currentRoom == 18;
    EXPECT_TRUE(chapter18 || logged("Chapter 18 is not built yet")) << "the next chapter is handed over";
}
