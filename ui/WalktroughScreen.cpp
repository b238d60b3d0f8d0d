#include "ui/WalktroughScreen.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/FXSounds.h"
#include "engine/Library.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Timeline.h"
#include "ui/ChapterMenu.h"
#include "ui/Menus.h"
#include "ui/MoreMenu.h"

namespace travelume {
namespace {

constexpr int kChapters = ChapterMenu::kChapters;
constexpr int kLastCard = kChapters - 1;
constexpr int kOpen = 1, kLocked = 2, kLockPicture = 1;

int savedProgress() { return MenuShell::running() ? MenuShell::running()->record("curChapter") : 0; }

}  // namespace

WalktroughScreen::WalktroughScreen() : Screen("WalktroughScreen") {
    _instance = this;
    onTap("backBtn", [this] {
        // Starting a video paused the audio; coming back here brings it back.
        shell().onResume();
        dismiss();
        showScreen(ScreenId::Menu);
        sound("Click");
    });
    onTap("moreBtn", [] {
        bringToFront(ScreenId::More);
        sound("Click");
    });
    onTap("next", [this] { next(); });
    onTap("prev", [this] { prev(); });

    strip = eng::makeNode("strip");
    strip->setPosition(0, ChapterMenu::kStripY);
    addChild(strip);

    // The chapter menu is built first and owns the chapter table; the cards copy its texts.
    ChapterMenu& menu = *ChapterMenu::_instance;
    for (int i = 0; i < kChapters; ++i) {
        auto card = eng::createSymbol("MovieButton");
        card->gotoAndStop(kOpen);
        const eng::Node& source = *menu.chapters[static_cast<size_t>(i)];
        card->child("num").setText(source.child("num").text());
        card->child("nameFld").setText(source.child("nameFld").text());
        if (i == 0) cardWidth_ = ChapterMenu::measureCard(*card);
        card->setPosition(cardWidth_ + ChapterMenu::kFirstCardOffset + static_cast<float>(i) * pitch(), 0);
        eng::Node* c = card.get();
        onTap(*card, [this, c] { tapCard(*c); });
        strip->addChild(card);
        chapters.push_back(card);
    }
    resetChapters();
    addChild(child("leftBorder").self());
    addChild(child("rightBorder").self());
    if (MenuShell* s = MenuShell::running()) videoIds = s->config().videoIds;
    if (videoIds.size() != static_cast<size_t>(kChapters))
        eng::log("Walkthroughs: the settings name " + std::to_string(videoIds.size()) + " of " +
                 std::to_string(kChapters) + " chapters");
}

WalktroughScreen::~WalktroughScreen() {
    if (_instance == this) _instance = nullptr;
}

float WalktroughScreen::pitch() const { return cardWidth_ + ChapterMenu::kCardGap; }

void WalktroughScreen::playVideo(int which) {
    if (which < 1 || static_cast<size_t>(which) > videoIds.size() || videoIds[static_cast<size_t>(which - 1)].empty()) {
        eng::log("Walkthroughs: no video for chapter " + std::to_string(which));
        return;
    }
    shell().playVideo(videoIds[static_cast<size_t>(which - 1)]);
}

void WalktroughScreen::resetChapters() {
    const ChapterMenu* menu = ChapterMenu::_instance;
    if (!menu) return;
    const int p = savedProgress();
    auto& timeline = eng::Timeline::current();
    for (int i = 0; i < kChapters; ++i) {
        const eng::Node& source = *menu->chapters[static_cast<size_t>(i)];
        eng::Node& card = *chapters[static_cast<size_t>(i)];
        if (source.state() == kLocked) {
            card.gotoAndStop(kLocked);
            card.child("back").gotoAndStop(kLockPicture);
        } else {
            card.gotoAndStop(kOpen);
            card.child("back").gotoAndStop(i + 2);
        }
        card.child("complete").setVisible(source.child("complete").visible());
        // The frontier card keeps whatever scale it has; any other goes back to rest at once.
        if (i != p) {
            timeline.stopTweens(card);
            card.setScale(ChapterMenu::kRestScale);
        }
    }
    onChapterUpdate();
}

void WalktroughScreen::initChapter(int which) {
    focus = which;
    which = std::clamp(which, 0, kLastCard);
    // Placed outright rather than moved by a pitch count from where it stands, so a second
    // call cannot push the strip off its cards.
    eng::Timeline::current().stopTweens(*strip);
    strip->setX(-pitch() * static_cast<float>(which));
    resetChapters();
}

void WalktroughScreen::prev() { slide(-1); }
void WalktroughScreen::next() { slide(+1); }

void WalktroughScreen::slide(int direction) {
    auto& timeline = eng::Timeline::current();
    if (focus > kLastCard) focus = kLastCard;
    timeline.finishTweens(*strip);
    int target = focus + direction;
    if (target >= 0 && target <= kLastCard) {
        eng::Node& leaving = *chapters[static_cast<size_t>(focus)];
        timeline.stopTweens(leaving);
        timeline.tweenTo(leaving, eng::Prop::Scale, ChapterMenu::kRestScale, ChapterMenu::kSlide,
                         eng::Ease::QuadOut);
        focus = target;
        eng::Node& arriving = *chapters[static_cast<size_t>(focus)];
        timeline.stopTweens(arriving);
        timeline.tweenTo(arriving, eng::Prop::Scale, ChapterMenu::kFocusScale, ChapterMenu::kSlide,
                         eng::Ease::QuadOut);
        // Every step of the slide re-culls: this screen's band is the canvas itself, so a card must
        // appear the moment it reaches the edge. Started after the scale tweens, so each frame culls
        // with the scales of that frame.
        eng::Node* s = strip.get();
        timeline.tween(*strip, strip->x(), strip->x() - static_cast<float>(direction) * pitch(),
                       ChapterMenu::kSlide, eng::Ease::QuadOut, [this, s](float x) {
                           s->setX(x);
                           onChapterUpdate();
                       });
    }
    sound("Click");
}

void WalktroughScreen::onChapterUpdate() {
    for (auto& card : chapters) {
        float gx = card->localToGlobal({0, 0}).x;
        float half = cardWidth_ * card->scaleX() / 2;
        card->setVisible(!(gx + half < 0 || gx - half > eng::Stage::kCanvasWidth));
    }
}

void WalktroughScreen::tapCard(eng::Node& card) {
    if (card.state() != kOpen) return;
    playVideo(ChapterMenu::chapterNumber(card));
}

// --- hint pages ---------------------------------------------------------------------------------

namespace {

constexpr const char* kHintFolder = "hints";

// Percent-encodes everything but the characters a file path may show as they are in a URL.
std::string fileUrl(const std::filesystem::path& p) {
    std::string out = "file://";
    for (unsigned char c : p.generic_string()) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char b[4];
            std::snprintf(b, sizeof b, "%%%02X", c);
            out += b;
        }
    }
    return out;
}

}  // namespace

std::string hintPageAddress(const std::string& dataFolder, const std::string& address) {
    namespace fs = std::filesystem;
    if (address.empty() || dataFolder.empty()) return {};
    for (unsigned char c : address)
        if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return {};  // no schemes, drives or tricks
    if (address.front() == '/') return {};
    std::error_code ec;
    fs::path folder = fs::canonical(fs::path(dataFolder) / kHintFolder, ec);
    if (ec || !fs::is_directory(folder, ec)) return {};
    fs::path page = fs::canonical(fs::path(dataFolder) / address, ec);
    if (ec || !fs::is_regular_file(page, ec) || page.extension() != ".html") return {};
    // Inside hints/ after every link is followed: the folder is a strict prefix of the page.
    auto [f, p] = std::mismatch(folder.begin(), folder.end(), page.begin(), page.end());
    if (f != folder.end() || p == page.end()) return {};
    return fileUrl(page);
}

}  // namespace travelume
