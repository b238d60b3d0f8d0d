/*
 * Reads a walkthrough script line by line and turns it into plain-English steps inside one
 * self-contained HTML page. hintSteps splits each line into step and comment, checks the step, and
 * takes its words either from a "say:" comment or from describeStep, which has target() turn an
 * object path, an item or a point into a phrase. The steps stay plain text until hintPage escapes
 * them and page() wraps them in the fixed layout. The state that joins, counts or hides steps
 * lives in hintSteps' local variables, so lines must be handled in file order.
 */
#include "tools/hintpages/HintPages.h"

#include <cctype>
#include <map>
#include <regex>
#include <sstream>

namespace travelume::hints {
namespace {

// The canvas: the scene on the left, the inventory bar beyond x = 850.
constexpr float kSceneWidth = 850, kCanvasHeight = 540;

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks has no first position; returning here keeps npos out of the
    // length sum below.
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

std::string lower(std::string s) {
    // The inner cast matters: where char is signed, a byte above 127 would reach tolower as a
    // negative number, which is undefined behaviour.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Lets a finished sentence follow "then": "Go back." becomes "go back.".
std::string lowerFirst(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    return s;
}

std::string capitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// The whole string must be two plain decimals and a comma: "400,-12.5" passes, "400, 300" and
// "1e3,5" do not. On failure x and y keep their old values.
bool parsePoint(const std::string& s, float& x, float& y) {
    static const std::regex point(R"((-?\d+(?:\.\d+)?),(-?\d+(?:\.\d+)?))");
    std::smatch m;
    if (!std::regex_match(s, m, point)) return false;
    x = std::stof(m[1]);
    y = std::stof(m[2]);
    return true;
}

// Words of a library name: underscores, lower-to-upper and letter-to-digit changes split it.
std::vector<std::string> nameWords(const std::string& name) {
    std::vector<std::string> words;
    std::string cur;
    // Skips empty pieces, so leading, trailing or doubled separators add no empty words.
    auto flush = [&] {
        if (!cur.empty()) words.push_back(cur);
        cur.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '_' || c == '-' || c == '.') {
            flush();
            continue;
        }
        // The last letter kept is compared with the new one, so "closeupBtn2" gives "closeup",
        // "Btn", "2". A run of capitals is not split.
        if (!cur.empty()) {
            char p = cur.back();
            bool lowerToUpper = std::islower(static_cast<unsigned char>(p)) && std::isupper(static_cast<unsigned char>(c));
            bool digitChange = (std::isdigit(static_cast<unsigned char>(p)) != 0) != (std::isdigit(static_cast<unsigned char>(c)) != 0);
            if (lowerToUpper || digitChange) flush();
        }
        cur += c;
    }
    flush();
    return words;
}

// "the play button", "the hole", "the door open"; "" when nothing readable is left.
std::string thing(const std::string& name) {
    static const std::map<std::string, bool> filler = {{"btn", true}, {"button", true}, {"click", true},
                                                       {"area", true}, {"hit", true}, {"mc", true}};
    std::vector<std::string> words = nameWords(name);
    bool button = false;
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) {
        std::string w = lower(words[i]);
        if (filler.count(w)) {
            // "playBtn" is a menu button; "btn_hole" is a spot in a picture.
            if ((w == "btn" || w == "button") && i + 1 == words.size() && i > 0) button = true;
            continue;
        }
        out += (out.empty() ? "" : " ") + w;
    }
    // A name made only of filler, such as "hit_area", ends up here. For an object path target()
    // then says "the marked spot"; for a tap on a prefixed name describeStep says nothing.
    if (out.empty()) return {};
    return "the " + out + (button ? " button" : "");
}

// The whole name has to match, so "back_door" is still an ordinary object.
bool isBack(const std::string& name) {
    std::string l = lower(name);
    return l == "back" || l == "backbtn" || l == "backbutton" || l == "back_btn";
}

// "ItemHammerRoom1" → "hammer", "ItemGear11_5" → "gear", "ItemKeySegment1" → "key segment 1".
std::string itemName(const std::string& type) {
    // The middle group is lazy and stops as soon as the rest fits a suffix: in "ItemGear11_5" it
    // keeps "Gear". A lone number, as in "KeySegment1", is no suffix and stays in the name.
    static const std::regex room(R"(^(?:Item)?(.*?)(?:Room\d+|\d+_\d+)?$)");
    std::smatch m;
    std::string core = std::regex_match(type, m, room) ? m[1].str() : type;
    std::string out;
    for (auto& w : nameWords(core)) out += (out.empty() ? "" : " ") + lower(w);
    // A type such as "Item" leaves an empty core; using the whole name keeps the phrase from
    // ending after "the".
    return out.empty() ? lower(type) : out;
}

std::string region(float x, float y) {
    if (x >= kSceneWidth) return "the inventory bar";
    // Each axis is cut in thirds, at 180 and 360 down and about 283 and 567 across; a point on a
    // cut belongs to the farther third. So 600,100 is "the top right of the picture" and 400,250
    // is the middle.
    const char* row = y < kCanvasHeight / 3 ? "top" : y < 2 * kCanvasHeight / 3 ? "" : "bottom";
    const char* col = x < kSceneWidth / 3 ? "left" : x < 2 * kSceneWidth / 3 ? "" : "right";
    std::string r = row, c = col;
    if (r.empty() && c.empty()) return "the middle of the picture";
    if (r.empty()) return "the " + c + " side of the picture";
    if (c.empty()) return "the " + r + " of the picture";
    return "the " + r + " " + c + " of the picture";
}

// Where a step's target is, as a player would say it: the object and the view it is in.
struct Target {
    std::string where;   // "in close-up 2", "" for the scene
    std::string what;    // "the hammer", "the top left of the picture"
    bool back = false;
    int closeupOpener = 0;  // the scene's opener of close-up N
    bool item = false;
};

// Tries three forms in a fixed order: a point "X,Y", then "prefix:name", then a path split at
// slashes. For a back button or a close-up opener `what` stays empty, so callers must look at
// those fields before they use it.
Target target(const std::string& t) {
    Target out;
    float x = 0, y = 0;
    if (parsePoint(t, x, y)) {
        out.what = region(x, y);
        return out;
    }
    if (auto colon = t.find(':'); colon != std::string::npos) {
        std::string prefix = t.substr(0, colon), rest = t.substr(colon + 1);
        if (prefix == "item") {
            out.item = true;
            out.what = "the " + itemName(rest);
        } else {
            out.what = thing(rest);
        }
        return out;
    }
    std::vector<std::string> parts;
    std::stringstream ss(t);
    for (std::string p; std::getline(ss, p, '/');)
        if (!p.empty()) parts.push_back(p);
    // An empty path, or one of slashes only, gives a blank Target, which describeStep turns into
    // "" for a tap.
    if (parts.empty()) return out;
    const std::string& last = parts.back();
    static const std::regex closeup(R"(CloseupRoom\d+_(\d+))");
    static const std::regex opener(R"(closeup_btn_(\d+))");
    std::smatch m;
    // Returns before the view is worked out, because "Go back." names no place.
    if (isBack(last) || last == "BackButton") {
        out.back = true;
        return out;
    }
    // Only the first part names the view and only the last names the object:
    // "CloseupRoom1_1/box/hammer" becomes "in close-up 1" and "the hammer". A path of one part
    // lies in the scene and gets no place.
    if (parts.size() > 1) {
        const std::string& first = parts.front();
        if (std::regex_match(first, m, closeup)) {
            out.where = "in close-up " + m[1].str();
        } else if (!std::regex_match(first, std::regex(R"(Room\d+)"))) {
            // Another kind of view is named by its own words: "TitleScreen/playBtn" gives "on the
            // title screen". A plain "Room3" does not come here, since it is the scene itself.
            std::string view;
            for (auto& w : nameWords(first)) view += (view.empty() ? "" : " ") + lower(w);
            out.where = "on the " + view;
        }
    }
    if (std::regex_match(last, m, opener)) {
        // `where` may already be set, when the opener sits inside another view; describeStep words
        // the two cases differently.
        out.closeupOpener = std::stoi(m[1]);
        return out;
    }
    out.what = thing(last);
    if (out.what.empty()) out.what = "the marked spot";
    return out;
}

// Expects a body in lower case without its full stop: "tap the hammer" becomes "Tap the hammer."
// in the scene and "In close-up 1, tap the hammer." in a view.
std::string sentence(const Target& where, const std::string& body) {
    if (where.where.empty()) return capitalised(body) + ".";
    return capitalised(where.where) + ", " + body + ".";
}

// Throws at the first thing wrong with a step, with file and line in front of the message. The
// word count is tested before args[0] or args[1] is read, so a short line ends in a
// WalkthroughError and not in a read past the vector.
void checkStep(const std::string& file, int line, const std::string& verb, const std::vector<std::string>& args) {
    static const std::map<std::string, size_t> minArgs = {{"tap", 1},  {"press", 1}, {"release", 1},
                                                          {"drag", 3}, {"wait", 1},  {"expect", 1},
                                                          {"pace", 1}};
    auto where = file + ":" + std::to_string(line) + ": ";
    auto it = minArgs.find(verb);
    if (it == minArgs.end()) throw WalkthroughError(where + "unknown step '" + verb + "'");
    if (args.size() < it->second) throw WalkthroughError(where + "'" + verb + "' needs more words");
    if (verb == "drag" && args[1] != "to") throw WalkthroughError(where + "write 'drag A to X,Y'");
    if (verb == "wait") {
        try {
            (void)std::stod(args[0]);
        } catch (...) {
            throw WalkthroughError(where + "'wait' needs seconds");
        }
    }
}

}  // namespace

