/*
 * Loads an SVG file as a pugixml tree, splices in the files its groups include, and offers helpers
 * that read an element's properties, name, role and colours. The constructor parses the entry
 * file, then resolveIncludes and inlineInto call each other depth first, so an included document
 * is complete before its nodes are copied into the host. parse records the file and line of the
 * elements by node address, and remember passes that on to the copies, which lets where name the
 * real source in messages. The helpers further down keep no state and work only on what they are
 * given.
 */
#include "Source.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unordered_set>

namespace baker {

namespace {

// Counts the includes below the entry file. The stack already holds the entry, so with 16 the
// check in resolveIncludes accepts a chain of 17 files and stops at the next one.
constexpr int kMaxIncludeDepth = 16;

// A file that can't be opened reads as empty text, which parse then reports as malformed for want
// of a root element. Binary mode keeps the bytes as they are on disk, so line ends aren't
// translated.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Compares whole path components, so /lib2 is not within /lib, as a plain prefix test would claim.
// The test is purely lexical: both paths must be canonical already, or a ".." or a symlink would
// mislead it. The folder counts as within itself.
bool isWithin(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;  // a trailing separator
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

std::string describe(pugi::xml_node e) {
    std::string s = "<";
    s += e.name();
    if (auto id = e.attribute("id")) {
        s += " id=\"";
        s += id.value();
        s += "\"";
    }
    return s + ">";
}

// The ids an included copy gets, so that one picture included twice keeps unique ids: the
// suffix goes behind "__", which node names drop.
std::string renamedId(const std::string& id, int instance) {
    // With instance 3, "wheel" becomes "wheel__i3" and nodeName still gives "wheel". An id that
    // already has "__" gets only "_i3", as in "wheel__left_i3", since its name is cut at the first
    // "__" anyway. Nested includes stack up: "wheel__i1" turns into "wheel__i1_i2" one level
    // further out.
    return id + (id.find("__") == std::string::npos ? "__i" : "_i") + std::to_string(instance);
}

// Covers root, its following siblings and everything below them. It needs the finished map from
// collectIds, because a reference may stand before the element it points to. References to ids
// outside the map stay as they are.
void renameReferences(pugi::xml_node root,
                      const std::unordered_map<std::string, std::string>& ids) {
    for (pugi::xml_node e = root; e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        for (pugi::xml_attribute a : e.attributes()) {
            std::string_view name = a.name();
            std::string value = a.value();
            bool changed = false;
            if ((name == "href" || name == "xlink:href") && value.size() > 1 && value[0] == '#') {
                auto it = ids.find(value.substr(1));
                if (it != ids.end()) value = "#" + it->second, changed = true;
            }
            // Looks in every attribute, since url(#...) occurs in fill, clip-path, style and
            // others, possibly several times in one value. In "url(#g1)" pos is 0 and end is 7, so
            // two characters from offset 5 are replaced. The search resumes just behind "url(#",
            // which also gets it past a reference that isn't in the map.
            for (size_t pos = value.find("url(#"); pos != std::string::npos;
                 pos = value.find("url(#", pos + 5)) {
                size_t end = value.find(')', pos);
                if (end == std::string::npos) break;
                std::string ref = trim(std::string_view(value).substr(pos + 5, end - pos - 5));
                auto it = ids.find(ref);
                if (it == ids.end()) continue;
                value.replace(pos + 5, end - pos - 5, it->second);
                changed = true;
            }
            if (changed) a.set_value(value.c_str());
        }
        renameReferences(e.first_child(), ids);
    }
}

// Renames the ids in place and notes old to new for renameReferences. Like that method it takes
// the first of a row of siblings and covers them all with their descendants.
void collectIds(pugi::xml_node root, int instance,
                std::unordered_map<std::string, std::string>& ids) {
    for (pugi::xml_node e = root; e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        if (auto id = e.attribute("id")) {
            std::string fresh = renamedId(id.value(), instance);
            ids[id.value()] = fresh;
            id.set_value(fresh.c_str());
        }
        collectIds(e.first_child(), instance, ids);
    }
}

// Image references are relative to the file that holds them; once inlined they must be relative
// to the including file.
void rebaseImages(pugi::xml_node root, const fs::path& prefix) {
    for (pugi::xml_node e = root; e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        if (std::string_view(e.name()) == "image") {
            // An image may carry the plain or the xlink form of the attribute, or both, so each is
            // handled by itself.
            for (const char* attr : {"href", "xlink:href"}) {
                pugi::xml_attribute a = e.attribute(attr);
                std::string_view v = a.value();
                // Only relative file paths are rebased. A colon marks a scheme such as data: or
                // http:, a leading "#" points into the document, and a leading slash is already
                // absolute.
                if (!a || v.empty() || v[0] == '#' || v.find(':') != std::string_view::npos ||
                    v[0] == '/')
                    continue;
                // With prefix "parts", "tex/rim.png" becomes "parts/tex/rim.png" and "../rim.png"
                // becomes "rim.png". Nested includes are rebased once per level, so the prefixes
                // add up from the innermost file outwards.
                a.set_value((prefix / fs::path(v)).lexically_normal().generic_string().c_str());
            }
        }
        rebaseImages(e.first_child(), prefix);
    }
}

// Blank pieces are dropped, so "fill:red; ;stroke:blue;" gives two declarations. The loop ends
// because the last piece sets start to one past the size.
std::vector<std::string> splitDeclarations(std::string_view style) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= style.size()) {
        size_t end = style.find(';', start);
        if (end == std::string_view::npos) end = style.size();
        std::string d = trim(style.substr(start, end - start));
        if (!d.empty()) out.push_back(d);
        start = end + 1;
    }
    return out;
}

// The name must match exactly, including case. Text without a colon matches no name.
bool declarationIs(const std::string& decl, std::string_view name) {
    size_t colon = decl.find(':');
    return colon != std::string::npos && trim(std::string_view(decl).substr(0, colon)) == name;
}

}  // namespace

