/*
 * Walks an SVG document and builds the node tree from it, rewriting the same document as it goes
 * so that it can be drawn piece by piece. Walker first gathers the ids; visit then takes the
 * elements in drawing order. Named elements and states become nodes, while the plain elements
 * between them collect in a Run that flush turns into an art node. Ids and wrapping groups are
 * added to the document, and start opacity and display move out of it into the nodes, so tree and
 * document belong together from then on.
 */
#include "Tree.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_set>

namespace baker {

namespace {

constexpr double kDefaultFontSize = 16;
// Compared with the absolute skew of a decomposed matrix, so that tiny rounding errors from
// multiplied transforms do not set off the warning.
constexpr double kSkewTolerance = 1e-3;
// Layers of at least this many elements are drawn in parts, about kWeightPerPart elements each,
// at most kMaxParts; plain groups are opened kOpenDepth levels deep to find the parts.
constexpr size_t kParallelWeight = 400;
// A quarter of this, 150 / 4 = 37, is also the size up to which open leaves a group whole.
constexpr size_t kWeightPerPart = 150;
constexpr size_t kMaxParts = 8;
constexpr int kOpenDepth = 4;

// Reads numbers separated by commas or whitespace and stops quietly at the first thing that is not
// one, keeping what came before. "10,20 30" gives three values, "12px 5" gives just 12, and empty
// text gives an empty list, so callers check the size.
std::vector<double> numbers(std::string_view s) {
    std::vector<double> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ',' || std::isspace(static_cast<unsigned char>(s[i])))) ++i;
        if (i >= s.size()) break;
        double v = 0;
        auto [p, ec] = std::from_chars(s.data() + i, s.data() + s.size(), v);
        if (ec != std::errc()) break;
        i = p - s.data();
        out.push_back(v);
        // Units after a number ("12px") end the list for our purposes.
        if (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) break;
    }
    return out;
}

// A length in user units: plain numbers and px; pt and pc as CSS defines them.
std::optional<double> length(std::string_view s) {
    std::string t = trim(s);
    double v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc()) return std::nullopt;
    // Whatever follows the number is its unit: "12pt" gives 16 and "2pc" gives 32, while "50%",
    // "1.5em" and "12 px" with its inner space give no length.
    std::string_view unit(p, t.data() + t.size() - p);
    if (unit.empty() || unit == "px") return v;
    if (unit == "pt") return v * 4.0 / 3.0;
    if (unit == "pc") return v * 16.0;
    return std::nullopt;
}

// Accepts no unit, unlike length: the whole trimmed text has to be used up, so "600" is a number
// and "600px" is not.
std::optional<double> number(std::string_view s) {
    std::string t = trim(s);
    double v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return v;
}

// The whitespace rule SVG applies without xml:space="preserve".
std::string collapseSpaces(std::string_view s) {
    std::string out;
    bool space = false;
    for (char ch : s) {
        // A line break vanishes without leaving a space; words on two lines stay apart through the
        // indentation of the second one.
        if (ch == '\n' || ch == '\r') continue;
        if (ch == '\t' || ch == ' ') {
            space = true;
            continue;
        }
        // A pending space is written just before the next visible character, which drops spaces at
        // both ends and folds several into one: "  a   b " becomes "a b".
        if (space && !out.empty()) out += ' ';
        space = false;
        out += ch;
    }
    return out;
}

// Appends the character data below n in document order, so the text of nested elements lands where
// it is read.
void allText(pugi::xml_node n, std::string& out) {
    for (pugi::xml_node c : n.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out += c.value();
        else if (c.type() == pugi::node_element)
            allText(c, out);
    }
}

// Holds the state of one walk over one document. The ids are collected before anything is changed,
// because idFor has to know those of the file when it makes up new ones.
class Walker {
public:
    explicit Walker(Source& source) : src_(source) { collectIds(source.root()); }

