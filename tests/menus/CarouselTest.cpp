// The chapter carousel and the walkthrough screen on the real game: progress marks, focus,
// slides, culling and what a tap on a card starts.
#include <gtest/gtest.h>

#include "play/RoomTable.h"

#include <fstream>
#include <sstream>

#include "app/GameReplay.h"
#include "app/WebView.h"
#include "engine/Replay.h"
#include "menus/MenusFixture.h"
#include "play/Game.h"

using namespace travelume;
using menus_test::Menus;

namespace {

class Carousel : public Menus {};

TEST_F(Carousel, NewRecordOpensOnlyAngkorWatInFocus) {
    startGame();
    EXPECT_EQ(looks(menu().chapters), expectedLooks(0));
    EXPECT_EQ(looks(walk().chapters), expectedLooks(0));
    EXPECT_EQ(atFullScale(menu().chapters), std::vector<int>{0});
    EXPECT_TRUE(restingExcept(menu().chapters, 0));
    EXPECT_EQ(atFullScale(walk().chapters), std::vector<int>{0});
    EXPECT_TRUE(restingExcept(walk().chapters, 0));
    // Every card's texts, on both screens; the walkthrough copies the chapter menu's.
    for (int i = 0; i < 20; ++i) {
        std::string num = "~" + std::to_string(i + 1) + "~";
        EXPECT_EQ(card(i).child("num").text(), num);
        EXPECT_EQ(card(i).child("nameFld").text(), ChapterMenu::kChapterNames[static_cast<size_t>(i)]);
        EXPECT_EQ(movie(i).child("num").text(), num);
        EXPECT_EQ(movie(i).child("nameFld").text(), card(i).child("nameFld").text());
    }
    EXPECT_EQ(card(0).child("nameFld").text(), "Angkor Wat");
    EXPECT_EQ(card(19).child("nameFld").text(), "White House");
}

TEST_F(Carousel, CardsFollowTheLayoutRule) {
    startWith(0);
    const float w = menu().cardWidth();
    ASSERT_GT(w, 100.f) << "the card art should be a card, not a dot";
    EXPECT_NEAR(ChapterMenu::measureCard(card(7)), w, 0.01f) << "every card has the same width";
    EXPECT_EQ(menu().strip->y(), 300.f);
    EXPECT_EQ(walk().strip->y(), 300.f);
    for (int i = 0; i < 20; ++i) {
        EXPECT_FLOAT_EQ(card(i).x(), w + 202 + static_cast<float>(i) * (w + 30)) << i;
        EXPECT_FLOAT_EQ(movie(i).x(), walk().cardWidth() + 202 + static_cast<float>(i) * (walk().cardWidth() + 30)) << i;
    }
    // The frame pieces lie above the strip.
    size_t strip = menu().childIndex(*menu().strip);
    EXPECT_GT(menu().childIndex(menu().child("leftBorder")), strip);
    EXPECT_GT(menu().childIndex(menu().child("rightBorder")), strip);
    EXPECT_GT(walk().childIndex(walk().child("leftBorder")), walk().childIndex(*walk().strip));
}

// Finishing the frontier chapter, for the first time: one more card opens, one more is marked,
// the record is saved, and the walkthrough cards follow at once.
TEST_F(Carousel, CompletingTheFrontierChapterOpensTheNextCard) {
    for (int before : {0, 4, 18, 19}) {
        SCOPED_TRACE("saved progress " + std::to_string(before));
        TearDown();
        SetUp();
        startWith(before);
        ASSERT_EQ(looks(menu().chapters), expectedLooks(before));
        menu().chapterComplete();
        EXPECT_EQ(main->record("curChapter"), before + 1);
        auto disk = recordOnDisk();
        ASSERT_TRUE(disk.is_object());
        EXPECT_EQ(disk["curChapter"], before + 1);
        EXPECT_EQ(disk["music"], 1) << "the whole record is written";
        EXPECT_EQ(looks(menu().chapters), expectedLooks(before + 1));
        EXPECT_EQ(looks(walk().chapters), expectedLooks(before + 1));
    }
}

// Replaying a chapter below the frontier, all the way through its exit, changes nothing.
TEST_F(Carousel, ReplayingAnEarlierChapterChangesNothing) {
    const nlohmann::json stored = {{"saved", true}, {"curChapter", 3}, {"music", 1}, {"effects", 1}};
    storeRecord(stored);
    startGame();
    h->tap("playBtn");
    for (int i = 0; i < 3; ++i) {
        h->tap("ChapterMenu/prev");
        settle();
    }
    h->tap(card(0));
    h->frames(1);
    ASSERT_TRUE(main->game);
    ASSERT_EQ(main->game->currentRoom, 1);
    // The chapter's own walkthrough up to its last action, the exit: the completion rule is
    // decided there, before the zoom hands over to the next chapter.
    std::ifstream file(TRAVELUME_SOURCE_DIR "/rooms/room1/walkthrough.txt");
    ASSERT_TRUE(file) << "chapter 1 has a walkthrough file";
    std::vector<std::string> lines;
    size_t lastAction = 0;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string verb;
        words >> verb;
        if (verb == "tap" || verb == "press" || verb == "drag" || verb == "release") lastAction = lines.size();
        lines.push_back(line);
    }
    std::stringstream script;
    for (size_t i = 0; i <= lastAction && i < lines.size(); ++i) script << lines[i] << "\n";
    auto replay = eng::Replay::parse(script, "room1 walkthrough");
    addGameChecks(replay);
    const int successes = audio().count("Success");
    replay.runHeadless(h->engine());
    ASSERT_TRUE(replay.failures().empty()) << replay.summary();
    ASSERT_EQ(audio().count("Success"), successes + 1) << "the exit was used";
    EXPECT_EQ(main->record("curChapter"), 3);
    EXPECT_EQ(recordOnDisk(), stored) << "nothing is written";
    EXPECT_EQ(looks(menu().chapters), expectedLooks(3));
    EXPECT_EQ(looks(walk().chapters), expectedLooks(3));
}