// Sorts a tap by kind before it uses the general sentence, as back buttons and openers carry no
// `what`. Too few args make at() throw std::out_of_range; hintSteps avoids that by calling
// checkStep first.
std::string describeStep(const std::string& verb, const std::vector<std::string>& args) {
    if (verb == "tap" || verb == "press") {
        Target t = target(args.at(0));
        if (t.back) return "Go back.";
        if (t.closeupOpener && t.where.empty()) return "Open close-up " + std::to_string(t.closeupOpener) + " of the scene.";
        if (t.closeupOpener) return sentence(t, "open its close-up " + std::to_string(t.closeupOpener));
        if (t.item) return "Select " + t.what + " in the inventory.";
        if (t.what.empty()) return {};
        return sentence(t, "tap " + t.what);
    }
    if (verb == "drag") {
        // args[1] is the word "to". Only the view of the source is spoken, so the view of the
        // destination is lost. An inventory drag reads "Drag the hammer from the inventory to the
        // bottom right of the picture."
        Target from = target(args.at(0)), to = target(args.at(2));
        std::string what = from.item ? from.what + " from the inventory" : from.what.empty() ? "it" : from.what;
        std::string dest = to.what.empty() ? "its place" : to.what;
        return sentence(from, "drag " + what + " to " + dest);
    }
    // Waits, releases and checks are not something a player does on purpose.
    return {};
}

