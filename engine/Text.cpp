/*
 * Turns marked-up text into positioned runs and works out how much room they take. Markup is first
 * cut into pieces, each piece is measured with the font that matches its size and weight, and the
 * pieces are packed into lines that are then shifted for alignment. Fonts are opened on first use
 * and kept in one cache for the file. When a font cannot be had, widths and ascent come from fixed
 * ratios of the text size, so layout still gives a result.
 */
#include "engine/Text.h"

#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <mutex>

#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {
namespace {

std::string fontFolder = "fonts";
bool ttfFailed = false;

// Fonts stay open for the run (text is laid out all the time) and close at its end.
struct FontCache {
    // Keyed by pixel size and weight, as an opened font has one fixed size.
    std::map<std::pair<int, bool>, TTF_Font*> open;
    ~FontCache() { close(); }
    // Fonts have to be closed while the font library is still up, so TTF_Quit comes last. Clearing
    // the map makes a second call harmless.
    void close() {
        for (auto& [_, f] : open) TTF_CloseFont(f);
        open.clear();
        if (TTF_WasInit()) TTF_Quit();
    }
};
FontCache fonts;

// For a line break, text is empty and only lineBreak matters.
struct Piece { std::string text; bool bold; bool lineBreak; };

// Splits markup into words (spaces kept at their ends) and line breaks.
std::vector<Piece> tokenize(const std::string& s) {
    std::vector<Piece> out;
    bool bold = false;
    std::string word;
    // Stamps the word with the weight in force now, so it has to run before a tag changes `bold`.
    auto flush = [&] { if (!word.empty()) out.push_back({word, bold, false}), word.clear(); };
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            size_t close = s.find('>', i);
            if (close != std::string::npos) {
                std::string tag = s.substr(i + 1, close - i - 1);
                // The cast matters because std::tolower is undefined for negative char values,
                // which UTF-8 bytes can be.
                for (auto& c : tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                // Any other tag, or a '<' with no '>' after it, falls through and is kept as
                // ordinary text.
                if (tag == "b" || tag == "/b" || tag == "br" || tag == "br/" || tag == "br /") {
                    flush();
                    if (tag == "b") bold = true;
                    else if (tag == "/b") bold = false;
                    else out.push_back({"", bold, true});
                    i = close + 1;
                    continue;
                }
            }
        }
        if (s[i] == '\n' || s[i] == '\r') {
            flush();
            out.push_back({"", bold, true});
            // "\r\n" counts as one break, not two.
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
            ++i;
            continue;
        }
        word += s[i];
        // Ending the piece at the space gives "a b" as "a " and "b", so a wrap can fall between
        // them.
        if (s[i] == ' ') flush();
        ++i;
    }
    flush();
    return out;
}

// The estimate counts bytes, not characters: "hello" at size 20 in regular weight gives 5 * 20 *
// 0.56 = 56 units.
float measure(const std::string& text, float size, bool bold) {
    if (TTF_Font* f = fontFor(size, bold)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) return static_cast<float>(w) / 4.f;
    }
    return static_cast<float>(text.size()) * size * (bold ? 0.62f : 0.56f);
}

}  // namespace

// The folder is read when a font is opened, so fonts already in the cache are not affected.
void setFontFolder(const std::string& folder) { fontFolder = folder; }

// Fonts are opened at four times the field size so measurements match what the renderer draws
// at high density; the result is scaled back to field units.
TTF_Font* fontFor(float size, bool bold) {
    static std::mutex m;
    std::lock_guard lock(m);
    // One failure is final: later calls return null even for sizes opened before, and callers fall
    // back to their estimates.
    if (ttfFailed) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        ttfFailed = true;
        log(std::string("Text: no font engine: ") + TTF_GetError());
        return nullptr;
    }
    // Sizes that round to the same pixel count share a font: 20 and 20.1 both give 80.
    int px = static_cast<int>(std::lround(size * 4));
    auto key = std::make_pair(px, bold);
    if (auto it = fonts.open.find(key); it != fonts.open.end()) return it->second;
    std::string file = fontFolder + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    TTF_Font* f = TTF_OpenFont(file.c_str(), px);
    if (!f) {
        ttfFailed = true;
        log("Text: cannot open " + file + ", text is measured roughly");
        return nullptr;
    }
    fonts.open[key] = f;
    return f;
}

// Runs are first placed from x = 0 on each line. Only when a line's content is final can its
// visible width, and so its alignment shift, be known, hence the second loop.
TextLayout layoutText(const std::string& markup, const TextStyle& st) {
    TextLayout out;
    float ascent = st.size * 0.76f;
    if (TTF_Font* f = fontFor(st.size, false)) ascent = static_cast<float>(TTF_FontAscent(f)) / 4.f;
    out.ascent = ascent;
    float lineStep = st.size * st.lineHeight;
    std::vector<TextLine> lines(1);
    for (auto& p : tokenize(markup)) {
        if (p.lineBreak) { lines.emplace_back(); continue; }
        float w = measure(p.text, st.size, p.bold || st.bold);
        TextLine& line = lines.back();
        // Trailing spaces never force a wrap.
        std::string trimmed = p.text;
        while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
        float wTrim = trimmed.size() == p.text.size() ? w : measure(trimmed, st.size, p.bold || st.bold);
        // A word wider than the limit stays whole on a line of its own, because an empty line
        // never wraps. With width 100 and 80 used, a word 18 wide plus a space of 6 still fits, as
        // only the 18 counts.
        if (st.width > 0 && !line.runs.empty() && line.width + wTrim > st.width) lines.emplace_back();
        // Adding a line may move the vector's elements, so `line` must not be used past this
        // point.
        TextLine& target = lines.back();
        // Neighbours of equal weight merge into one run; a change of weight starts a new run at
        // the line's current width.
        if (!target.runs.empty() && target.runs.back().bold == (p.bold || st.bold)) {
            target.runs.back().text += p.text;
            target.runs.back().width += w;
        } else {
            target.runs.push_back({p.text, p.bold || st.bold, target.width, w});
        }
        target.width += w;
    }
    Rect bounds;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLine& l = lines[i];
        // Measure without the trailing space so alignment looks right.
        float visible = l.width;
        if (!l.runs.empty()) {
            auto& last = l.runs.back();
            std::string t = last.text;
            while (!t.empty() && t.back() == ' ') t.pop_back();
            // last.x is still measured from the line's start here, so this must come before the
            // shift below.
            visible = last.x + measure(t, st.size, last.bold);
        }
        float offset = st.align == Align::Center ? -visible / 2 : st.align == Align::Right ? -visible : 0;
        for (auto& r : l.runs) r.x += offset;
        l.baseline = static_cast<float>(i) * lineStep;
        l.width = visible;
        Rect lr{offset, l.baseline - ascent, visible, st.size * 1.2f};
        // The first line replaces the default rectangle, so that one never takes part in the
        // union.
        bounds = i == 0 ? lr : bounds.united(lr);
    }
    out.lines = std::move(lines);
    out.bounds = bounds;
    return out;
}

Rect textBounds(const Node& field) {
    if (!field.textStyle) return {};
    TextLayout l = layoutText(field.text(), *field.textStyle);
    // Text without extent gets a box one unit wide and one text size high, starting an ascent
    // above the baseline.
    if (l.bounds.empty()) return {0, -l.ascent, 1, field.textStyle->size};
    return l.bounds;
}

std::string plainText(const std::string& markup) {
    std::string out;
    for (auto& p : tokenize(markup)) out += p.lineBreak ? "\n" : p.text;
    return out;
}

}  // namespace eng