// After the last chapter the focus is past the last card: card 19 stands where the focus is drawn
// but at rest scale; next only clicks, prev comes back to card 18.
TEST_F(Carousel, AllChaptersCompleteFocusesPastTheLastCard) {
    for (int saved : {20, 21}) {
        SCOPED_TRACE("saved progress " + std::to_string(saved));
        TearDown();
        SetUp();
        startWith(saved);
        h->tap("playBtn");
        EXPECT_EQ(looks(menu().chapters), std::string(20, 'c'));
        EXPECT_EQ(looks(walk().chapters), std::string(20, 'c'));
        EXPECT_EQ(menu().focus, saved);
        EXPECT_NEAR(stageX(card(19)), focusX(), 0.01f);
        EXPECT_NEAR(stageX(movie(19)), focusX(), 0.01f);
        EXPECT_TRUE(atFullScale(menu().chapters).empty());
        EXPECT_TRUE(atFullScale(walk().chapters).empty());

        int clicks = audio().count("Click");
        float stripX = menu().strip->x();
        h->tap("next");
        settle();
        EXPECT_EQ(audio().count("Click"), clicks + 1);
        EXPECT_EQ(menu().strip->x(), stripX) << "next has nowhere to go";
        EXPECT_TRUE(atFullScale(menu().chapters).empty());

        h->tap("prev");
        settle();
        EXPECT_EQ(menu().focus, 18);
        EXPECT_NEAR(stageX(card(18)), focusX(), 0.01f);
        EXPECT_EQ(atFullScale(menu().chapters), std::vector<int>{18});
        EXPECT_TRUE(restingExcept(menu().chapters, 18));
    }
}

TEST_F(Carousel, WalkthroughPastTheLastCardComesBackToCard18) {
    startWith(20);
    openWalkthroughs();
    EXPECT_EQ(walk().focus, 20);
    h->tap("WalktroughScreen/prev");
    settle();
    EXPECT_EQ(walk().focus, 18);
    EXPECT_NEAR(stageX(movie(18)), focusX(), 0.01f);
    EXPECT_EQ(atFullScale(walk().chapters), std::vector<int>{18});
}

TEST_F(Carousel, EndsOfTheStripOnlyClick) {
    startWith(19);
    h->tap("playBtn");
    h->tap("next");  // 19 is the last card
    settle();
    EXPECT_EQ(menu().focus, 19);
    EXPECT_NEAR(stageX(card(19)), focusX(), 0.01f);
    menu().initChapter(0);
    int clicks = audio().count("Click");
    h->tap("prev");
    settle();
    EXPECT_EQ(menu().focus, 0);
    EXPECT_NEAR(stageX(card(0)), focusX(), 0.01f);
    EXPECT_EQ(audio().count("Click"), clicks + 1);
}

