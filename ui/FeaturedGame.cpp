/*
 * Fills the title screen's featured tile with a loaded picture and makes the tile open a store
 * page. attach() puts an empty holder into the tile, showOutNow() checks both addresses and starts
 * the load, and pictureArrived() adds the picture and only then hooks the press. A refused address
 * or a failed load is logged and leaves the tile as it was.
 */
#include "ui/FeaturedGame.h"

#include "app/FXSounds.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/System.h"
#include "ui/Menus.h"
#include "ui/MoreMenu.h"

namespace travelume {
namespace {

constexpr const char* kTile = "featuredGame";
constexpr const char* kHolder = "featuredPicture";

}  // namespace

void FeaturedGame::attach(MainMenu& menu) {
    eng::Node* tile = menu.findChild(kTile);
    if (!tile) {
        eng::log(std::string("Featured game: the title screen has no '") + kTile + "' tile");
        return;
    }
    tile->addChildAt(std::make_shared<FeaturedGame>(), 0);
}

FeaturedGame* FeaturedGame::of(MainMenu& menu) {
    eng::Node* tile = menu.findChild(kTile);
    // The cast turns null into null, so a tile without a holder gives null as well.
    return tile ? dynamic_cast<FeaturedGame*>(tile->findChild(kHolder)) : nullptr;
}

FeaturedGame::FeaturedGame() : eng::Node(kHolder) {}

// The callbacks keep weak copies of this flag; once it is gone they know that their `this` is gone
// too.
FeaturedGame::~FeaturedGame() { alive_.reset(); }

void FeaturedGame::showOutNow(const std::string& storeURL, const std::string& imageURL) {
    if (asked_) return;
    // Set before the checks, so a call refused for a bad address uses up the one try as well.
    asked_ = true;
    storeURL_ = storeURL;
    imageURL_ = imageURL;
    // Only a web address leaves the game, and a picture comes only from the web or moreGames/.
    std::string problem = storeAddressProblem(storeURL);
    if (!problem.empty()) {
        eng::log("Featured game: store address " + addressForLog(storeURL) + " ignored (" + problem +
                 "); the tile stays empty");
        return;
    }
    problem = pictureAddressProblem(imageURL);
    if (!problem.empty()) {
        eng::log("Featured game: picture address " + addressForLog(imageURL) + " ignored (" + problem +
                 "); the tile stays empty");
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    loadListPicture(imageURL, kPictureArea, alive_, [this, alive](eng::NodePtr picture) {
        if (alive.expired()) return;
        if (!picture) {
            eng::log("Featured game: the picture " + addressForLog(imageURL_) + " did not load; the tile stays empty");
            return;
        }
        pictureArrived(std::move(picture));
    });
}

void FeaturedGame::pictureArrived(eng::NodePtr picture) {
    addChild(std::move(picture));
    ready_ = true;
    eng::Node* tile = parent();
    if (!tile) return;
    // The store page opens on the press itself; the tile darkens while the finger is on it.
    addPressFeedback(*tile);
    std::weak_ptr<bool> alive = alive_;
    // The handler sits on the tile, not on this node, so it may outlast the holder and must test
    // the flag before it reads storeURL_.
    tile->on(eng::EventType::Press, [this, alive](eng::Event&) {
        if (alive.expired()) return;
        eng::Engine::current().system().openUrl(storeURL_);
        sound("Click");
    });
}

}  // namespace travelume
