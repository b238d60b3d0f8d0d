#pragma once
// The node tree of one entry, read out of its SVG: named elements, visual states, text fields and
// the anonymous art layers between them, each placed relative to its parent node.
#include <memory>
#include <string>
#include <vector>

#include "Geometry.h"
#include "Source.h"

namespace baker {

enum class Kind { Group, Art, State, Text };

struct TextField {
    std::string content;  // lines joined by '\n'
    std::string font = "DejaVu Sans";
    double size = 16;
    unsigned color = 0;  // 0xRRGGBB
    bool bold = false;
    std::string align = "left";  // left / center / right
    double width = 0;            // 0: no word wrap
    double lineHeight = 1.25;    // multiple of size
};

// Where an art layer's pixels went.
struct Picture {
    int page = 0;
    int px = 0, py = 0, pw = 0, ph = 0;  // pixel rectangle in the page
    Rect rect;                           // what it covers, in the node's units
};

struct Node {
    std::string name;  // "" for an art layer or an unnamed state
    Kind kind = Kind::Group;
    pugi::xml_node element;  // where it came from, for messages
    Matrix local;            // placement in the parent node's units
    Matrix frame;            // the node's units -> document units
    bool visible = true;
    double alpha = 1;

    // Art: the elements it draws, bottom to top, in parts that may be drawn apart and laid over
    // each other (most layers have one part).
    std::vector<std::vector<std::string>> parts;
    std::vector<std::string> allIds() const;
    bool spreads = false;  // Art: a filter may draw beyond its shapes
    std::string textId;    // Text: the element measured for its bounds
    TextField text;

    bool hasPicture = false;
    Picture picture;
    Rect hit;     // Art: the rectangle that takes touches
    Rect bounds;  // the whole subtree

    std::vector<std::unique_ptr<Node>> children;
};

// Builds the tree of the entry and prepares the document for rendering: every art element gets
// an id, and named elements lose display/opacity (kept in the tree) so their pictures come out
// visible and opaque.
std::unique_ptr<Node> buildTree(Source& source, const std::string& entryName);

// Turns the prepared document into the one whose ink shows where touches land: zero opacities
// become full, and effects that only dim or blur (opacity, masks, filters) are dropped.
void makeHitDocument(pugi::xml_node root);

// The viewBox of the root <svg> (or its width/height); fails when neither is usable.
Rect viewBoxOf(const Source& source);

}  // namespace baker