// Returns a copy, so the result outlives the text it was cut from. The casts are needed because
// isspace is undefined for negative char values, which UTF-8 bytes can be.
std::string trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

// --- Source ----------------------------------------------------------------------------------

Source::Source(const fs::path& file, const fs::path& libraryRoot) {
    std::error_code ec;
    // Made canonical once, so that isWithin compares it with include targets resolved the same
    // way.
    libraryRoot_ = fs::weakly_canonical(fs::absolute(libraryRoot), ec);
    // Must be the first parse: it puts the entry file at the front of files_, where file() and the
    // fallback in where expect it.
    Loaded main = parse(file);
    doc_ = std::move(main.doc);
    pugi::xml_node svg = root();
    if (!svg || std::string_view(svg.name()) != "svg") {
        throw BakeError(file.string() + ": the root element must be <svg>");
    }
    // The chain of open files starts with the entry itself, so an include that leads back to it is
    // caught as a cycle.
    std::vector<fs::path> stack{fs::weakly_canonical(fs::absolute(file), ec)};
    resolveIncludes(svg, file.parent_path(), stack);
}

// Adds one entry each to files_ and lineStarts_, so one index serves both. Both are filled before
// the XML is parsed, because a parse error already needs them to turn its offset into a line.
Source::Loaded Source::parse(const fs::path& file) {
    if (!fs::is_regular_file(file)) throw BakeError(file.string() + ": cannot read the file");
    std::string text = readFile(file);
    auto doc = std::make_unique<pugi::xml_document>();
    int index = static_cast<int>(files_.size());
    files_.push_back(file);
    std::vector<size_t> starts{0};
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') starts.push_back(i + 1);
    lineStarts_.push_back(std::move(starts));
    pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size());
    if (!r) {
        throw BakeError(file.string() + ":" + std::to_string(lineOf(index, r.offset)) +
                        ": malformed SVG: " + r.description());
    }
    // Record where each element sits while offsets still refer to this file.
    std::vector<pugi::xml_node> todo{doc->document_element()};
    while (!todo.empty()) {
        pugi::xml_node e = todo.back();
        todo.pop_back();
        if (!e) continue;
        // The key is the node's address. It stays valid when the document is handed on, because
        // only the unique_ptr moves and not the nodes.
        origins_[e.internal_object()] = {index, lineOf(index, e.offset_debug())};
        for (pugi::xml_node c : e.children())
            if (c.type() == pugi::node_element) todo.push_back(c);
    }
    return {std::move(doc), index};
}

