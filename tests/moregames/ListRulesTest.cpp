// What the game makes of a list's contents: which addresses it fetches or opens (only web
// addresses leave the game, pictures come only from the web or the moreGames folder), and what
// a broken local list, a missing element or attribute or an undecodable picture leave behind.
#include <gtest/gtest.h>

#include "moregames/MoreGamesFixture.h"

using namespace moregames_test;
using travelume::MoreGamesList;
using travelume::parseMoreGamesList;

namespace {

// The tests check a more-games list in three stages. Addresses and list texts first go straight to
// the judging and parsing functions, which answer with a reason that is empty when nothing is
// wrong. The whole game then runs over a fake network whose answers are set before it starts, so a
// test can see which addresses it asked for, which pages it opened and what it logged. Last, the
// game runs on the real network layer without a web address and reads the local copy, which some
// tests spoil before starting it.
const std::string kListAddress = "https://lists.test/android.xml";

// The entries go in unescaped, so a caller must pass well-formed elements and write an ampersand
// as &amp;amp;.
std::string list(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MOREGAMES>" + entries + "</MOREGAMES>";
}
// The attributes go in as given, quotes included. Callers use single quotes so that the C++
// strings need no escapes.
std::string element(const std::string& tag, const std::string& attributes) { return "<" + tag + " " + attributes + "/>"; }

// ---------------------------------------------------------------------------------------------
// Addresses, judged before anything is fetched or opened.

TEST(ListAddresses, PicturesComeOnlyFromTheWebOrTheMoreGamesFolder) {
    struct Case { const char* address; const char* problem; };
    // An empty problem marks an address that must be accepted; otherwise the text is a fragment
    // the reason must contain. Several rows look almost right: "moreGamesX/a.png" shares the
    // folder's letters but not its slash, and "moreGames/sub/../../library/MainMenu.json" starts
    // inside the folder but ends at "library/MainMenu.json".
    const Case cases[] = {
        {"https://pics.test/a.png", ""},
        {"http://pics.test/a.png?size=2", ""},
        {"moreGames/a.png", ""},
        {"moreGames/sub/a.png", ""},
        {"", "no address"},
        {"file:///etc/passwd", "scheme 'file'"},
        {"javascript:alert(1)", "scheme 'javascript'"},
        {"data:image/png;base64,AAAA", "scheme 'data'"},
        {"ftp://pics.test/a.png", "scheme 'ftp'"},
        {"https://pics.test/a b.png", "malformed web address"},
        {"moreGames/../settings.json", "'..' in path"},
        {"moreGames/sub/../../library/MainMenu.json", "'..' in path"},
        {"moreGames/..", "'..' in path"},
        {"library/MainMenu.1.png", "outside the moreGames folder"},
        {"/etc/passwd", "outside the moreGames folder"},
        {"//pics.test/a.png", "outside the moreGames folder"},
        {"moreGamesX/a.png", "outside the moreGames folder"},
        {"moreGames\\..\\settings.json", "backslash"},
        {"moreGames/a.png\n", "control characters"},
        {"moreGames/", "names a folder"},
    };
    for (const Case& c : cases) {
        std::string p = travelume::pictureAddressProblem(c.address);
        // Accepted addresses need an exact comparison, because searching for an empty fragment
        // succeeds in whatever string is returned and would prove nothing.
        if (*c.problem == '\0') {
            EXPECT_EQ(p, "") << c.address;
        } else {
            // This also catches a bad address that was accepted: its reason is empty, and a
            // non-empty fragment is not found in it.
            EXPECT_NE(p.find(c.problem), std::string::npos) << c.address << " gave \"" << p << "\"";
        }
    }
}

TEST(ListAddresses, OnlyWebAddressesAreOpenedOutsideTheGame) {
    EXPECT_EQ(travelume::storeAddressProblem("https://store.test/app?id=1"), "");
    EXPECT_EQ(travelume::storeAddressProblem("http://store.test/app"), "");
    for (const char* bad : {"", "market://details?id=x", "intent://x#Intent;end", "file:///etc/passwd",
                            "javascript:alert(1)", "moreGames/a.png", "https://store.test/-a b", "-https://x"})
        EXPECT_NE(travelume::storeAddressProblem(bad), "") << bad;
}

// ---------------------------------------------------------------------------------------------
// Reading a list.

TEST(ListParsing, ReadsTheFirstFeaturedAndTheFirstGameOfTheRoot) {
    std::string why;
    // The text starts with a UTF-8 byte order mark, which the parser must accept. The nested
    // FEATURED comes before f1 in the text, so a search that went below the root's own children
    // would return the wrong one.
    auto l = parseMoreGamesList("\xEF\xBB\xBF" + list(
        "<GAME STOREURL=' https://s.test/g1 ' IMAGEURL='moreGames/g1.png'>First &amp; best</GAME>"
        "<GAME STOREURL='https://s.test/g2' IMAGEURL='moreGames/g2.png'/>"
        "<OTHER><FEATURED STOREURL='https://s.test/nested' IMAGEURL='x'/></OTHER>"
        "<FEATURED STOREURL='https://s.test/f1' IMAGEURL='https://p.test/f1.png'/>"
        "<FEATURED STOREURL='https://s.test/f2' IMAGEURL='https://p.test/f2.png'/>"), why);
    ASSERT_TRUE(l) << why;
    // Both entries must exist before the checks below read through them.
    ASSERT_TRUE(l->featured && l->game);
    EXPECT_EQ(l->featured->storeUrl, "https://s.test/f1");
    EXPECT_EQ(l->featured->imageUrl, "https://p.test/f1.png");
    EXPECT_EQ(l->game->storeUrl, "https://s.test/g1") << "surrounding spaces are not part of an address";
    EXPECT_EQ(l->game->title, "First & best");

    // A missing attribute does not make the list fail or drop the entry. The entry comes back with
    // hasImage false, and leaving its tile empty is up to the game.
    l = parseMoreGamesList(list("<GAME STOREURL='https://s.test/g'/>"), why);
    ASSERT_TRUE(l) << why;
    EXPECT_FALSE(l->featured);
    ASSERT_TRUE(l->game);
    EXPECT_TRUE(l->game->hasStore);
    EXPECT_FALSE(l->game->hasImage);
}

TEST(ListParsing, TextsThatAreNotListsSayWhy) {
    struct Case { std::string text; const char* why; };
    // Element names are case-sensitive: "</moregames>" does not close "<MOREGAMES>", so that text
    // is malformed, while "<moregames/>" is sound XML with the wrong root. The PNG header is built
    // with an explicit length of 16 because it holds zero bytes, where a plain C string would end.
    const Case cases[] = {
        {"", "no root element"},
        {"   \n", "no root element"},
        {"<MOREGAMES><FEATURED STOREURL='x'>", "not well-formed XML"},
        {"<MOREGAMES></moregames>", "not well-formed XML"},
        {"<html><body>Sign in</body></html>", "root element <html>"},
        {"<moregames/>", "root element <moregames>"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "no root element"},
    };
    for (const Case& c : cases) {
        // The reason is declared anew for each case, so one left by an earlier text cannot satisfy
        // the check.
        std::string why, shown = travelume::addressForLog(c.text);
        EXPECT_FALSE(parseMoreGamesList(c.text, why)) << shown;
        EXPECT_NE(why.find(c.why), std::string::npos) << shown << " gave \"" << why << "\"";
    }
}

TEST(ListParsing, EntitiesOfADoctypeAreNeverExpanded) {
    // A few hundred bytes that would grow to gigabytes in a parser that expands entities.
    std::string bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE MOREGAMES [\n<!ENTITY a \"aaaaaaaaaa\">\n";
    // Each entity is ten references to the one before: a is 10 letters, b would be 100, and j,
    // nine steps on, would be 10 to the power 10. The text itself grows by just one short line per
    // step.
    for (char c = 'b'; c <= 'j'; ++c) {
        std::string tenOfThePrevious;
        for (int i = 0; i < 10; ++i) tenOfThePrevious += std::string("&") + char(c - 1) + ";";
        bomb += std::string("<!ENTITY ") + c + " \"" + tenOfThePrevious + "\">\n";
    }
    bomb += "]>\n<MOREGAMES><GAME STOREURL=\"https://s.test/&j;\" IMAGEURL=\"moreGames/g.png\">&j;</GAME></MOREGAMES>";
    std::string why;
    auto l = parseMoreGamesList(bomb, why);
    // The list must still be accepted; refusing the whole text would not meet this test.
    ASSERT_TRUE(l) << why;
    ASSERT_TRUE(l->game);
    EXPECT_LT(l->game->storeUrl.size(), 64u);
    EXPECT_LT(l->game->title.size(), 64u);
}

// ---------------------------------------------------------------------------------------------
// The game with a fake network that answers from a table: exactly what it asks for.

class ListRules : public MoreGamesFixture {
protected:
    // The order matters: the addresses go into the settings file first, the harness must exist
    // before its fake network can be filled, and both must be ready before startGame, which
    // already runs a frame. The further frames leave time for the list to be answered and then for
    // the pictures it names.
    void startWithList(const std::string& xml) {
        setListAddresses(kListAddress, "https://lists.test/ios.xml");
        makeHarness(false);
        eng::FakeNet& net = h->net();
        net.texts[kListAddress] = xml;
        // Each picture is known under a web address and a moreGames path, so a rule can use
        // either. The image has a size but no pixel data. An address left out of these tables,
        // such as missing.png, has no picture to give.
        for (const char* p : {"https://pics.test/f.png", "moreGames/clockworkIsles.png"})
            net.images[p] = eng::Image{kFeaturedPixels, 274, {}};
        for (const char* p : {"https://pics.test/g.png", "moreGames/deepBlueEscape.png"})
            net.images[p] = eng::Image{kTilePixels, 190, {}};
        startGame();
        h->frames(5);
    }
    // Compares whole addresses, exactly as the game passed them to the fake network.
    bool asked(const std::string& address) {
        auto& a = h->net().asked;
        return std::find(a.begin(), a.end(), address) != a.end();
    }
};

// The download button and the featured picture are separate results: a bad picture address leaves
// the button working, while a bad store address takes away both. The tile needs a good store and a
// good picture.
struct Rule {
    const char* name;
    std::string featured, game;   // the two elements of the list ("" leaves one out)
    bool downloads;               // the download button opens the featured store page
    bool featuredShown, tileShown;
    std::string neverAsked;       // an address the game must not fetch ("" for none)
    const char* logged;           // part of the one line that explains it ("" for none)
};

// GoogleTest finds this function by the argument's type and prints the rule's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const Rule& r, std::ostream* os) { *os << r.name; }

class ListRuleTable : public ListRules, public ::testing::WithParamInterface<Rule> {};

TEST_P(ListRuleTable, AppliesTheRule) {
    const Rule& r = GetParam();
    // An element given as "" simply vanishes from the list, as in the NoGame rule.
    startWithList(list(r.featured + r.game));
    EXPECT_EQ(more().pathToXML, kListAddress) << "a list that parses is used, whatever it holds";
    EXPECT_EQ(more().downloadReady(), r.downloads);
    // The picture is null both when its container was not made and when the container holds no
    // bitmap.
    EXPECT_EQ(featuredPicture() != nullptr, r.featuredShown);
    EXPECT_EQ(tile().ready(), r.tileShown);
    // PictureThatNeverArrives leaves this empty because its address is allowed and the failure
    // comes from the fetch itself.
    if (!r.neverAsked.empty()) {
        EXPECT_FALSE(asked(r.neverAsked)) << r.neverAsked;
    }
    // An empty needle would match every log line, so rules without a message take the other branch
    // and require silence from the menu.
    if (*r.logged) {
        EXPECT_EQ(linesWith(r.logged), 1) << allLines();
    } else {
        EXPECT_EQ(linesWith("More games"), 0) << allLines();
    }

    // What a player can reach: the download button and the tile open only web addresses.
    openMoreGames();
    // The taps are made even when nothing is ready, to prove that they then open nothing. Going
    // back comes before pressTile because the tile is on the title screen.
    h->tap("MoreMenu/downloadBtn");
    h->tap("MoreMenu/backBtn");
    pressTile();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    for (const auto& o : opened()) EXPECT_TRUE(o.rfind("https://store.test/", 0) == 0) << o;
    // The exact count also catches a page opened twice. BothGood gives 1 + 1 = 2,
    // FeaturedStoreIsScript gives 0 + 1 = 1.
    EXPECT_EQ(opened().size(), (r.downloads ? 1u : 0u) + (r.tileShown ? 1u : 0u));
}

// The good pair uses pictures the fake network knows and store pages with the prefix the test
// above checks, so a new rule should keep to the same hosts.
const std::string kGoodFeatured = element("FEATURED", "STOREURL='https://store.test/f' IMAGEURL='https://pics.test/f.png'");
const std::string kGoodGame = element("GAME", "STOREURL='https://store.test/g' IMAGEURL='https://pics.test/g.png'");

// After the first two rows, each rule changes one element and keeps the other good, so a
// difference in the result comes from that element. A bad store address also stops the fetch of
// its picture, which is why those rows name the picture as never asked for. The last argument
// turns the rule's name into the test's name, so names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListRuleTable,
    ::testing::Values(
        Rule{"BothGood", kGoodFeatured, kGoodGame, true, true, true, "", ""},
        Rule{"LocalPicturesFromAWebList",
             element("FEATURED", "STOREURL='https://store.test/f' IMAGEURL='moreGames/clockworkIsles.png'"),
             element("GAME", "STOREURL='https://store.test/g' IMAGEURL='moreGames/deepBlueEscape.png'"),
             true, true, true, "", ""},
        Rule{"FeaturedStoreIsScript", element("FEATURED", "STOREURL='javascript:alert(1)' IMAGEURL='https://pics.test/f.png'"),
             kGoodGame, false, false, true, "https://pics.test/f.png", "scheme 'javascript'"},
        Rule{"FeaturedStoreMissing", element("FEATURED", "IMAGEURL='https://pics.test/f.png'"), kGoodGame, false, false,
             true, "https://pics.test/f.png", "FEATURED STOREURL \"\""},
        Rule{"FeaturedPictureIsAFile", element("FEATURED", "STOREURL='https://store.test/f' IMAGEURL='file:///etc/passwd'"),
             kGoodGame, true, false, true, "file:///etc/passwd", "scheme 'file'"},
        Rule{"FeaturedPictureLeavesTheFolder",
             element("FEATURED", "STOREURL='https://store.test/f' IMAGEURL='moreGames/../settings.json'"), kGoodGame, true,
             false, true, "moreGames/../settings.json", "'..' in path"},
        Rule{"FeaturedPictureMissing", element("FEATURED", "STOREURL='https://store.test/f'"), kGoodGame, true, false, true,
             "", "FEATURED IMAGEURL \"\""},
        Rule{"GameStoreIsAnAppLink", kGoodFeatured,
             element("GAME", "STOREURL='market://details?id=x' IMAGEURL='https://pics.test/g.png'"), true, true, false,
             "https://pics.test/g.png", "scheme 'market'"},
        Rule{"GamePictureOutsideTheFolder", kGoodFeatured,
             element("GAME", "STOREURL='https://store.test/g' IMAGEURL='library/MainMenu.json'"), true, true, false,
             "library/MainMenu.json", "outside the moreGames folder"},
        Rule{"GamePictureMissing", kGoodFeatured, element("GAME", "STOREURL='https://store.test/g'"), true, true, false, "",
             "Featured game: picture address \"\""},
        Rule{"NoGame", kGoodFeatured, "", true, true, false, "", "names no GAME"},
        Rule{"PictureThatNeverArrives",
             element("FEATURED", "STOREURL='https://store.test/f' IMAGEURL='https://pics.test/missing.png'"), kGoodGame,
             true, false, true, "", "featured picture \"https://pics.test/missing.png\" did not load"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The local copy, read by the real network layer when the web list fails.

class LocalList : public MoreGamesFixture {
protected:
    // No web address at all: the network refuses it at once and the local copy is read.
    void startOnTheLocalList() {
        setListAddresses("", "");
        // The wait that follows asks for more than two frames because its condition is tested
        // before the first one, when an idle network would end it at once.
        start(true);
        // Until every fetch the lists led to has been answered.
        ASSERT_TRUE(runUntil([&] { return framesRun > 2 && !h->engine().net().busy(); }, 3));
    }
};

TEST_F(LocalList, ShippedListShowsBothGamesWithoutComplaint) {
    setListAddresses("", "");
    start(true);
    // Waiting for both pictures, rather than for an idle network, also makes it sure that the
    // pointers read below are not null.
    ASSERT_TRUE(runUntil([&] { return bothShown(); }, 3)) << allLines();
    EXPECT_EQ(more().gameUrl, kLocalFeaturedStore);
    EXPECT_EQ(tile().storeURL(), kLocalGameStore);
    // The sizes show that each picture went to its own place: 428 by 274 for the featured one, 195
    // by 190 for the tile.
    EXPECT_EQ(featuredPicture()->picture->width, kFeaturedPixels);
    EXPECT_EQ(featuredPicture()->picture->height, 274);
    EXPECT_EQ(tilePicture()->picture->width, kTilePixels);
    EXPECT_EQ(tilePicture()->picture->height, 190);
    // The one line is the fallback from the missing web address; the list itself is sound.
    EXPECT_EQ(linesWith("More games"), 1) << allLines();
    EXPECT_EQ(linesWith("Featured game"), 0) << allLines();
}

TEST_F(LocalList, MalformedLocalListShowsNothingAndSaysSo) {
    // The text breaks off inside the FEATURED tag, after a complete store attribute, so nothing of
    // a half-read element may be used. It must be written before the game starts and reads the
    // list.
    writeData("moreGames/moreGames.xml", "<?xml version=\"1.0\"?><MOREGAMES><FEATURED STOREURL=\"https://x\"");
    startOnTheLocalList();
    EXPECT_TRUE(linesWith("the local list \"moreGames/moreGames.xml\" is not a more-games list (not well-formed XML"))
        << allLines();
    // This sets a list that failed to parse apart from one that parsed but held unusable entries.
    EXPECT_FALSE(more().listLoaded());
    EXPECT_FALSE(more().downloadReady());
    EXPECT_FALSE(more().moreBtn);
    EXPECT_FALSE(tile().ready());
    EXPECT_EQ(more().pathToXML, travelume::MoreMenu::kListFile) << "tried once, not again and again";
}

TEST_F(LocalList, MissingLocalListShowsNothingAndSaysSo) {
    // The folder is this test's own copy, so the build's list stays in place.
    std::filesystem::remove(data / "moreGames" / "moreGames.xml");
    startOnTheLocalList();
    EXPECT_EQ(linesWith("the local list \"moreGames/moreGames.xml\" did not load"), 1) << allLines();
    EXPECT_FALSE(more().downloadReady());
    EXPECT_FALSE(tile().ready());
}

TEST_F(LocalList, PicturesThatDoNotDecodeLeaveTheirPlacesEmpty) {
    // The list stays sound and only the picture bytes are spoiled. The second file begins with a
    // genuine PNG signature, so looking at the first eight bytes would not be enough to refuse it.
    writeData("moreGames/clockworkIsles.png", "GIF89a not a picture we take");
    writeData("moreGames/deepBlueEscape.png", std::string("\x89PNG\r\n\x1a\n", 8) + "truncated");
    startOnTheLocalList();
    EXPECT_FALSE(more().moreBtn);
    EXPECT_FALSE(tile().ready());
    EXPECT_EQ(linesWith("the featured picture \"moreGames/clockworkIsles.png\" did not load"), 1) << allLines();
    EXPECT_EQ(linesWith("Featured game: the picture \"moreGames/deepBlueEscape.png\" did not load"), 1) << allLines();

    // The download button still opens the featured game; the tile stays inert.
    openMoreGames();
    h->tap("MoreMenu/downloadBtn");
    h->tap("MoreMenu/backBtn");
    pressTile();
    // The count stops the test here if nothing was opened, since taking the last element of an
    // empty vector is undefined.
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened().back(), kLocalFeaturedStore);
}

}  // namespace