TEST_F(Carousel, SlideEasesOutOverHalfASecond) {
    startWith(5);
    h->tap("playBtn");
    const float p = menu().pitch(), start = menu().strip->x();
    tapNow("next");
    h->wait(0.25);
    // Quadratic ease-out is three quarters of the way at half time.
    EXPECT_NEAR(menu().strip->x(), start - 0.75f * p, 0.5f);
    EXPECT_NEAR(card(6).scaleX(), 0.75f + 0.25f * 0.75f, 0.01f);
    EXPECT_NEAR(card(5).scaleX(), 1.f - 0.25f * 0.75f, 0.01f);
    h->wait(0.3);
    EXPECT_FLOAT_EQ(menu().strip->x(), start - p);
    EXPECT_EQ(atFullScale(menu().chapters), std::vector<int>{6});
    EXPECT_TRUE(restingExcept(menu().chapters, 6));
}

// The second tap first completes the first slide, so the strip always rests on a whole pitch.
TEST_F(Carousel, TwoQuickTapsComeToRestOnAWholePitch) {
    struct Screen {
        const char* prefix;
        bool walkthrough;
    };
    for (Screen s : {Screen{"ChapterMenu/", false}, Screen{"WalktroughScreen/", true}}) {
        SCOPED_TRACE(s.prefix);
        TearDown();
        SetUp();
        startWith(0);
        if (s.walkthrough) openWalkthroughs();
        else h->tap("playBtn");
        auto& strip = s.walkthrough ? *walk().strip : *menu().strip;
        const auto& cards = s.walkthrough ? walk().chapters : menu().chapters;
        const float p = s.walkthrough ? walk().pitch() : menu().pitch();
        tapNow(std::string(s.prefix) + "next");
        h->wait(0.1);
        tapNow(std::string(s.prefix) + "next");
        EXPECT_FLOAT_EQ(strip.x(), -p) << "the first slide ended where it was going";
        h->wait(0.2);
        tapNow(std::string(s.prefix) + "prev");
        EXPECT_FLOAT_EQ(strip.x(), -2 * p);
        settle();
        EXPECT_FLOAT_EQ(strip.x(), -p);
        EXPECT_EQ((s.walkthrough ? walk().focus : menu().focus), 1);
        EXPECT_EQ(atFullScale(cards), std::vector<int>{1});
        EXPECT_TRUE(restingExcept(cards, 1));
    }
}

// Starting a chapter mid-slide refocuses the carousel on it; the slide must not carry it away.
TEST_F(Carousel, InitChapterDuringASlideWins) {
    startWith(20);
    h->tap("playBtn");
    menu().initChapter(8);
    tapNow("next");
    h->wait(0.1);
    menu().initChapter(3);
    settle();
    EXPECT_FLOAT_EQ(menu().strip->x(), -3 * menu().pitch());
    EXPECT_EQ(atFullScale(menu().chapters), std::vector<int>{3});
    EXPECT_TRUE(restingExcept(menu().chapters, 3));
}

TEST_F(Carousel, OpenCardStartsItsChapter) {
    startWith(0);
    h->tap("playBtn");
    int clicks = audio().count("Click");
    h->tap(card(0));
    h->frames(1);
    ASSERT_TRUE(main->game);
    EXPECT_EQ(main->game->currentRoom, 1);
    EXPECT_FALSE(menu().visible());
    EXPECT_FALSE(main->menu->visible());
    EXPECT_EQ(audio().count("Click"), clicks + 1);
}

TEST_F(Carousel, AnOpenCardOfAChapterNotBuiltLeavesTheCarouselOnScreen) {
    auto built = RoomTable::replaceRoom(2, nullptr);
    startWith(1);
    h->tap("playBtn");
    h->tap(card(1));
    h->frames(1);
    EXPECT_TRUE(menu().shownOnStage()) << "not a blank screen";
    EXPECT_FALSE(main->game && main->game->currentRoom) << "no chapter is running";
    RoomTable::replaceRoom(2, built);
}