    // The root's opacity becomes its alpha, but its display is dropped unread, so the root node
    // stays visible. Its frame stays the identity: root units are document units.
    std::unique_ptr<Node> root(const std::string& entryName) {
        pugi::xml_node svg = src_.root();
        auto node = std::make_unique<Node>();
        node->name = entryName;
        node->element = svg;
        node->alpha = opacityOf(svg);
        removeProperty(svg, "opacity");
        removeProperty(svg, "display");
        fill(*node, svg, true);
        return node;
    }

private:
    // Plain elements waiting to become one art node. They share one alpha and one visibility,
    // because visit flushes before and after a group that changes either. Their parents may
    // differ, since a run goes on through plain groups.
    struct Run {
        std::vector<pugi::xml_node> elements;
        double alpha = 1;
        bool visible = true;
        pugi::xml_node first;
    };

    // Covers e, its later siblings and everything below them; an element without children hands on
    // a null node, which ends the recursion.
    void collectIds(pugi::xml_node e) {
        for (pugi::xml_node c = e; c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            // librsvg draws "#id" by its first holder: a second one would bake the wrong picture.
            if (auto id = c.attribute("id"); id && !ids_.insert(id.value()).second)
                src_.fail(c, std::string("the id \"") + id.value() + "\" is used twice in the file");
            collectIds(c.first_child());
        }
    }

    std::string idFor(pugi::xml_node e) {
        if (auto id = e.attribute("id")) return id.value();
        std::string fresh;
        // Counts on until the name is free: a file that already holds "__b1" gets "__b2". The id
        // is also written into the document, since that is where an element is looked up by it.
        do fresh = "__b" + std::to_string(++generated_);
        while (ids_.count(fresh));
        ids_.insert(fresh);
        e.append_attribute("id") = fresh.c_str();
        return fresh;
    }

    Matrix transformOf(pugi::xml_node e) {
        Matrix t;
        if (pugi::xml_attribute a = e.attribute("transform")) {
            auto m = parseTransform(a.value());
            if (!m) src_.fail(e, std::string("transform \"") + a.value() + "\" not understood");
            // Relies on fail not returning, because m holds nothing after a failed parse.
            t = *m;
        }
        if (std::string_view(e.name()) == "use") {
            // A clone is placed where it is put: its x/y move it like a last translation.
            auto x = length(e.attribute("x").value()), y = length(e.attribute("y").value());
            // The translation stands on the right, so it acts inside the transform: with
            // transform="scale(2)" and x="10" the clone moves by 20 in its parent's units. A
            // missing or unreadable x or y counts as 0.
            t = t * Matrix::translate(x.value_or(0), y.value_or(0));
        }
        return t;
    }

    // Tells visit whether a plain container has to be entered or can be drawn as one element.
    // Below the direct children it searches containers alone, the same ones visit would enter.
    bool holdsNamed(pugi::xml_node e) {
        for (pugi::xml_node c : e.children()) {
            Role r = roleOf(c);
            if (r == Role::Skip) continue;
            if (nodeName(c)) return true;
            if (r == Role::Container && holdsNamed(c)) return true;
        }
        return false;
    }

    // Turns the collected run into one art child of parent and empties the run; with an empty run
    // it does nothing, so callers may flush freely. The art node keeps the parent's frame and an
    // identity placement, so its picture is in the parent's units.
    void flush(Node& parent, Run& run) {
        if (run.elements.empty()) return;
        auto art = std::make_unique<Node>();
        art->kind = Kind::Art;
        art->element = run.first;
        art->frame = parent.frame;
        art->visible = run.visible;
        art->alpha = run.alpha;
        for (pugi::xml_node e : run.elements) {
            art->spreads = art->spreads || usesFilter(e);
            // A filter on an ancestor also affects these pixels, so the chain is followed up to
            // the document node.
            for (pugi::xml_node a = e.parent(); a.type() == pugi::node_element; a = a.parent())
                art->spreads = art->spreads || property(a, "filter").has_value();
        }
        // A heavy layer is drawn in parts side by side (threads), then laid over each other; plain
        // groups are opened up so that a single big background group can be shared out too.
        std::vector<Piece> pieces;
        size_t total = 0;
        for (pugi::xml_node e : run.elements) total += weight(e);
        for (pugi::xml_node e : run.elements) {
            if (total >= kParallelWeight)
                open(e, pieces, 0);
            else
                pieces.push_back({e, 0});
        }
        size_t parts = std::clamp<size_t>(total / kWeightPerPart, 1, kMaxParts);
        // For 1000 elements parts is 6 and target is (1000 + 5) / 6 = 167. Rounding up keeps the
        // number of parts closed below from going past parts, and so past kMaxParts.
        size_t target = (total + parts - 1) / parts, acc = 0;
        std::vector<pugi::xml_node> part;
        for (size_t i = 0; i < pieces.size(); ++i) {
            part.push_back(pieces[i].element);
            acc += pieces[i].weight;
            // In a light layer the pieces weigh 0 and the end of the list alone closes a part. It
            // therefore gets a single one, even with 300 elements, where parts works out as 2.
            if (i + 1 == pieces.size() || (total >= kParallelWeight && acc >= target)) {
                art->parts.push_back(wrapSiblings(part));
                part.clear();
                acc = 0;
            }
        }
        parent.children.push_back(std::move(art));
        run = Run{};
    }