int Source::lineOf(int fileIndex, ptrdiff_t offset) const {
    if (offset < 0) return 0;
    const auto& starts = lineStarts_[fileIndex];
    auto it = std::upper_bound(starts.begin(), starts.end(), static_cast<size_t>(offset));
    return static_cast<int>(it - starts.begin());
}

// Looks at the children of element, not at element itself. Folder is that of the file being
// walked, and stack holds the canonical paths from the entry down to that file. A group that had
// an include is not walked afterwards, because inlineInto expands the included document before
// copying it.
void Source::resolveIncludes(pugi::xml_node element, const fs::path& folder,
                             std::vector<fs::path>& stack) {
    for (pugi::xml_node c : element.children()) {
        if (c.type() != pugi::node_element) continue;
        if (pugi::xml_attribute inc = c.attribute("data-include")) {
            if (std::string_view(c.name()) != "g") fail(c, "data-include works only on a <g>");
            std::string ref = inc.value();
            fs::path rel(ref);
            // The root name test adds Windows paths such as "C:x.svg", which name a drive without
            // being absolute.
            if (ref.empty() || rel.is_absolute() || rel.has_root_name())
                fail(c, "include \"" + ref + "\" must be a path relative to this file's folder");
            std::error_code ec;
            // Resolving ".." and symlinks first means the library check sees the real target, so a
            // path may climb as long as it ends inside the library. weakly_canonical accepts
            // missing files, which leaves them to the clearer "not found" message below.
            fs::path target = fs::weakly_canonical(fs::absolute(folder / rel), ec);
            if (ec || !isWithin(target, libraryRoot_))
                fail(c,
                     "include \"" + ref + "\" leaves the library folder " + libraryRoot_.string());
            if (!fs::is_regular_file(target))
                fail(c, "include \"" + ref + "\" not found (" + (folder / rel).string() + ")");
            // Only the files currently open are on the stack, so including one picture twice side
            // by side is fine. Canonical paths make different spellings of one file compare equal.
            if (std::find(stack.begin(), stack.end(), target) != stack.end())
                fail(c, "include \"" + ref + "\" forms a cycle of includes");
            if (static_cast<int>(stack.size()) > kMaxIncludeDepth)
                fail(c, "includes nest deeper than " + std::to_string(kMaxIncludeDepth));
            // This ends the life of inc, so the path was copied into ref and rel beforehand. It
            // also keeps the attribute out of the finished tree.
            c.remove_attribute(inc);
            inlineInto(c, folder, rel, stack);
        } else {
            resolveIncludes(c, folder, stack);
        }
    }
}

