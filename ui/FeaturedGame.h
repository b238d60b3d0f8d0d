#pragma once
// The title screen's featured-game tile (`featuredGame`): another game of the studio, named by
// the more-games list. The tile shows nothing of its own and does not respond until the game's
// picture has arrived; from then on a press on it opens the game's store page.
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace travelume {

class MainMenu;

// Holds the tile's picture, beneath everything the tile already shows.
class FeaturedGame : public eng::Node {
public:
    // The tile's picture window, with its top-left at the tile's origin.
    static constexpr eng::Rect kPictureArea{0, 0, 195, 190};

    // Sets up the title screen's tile; called once by the title screen as it is built.
    static void attach(MainMenu& menu);
    // The tile's holder on the title screen, or null when the screen has no tile.
    static FeaturedGame* of(MainMenu& menu);

    FeaturedGame();
    ~FeaturedGame() override;

    // Remembers the game's store page and picture and loads the picture; the tile responds once
    // it has arrived. Only the first call counts.
    void showOutNow(const std::string& storeURL, const std::string& imageURL);

    const std::string& storeURL() const { return storeURL_; }
    const std::string& imageURL() const { return imageURL_; }
    // True once the picture is in the tile and a press opens the store page.
    bool ready() const { return ready_; }

private:
    void pictureArrived(eng::NodePtr picture);

    std::string storeURL_, imageURL_;
    bool asked_ = false, ready_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace travelume