    struct Piece {
        pugi::xml_node element;
        size_t weight;
    };

    // Counts e itself plus the elements below it: a leaf weighs 1, a group of three leaves 4.
    static size_t weight(pugi::xml_node e) {
        size_t n = 1;
        for (pugi::xml_node c : e.children())
            if (c.type() == pugi::node_element) n += weight(c);
        return n;
    }

    // A group whose children may be drawn apart and laid over each other with the same result:
    // nothing that works on the group as a whole. A clip path qualifies (each child is clipped
    // alike; only pixels half covered by the clip's own edge come out a shade different).
    static bool isPlainGroup(pugi::xml_node e) {
        if (std::string_view(e.name()) != "g" || isHidden(e)) return false;
        for (const char* p : {"opacity", "filter", "mask", "mix-blend-mode", "isolation"})
            if (property(e, p)) return false;
        return true;
    }

    // Appends e, or the pieces found inside it, in drawing order, which the parts must keep
    // because they are laid over each other in that order.
    void open(pugi::xml_node e, std::vector<Piece>& out, int depth) {
        size_t w = weight(e);
        // A plain group of 38 elements is opened and one of 37 stays whole. An element that fails
        // a test here becomes a piece with its full weight, however heavy it is.
        if (depth < kOpenDepth && w > kWeightPerPart / 4 && isPlainGroup(e)) {
            for (pugi::xml_node c : e.children())
                if (roleOf(c) != Role::Skip) open(c, out, depth + 1);
            return;
        }
        out.push_back({e, w});
    }

    // librsvg walks the whole document for every element it is asked to draw, so neighbours are
    // drawn as one: each run of siblings gets a plain wrapping group.
    std::vector<std::string> wrapSiblings(const std::vector<pugi::xml_node>& elements) {
        std::vector<std::string> ids;
        for (size_t i = 0; i < elements.size();) {
            size_t j = i + 1;
            while (j < elements.size() && elements[j].parent() == elements[i].parent()) ++j;
            // The list is in document order, so comparing neighbours is enough to find siblings. A
            // lone element goes by its own id; a group is added for two or more.
            ids.push_back(j - i == 1 ? idFor(elements[i]) : wrap(elements[i], elements[j - 1]));
            i = j;
        }
        return ids;
    }

    // Moves first..last (siblings) into a new group in their place; returns its id.
    std::string wrap(pugi::xml_node first, pugi::xml_node last) {
        // Inserted where first stands, so the drawing order stays as it was. Nodes between first
        // and last that the walk skipped move along with the others.
        pugi::xml_node group = first.parent().insert_child_before(pugi::node_element, first);
        group.set_name("g");
        std::string id = idFor(group);
        for (pugi::xml_node n = first; n;) {
            // The next sibling has to be read before the move, since afterwards n has its
            // neighbours inside the group.
            pugi::xml_node next = n.next_sibling();
            bool end = n == last;
            group.append_move(n);
            if (end) break;
            n = next;
        }
        return id;
    }

    // Filters (blur, shadows) are the one effect that draws beyond the shapes themselves.
    static bool usesFilter(pugi::xml_node e) {
        if (e.type() != pugi::node_element) return false;
        if (property(e, "filter")) return true;
        for (pugi::xml_node c : e.children())
            if (usesFilter(c)) return true;
        return false;
    }

