#pragma once
// The more-games screen: other games of the studio, from a small XML list fetched once at
// start-up from the platform's address, or read from the local copy in the moreGames folder when
// the fetch fails. The list's FEATURED game fills this screen; its first GAME fills the title
// screen's featured tile.
//
// Everything in the list comes from the network, so its addresses are judged before use: store
// pages open outside the game only when they are http(s), and a picture is fetched only from an
// http(s) address or from a file inside the moreGames folder.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Net.h"
#include "ui/Screen.h"

namespace travelume {

// One game of a list.
struct MoreGamesEntry {
    std::string storeUrl;   // STOREURL: the game's store page
    std::string imageUrl;   // IMAGEURL: its picture, a web address or a path in moreGames/
    std::string title;      // the element's text; not shown
    bool hasStore = false, hasImage = false;
};

// What a list names: its first FEATURED and its first GAME, where present.
struct MoreGamesList {
    std::optional<MoreGamesEntry> featured, game;
};

// Reads a list; nothing, and the reason in `why`, when the text is not a more-games list (not
// well-formed XML, or another root element).
std::optional<MoreGamesList> parseMoreGamesList(const std::string& text, std::string& why);

// Why a list's picture address may not be used ("" when it may): only http(s) addresses and paths
// of files inside the moreGames folder.
std::string pictureAddressProblem(const std::string& address);
// Why a list's store address may not be opened ("" when it may): only http(s) addresses.
std::string storeAddressProblem(const std::string& address);
// An address as it may appear in the log: control bytes escaped, long ones shortened.
std::string addressForLog(const std::string& address);

// Fetches a list's picture and makes it a bitmap drawn smoothed over `area` (own units), whatever
// its pixel size, so a picture of another size never spills out of its window. `done` runs on the
// UI thread with the bitmap, or with null when the picture did not load; not at all once `owner`
// has expired.
void loadListPicture(const std::string& address, eng::Rect area, std::weak_ptr<void> owner,
                     std::function<void(eng::NodePtr)> done);

class MoreMenu : public Screen {
public:
    static constexpr const char* kListFile = "moreGames/moreGames.xml";
    static constexpr const char* kListFileIOS = "moreGames/moreGamesIOS.xml";
    // The featured picture's window on the screen.
    static constexpr eng::Rect kPictureArea{266, 106, 428, 274};

    MoreMenu();
    ~MoreMenu() override;

    // The address of the list being loaded.
    std::string pathToXML = kListFile;
    // The featured game's store page and picture, once the list has loaded.
    std::string gameUrl, imageUrl;
    // The tappable container holding the featured picture, once it has loaded.
    std::shared_ptr<eng::Node> moreBtn;

    // True once a list has been read (whether or not it named a usable featured game).
    bool listLoaded() const { return listLoaded_; }
    // True while the download button opens `gameUrl`.
    bool downloadReady() const { return downloadReady_; }

private:
    void fetchList();
    void listArrived(const eng::Net::TextResult& result);
    void fallBack(const std::string& why);
    void useList(const MoreGamesList& list);
    void showFeaturedPicture(eng::NodePtr picture);
    void openGame();
    bool onLocalList() const;
    static bool onIOS();

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool listLoaded_ = false;
    bool downloadReady_ = false;
};

}  // namespace travelume
