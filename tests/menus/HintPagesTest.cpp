// The walkthrough hint pages: the words made from a walkthrough file, the page around them, the
// build's pages for every chapter, which local addresses the game agrees to open, and how the
// pages open on iOS in the in-app view.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/FXSounds.h"
#include "app/Main.h"
#include "app/Settings.h"
#include "app/WebView.h"
#include "engine/System.h"
#include "menus/MenusFixture.h"
#include "play/Game.h"
#include "tools/hintpages/HintPages.h"
#include "ui/ChapterMenu.h"
#include "ui/WalktroughScreen.h"

namespace fs = std::filesystem;
using namespace travelume;

namespace {

// Binary mode keeps every byte as written, so pages can be compared exactly. A file that cannot be
// opened gives an empty string, not an error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates the missing parent folders first, so a test can name a nested path straight away. The
// stream is a temporary that closes at the end of its statement, so the text is written out before
// the next call looks for it.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A fresh folder under the system's temporary folder, removed at the end.
struct TempFolder {
    fs::path path;
    TempFolder() {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // finished name is read back from the same string.
        std::string tmpl = (fs::temp_directory_path() / "travelume-hints-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
        path = tmpl;
    }
    // The error_code form of remove_all does not throw, which matters in a destructor. It also
    // removes symbolic links without following them, so the links some tests plant back up to this
    // very folder do no harm.
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The ten taps here become few sentences. The first say line speaks for the two taps below it, the
// three equal dial taps are counted together, and a say at the end of a line replaces that line's
// words. The empty say keeps the key and card taps out of the guide, while the later key tap joins
// the lock tap in one sentence. Waits, expect and the plain first comment add nothing, and the
// last say is a step although no tap follows it.
const char* kSample =
    "# Chapter 9, a sample with every convention\n"
    "wait 1\n"
    "# say: Open the desk & look in the <drawer>.\n"
    "tap closeup_btn_1\n"
    "tap CloseupRoom9_1/drawer\n"
    "wait 0.5\n"
    "\n"
    "tap CloseupRoom9_1/dial\n"
    "tap CloseupRoom9_1/dial\n"
    "tap CloseupRoom9_1/dial\n"
    "tap BackButton                # say: Go back to the office.\n"
    "# say:\n"
    "tap item:ItemKeyRoom9\n"
    "tap item:ItemCardRoom9\n"
    "\n"
    "tap item:ItemKeyRoom9\n"
    "tap CloseupRoom9_2/lock\n"
    "expect chapter 10\n"
    "# say: You are through!\n";

// What kSample must turn into, in order. The text is unescaped, with a real < and &, because
// escaping is the page's work and not that of hintSteps. The word, page and tool tests share this
// list, so a change to kSample has to be made here too.
const std::vector<std::string> kSampleSteps = {
    "Open the desk & look in the <drawer>.",
    "In close-up 1, tap the dial 3 times.",
    "Go back to the office.",
    "Select the key in the inventory, then in close-up 2, tap the lock.",
    "You are through!",
};

TEST(HintWords, StepsWithoutWordsAreWrittenOutReadably) {
    struct Case {
        std::string verb;
        std::vector<std::string> args;
        std::string said;
    };
    // Names are split into words and lose their Item prefix and room number: ItemGear11_5 becomes
    // gear, yet ItemKeySegment1 keeps its 1 because no room number is involved. In CloseupRoom7_3
    // only the 3 is spoken. The point 425,270 is the middle of an 850 by 540 picture, and x = 900
    // lies to the right of it, on the inventory bar. An empty sentence means that the step is left
    // out of the guide.
    const Case cases[] = {
        {"tap", {"closeup_btn_3"}, "Open close-up 3 of the scene."},
        {"tap", {"CloseupRoom7_3/closeup_btn_2"}, "In close-up 3, open its close-up 2."},
        {"tap", {"CloseupRoom2_1/btn_hole"}, "In close-up 1, tap the hole."},
        {"press", {"doorOpen"}, "Tap the door open."},
        {"tap", {"item:ItemHammerRoom1"}, "Select the hammer in the inventory."},
        {"tap", {"item:ItemGear11_5"}, "Select the gear in the inventory."},
        {"tap", {"item:ItemKeySegment1"}, "Select the key segment 1 in the inventory."},
        {"press", {"BackButton"}, "Go back."},
        {"tap", {"backBtn"}, "Go back."},
        {"tap", {"OptionsMenu/musicOnBtn"}, "On the options menu, tap the music on button."},
        {"tap", {"120,80"}, "Tap the top left of the picture."},
        {"tap", {"425,270"}, "Tap the middle of the picture."},
        {"tap", {"700,500"}, "Tap the bottom right of the picture."},
        {"tap", {"900,300"}, "Tap the inventory bar."},
        {"drag", {"block_3", "to", "300,200"}, "Drag the block 3 to the middle of the picture."},
        {"drag", {"item:ItemRopeRoom4", "to", "CloseupRoom4_2/hook"}, "Drag the rope from the inventory to the hook."},
        {"wait", {"1.5"}, ""},
        {"expect", {"visible", "door_open"}, ""},
        {"release", {"10,10"}, ""},
    };
    // The failure message prints the first argument, so every case must have at least one.
    for (const Case& c : cases) EXPECT_EQ(hints::describeStep(c.verb, c.args), c.said) << c.verb << " " << c.args[0];
}

TEST(HintWords, SayLinesRepeatsAndItemsMakeTheSampleReadLikeAGuide) {
    std::istringstream in(kSample);
    EXPECT_EQ(hints::hintSteps(in, "sample"), kSampleSteps);
}

TEST(HintWords, LinesTheReplayWouldRefuseNameTheirLine) {
    struct Case {
        const char* script;
        const char* where;
    };
    const Case cases[] = {
        {"tap a\njump b\n", "sample:2: unknown step 'jump'"},
        {"# say: x\ntap\n", "sample:2: 'tap' needs more words"},
        {"drag a b c\n", "sample:1: write 'drag A to X,Y'"},
        {"wait soon\n", "sample:1: 'wait' needs seconds"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.script);
        try {
            hints::hintSteps(in, "sample");
            // Reached only when hintSteps did not throw. An exception of another type is not
            // caught below and fails the test as well.
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const hints::WalkthroughError& e) {
            // The whole message is compared, so the source name, the line number and the wording
            // are all fixed here.
            EXPECT_EQ(std::string(e.what()), c.where);
        }
    }
}

TEST(HintPage, NamesTheChapterAndListsTheStepsInOrderSafely) {
    std::string page = hints::hintPage(9, "The Gherkin", kSampleSteps);
    EXPECT_NE(page.find("<title>Chapter 9: The Gherkin"), std::string::npos);
    EXPECT_NE(page.find("The Gherkin</h1>"), std::string::npos);
    size_t at = 0;
    for (const std::string& s : kSampleSteps) {
        // Each search begins at the item found before, so a step that comes earlier in the page
        // than its predecessor is not found. The expected text goes through escapeHtml because the
        // steps hold & and <.
        size_t found = page.find("<li>" + hints::escapeHtml(s) + "</li>", at);
        // Has to stop the test: npos as the next starting point would make every later search fail
        // too and hide the step that was really missing.
        ASSERT_NE(found, std::string::npos) << s;
        at = found;
    }
    // Checked from both sides: the escaped form is there and the raw one is not, since a browser
    // would take a raw <drawer> for a tag and not show the word.
    EXPECT_NE(page.find("look in the &lt;drawer&gt;"), std::string::npos);
    EXPECT_EQ(page.find("<drawer>"), std::string::npos);
    // A page that stands alone: nothing to run, nothing fetched from anywhere.
    for (const char* banned : {"<script", "http://", "https://", "src=", "@import"})
        EXPECT_EQ(page.find(banned), std::string::npos) << banned;

    std::string missing = hints::missingPage(4, "Burj Khalifa");
    EXPECT_NE(missing.find("Burj Khalifa</h1>"), std::string::npos);
    EXPECT_NE(missing.find("not written yet"), std::string::npos);
    EXPECT_EQ(missing.find("<li>"), std::string::npos);
    // A chapter with an empty step list gets exactly the placeholder page, not a page with an
    // empty list.
    EXPECT_EQ(hints::hintPage(4, "Burj Khalifa", {}), missing);
}

// The generator as the build runs it, on a rooms folder of its own.
TEST(HintTool, WritesAPageForEveryChapter) {
    TempFolder t;
    // Only chapter 9 has a script, so the other nineteen pages must be placeholders.
    writeFile(t.path / "rooms/room9/walkthrough.txt", kSample);
    // Nothing has made this folder yet, so the tool has to create it along with its parent.
    fs::path out = t.path / "data/hints";
    // The paths are quoted because the command goes through a shell, which would split a path at a
    // space. The output is thrown away here, since only the exit status and the pages count.
    std::string cmd = std::string("\"") + TRAVELUME_HINTPAGES_TOOL + "\" --rooms \"" + (t.path / "rooms").string() +
                      "\" --out \"" + out.string() + "\" > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (int n = 1; n <= 20; ++n) {
        std::string page = readFile(out / ("chapter" + std::to_string(n) + ".html"));
        SCOPED_TRACE("chapter " + std::to_string(n));
        // The names are indexed from 0 and the chapters from 1, so chapter 9 is at index 8.
        EXPECT_NE(page.find(std::string(ChapterMenu::kChapterNames[static_cast<size_t>(n - 1)]) + "</h1>"),
                  std::string::npos);
        // One comparison covers both directions: the placeholder text must be absent for chapter 9
        // and present for every other chapter.
        EXPECT_EQ(page.find("not written yet") != std::string::npos, n != 9);
    }
    // The tool must write exactly what the library returns, byte for byte, so the tests of
    // hintPage also hold for the files on disk.
    EXPECT_EQ(readFile(out / "chapter9.html"), hints::hintPage(9, "The Gherkin", kSampleSteps));

    // A script the replay would refuse stops the build, naming the file and line.
    writeFile(t.path / "rooms/room3/walkthrough.txt", "tap a\nhop b\n");
    // popen reads standard output only, so standard error is folded into it to catch the message
    // wherever the tool prints it.
    std::string failing = std::string("\"") + TRAVELUME_HINTPAGES_TOOL + "\" --rooms \"" + (t.path / "rooms").string() +
                          "\" --out \"" + out.string() + "\" 2>&1";
    FILE* p = popen(failing.c_str(), "r");
    ASSERT_TRUE(p);
    std::string said;
    std::array<char, 256> buf{};
    while (fgets(buf.data(), buf.size(), p)) said += buf.data();
    // pclose waits for the tool and returns its status. It comes after the loop has read to the
    // end, so the tool is never cut off while still writing.
    EXPECT_NE(pclose(p), 0);
    EXPECT_NE(said.find("room3/walkthrough.txt:2: unknown step 'hop'"), std::string::npos) << said;
}

// What the build put in the data folder: every walkthrough id of the settings leads to its
// chapter's page, and a chapter with a walkthrough file shows the file's words in order.
TEST(HintTool, TheBuildsPagesMatchTheSettingsAndTheWalkthroughFiles) {
    Settings s = Settings::load(TRAVELUME_DATA_DIR "/settings.json");
    // Stops here on any other count, because the loop below indexes the list up to 19.
    ASSERT_EQ(s.videoIds.size(), 20u);
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE("chapter " + std::to_string(n));
        const std::string& id = s.videoIds[static_cast<size_t>(n - 1)];
        // The prefix and the id together form an address relative to the data folder, which
        // hintPageAddress turns into a file URL, or into an empty string when it refuses. The
        // message therefore prints the input, as the result may be empty.
        std::string url = hintPageAddress(TRAVELUME_DATA_DIR, s.videoEmbedPrefix + id);
        ASSERT_EQ(url.rfind("file://", 0), 0u) << s.videoEmbedPrefix + id;
        // The .html straight after the number keeps chapter 1 from matching the page of chapter
        // 10.
        EXPECT_NE(url.find("/hints/chapter" + std::to_string(n) + ".html"), std::string::npos) << url;

        std::string page = readFile(fs::path(TRAVELUME_DATA_DIR) / "hints" / ("chapter" + std::to_string(n) + ".html"));
        fs::path script = fs::path(TRAVELUME_SOURCE_DIR) / "rooms" / ("room" + std::to_string(n)) / "walkthrough.txt";
        // A chapter without a script must have the placeholder page, and there is nothing further
        // to compare.
        if (!fs::exists(script)) {
            EXPECT_NE(page.find("not written yet"), std::string::npos);
            continue;
        }
        std::ifstream in(script);
        // The expected page is made afresh from the script and the chapter's name, so editing a
        // walkthrough without building the pages again fails here.
        EXPECT_EQ(page, hints::hintPage(n, ChapterMenu::kChapterNames[static_cast<size_t>(n - 1)],
                                        hints::hintSteps(in, script.string())))
            << "the page is out of date with " << script;
    }
}

// Only an existing .html page inside the data folder's hints/ may be opened, however the
// address is dressed up.
TEST(HintAddress, OnlyPagesInsideTheHintsFolder) {
    TempFolder t;
    fs::path data = t.path / "data";
    writeFile(data / "hints/chapter1.html", "<p>1</p>");
    writeFile(data / "hints/my page.html", "<p>2</p>");
    writeFile(data / "hints/notes.txt", "x");
    writeFile(data / "hints/sub/deeper.html", "<p>3</p>");
    writeFile(data / "settings.json", "{}");
    writeFile(t.path / "outside.html", "<p>out</p>");
    // The link leads back to the temporary folder, so hints/up/outside.html is an existing page
    // whose written path looks as if it were inside hints. Only resolving the link shows that it
    // is not.
    fs::create_directory_symlink(t.path, data / "hints/up");
    fs::create_symlink(t.path / "outside.html", data / "hints/link.html");
    // Expected URLs use the resolved path, because the temporary folder may itself be reached
    // through a link on some systems.
    const std::string root = fs::canonical(data).generic_string();

    struct Case {
        std::string address;
        std::string url;  // "" when refused
    };
    const Case cases[] = {
        {"hints/chapter1.html", "file://" + root + "/hints/chapter1.html"},
        {"hints/./chapter1.html", "file://" + root + "/hints/chapter1.html"},
        {"hints/sub/../chapter1.html", "file://" + root + "/hints/chapter1.html"},
        {"hints/sub/deeper.html", "file://" + root + "/hints/sub/deeper.html"},
        {"hints/my page.html", "file://" + root + "/hints/my%20page.html"},
        {"hints/../settings.json", ""},
        {"hints/../../outside.html", ""},
        {"hints/link.html", ""},
        {"hints/up/outside.html", ""},
        {"hints/notes.txt", ""},
        {"hints/missing.html", ""},
        {"hints", ""},
        {"hints/", ""},
        {"hints/sub", ""},
        {"", ""},
        {(data / "hints/chapter1.html").string(), ""},
        {"file://" + root + "/hints/chapter1.html", ""},
        {"https://example.com/hints/chapter1.html", ""},
        {"hints/chapter1.html\n", ""},
        {"hints\\chapter1.html", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(hintPageAddress(data.string(), c.address), c.url) << "'" << c.address << "'";
    // Without a data folder, or with one that does not exist, there is nothing for a page to be
    // inside of, so even a well-formed address is refused.
    EXPECT_EQ(hintPageAddress("", "hints/chapter1.html"), "");
    EXPECT_EQ(hintPageAddress((t.path / "nowhere").string(), "hints/chapter1.html"), "");
}

}  // namespace

// The in-app view opens web addresses and the game's own pages, and nothing else: a file address
// must name an existing file that lies inside the data folder once links and ".." are resolved.
TEST(HintAddress, TheInAppViewOpensOnlyTheGamesOwnPages) {
    TempFolder t;
    fs::path data = t.path / "data";
    writeFile(data / "hints/chapter1.html", "<p>1</p>");
    writeFile(data / "hints/my page.html", "<p>2</p>");
    writeFile(data / "settings.json", "{}");
    writeFile(t.path / "outside.html", "<p>out</p>");
    // This folder's name begins with the data folder's name, so comparing the paths as plain text
    // would wrongly count it as inside. The case made from root and 2/x.html relies on it.
    writeFile(t.path / "data2/x.html", "<p>beside</p>");
    fs::create_directory_symlink(t.path, data / "hints/up");
    fs::create_symlink(t.path / "outside.html", data / "hints/link.html");
    const std::string root = "file://" + fs::canonical(data).generic_string();

    struct Case {
        std::string address;
        bool opens;
    };
    // Any existing file in the data folder may open here, settings.json included, not just pages
    // under hints. Escapes are decoded before the check, so %2E%2E counts as .. and %0A as a line
    // break, while the malformed %zz is refused. A query, a file: address without the two slashes
    // and a bare path are refused too.
    const Case cases[] = {
        {root + "/hints/chapter1.html", true},
        {root + "/hints/my%20page.html", true},
        {root + "/hints/./chapter1.html", true},
        {root + "/settings.json", true},
        {"https://example.com/hints/chapter1.html", true},
        {root + "/../outside.html", false},
        {root + "/hints/%2E%2E/%2E%2E/outside.html", false},
        {root + "/hints/link.html", false},
        {root + "/hints/up/outside.html", false},
        {root + "2/x.html", false},
        {root + "/hints/missing.html", false},
        {root + "/hints", false},
        {root + "/hints/chapter1.html%0A", false},
        {root + "/hints/chapter1.html%zz", false},
        {root + "/hints/chapter1.html?x=1", false},
        {"file:" + root.substr(7) + "/hints/chapter1.html", false},
        {root.substr(7) + "/hints/chapter1.html", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.address + "'");
        // A new system for each case, so its list of opened addresses holds at most this case's
        // own.
        eng::FakeSystem system;
        auto view = makeWebView({0, 0, 850, 540}, system, data.string());
        // When load refuses, show is not called at all. Whichever of the two says no, the view
        // must stay unshown and the system must be handed nothing.
        bool opened = view->load(c.address) && view->show();
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(view->shown(), c.opens);
        // The system gets the address exactly as it was given, not its resolved form:
        // /hints/./chapter1.html keeps its dot.
        EXPECT_EQ(system.opened, c.opens ? std::vector<std::string>{c.address} : std::vector<std::string>{});
        EXPECT_EQ(isGamePageAddress(c.address, data.string()), c.opens && c.address.rfind("file://", 0) == 0);
    }
    // A system that opens nothing: the view is not shown.
    eng::FakeSystem refusing;
    refusing.refuses = true;
    auto view = makeWebView({0, 0, 850, 540}, refusing, data.string());
    // Loading succeeds even with a system that refuses. The refusal only appears in show, so
    // callers have to check both results.
    EXPECT_TRUE(view->load(root + "/hints/chapter1.html"));
    EXPECT_FALSE(view->show());
    EXPECT_FALSE(view->shown());
}

namespace {

// The game on iOS, with the platform's own in-app view.
class OnIOS : public menus_test::Menus {
protected:
    void SetUp() override {
        Menus::SetUp();
        Main::OS = "IPH";
    }
    // Main::OS is static and outlives the fixture, so it is put back for the tests that run
    // afterwards.
    void TearDown() override {
        Main::OS = "LIN";
        Menus::TearDown();
    }
    void startOnIOS(int progress) {
        startWith(progress);
        Main::OS = "IPH";  // the start-up read the fake system's platform
    }
    // The page the system was handed ends with the chapter's hint page.
    void expectPageOpened(int chapter) {
        // Calling back on an empty list is undefined, so the helper stops here. The ASSERT leaves
        // only this helper, and the calling test goes on.
        ASSERT_FALSE(h->system().opened.empty());
        const std::string& url = h->system().opened.back();
        EXPECT_EQ(url.rfind("file://", 0), 0u) << url;
        std::string page = "/hints/chapter" + std::to_string(chapter) + ".html";
        EXPECT_EQ(url.substr(url.size() - page.size()), page) << url;
        EXPECT_TRUE(main->videoPlaying);
        EXPECT_TRUE(main->webView->shown());
        EXPECT_TRUE(main->closeVideoBtn->shownOnStage());
        EXPECT_FLOAT_EQ(FXSounds::effectsLevel, 0.f) << "the view pauses the game's audio";
    }
    // Expects the view to be open, since it taps the view's close button. The argument is the
    // music volume measured before the view was opened, which must be back afterwards.
    void closeTheView(float music) {
        h->tap(*main->closeVideoBtn);
        EXPECT_FALSE(main->videoPlaying);
        EXPECT_FALSE(main->webView->shown());
        EXPECT_FLOAT_EQ(FXSounds::effectsLevel, 1.f);
        EXPECT_FLOAT_EQ(volumeOf("Melo"), music);
    }
};

// Stands in for a view that fails by throwing and not by returning false. The caller has to catch
// this and restore the sound just the same.
class ThrowingWebView : public RecordingWebView {
public:
    using RecordingWebView::RecordingWebView;
    bool load(const std::string&) override { throw std::runtime_error("no web view on this device"); }
};

}  // namespace

TEST_F(OnIOS, HintPagesFromTheListAndTheNarratorOpenInTheInAppView) {
    startOnIOS(1);
    // Measured before any page opens, so it is the level to which both closings must return.
    const float music = volumeOf("Melo");
    openWalkthroughs();
    h->tap(movie(0));
    expectPageOpened(1);
    closeTheView(music);

    // The narrator's watch button, from the help of chapter 2.
    h->tap("WalktroughScreen/backBtn");
    // This comes before gotoRoom, which is called through main->game.
    main->gotoGame();
    main->game->gotoRoom(2);
    h->wait(1.2);
    h->tap("IntroScreen");
    h->wait(1.1);
    h->tap("Inventory/help");
    h->tap("IntroScreen/watchBtn");
    expectPageOpened(2);
    closeTheView(music);
}

// Whatever cannot be shown, the game does not stay muted behind a view that never opened.
TEST_F(OnIOS, AWalkthroughThatCannotBeShownLeavesTheSoundOn) {
    struct Case {
        const char* what;
        // A function and not a finished view, because each view is made inside the loop, after the
        // fixture has been restarted, and is then owned by main.
        std::function<std::unique_ptr<WebView>()> view;  // null: the platform's own
        bool systemRefuses;
        std::string os;
    };
    const eng::Rect rect{0, 0, 850, 540};
    // The first three cases swap in a view that fails in load or show. The last two keep the
    // platform's own view and let the system refuse, once on iOS and once on the desktop.
    const Case cases[] = {
        {"the view refuses the address", [rect] {
             auto v = std::make_unique<RecordingWebView>(rect);
             v->opens = [](const std::string&) { return false; };
             return std::unique_ptr<WebView>(std::move(v));
         }, false, "IPH"},
        {"the view cannot be shown", [rect] {
             auto v = std::make_unique<RecordingWebView>(rect);
             v->showFails = true;
             return std::unique_ptr<WebView>(std::move(v));
         }, false, "IPH"},
        {"the view fails", [rect] { return std::unique_ptr<WebView>(std::make_unique<ThrowingWebView>(rect)); }, false, "IPH"},
        {"the system opens nothing behind the view", nullptr, true, "IPH"},
        {"the desktop's browser opens nothing", nullptr, true, "LIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restarts the fixture by hand so that no case inherits the sound or view state of the one
        // before. The framework's own TearDown then pairs with the last SetUp.
        TearDown();
        SetUp();
        startOnIOS(1);
        // Must follow startOnIOS, which sets IPH and would overwrite the desktop case's LIN.
        Main::OS = c.os;
        if (c.view) main->webView = c.view();
        h->system().refuses = c.systemRefuses;
        const float music = volumeOf("Melo");
        openWalkthroughs();
        h->tap(movie(0));
        EXPECT_FALSE(main->videoPlaying);
        EXPECT_FALSE(main->webView->shown());
        if (c.os == "IPH") EXPECT_FALSE(main->closeVideoBtn->visible()) << "no close button for a view that is not there";
        EXPECT_FLOAT_EQ(FXSounds::effectsLevel, 1.f);
        EXPECT_FLOAT_EQ(volumeOf("Melo"), music);
        // Makes the comparison above mean something: with the music silent from the start, equal
        // volumes would prove nothing.
        EXPECT_GT(music, 0.f);
    }
}
