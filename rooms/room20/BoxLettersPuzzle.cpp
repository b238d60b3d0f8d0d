#include "rooms/room20/BoxLettersPuzzle.h"

#include <string>
#include <vector>

#include "app/FXSounds.h"

namespace travelume {
namespace {

std::vector<std::string> buttons() {
    std::vector<std::string> b;
    for (int k = 1; k <= 12; ++k) b.push_back("b" + std::to_string(k));
    return b;
}

std::string letter(int k) { return "l" + std::to_string(k); }

}  // namespace

BoxLettersPuzzle::BoxLettersPuzzle(PuzzleReadyOwner& owner)
    : MiniGame("BoxLettersPuzzle", owner),
      order_(*this, buttons(), {correctSequence.begin(), correctSequence.end()},
             {.again = OrderLock::Again::Click,   // a lit letter's button only clicks
              .tapSound = "Click",
              .solvedSound = "DoorCreak",
              .right = [this](int k, int) {
                  point(k);
                  child(letter(k)).gotoAndStop(kLit);
              },
              .wrong = [this](int k, int) {
                  point(k);   // the wrongly pressed letter stays dark with the rest
                  darkenAll();
              }},
             [this] {
                 openingTap_ = true;
                 finish(kReportAfter);
             }) {
    setName("BoxLettersPuzzle");
    // Once open the dial only clicks, until its owner takes it away.
    for (int k = 1; k <= 12; ++k)
        life_.on(child("b" + std::to_string(k)), Trigger::Tap, [this] {
            if (openingTap_) openingTap_ = false;   // that tap has clicked already
            else if (order_.solved()) FXSounds::doPlay("Click");
        });
    ResetPuzzle();
}

void BoxLettersPuzzle::ResetPuzzle() {
    order_.reset();
    darkenAll();
    child("arrow").setRotation(kPointerStart);
}

void BoxLettersPuzzle::darkenAll() {
    for (int k = 1; k <= 12; ++k) child(letter(k)).gotoAndStop(kDark);
}

void BoxLettersPuzzle::point(int button) { child("arrow").setRotation(kDegreesPerButton * static_cast<float>(button)); }

}  // namespace travelume