std::vector<std::string> hintSteps(std::istream& in, const std::string& name) {
    struct Said {
        std::string text;
        int times = 1;
        bool written = false;  // written out from the step, so a repeat may be counted
    };
    std::vector<Said> said;
    bool covered = false;     // inside the steps of a "# say:" line
    std::string pendingItem;  // an item selected for the next step, not said yet
    // Says a held selection on its own when no step is going to join it. The entry is not marked
    // as written, so it takes no part in counting repeats.
    auto flushItem = [&] {
        if (pendingItem.empty()) return;
        said.push_back({"Select " + pendingItem + " in the inventory."});
        pendingItem.clear();
    };
    static const std::regex sayLine(R"(^\s*say\s*:\s*(.*)$)");
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counts blank and comment lines too, so the number in an error is the line's place in the
        // file.
        ++number;
        std::string code = raw, comment;
        // The first # ends the step wherever it stands; a later # on the same line is part of the
        // comment.
        if (auto hash = raw.find('#'); hash != std::string::npos) {
            code = raw.substr(0, hash);
            comment = raw.substr(hash + 1);
        }
        std::smatch m;
        std::string say;
        bool hasSay = std::regex_match(comment, m, sayLine);
        if (hasSay) say = trim(m[1]);
        std::istringstream words(code);
        std::string verb;
        std::vector<std::string> args;
        words >> verb;
        for (std::string w; words >> w;) args.push_back(w);

        if (verb.empty()) {
            if (hasSay) {
                // The held item was selected before this line, so it has to be said before the
                // author's words to keep the order of play.
                flushItem();
                if (!say.empty()) said.push_back({say});
                covered = true;
            } else if (trim(raw).empty()) {
                covered = false;  // a blank line ends what a say stands for
            }
            // An ordinary comment line gets here without touching `covered`, so it can stand among
            // the steps of a say without ending it.
            continue;
        }
        // Runs before the `covered` test, so a bad step is refused even when its words would not
        // reach the page.
        checkStep(name, number, verb, args);
        // A step's own say is used even inside a covered block, and `covered` stays as it was for
        // the steps after it.
        if (hasSay) {
            flushItem();
            if (!say.empty()) said.push_back({say});
            continue;
        }
        if (covered) continue;
        std::string text = describeStep(verb, args);
        // Waits, releases and checks leave the held item and the last sentence alone. Two taps on
        // a dial with a wait between them therefore still count as a repeat.
        if (text.empty()) continue;
        // An item is selected for the step after it: say both as one thing to do.
        bool selects = (verb == "tap" || verb == "press") && args[0].rfind("item:", 0) == 0;
        // With "the hammer" held, a tap on the hole gives "Select the hammer in the inventory,
        // then tap the hole." If the next step selects a gear instead, the two are worded as
        // combining them, and nothing stays held.
        if (!pendingItem.empty()) {
            text = selects ? "Select " + pendingItem + " in the inventory, then tap " + target(args[0]).what +
                                 " there to combine them."
                           : "Select " + pendingItem + " in the inventory, then " + lowerFirst(text);
            pendingItem.clear();
        } else if (selects) {
            // The sentence from describeStep is dropped here; just the item's phrase is kept until
            // a later step joins it or flushItem says it.
            pendingItem = target(args[0]).what;
            continue;
        }
        // Compares finished sentences, not the steps behind them. Words from a say have `written`
        // false, so they are not counted even when the texts are equal.
        if (!said.empty() && said.back().written && said.back().text == text) {
            ++said.back().times;
        } else {
            said.push_back({text, 1, true});
        }
    }
    // Without this, a script whose last spoken step selects an item would lose that step.
    flushItem();
    std::vector<std::string> out;
    for (auto& s : said) {
        std::string t = s.text;
        if (s.times > 1 && !t.empty() && t.back() == '.')
            t = t.substr(0, t.size() - 1) + " " + std::to_string(s.times) + " times.";
        out.push_back(t);
    }
    return out;
}

