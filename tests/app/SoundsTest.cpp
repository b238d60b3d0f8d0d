// The sound registry's rules over the recording audio.
#include <gtest/gtest.h>

#include "app/FXSounds.h"
#include "support/GameFixture.h"

using namespace travelume;
using namespace std::chrono_literals;

namespace {
class Sounds : public testing_support::GameFixture {
protected:
    // The game is started for each test, so the music "Melo" already has its one playback before
    // the body runs.
    void SetUp() override {
        GameFixture::SetUp();
        startGame();
    }
    // An id is the playback's place in the recorded list. A negative id turns into a huge index,
    // and at() throws rather than reading outside the list.
    eng::RecordingAudio::Playback& playback(int id) { return audio().playbacks.at(static_cast<size_t>(id)); }
};
}  // namespace

TEST_F(Sounds, OverlappingClicksBothPlayAndStopReachesOnlyTheSecond) {
    FXSounds::doPlay("Click");
    FXSounds::doPlay("Click");
    auto clicks = audio().of("Click");
    ASSERT_EQ(clicks.size(), 2u);
    FXSounds::doStop("Click");
    EXPECT_FALSE(playback(clicks[0]).stopped);
    EXPECT_TRUE(playback(clicks[1]).stopped);
}

// The master volume is still 0 when setVol is called, yet the music returns: its level is set on
// its own, and 1 is scaled to 0.6.
TEST_F(Sounds, MasterVolumeZeroSilencesMusicAndSetVolBringsItBackAtSixTenths) {
    FXSounds::setMasterVolume(0);
    EXPECT_FLOAT_EQ(volumeOf("Melo"), 0.f);
    FXSounds::doPlay("Click");
    EXPECT_FLOAT_EQ(volumeOf("Click"), 0.f) << "effects still start, silent";
    FXSounds::setVol("Melo", 1);
    EXPECT_FLOAT_EQ(volumeOf("Melo"), 0.6f);
    EXPECT_EQ(audio().count("Melo"), 1) << "the music was never restarted";
}

TEST_F(Sounds, ALoopingEffectFollowsTheSoundSwitchAtOnce) {
    // The last argument is the loop count, read back as 100 at the end; the volume goes 1, 0, 1
    // while the sound is started just once.
    FXSounds::doPlay("Helicopter", 0, 100);
    EXPECT_FLOAT_EQ(volumeOf("Helicopter"), 1.f);
    FXSounds::setMasterVolume(0);
    EXPECT_FLOAT_EQ(volumeOf("Helicopter"), 0.f);
    FXSounds::setMasterVolume(1);
    EXPECT_FLOAT_EQ(volumeOf("Helicopter"), 1.f);
    EXPECT_EQ(playback(audio().latest("Helicopter")).loops, 100);
}

TEST_F(Sounds, MissingSoundsAndSoundsNeverPlayedAreLoggedNotFatal) {
    audio().missing.push_back("NoSuchSound");
    FXSounds::doPlay("NoSuchSound");
    EXPECT_TRUE(logged("Couldnt play NoSuchSound"));
    FXSounds::doStop("Rope");
    EXPECT_TRUE(logged("sound stop error: Rope was never played"));
    FXSounds::setVol("Rattle", 1);
    EXPECT_TRUE(logged("Couldnt change volume"));
}

// Checked on both sides of the one-second mark, at 0.9 and at about 1.1 seconds.
TEST_F(Sounds, DelayedPlayWaitsOnTheGameClock) {
    FXSounds::delayedPlay(1s, "CuttingGlass");
    h->wait(0.9);
    EXPECT_EQ(audio().count("CuttingGlass"), 0);
    h->wait(0.2);
    EXPECT_EQ(audio().count("CuttingGlass"), 1);
}

TEST_F(Sounds, ADelayedSoundOfAViewDiesOrIsCancelledWithItAndCancelDelayedSilencesAll) {
    auto kept = eng::makeNode("kept"), left = eng::makeNode("left"), cleared = eng::makeNode("cleared");
    FXSounds::delayedPlay(*kept, 500ms, "Click");
    FXSounds::delayedPlay(*left, 500ms, "Rope");
    FXSounds::delayedPlay(*cleared, 500ms, "Rattle");
    // This was the test's only owning pointer, so the node can die with its sound still pending;
    // the next line cancels through the timeline a node that stays alive.
    left.reset();
    eng::Timeline::current().cancelAll(*cleared);
    h->wait(0.6);
    EXPECT_EQ(audio().count("Click"), 1) << "its view is still there";
    EXPECT_EQ(audio().count("Rope"), 0) << "its view is gone";
    EXPECT_EQ(audio().count("Rattle"), 0) << "its view's work was cancelled";

    FXSounds::delayedPlay(*kept, 300ms, "Click");
    FXSounds::delayedPlay(400ms, "MetalDrop");
    // Drops pending sounds with and without a view, due at 300 and 400 ms. Click therefore stays
    // at the 1 counted in the first half.
    FXSounds::cancelDelayed();
    FXSounds::delayedPlay(*kept, 300ms, "DoorCreak");
    h->wait(0.6);
    EXPECT_EQ(audio().count("Click"), 1);
    EXPECT_EQ(audio().count("MetalDrop"), 0);
    EXPECT_EQ(audio().count("DoorCreak"), 1) << "a sound asked for after the cancel still plays";
}
