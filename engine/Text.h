#pragma once
// Text fields: style from the library, simple markup ("<b>…</b>" for bold, "\n" or "<br>" for a
// line break), word wrap to a width, and alignment about the field's origin, which is the anchor
// point on the first line's baseline.
#include <string>
#include <vector>

#include "engine/Geometry.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Node;

enum class Align { Left, Center, Right };

struct TextStyle {
    std::string font = "DejaVu Sans";
    float size = 20;
    Color color{0, 0, 0};
    bool bold = false;
    Align align = Align::Left;
    float width = 0;        // 0: no wrap
    float lineHeight = 1.25f;
};

struct TextRun {
    std::string text;
    bool bold = false;
    float x = 0;      // left edge, in field units relative to the origin
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float baseline = 0;  // relative to the origin
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    Rect bounds;        // in field units relative to the origin
    float ascent = 0;
};

// Fonts live in this folder ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf").
void setFontFolder(const std::string& folder);
TextLayout layoutText(const std::string& markup, const TextStyle& style);
// The field's laid-out bounds in its own units (empty text: an empty rectangle at the origin).
Rect textBounds(const Node& field);
// The text with markup removed, for tests and logs.
std::string plainText(const std::string& markup);

// SDL_ttf font (opened at 4× the field size) of the game's font; null when fonts are unavailable.
TTF_Font* fontFor(float fieldSize, bool bold);

}  // namespace eng