// Copies the included root's children into group behind any it already has. The root itself isn't
// copied, so its viewBox and size have no effect and the content is drawn in the group's own
// coordinates.
void Source::inlineInto(pugi::xml_node group, const fs::path& folder, const fs::path& relative,
                        std::vector<fs::path>& stack) {
    std::error_code ec;
    fs::path included = folder / relative;
    // Each inclusion parses the file afresh, so the ids and image paths below can be changed in
    // place without touching another copy.
    Loaded inc = parse(included);
    pugi::xml_node incRoot = inc.doc->document_element();
    if (std::string_view(incRoot.name()) != "svg")
        throw BakeError(included.string() + ": the root element must be <svg>");
    // Its own includes first, relative to its own folder.
    stack.push_back(fs::weakly_canonical(fs::absolute(included), ec));
    resolveIncludes(incRoot, included.parent_path(), stack);
    stack.pop_back();

    std::unordered_map<std::string, std::string> ids;
    // Runs after the nested includes are in, so their ids and references are renamed along with
    // the rest. The counter spans the whole entry, and nested includes have taken their numbers
    // before this one.
    collectIds(incRoot.first_child(), ++includeCount_, ids);
    renameReferences(incRoot.first_child(), ids);
    // The include path's own folder is what images inside it are relative to.
    rebaseImages(incRoot.first_child(), fs::path(relative).parent_path());

    // Namespace declarations the inlined attributes rely on (xlink:, inkscape:, ...).
    pugi::xml_node hostRoot = group;
    while (hostRoot.parent().type() == pugi::node_element) hostRoot = hostRoot.parent();
    // A prefix the host already declares keeps the host's value. When the host is itself an
    // included file, its own inlining passes the declarations further up, until they reach the
    // entry's root.
    for (pugi::xml_attribute a : incRoot.attributes()) {
        std::string_view n = a.name();
        if (n.starts_with("xmlns:") && !hostRoot.attribute(a.name()))
            hostRoot.append_attribute(a.name()) = a.value();
    }
    for (pugi::xml_node c : incRoot.children()) {
        if (c.type() != pugi::node_element) continue;
        std::string_view n = c.name();
        if (n == "metadata" || n.find(':') != std::string_view::npos) continue;  // editor data
        // The position must be carried over now, as the copy belongs to another document and has
        // no entry in origins_ yet.
        remember(group.append_copy(c), c);
    }
    // origins_ still holds the addresses of these nodes. If the document were freed, later nodes
    // could get the same addresses and the keys would dangle.
    keep_.push_back(std::move(inc.doc));
}

// Walks both trees in step, which works because append_copy reproduces the children in the same
// order. Text and comments are stepped over on both sides. As the original's entry is passed on
// unchanged, a node that came through several includes still names the file it was written in.
void Source::remember(pugi::xml_node copy, pugi::xml_node original) {
    auto it = origins_.find(original.internal_object());
    if (it != origins_.end()) origins_[copy.internal_object()] = it->second;
    pugi::xml_node c = copy.first_child(), o = original.first_child();
    for (; c && o; c = c.next_sibling(), o = o.next_sibling())
        if (c.type() == pugi::node_element) remember(c, o);
}

// An element without a recorded origin, such as one added to the tree later, is reported under the
// entry file without a line.
std::string Source::where(pugi::xml_node element) const {
    auto it = origins_.find(element.internal_object());
    std::string s;
    if (it != origins_.end()) {
        s = files_[it->second.file].string() + ":" + std::to_string(it->second.line);
    } else {
        s = files_.front().string();
    }
    return s + ": " + describe(element);
}

void Source::fail(pugi::xml_node element, const std::string& message) const {
    throw BakeError(where(element) + ": " + message);
}

// Unlike fail this returns to the caller, and the message goes to stderr.
void Source::warn(pugi::xml_node element, const std::string& message) const {
    std::fprintf(stderr, "warning: %s: %s\n", where(element).c_str(), message.c_str());
}

// --- Element helpers -------------------------------------------------------------------------

std::optional<std::string> property(pugi::xml_node element, std::string_view name) {
    // Only the element's own style and attributes count; nothing is inherited from its ancestors
    // or taken from a style sheet.
    if (pugi::xml_attribute style = element.attribute("style")) {
        std::optional<std::string> found;
        for (const std::string& d : splitDeclarations(style.value())) {
            if (declarationIs(d, name)) {
                std::string v = trim(std::string_view(d).substr(d.find(':') + 1));
                // The marker is 10 characters long, so "red !important" is cut to "red " and
                // trimmed to "red".
                if (v.ends_with("!important"))
                    v = trim(std::string_view(v).substr(0, v.size() - 10));
                found = v;  // the last declaration wins
            }
        }
        // An empty declaration such as "fill:" is still found and gives an empty string, so
        // callers must expect that as well as nullopt.
        if (found) return found;
    }
    // pugixml wants a terminated string, which a string_view doesn't promise.
    std::string attr(name);
    if (pugi::xml_attribute a = element.attribute(attr.c_str())) return trim(a.value());
    return std::nullopt;
}