    // Node start state out of the element, then stripped so the element bakes visible and opaque.
    void takeStartState(Node& n, pugi::xml_node e, double alpha, bool visible) {
        // Both values must be read before they are removed below. The alpha handed down multiplies
        // with the element's own: 0.5 from a plain group around it and 0.5 here give 0.25.
        n.visible = visible && !isHidden(e);
        n.alpha = alpha * opacityOf(e);
        removeProperty(e, "display");
        removeProperty(e, "opacity");
    }

    Node& addChild(Node& parent, pugi::xml_node e, Kind kind, const Matrix& local) {
        auto n = std::make_unique<Node>();
        n->kind = kind;
        n->element = e;
        n->local = local;
        n->frame = parent.frame * local;
        if (auto name = nodeName(e)) n->name = *name;
        // The frame is inverted later to bring document coordinates back into node units, which a
        // scale of 0 would make impossible.
        if (!n->frame.invertible()) src_.fail(e, "its transform collapses it to nothing (scale 0)");
        Placement p = decompose(local);
        if (std::abs(p.skew) > kSkewTolerance)
            src_.warn(e, "skew cannot be kept; the node keeps only position, scale and rotation");
        parent.children.push_back(std::move(n));
        // The reference stays valid while more children are added, since the vector moves its
        // pointers and not the nodes.
        return *parent.children.back();
    }

    // Reads the children of element into node, whose frame is already set.
    void fill(Node& node, pugi::xml_node element, bool statesAllowed) {
        // Each node starts with a run of its own, so art does not leak into another node. The
        // flush at the end catches the plain elements after the last named child.
        Run run;
        visit(node, element, Matrix{}, 1.0, true, statesAllowed, run);
        flush(node, run);
    }

    // Goes through the children of parent and adds what it finds to node. For plain groups it
    // calls itself with the same node, so m, alpha and visible carry what lies between node and
    // parent. States count when statesAllowed is set: directly inside the root or a named
    // container, not inside a plain group.
    void visit(Node& node, pugi::xml_node parent, const Matrix& m, double alpha, bool visible,
               bool statesAllowed, Run& run) {
        int states = 0;
        for (pugi::xml_node c : parent.children()) {
            Role role = roleOf(c);
            if (role == Role::Skip) continue;
            std::optional<std::string> name = nodeName(c);
            bool isText = std::string_view(c.name()) == "text";
            if (statesAllowed && std::string_view(c.name()) == "g" && hasClass(c, "state")) {
                // Flushing before a node is added puts the art drawn so far ahead of it among the
                // children, which keeps the drawing order.
                flush(node, run);
                Node& s = addChild(node, c, Kind::State, m * transformOf(c));
                takeStartState(s, c, alpha, visible);
                // Overrides what takeStartState found, so the first state shows even if the file
                // hides it, and later ones are hidden even if the file shows them.
                s.visible = ++states == 1;  // the symbol shows state 1 at start
                fill(s, c, false);
            } else if (name && isText) {
                flush(node, run);
                addText(node, c, m, alpha, visible);
            } else if (name) {
                flush(node, run);
                Node& n = addChild(node, c, Kind::Group, m * transformOf(c));
                takeStartState(n, c, alpha, visible);
                if (role == Role::Container) {
                    fill(n, c, true);
                } else {
                    if (std::string_view(c.name()) == "svg" && holdsNamed(c))
                        src_.warn(c,
                                  "names inside a nested <svg> are not read; they stay plain art");
                    // The named element becomes a group node with one art child: name, placement
                    // and alpha sit on the group, the pixels on the child.
                    Run own;
                    own.elements.push_back(c);
                    own.first = c;
                    flush(n, own);
                }
            } else if (role == Role::Container && holdsNamed(c)) {
                // Plain grouping around named elements: its transform is composed into theirs, its
                // hiding and alpha pass on to what is inside.
                double op = opacityOf(c);
                bool hidden = isHidden(c);
                // Art inside such a group needs another alpha or visibility than the art around
                // it, so the run is closed on both sides. Otherwise the run goes on, and art
                // before the group can share a layer with art at its start.
                bool passesOn = op != 1.0 || hidden;
                if (passesOn) {
                    flush(node, run);
                    removeProperty(c, "opacity");
                    removeProperty(c, "display");
                }
                visit(node, c, m * transformOf(c), alpha * op, visible && !hidden, false, run);
                if (passesOn) flush(node, run);
            } else {
                transformOf(c);  // reports a broken transform even on plain art
                if (run.elements.empty()) {
                    run.alpha = alpha;
                    run.visible = visible;
                    run.first = c;
                }
                run.elements.push_back(c);
            }
        }
    }