// Looks at each source character once, so the ampersand of an entity it has just added is not
// escaped again. Text must pass through here one time only.
std::string escapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

namespace {

// A page that stands on its own: no script, no outside resources, readable on a phone.
std::string page(int chapter, const std::string& landmark, const std::string& body) {
    // The landmark arrives as plain text and is escaped here and again for the heading. The body
    // goes in as it is, so callers must hand over finished HTML.
    std::string title = "Chapter " + std::to_string(chapter) + ": " + escapeHtml(landmark);
    // The three hex bytes in the title are a dash in UTF-8, matching the charset tag. The space
    // after them ends the last escape; a hex digit there would be read as part of it.
    std::ostringstream o;
    o << "<!DOCTYPE html>\n"
         "<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
      << "<title>" << title << " \xE2\x80\x94 Travelume walkthrough</title>\n"
      << "<style>\n"
         "  body { margin: 0; background: #f8e4bd; color: #2a2f4f;\n"
         "         font: 18px/1.55 \"DejaVu Sans\", \"Segoe UI\", Helvetica, Arial, sans-serif; }\n"
         "  main { max-width: 40em; margin: 0 auto; padding: 2em 1.25em 3em; }\n"
         "  header { background: #fffaf0; border: 3px solid #2a2f4f; border-radius: 18px;\n"
         "           padding: 1em 1.25em; box-shadow: 0 6px 0 rgba(27, 30, 54, 0.18); }\n"
         "  .kicker { margin: 0; font-size: 0.8em; letter-spacing: 0.12em; text-transform: uppercase; color: #e85a39; }\n"
         "  h1 { margin: 0.15em 0 0; font-size: 1.7em; line-height: 1.2; }\n"
         "  h1 .num { display: inline-block; margin-right: 0.4em; padding: 0 0.6em; border-radius: 1em;\n"
         "            background: #f2643f; color: #fff; font-size: 0.6em; vertical-align: middle; }\n"
         "  .lead { margin: 1.25em 0 0.5em; }\n"
         "  ol { margin: 0; padding: 0; list-style: none; counter-reset: step; }\n"
         "  li { counter-increment: step; position: relative; margin: 0.6em 0; padding: 0.6em 0.9em 0.6em 3.2em;\n"
         "       background: #fffaf0; border-radius: 12px; border: 1px solid #e3b877; }\n"
         "  li::before { content: counter(step); position: absolute; left: 0.75em; top: 0.55em; width: 1.7em;\n"
         "               height: 1.7em; line-height: 1.7em; text-align: center; border-radius: 50%;\n"
         "               background: #2a2f4f; color: #fff; font-weight: bold; font-size: 0.9em; }\n"
         "  .note { margin-top: 1.5em; padding: 1em 1.25em; background: #fffaf0; border-radius: 12px;\n"
         "          border: 2px dashed #8f9ab5; }\n"
         "  footer { margin-top: 2em; font-size: 0.85em; opacity: 0.75; }\n"
         "</style>\n</head>\n<body>\n<main>\n"
      << "<header>\n<p class=\"kicker\">Travelume walkthrough</p>\n"
      << "<h1><span class=\"num\">Chapter " << chapter << "</span>" << escapeHtml(landmark) << "</h1>\n</header>\n"
      << body << "<footer>Close this page to go back to the game.</footer>\n</main>\n</body>\n</html>\n";
    return o.str();
}

}  // namespace

// An empty list gives the "not written yet" page, also when a script exists but its steps are all
// kept off the page.
std::string hintPage(int chapter, const std::string& landmark, const std::vector<std::string>& steps) {
    if (steps.empty()) return missingPage(chapter, landmark);
    std::ostringstream b;
    b << "<p class=\"lead\">Stuck? Each step below is one thing to do, in order. Read only as far as you "
         "need, then try the rest yourself.</p>\n<ol>\n";
    // Steps carry no number in the HTML; the style sheet's counter numbers the list items, so
    // order in the vector is the order shown.
    for (auto& s : steps) b << "<li>" << escapeHtml(s) << "</li>\n";
    b << "</ol>\n";
    return page(chapter, landmark, b.str());
}

std::string missingPage(int chapter, const std::string& landmark) {
    return page(chapter, landmark,
                "<p class=\"note\">The walkthrough of this chapter is not written yet. Look closely at "
                "everything in the scene: every code and pattern you need is shown somewhere in it.</p>\n");
}

}  // namespace travelume::hints