// Clears both places, because removing just the style declaration would let the attribute take
// effect. Repeated declarations of the name all go, the others are joined again with ";", and a
// style left empty is removed.
void removeProperty(pugi::xml_node element, std::string_view name) {
    std::string attr(name);
    element.remove_attribute(attr.c_str());
    pugi::xml_attribute style = element.attribute("style");
    if (!style) return;
    std::string kept;
    for (const std::string& d : splitDeclarations(style.value())) {
        if (declarationIs(d, name)) continue;
        if (!kept.empty()) kept += ";";
        kept += d;
    }
    if (kept.empty()) {
        element.remove_attribute(style);
    } else {
        style.set_value(kept.c_str());
    }
}

// Tests the element alone, so a caller must check the ancestors itself to know whether it shows.
bool isHidden(pugi::xml_node element) {
    auto d = property(element, "display");
    return d && *d == "none";
}

// A missing, empty or unreadable value counts as fully opaque. "50%" loses its sign, reads as 50
// and gives 0.5, while "150%" is clamped to 1. from_chars ignores the locale, so the decimal point
// is always a dot.
double opacityOf(pugi::xml_node element) {
    auto o = property(element, "opacity");
    if (!o || o->empty()) return 1.0;
    double v = 1.0;
    std::string s = *o;
    bool percent = s.back() == '%';
    if (percent) s.pop_back();
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc()) return 1.0;
    if (percent) v /= 100.0;
    return std::clamp(v, 0.0, 1.0);
}

// Compares whole words between white space: "wheel" is found in "big wheel" but not in "wheels".
bool hasClass(pugi::xml_node element, std::string_view cls) {
    std::string_view v = element.attribute("class").value();
    size_t i = 0;
    while (i < v.size()) {
        while (i < v.size() && std::isspace(static_cast<unsigned char>(v[i]))) ++i;
        size_t j = i;
        while (j < v.size() && !std::isspace(static_cast<unsigned char>(v[j]))) ++j;
        if (v.substr(i, j - i) == cls) return true;
        i = j;
    }
    return false;
}

// Reverses what renamedId adds, so copies of one picture carry the same name. Refusing a leading
// "__" also ensures that a returned name is never empty.
std::optional<std::string> nodeName(pugi::xml_node element) {
    std::string_view id = element.attribute("id").value();
    if (id.empty() || id.starts_with("__")) return std::nullopt;
    return std::string(id.substr(0, id.find("__")));
}

// Element names are compared exactly, so a prefixed name such as svg:g is skipped, as are text and
// comment nodes.
Role roleOf(pugi::xml_node element) {
    if (element.type() != pugi::node_element) return Role::Skip;
    std::string_view n = element.name();
    if (n == "g" || n == "a") return Role::Container;
    static const std::unordered_set<std::string_view> leaves{
        "path",    "rect", "circle", "ellipse", "line", "polyline",
        "polygon", "text", "image",  "use",     "svg",  "switch"};
    return leaves.count(n) ? Role::Leaf : Role::Skip;
}

// --- Colours ---------------------------------------------------------------------------------