TEST_F(Carousel, LockedCardStartsNothingAndPlaysNothing) {
    startWith(0);
    h->tap("playBtn");
    int clicks = audio().count("Click");
    size_t sounds = audio().playbacks.size();
    h->tap(card(1));
    h->wait(0.5);
    EXPECT_FALSE(main->game);
    EXPECT_TRUE(menu().visible());
    EXPECT_EQ(audio().count("Click"), clicks);
    EXPECT_EQ(audio().playbacks.size(), sounds) << "no sound at all";
}

TEST_F(Carousel, BackAndMoreButtons) {
    startWith(2);
    h->tap("playBtn");
    h->tap("ChapterMenu/moreBtn");
    EXPECT_TRUE(main->more->visible());
    EXPECT_GT(main->childIndex(*main->more), main->childIndex(menu()));
    main->more->hide();
    int clicks = audio().count("Click");
    h->tap("ChapterMenu/backBtn");
    EXPECT_FALSE(menu().visible());
    EXPECT_TRUE(main->menu->visible());
    EXPECT_EQ(screenInFront(), "MainMenu");
    EXPECT_EQ(audio().count("Click"), clicks + 1);
}

// --- culling -------------------------------------------------------------------------------------

struct Band {
    float left, right;
};
constexpr Band kMenuBand{-200, 1160}, kWalkBand{0, 960};

bool inBand(const eng::Node& card, float w, Band b) {
    float gx = card.localToGlobal({0, 0}).x, half = w * card.scaleX() / 2;
    return !(gx + half < b.left || gx - half > b.right);
}

// A card just inside each edge of the band is drawn; a unit further out it is not.
TEST_F(Carousel, CullingHidesCardsOutsideTheBand) {
    startWith(20);
    struct Case {
        bool walkthrough;
        int card;
        float edgeOffset;  // where the card's outer edge lies past the band's edge
        bool shown;
    };
    const Case cases[] = {
        {false, 0, -1, true}, {false, 0, +1, false}, {false, 19, -1, true}, {false, 19, +1, false},
        {true, 0, -1, true},  {true, 0, +1, false},  {true, 19, -1, true},  {true, 19, +1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.walkthrough ? "walkthrough" : "chapter menu") + " card " + std::to_string(c.card) +
                     " edge " + std::to_string(c.edgeOffset));
        auto& strip = c.walkthrough ? *walk().strip : *menu().strip;
        eng::Node& k = c.walkthrough ? movie(c.card) : card(c.card);
        float w = c.walkthrough ? walk().cardWidth() : menu().cardWidth();
        Band b = c.walkthrough ? kWalkBand : kMenuBand;
        float half = w * k.scaleX() / 2;
        // Card 0 leaves on the left (its right edge), card 19 on the right (its left edge).
        float gx = c.card == 0 ? b.left - c.edgeOffset - half : b.right + c.edgeOffset + half;
        strip.setX(gx - k.x());
        if (c.walkthrough) walk().onChapterUpdate();
        else menu().onChapterUpdate();
        EXPECT_EQ(k.visible(), c.shown);
    }
}

// The chapter menu culls once per tap, with the strip where it stood; the walkthrough culls on
// every frame of its slide with the band of the canvas itself.
TEST_F(Carousel, CullingDuringASlide) {
    startWith(20);
    h->tap("playBtn");
    menu().initChapter(6);
    const float w = menu().cardWidth();
    std::vector<bool> before;
    for (auto& c : menu().chapters) before.push_back(inBand(*c, w, kMenuBand));
    h->tap("next");
    for (int f = 0; f < 40; ++f) {
        for (size_t i = 0; i < 20; ++i) ASSERT_EQ(menu().chapters[i]->visible(), before[i]) << "card " << i << " frame " << f;
        h->frames(1);
    }

    menu().hide();
    walk().bringToFront();
    walk().initChapter(6);
    const float ww = walk().cardWidth();
    h->tap("WalktroughScreen/next");
    int changes = 0;
    std::vector<bool> last;
    for (auto& c : walk().chapters) last.push_back(c->visible());
    for (int f = 0; f < 40; ++f) {
        h->frames(1);
        for (size_t i = 0; i < 20; ++i) {
            const eng::Node& c = *walk().chapters[i];
            ASSERT_EQ(c.visible(), inBand(c, ww, kWalkBand)) << "card " << i << " frame " << f;
            if (c.visible() != last[i]) ++changes;
            last[i] = c.visible();
        }
    }
    EXPECT_GT(changes, 0) << "a card crossed the edge of the canvas during the slide";
}