    // The nearest value of an inherited property: first line, the text, then its ancestors.
    std::optional<std::string> inherited(pugi::xml_node text, std::string_view name) {
        // Only the first tspan is asked, because a text field has one style for all its lines. The
        // value "inherit" counts as unset and sends the search further up.
        pugi::xml_node tspan = text.child("tspan");
        if (tspan) {
            auto v = property(tspan, name);
            if (v && *v != "inherit") return v;
        }
        for (pugi::xml_node e = text; e && e.type() == pugi::node_element; e = e.parent()) {
            auto v = property(e, name);
            if (v && *v != "inherit") return v;
        }
        return std::nullopt;
    }

    void addText(Node& parent, pugi::xml_node e, const Matrix& m, double alpha, bool visible) {
        TextField t;
        // Anchor: the first x/y of the text, or of its first line.
        pugi::xml_node first = e.child("tspan");
        auto coord = [&](const char* attr) {
            // Of a list with one position per letter, such as "10 18 26", the first value is the
            // anchor. Without any number the coordinate is 0.
            auto v = numbers(e.attribute(attr).value());
            if (v.empty() && first) v = numbers(first.attribute(attr).value());
            return v.empty() ? 0.0 : v.front();
        };
        Point anchor{coord("x"), coord("y")};

        if (auto family = inherited(e, "font-family")) {
            // Takes the first family of the list and strips its quotes: "'Open Sans', serif" gives
            // Open Sans. An empty name leaves the default font.
            std::string f = trim(family->substr(0, family->find(',')));
            if (f.size() >= 2 && (f.front() == '\'' || f.front() == '"'))
                f = f.substr(1, f.size() - 2);
            if (!f.empty()) t.font = f;
        }
        if (auto size = inherited(e, "font-size")) {
            auto v = length(*size);
            if (!v || *v <= 0)
                src_.fail(e, "font-size \"" + *size + "\" not understood (use a number)");
            t.size = *v;
        } else {
            t.size = kDefaultFontSize;
            e.append_attribute("font-size") = kDefaultFontSize;  // so the measured bounds agree
        }
        std::string fill = inherited(e, "fill").value_or("black");
        if (fill == "currentColor") fill = inherited(e, "color").value_or("black");
        if (fill.starts_with("url(")) {
            // A paint server with a fallback colour: "url(#grad) #123456".
            size_t close = fill.find(')');
            fill = close == std::string::npos ? "" : trim(std::string_view(fill).substr(close + 1));
            if (fill.empty()) {
                src_.warn(e,
                          "a text field is drawn in one colour; black stands in for the gradient");
                fill = "black";
            }
        }
        if (fill == "none") {
            src_.warn(e, "a text field without fill is drawn black");
            fill = "black";
        }
        auto color = parseColor(fill);
        if (!color) src_.fail(e, "fill \"" + fill + "\" is not a colour");
        t.color = *color;
        std::string weight = inherited(e, "font-weight").value_or("normal");
        auto w = number(weight);
        // Weights given as numbers count as bold from 600 up, so "500" stays regular.
        t.bold = weight == "bold" || weight == "bolder" || (w && *w >= 600);
        std::string anchorName = inherited(e, "text-anchor").value_or("start");
        t.align = anchorName == "middle" ? "center" : anchorName == "end" ? "right" : "left";
        // A width of 0 is accepted and means the same as no attribute: no word wrap.
        if (pugi::xml_attribute a = e.attribute("data-width")) {
            auto v = number(a.value());
            if (!v || *v < 0)
                src_.fail(e, std::string("data-width \"") + a.value() + "\" is not a width");
            t.width = *v;
        }
        // This attribute wins over line-height. There "1.5" and "150%" both give 1.5, while a
        // length such as "20px" fits neither form and leaves the default factor.
        if (pugi::xml_attribute a = e.attribute("data-line-height")) {
            auto v = number(a.value());
            if (!v || *v <= 0)
                src_.fail(e, std::string("data-line-height \"") + a.value() + "\" is not a factor");
            t.lineHeight = *v;
        } else if (auto lh = inherited(e, "line-height")) {
            // What a visual editor writes: a factor or a percentage.
            if (auto v = number(*lh))
                t.lineHeight = *v;
            else if (lh->ends_with("%") && number(lh->substr(0, lh->size() - 1)))
                t.lineHeight = *number(lh->substr(0, lh->size() - 1)) / 100.0;
        }
        t.content = content(e);

        // Moves the node's origin to the anchor of the text: without a transform, x="100" y="40"
        // places the node at 100, 40 within m.
        Matrix local = m * transformOf(e) * Matrix::translate(anchor.x, anchor.y);
        Node& n = addChild(parent, e, Kind::Text, local);
        takeStartState(n, e, alpha, visible);
        n.text = std::move(t);
        n.textId = idFor(e);
    }

