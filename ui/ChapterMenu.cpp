#include "ui/ChapterMenu.h"

#include <algorithm>
#include <charconv>

#include "app/FXSounds.h"
#include "engine/Library.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Timeline.h"
#include "play/Game.h"
#include "ui/Menus.h"
#include "ui/MoreMenu.h"
#include "ui/WalktroughScreen.h"

namespace travelume {
namespace {

constexpr int kLastCard = ChapterMenu::kChapters - 1;
// Card states and the lock picture of `back`.
constexpr int kOpen = 1, kLocked = 2, kLockPicture = 1;

int savedProgress() { return MenuShell::running() ? MenuShell::running()->record("curChapter") : 0; }

}  // namespace

ChapterMenu::ChapterMenu() : Screen("ChapterMenu") {
    _instance = this;
    onTap("backBtn", [this] {
        dismiss();
        showScreen(ScreenId::Menu);
        if (Game* game = shell().currentGame()) game->menuClosed();
        sound("Click");
    });
    onTap("moreBtn", [] {
        bringToFront(ScreenId::More);
        sound("Click");
    });
    onTap("next", [this] { next(); });
    onTap("prev", [this] { prev(); });

    strip = eng::makeNode("strip");
    strip->setPosition(0, kStripY);
    addChild(strip);

    chapterNames.assign(kChapterNames.begin(), kChapterNames.end());
    for (int i = 0; i < kChapters; ++i) {
        auto card = eng::createSymbol("ChapterButton");
        card->child("complete").hide();
        card->gotoAndStop(kOpen);
        // Text fields keep their rendered picture until their text changes, so each card's
        // number and name are drawn once, not on every frame of a slide.
        card->child("num").setText("~" + std::to_string(i + 1) + "~");
        card->child("nameFld").setText(chapterNames[static_cast<size_t>(i)]);
        if (i == 0) cardWidth_ = measureCard(*card);
        card->setPosition(cardWidth_ + kFirstCardOffset + static_cast<float>(i) * pitch(), 0);
        eng::Node* c = card.get();
        onTap(*card, [this, c] { tapCard(*c); });
        strip->addChild(card);
        chapters.push_back(card);
    }
    addChild(child("leftBorder").self());
    addChild(child("rightBorder").self());
    resetChapters();
}

ChapterMenu::~ChapterMenu() {
    if (_instance == this) _instance = nullptr;
}

float ChapterMenu::measureCard(eng::Node& card) { return card.bounds(&card).w; }

int ChapterMenu::chapterNumber(const eng::Node& card) {
    const eng::Node* num = card.findChild("num");
    if (!num) return 0;
    const std::string& t = num->text();
    size_t open = t.find('~');
    size_t close = open == std::string::npos ? open : t.find('~', open + 1);
    if (close == std::string::npos) return 0;
    int n = 0;
    auto [end, err] = std::from_chars(t.data() + open + 1, t.data() + close, n);
    return err == std::errc() && end == t.data() + close ? n : 0;
}

void ChapterMenu::resetChapters() {
    const int p = savedProgress();
    auto& timeline = eng::Timeline::current();
    for (int i = 0; i < kChapters; ++i) {
        eng::Node& card = *chapters[static_cast<size_t>(i)];
        if (i > p) {
            card.gotoAndStop(kLocked);
            card.child("back").gotoAndStop(kLockPicture);
        } else {
            card.gotoAndStop(kOpen);
            card.child("back").gotoAndStop(i + 2);
        }
        // Marks only ever appear: progress never goes back.
        if (i < p) card.child("complete").show();
        // A scale still growing or shrinking from a slide would undo the scale set here.
        timeline.stopTweens(card);
        card.setScale(i == focus ? kFocusScale : kRestScale);
    }
    onChapterUpdate();
    if (WalktroughScreen::_instance) WalktroughScreen::_instance->resetChapters();
}

void ChapterMenu::chapterComplete() {
    MenuShell& s = shell();
    s.setRecord("curChapter", s.record("curChapter") + 1);
    s.saveData();
    resetChapters();
}

void ChapterMenu::initChapter(int which) {
    focus = which;
    which = std::clamp(which, 0, kLastCard);
    // A slide still running would carry the strip away from the card put in focus here.
    eng::Timeline::current().stopTweens(*strip);
    strip->setX(-(chapters[1]->x() - chapters[0]->x()) * static_cast<float>(which));
    resetChapters();
}

void ChapterMenu::prev() { slide(-1); }
void ChapterMenu::next() { slide(+1); }

// One pitch towards the previous (−1) or next (+1) card.
void ChapterMenu::slide(int direction) {
    auto& timeline = eng::Timeline::current();
    if (focus > kLastCard) focus = kLastCard;
    // Two quick taps: the first slide ends where it was going before the second one starts, so
    // the strip always comes to rest on a whole pitch.
    timeline.finishTweens(*strip);
    int target = focus + direction;
    if (target >= 0 && target <= kLastCard) {
        timeline.tweenTo(*strip, eng::Prop::X, strip->x() - static_cast<float>(direction) * pitch(), kSlide,
                         eng::Ease::QuadOut);
        eng::Node& leaving = *chapters[static_cast<size_t>(focus)];
        timeline.stopTweens(leaving);
        timeline.tweenTo(leaving, eng::Prop::Scale, kRestScale, kSlide, eng::Ease::QuadOut);
        focus = target;
        eng::Node& arriving = *chapters[static_cast<size_t>(focus)];
        timeline.stopTweens(arriving);
        timeline.tweenTo(arriving, eng::Prop::Scale, kFocusScale, kSlide, eng::Ease::QuadOut);
    }
    // The band is wide enough that the card sliding in is already shown where the strip stands now.
    onChapterUpdate();
    sound("Click");
}

void ChapterMenu::onChapterUpdate() {
    constexpr float kLeft = -kCullMargin, kRight = eng::Stage::kCanvasWidth + kCullMargin;
    for (auto& card : chapters) {
        float gx = card->localToGlobal({0, 0}).x;
        float half = cardWidth_ * card->scaleX() / 2;
        card->setVisible(!(gx + half < kLeft || gx - half > kRight));
    }
}

void ChapterMenu::tapCard(eng::Node& card) {
    if (card.state() != kOpen) return;
    int n = chapterNumber(card);
    if (n < 1 || n > kChapters) {
        eng::log("Chapter card without a chapter number: '" + card.child("num").text() + "'");
        return;
    }
    // Hidden first: a chapter that cannot start brings the carousel back, and that must win.
    dismiss();
    MenuShell& s = shell();
    s.gotoGame();
    s.currentGame()->gotoRoom(n);
    sound("Click");
}

}  // namespace travelume
