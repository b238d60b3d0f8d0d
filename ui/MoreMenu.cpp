/*
 * Loads an XML list of other games when the screen is built, checks its addresses, and fills this
 * screen's picture and download button and the title screen's tile. Control runs from fetchList to
 * listArrived, then to useList on success, or through fallBack to one more fetch of the local
 * list. pathToXML is the state that decides between the two: once it names the local list, a
 * failure is final. Answers come through callbacks that hold a weak reference to alive_, so a late
 * one does nothing after the screen is gone. The title screen must exist before the list arrives,
 * or its tile is not filled.
 */
#include "ui/MoreMenu.h"

#include <pugixml.hpp>

#include <cctype>

#include "app/FXSounds.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/System.h"
#include "ui/FeaturedGame.h"
#include "ui/Menus.h"

namespace travelume {
namespace {

constexpr const char* kRoot = "MOREGAMES";
constexpr const char* kFeatured = "FEATURED";
constexpr const char* kGame = "GAME";
constexpr const char* kStoreAttr = "STOREURL";
constexpr const char* kImageAttr = "IMAGEURL";
constexpr const char* kLocalFolder = "moreGames/";
constexpr size_t kMaxAddressChars = 4096;

// Strips spaces, tabs and line ends from both ends. Text that is all blank gives an empty string,
// because the two indexes stop where they meet.
std::string trimmed(const char* s) {
    std::string v = s;
    auto space = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t a = 0, b = v.size();
    while (a < b && space(static_cast<unsigned char>(v[a]))) ++a;
    while (b > a && space(static_cast<unsigned char>(v[b - 1]))) --b;
    return v.substr(a, b - a);
}

MoreGamesEntry entryOf(pugi::xml_node e) {
    MoreGamesEntry g;
    pugi::xml_attribute store = e.attribute(kStoreAttr), image = e.attribute(kImageAttr);
    // The flags tell a missing attribute from one that is present but blank; both give an empty
    // address, since pugixml returns an empty string for a missing attribute.
    g.hasStore = !store.empty();
    g.hasImage = !image.empty();
    g.storeUrl = trimmed(store.value());
    g.imageUrl = trimmed(image.value());
    g.title = trimmed(e.child_value());
    return g;
}

// The scheme of an address ("http", "file", "javascript" ...), or "" when it is a plain path.
std::string schemeOf(const std::string& a) {
    size_t colon = a.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    if (a.find_first_of("/?#") < colon) return {};
    std::string s;
    for (size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(a[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
        s += static_cast<char>(std::tolower(c));
    }
    // A scheme must begin with a letter, so "1a:b" counts as having none.
    return std::isalpha(static_cast<unsigned char>(a[0])) ? s : std::string();
}

bool hasControlBytes(const std::string& a) {
    // Read as unsigned, so UTF-8 bytes from 0x80 up pass; as signed char they would be negative
    // and count as below 0x20.
    for (unsigned char c : a)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

}  // namespace

// Returns the list, or nothing with the reason in why, which is left alone on success. A root
// without either kind of game is still a valid list, so it does not lead to the local copy.
std::optional<MoreGamesList> parseMoreGamesList(const std::string& text, std::string& why) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size());
    // Tested before the general failure, because pugixml's result is false for this status too and
    // the message would otherwise speak of malformed XML.
    if (r.status == pugi::status_no_document_element) {
        why = "no root element";
        return std::nullopt;
    }
    if (!r) {
        why = std::string("not well-formed XML: ") + r.description() + " at byte " + std::to_string(r.offset);
        return std::nullopt;
    }
    pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != kRoot) {
        why = root ? "root element <" + std::string(root.name()).substr(0, 40) + "> instead of <" + kRoot + ">"
                   : "no root element";
        return std::nullopt;
    }
    MoreGamesList list;
    // Only the first of each kind counts, wherever it stands among the others.
    if (pugi::xml_node f = root.child(kFeatured)) list.featured = entryOf(f);
    if (pugi::xml_node g = root.child(kGame)) list.game = entryOf(g);
    return list;
}

// An empty result means the address is accepted; otherwise it is the reason for the log. The
// scheme is looked at only after a refusal, to word that reason.
std::string storeAddressProblem(const std::string& address) {
    if (address.empty()) return "no address";
    if (eng::isSafeWebAddress(address)) return {};
    std::string scheme = schemeOf(address);
    if (scheme.empty()) return "not a web address";
    if (scheme == "http" || scheme == "https") return "malformed web address";
    return "scheme '" + scheme + "' is not allowed";
}

// Follows the same convention as storeAddressProblem, but also accepts a path inside the local
// folder. An address with a scheme is judged as a web address and never reaches the path checks.
std::string pictureAddressProblem(const std::string& address) {
    if (address.empty()) return "no address";
    if (address.size() > kMaxAddressChars) return "address too long";
    std::string scheme = schemeOf(address);
    if (!scheme.empty()) {
        if (scheme != "http" && scheme != "https") return "scheme '" + scheme + "' is not allowed";
        return eng::isSafeWebAddress(address) ? std::string() : "malformed web address";
    }
    // A path of the game's own files, and only of the moreGames folder.
    if (hasControlBytes(address)) return "control characters in path";
    if (address.find('\\') != std::string::npos) return "backslash in path";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (address.rfind(kLocalFolder, 0) != 0) return "path outside the moreGames folder";
    size_t start = 0;
    // Compares whole segments: "moreGames/../a.png" is refused at its second segment, while
    // "moreGames/a..b.png" passes. After the last segment start is size + 1, which ends the loop;
    // a trailing slash adds one empty segment at start == size, still a valid position for
    // compare.
    while (start <= address.size()) {
        size_t end = address.find('/', start);
        if (end == std::string::npos) end = address.size();
        if (address.compare(start, end - start, "..") == 0) return "'..' in path";
        start = end + 1;
    }
    // The prefix test has already ruled out an empty address, which back() must not be called on.
    if (address.back() == '/') return "path names a folder";
    return {};
}

std::string addressForLog(const std::string& s) { return "\"" + eng::printableAddress(s) + "\""; }

void loadListPicture(const std::string& address, eng::Rect area, std::weak_ptr<void> owner,
                     std::function<void(eng::NodePtr)> done) {
    eng::Engine::current().net().fetchImage(address, [owner, area, done = std::move(done)](std::optional<eng::Image> img) {
        // With the owner gone, done is not called at all; a failed load does call it, with null.
        if (owner.expired()) return;
        std::shared_ptr<eng::Picture> pic;
        if (img && img->width > 0 && img->height > 0) pic = eng::Engine::current().renderer().pictureFromImage(*img);
        if (!pic) {
            done(nullptr);
            return;
        }
        eng::NodePtr bitmap = eng::makeBitmap(pic, {0, 0, area.w, area.h});
        bitmap->smoothing = true;
        bitmap->setPosition(area.x, area.y);
        done(bitmap);
    });
}

MoreMenu::MoreMenu() : Screen("MoreMenu") {
    // 1. Back: hides the screen and nothing else, wherever it was opened from.
    onTap("backBtn", [this] {
        dismiss();
        sound("Click");
    });
    // 2. Rate: the game's own store page; like every control of this screen it clicks.
    onTap("rateBtn", [] {
        if (MenuShell* s = MenuShell::running()) s->rateNowClick();
        sound("Click");
    });
    // 3. The platform's list address. The download button stays inert until a list has loaded.
    if (MenuShell* s = MenuShell::running())
        pathToXML = onIOS() ? s->config().moreGamesUrlIOS : s->config().moreGamesUrl;
    // 4. Fetched now, at start-up, not when the screen is first opened.
    fetchList();
}

// Expires the weak references held by pending callbacks, which would otherwise use a destroyed
// screen.
MoreMenu::~MoreMenu() { alive_.reset(); }

bool MoreMenu::onIOS() { return MenuShell::running() && MenuShell::running()->platform() == "IPH"; }

// Compares the path itself, so no separate flag is needed; fallBack makes this true by replacing
// pathToXML.
bool MoreMenu::onLocalList() const { return pathToXML == (onIOS() ? kListFileIOS : kListFile); }

void MoreMenu::fetchList() {
    std::weak_ptr<bool> alive = alive_;
    eng::Engine::current().net().fetchText(pathToXML, [this, alive](eng::Net::TextResult r) {
        if (alive.expired()) return;
        listArrived(r);
    });
}

void MoreMenu::listArrived(const eng::Net::TextResult& r) {
    const bool local = onLocalList();
    std::string why;
    std::optional<MoreGamesList> list;
    // The body is parsed only when the fetch succeeded. Either failure leaves why as the end of a
    // sentence that begins with the list's address.
    if (!r.ok) why = "did not load (" + (r.error.empty() ? std::string("no answer") : r.error) + ")";
    else if (!(list = parseMoreGamesList(r.body, why))) why = "is not a more-games list (" + why + ")";
    if (list) {
        useList(*list);
        return;
    }
    if (local) {
        // The local copy is the last resort: the screen and the tile stay empty.
        eng::log("More games: the local list " + addressForLog(pathToXML) + " " + why + "; no games are shown");
        return;
    }
    // The message is built before the call, while pathToXML still names the list that failed.
    fallBack(addressForLog(pathToXML) + " " + why);
}

void MoreMenu::fallBack(const std::string& why) {
    // The path must change before the fetch: listArrived then sees the local list and stops on
    // failure instead of coming back here.
    pathToXML = onIOS() ? kListFileIOS : kListFile;
    eng::log("More games: the list " + why + "; reading the local list " + addressForLog(pathToXML));
    fetchList();
}

void MoreMenu::useList(const MoreGamesList& list) {
    listLoaded_ = true;
    const std::string from = addressForLog(pathToXML);
    // Without a featured game the list shows nothing anywhere.
    if (!list.featured) {
        eng::log("More games: the list " + from + " names no " + kFeatured + " game; nothing is shown");
        return;
    }
    const MoreGamesEntry& f = *list.featured;
    std::string problem = storeAddressProblem(f.storeUrl);
    if (!problem.empty()) {
        // A featured game that cannot be opened is left out; the tile's game still counts.
        eng::log(std::string("More games: ") + kFeatured + " " + kStoreAttr + " " + addressForLog(f.storeUrl) +
                 " of " + from + " ignored (" + problem + "); the screen shows no game");
    } else {
        gameUrl = f.storeUrl;
        imageUrl = f.imageUrl;
        // A refused picture costs only the picture; the download button below is still wired.
        problem = pictureAddressProblem(imageUrl);
        if (!problem.empty()) {
            eng::log(std::string("More games: ") + kFeatured + " " + kImageAttr + " " + addressForLog(imageUrl) + " of " +
                     from + " ignored (" + problem + "); the screen shows no picture");
        } else {
            std::weak_ptr<bool> alive = alive_;
            // The callback keeps its own copy, so the log names the address that was requested.
            std::string address = imageUrl;
            loadListPicture(imageUrl, kPictureArea, alive_, [this, alive, address](eng::NodePtr picture) {
                if (alive.expired()) return;
                if (!picture) {
                    eng::log("More games: the featured picture " + addressForLog(address) +
                             " did not load; the screen shows no picture");
                    return;
                }
                showFeaturedPicture(std::move(picture));
            });
        }
        // Reached only with an accepted store address, and without waiting for the picture.
        downloadReady_ = true;
        onTap("downloadBtn", [this] { openGame(); });
    }
    if (!list.game) {
        eng::log("More games: the list " + from + " names no " + kGame + "; the title screen's tile stays empty");
        return;
    }
    const MoreGamesEntry& g = *list.game;
    // Without a title screen or a tile on it at this moment, the game is passed over; nothing here
    // tries again later.
    if (MainMenu::_instance)
        if (FeaturedGame* tile = FeaturedGame::of(*MainMenu::_instance)) tile->showOutNow(g.storeUrl, g.imageUrl);
}

void MoreMenu::showFeaturedPicture(eng::NodePtr picture) {
    // The picture sits in its own container, so the whole window is one button above the art.
    moreBtn = eng::makeNode("moreBtn");
    moreBtn->setPosition(kPictureArea.x, kPictureArea.y);
    // loadListPicture placed the bitmap at the area's offset, which the container now carries;
    // without this reset the offset would count twice.
    picture->setPosition(0, 0);
    moreBtn->addChild(std::move(picture));
    onTap(*moreBtn, [this] { openGame(); });
    addChild(moreBtn);
}

// The picture and the download button both lead here, and useList wires them only after gameUrl
// has been set.
void MoreMenu::openGame() {
    eng::Engine::current().system().openUrl(gameUrl);
    sound("Click");
}

}  // namespace travelume