// --- walkthrough screen -------------------------------------------------------------------------

TEST_F(Carousel, WalkthroughFollowsEverySave) {
    startWith(0);
    openWalkthroughs();
    // A finished chapter opens the next walkthrough at once.
    menu().chapterComplete();
    EXPECT_EQ(looks(walk().chapters), expectedLooks(1));
    // Navigate, then cause a save from the options: the focused card shrinks to rest, unless it is
    // the frontier card.
    struct Case {
        int nexts;
        float scale;
    };
    h->tap("WalktroughScreen/backBtn");
    for (Case c : {Case{2, 0.75f}, Case{1, 1.f}}) {
        SCOPED_TRACE(std::to_string(c.nexts) + " taps of next");
        h->tap("walktroughsBtn");  // the options overlay stayed open beneath
        walk().initChapter(0);
        for (int i = 0; i < c.nexts; ++i) {
            h->tap("WalktroughScreen/next");
            settle();
        }
        ASSERT_EQ(movie(c.nexts).scaleX(), 1.f);
        h->tap("WalktroughScreen/backBtn");
        h->tap("musicOnBtn");
        h->tap("musicOffBtn");
        EXPECT_FLOAT_EQ(movie(c.nexts).scaleX(), c.scale);
    }
}

TEST_F(Carousel, WalkthroughOpenCardPlaysItsVideoAndLockedCardIgnoresTaps) {
    startWith(1);
    openWalkthroughs();
    // The in-app view, as on iOS, so the address handed over can be read back.
    Main::OS = "IPH";
    auto view = std::make_unique<RecordingWebView>(eng::Rect{0, 0, 850, 540});
    RecordingWebView* seen = view.get();
    main->webView = std::move(view);
    int clicks = audio().count("Click");
    const float music = volumeOf("Melo");

    h->tap(movie(2));  // locked
    h->frames(1);
    EXPECT_TRUE(seen->loaded.empty());
    EXPECT_FALSE(main->videoPlaying);
    EXPECT_EQ(volumeOf("Melo"), music);

    h->tap(movie(1));  // chapter 2, open
    h->frames(1);
    ASSERT_EQ(seen->loaded.size(), 1u);
    EXPECT_EQ(seen->loaded[0].substr(seen->loaded[0].size() - std::string("hints/chapter2.html").size()),
              "hints/chapter2.html");
    EXPECT_TRUE(main->videoPlaying);
    EXPECT_EQ(volumeOf("Melo"), 0.f) << "the video pauses the audio";
    EXPECT_EQ(audio().count("Click"), clicks) << "cards of this screen play no click";
    Main::OS = "LIN";
}

// On the desktop the page the build made for the chapter is opened in the system's browser.
TEST_F(Carousel, WalkthroughOpensTheGeneratedPageOnTheDesktop) {
    startWith(0);
    openWalkthroughs();
    h->tap(movie(0));
    ASSERT_EQ(h->system().opened.size(), 1u) << "the walkthrough page was not handed to the system's browser";
    const std::string& url = h->system().opened[0];
    EXPECT_EQ(url.rfind("file://", 0), 0u) << url;
    EXPECT_NE(url.find("/hints/chapter1.html"), std::string::npos) << url;
}

TEST_F(Carousel, WalkthroughBackRestoresTheAudio) {
    struct Case {
        int music;
    };
    for (Case c : {Case{1}, Case{0}}) {
        SCOPED_TRACE("music " + std::to_string(c.music));
        TearDown();
        SetUp();
        startWith(0, c.music);
        const float level = volumeOf("Melo");
        openWalkthroughs();
        h->tap(movie(0));
        EXPECT_EQ(volumeOf("Melo"), 0.f);
        h->tap("WalktroughScreen/backBtn");
        EXPECT_FLOAT_EQ(volumeOf("Melo"), c.music ? level : 0.f);
        if (c.music) {
            EXPECT_GT(level, 0.f);
        }
        EXPECT_FALSE(walk().visible());
        EXPECT_TRUE(main->menu->visible());
        int click = audio().latest("Click");
        ASSERT_GE(click, 0);
        EXPECT_EQ(audio().playbacks[static_cast<size_t>(click)].volume, 1.f) << "effects are back on";
    }
}

}  // namespace