namespace {

// Names must be lower case, because parseColor lowers its text before comparing. Keep the array
// size equal to the number of rows: spare entries would have an empty name and make blank text
// match as black.
struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// The CSS colour keywords.
constexpr std::array<NamedColor, 148> kColors{{
    {"aliceblue", 0xf0f8ff},
    {"antiquewhite", 0xfaebd7},
    {"aqua", 0x00ffff},
    {"aquamarine", 0x7fffd4},
    {"azure", 0xf0ffff},
    {"beige", 0xf5f5dc},
    {"bisque", 0xffe4c4},
    {"black", 0x000000},
    {"blanchedalmond", 0xffebcd},
    {"blue", 0x0000ff},
    {"blueviolet", 0x8a2be2},
    {"brown", 0xa52a2a},
    {"burlywood", 0xdeb887},
    {"cadetblue", 0x5f9ea0},
    {"chartreuse", 0x7fff00},
    {"chocolate", 0xd2691e},
    {"coral", 0xff7f50},
    {"cornflowerblue", 0x6495ed},
    {"cornsilk", 0xfff8dc},
    {"crimson", 0xdc143c},
    {"cyan", 0x00ffff},
    {"darkblue", 0x00008b},
    {"darkcyan", 0x008b8b},
    {"darkgoldenrod", 0xb8860b},
    {"darkgray", 0xa9a9a9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xa9a9a9},
    {"darkkhaki", 0xbdb76b},
    {"darkmagenta", 0x8b008b},
    {"darkolivegreen", 0x556b2f},
    {"darkorange", 0xff8c00},
    {"darkorchid", 0x9932cc},
    {"darkred", 0x8b0000},
    {"darksalmon", 0xe9967a},
    {"darkseagreen", 0x8fbc8f},
    {"darkslateblue", 0x483d8b},
    {"darkslategray", 0x2f4f4f},
    {"darkslategrey", 0x2f4f4f},
    {"darkturquoise", 0x00ced1},
    {"darkviolet", 0x9400d3},
    {"deeppink", 0xff1493},
    {"deepskyblue", 0x00bfff},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1e90ff},
    {"firebrick", 0xb22222},
    {"floralwhite", 0xfffaf0},
    {"forestgreen", 0x228b22},
    {"fuchsia", 0xff00ff},
    {"gainsboro", 0xdcdcdc},
    {"ghostwhite", 0xf8f8ff},
    {"gold", 0xffd700},
    {"goldenrod", 0xdaa520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xadff2f},
    {"grey", 0x808080},
    {"honeydew", 0xf0fff0},
    {"hotpink", 0xff69b4},
    {"indianred", 0xcd5c5c},
    {"indigo", 0x4b0082},
    {"ivory", 0xfffff0},
    {"khaki", 0xf0e68c},
    {"lavender", 0xe6e6fa},
    {"lavenderblush", 0xfff0f5},
    {"lawngreen", 0x7cfc00},
    {"lemonchiffon", 0xfffacd},
    {"lightblue", 0xadd8e6},
    {"lightcoral", 0xf08080},
    {"lightcyan", 0xe0ffff},
    {"lightgoldenrodyellow", 0xfafad2},
    {"lightgray", 0xd3d3d3},
    {"lightgreen", 0x90ee90},
    {"lightgrey", 0xd3d3d3},
    {"lightpink", 0xffb6c1},
    {"lightsalmon", 0xffa07a},
    {"lightseagreen", 0x20b2aa},
    {"lightskyblue", 0x87cefa},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xb0c4de},
    {"lightyellow", 0xffffe0},
    {"lime", 0x00ff00},
    {"limegreen", 0x32cd32},
    {"linen", 0xfaf0e6},
    {"magenta", 0xff00ff},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66cdaa},
    {"mediumblue", 0x0000cd},
    {"mediumorchid", 0xba55d3},
    {"mediumpurple", 0x9370db},
    {"mediumseagreen", 0x3cb371},
    {"mediumslateblue", 0x7b68ee},
    {"mediumspringgreen", 0x00fa9a},
    {"mediumturquoise", 0x48d1cc},
    {"mediumvioletred", 0xc71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xf5fffa},
    {"mistyrose", 0xffe4e1},
    {"moccasin", 0xffe4b5},
    {"navajowhite", 0xffdead},
    {"navy", 0x000080},
    {"oldlace", 0xfdf5e6},
    {"olive", 0x808000},
    {"olivedrab", 0x6b8e23},
    {"orange", 0xffa500},
    {"orangered", 0xff4500},
    {"orchid", 0xda70d6},
    {"palegoldenrod", 0xeee8aa},
    {"palegreen", 0x98fb98},
    {"paleturquoise", 0xafeeee},
    {"palevioletred", 0xdb7093},
    {"papayawhip", 0xffefd5},
    {"peachpuff", 0xffdab9},
    {"peru", 0xcd853f},
    {"pink", 0xffc0cb},
    {"plum", 0xdda0dd},
    {"powderblue", 0xb0e0e6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xff0000},
    {"rosybrown", 0xbc8f8f},
    {"royalblue", 0x4169e1},
    {"saddlebrown", 0x8b4513},
    {"salmon", 0xfa8072},
    {"sandybrown", 0xf4a460},
    {"seagreen", 0x2e8b57},
    {"seashell", 0xfff5ee},
    {"sienna", 0xa0522d},
    {"silver", 0xc0c0c0},
    {"skyblue", 0x87ceeb},
    {"slateblue", 0x6a5acd},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xfffafa},
    {"springgreen", 0x00ff7f},
    {"steelblue", 0x4682b4},
    {"tan", 0xd2b48c},
    {"teal", 0x008080},
    {"thistle", 0xd8bfd8},
    {"tomato", 0xff6347},
    {"turquoise", 0x40e0d0},
    {"violet", 0xee82ee},
    {"wheat", 0xf5deb3},
    {"white", 0xffffff},
    {"whitesmoke", 0xf5f5f5},
    {"yellow", 0xffff00},
    {"yellowgreen", 0x9acd32},
}};