    // The starting text; lines (tspans that start a new line) are joined by '\n'.
    std::string content(pugi::xml_node text) {
        std::vector<std::string> lines;
        std::string current;
        bool started = false;
        for (pugi::xml_node c : text.children()) {
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
                current += c.value();
                started = true;
            } else if (c.type() == pugi::node_element && std::string_view(c.name()) == "tspan") {
                // A dy of 0 keeps the tspan on the current line. With "1.2em" numbers gives 1.2,
                // which differs from 0 and so starts a new line.
                bool newLine = std::string_view(c.attribute("sodipodi:role").value()) == "line" ||
                               c.attribute("y") ||
                               (c.attribute("dy") &&
                                numbers(c.attribute("dy").value()) != std::vector<double>{0});
                // Without started, a first tspan that has a y would put an empty line before the
                // text.
                if (newLine && started) {
                    lines.push_back(collapseSpaces(current));
                    current.clear();
                }
                allText(c, current);
                started = true;
            }
        }
        lines.push_back(collapseSpaces(current));
        std::string out;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i) out += '\n';
            out += lines[i];
        }
        return out;
    }

    Source& src_;
    std::unordered_set<std::string> ids_;
    int generated_ = 0;
};

}  // namespace

std::vector<std::string> Node::allIds() const {
    std::vector<std::string> ids;
    for (const auto& p : parts) ids.insert(ids.end(), p.begin(), p.end());
    return ids;
}

std::unique_ptr<Node> buildTree(Source& source, const std::string& entryName) {
    // The nodes keep handles into the document of source, so source has to outlive their use.
    Walker w(source);
    return w.root(entryName);
}

// Changes e, its later siblings and everything below them in place, so the document has to be
// saved for the pictures before this runs.
void makeHitDocument(pugi::xml_node e) {
    for (; e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        for (const char* p : {"opacity", "mask", "filter"}) removeProperty(e, p);
        for (const char* p : {"fill-opacity", "stroke-opacity"}) {
            auto v = property(e, p);
            // "0" and "0.0" become full opacity; "0.3" is left alone, since it already leaves ink.
            if (v && number(*v) == 0.0) {
                removeProperty(e, p);
                e.append_attribute(p) = "1";
            }
        }
        if (property(e, "fill") == "transparent") {
            removeProperty(e, "fill");
            e.append_attribute("fill") = "black";
        }
        makeHitDocument(e.first_child());
    }
}

Rect viewBoxOf(const Source& source) {
    pugi::xml_node svg = source.root();
    if (pugi::xml_attribute vb = svg.attribute("viewBox")) {
        auto v = numbers(vb.value());
        // A viewBox that is present but broken is an error, even when width and height could stand
        // in. A unit inside it cuts the list short, so "0 0 800px 600" fails with three numbers.
        if (v.size() != 4 || v[2] <= 0 || v[3] <= 0)
            source.fail(svg, std::string("viewBox \"") + vb.value() + "\" is not x y width height");
        return {v[0], v[1], v[2], v[3]};
    }
    auto w = length(svg.attribute("width").value()), h = length(svg.attribute("height").value());
    // Other units than px, pt and pc give no length, so width="100%" without a viewBox fails here,
    // while "600pt" gives 800.
    if (!w || !h || *w <= 0 || *h <= 0)
        source.fail(svg, "needs a viewBox (or a width and height in pixels)");
    return {0, 0, *w, *h};
}

}  // namespace baker