// Returns -1 for anything that isn't a hex digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Case and surrounding white space don't matter. Text in no known form, such as "none" or a url()
// paint, gives nullopt, which keeps it distinct from black, whose value is 0.
std::optional<unsigned> parseColor(std::string_view text) {
    std::string s = trim(text);
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (s.starts_with("#")) {
        std::string_view h = std::string_view(s).substr(1);
        if (h.size() != 3 && h.size() != 6) return std::nullopt;
        unsigned v = 0;
        for (char ch : h) {
            int d = hexDigit(ch);
            if (d < 0) return std::nullopt;
            v = v * 16 + d;
            // The short form doubles each digit: "#abc" goes through 0xaa and 0xaabb to 0xaabbcc.
            if (h.size() == 3) v = v * 16 + d;
        }
        return v;
    }
    if (s.starts_with("rgb(") && s.ends_with(")")) {
        // Drops four characters in front and the closing bracket. "rgb()" leaves nothing, so count
        // stays 0 and the result is nullopt.
        std::string_view inner = std::string_view(s).substr(4, s.size() - 5);
        unsigned v = 0;
        int count = 0;
        size_t i = 0;
        while (i < inner.size() && count < 3) {
            // Commas and spaces are skipped alike, so "rgb(1,2,3)" and "rgb(1 2 3)" read the same.
            while (i < inner.size() &&
                   (inner[i] == ',' || std::isspace(static_cast<unsigned char>(inner[i]))))
                ++i;
            double c = 0;
            auto [p, ec] = std::from_chars(inner.data() + i, inner.data() + inner.size(), c);
            if (ec != std::errc()) return std::nullopt;
            i = p - inner.data();
            if (i < inner.size() && inner[i] == '%') c = c * 255.0 / 100.0, ++i;
            // Clamping comes first, because converting a negative double to unsigned is undefined.
            // Adding 0.5 rounds to nearest: 50% is 127.5 and becomes 128, so "rgb(255, 50%, -3)"
            // gives 0xff8000.
            v = v * 256 + static_cast<unsigned>(std::clamp(c, 0.0, 255.0) + 0.5);
            ++count;
        }
        if (count != 3) return std::nullopt;
        return v;
    }
    for (const NamedColor& c : kColors)
        if (c.name == s) return c.rgb;
    return std::nullopt;
}

}  // namespace baker
