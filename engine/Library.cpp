/*
 * Reads an entry's JSON manifest once into a tree of templates, keeps it in the cache, and copies
 * that tree into fresh nodes for each instance. create() and buildInto() share this path: load()
 * finds or parses the entry, then instantiate() walks its templates. Pictures are the shared part:
 * page() hands the same object to all nodes showing a page while one of them still holds it. One
 * library at a time can be made current for code that has no reference to it.
 */
#include "engine/Library.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Text.h"

namespace eng {

// One node of a manifest as parsed, not changed after load(). A page of −1 means no picture; px is
// the area taken from the page and rect is where it goes on the node. hasStates is set when a
// direct child is a State.
struct Library::Template {
    std::string name;
    NodeKind kind = NodeKind::Group;
    float x = 0, y = 0, sx = 1, sy = 1, rot = 0, alpha = 1;
    bool visible = true;
    int page = -1;
    Rect px, rect, hit;
    bool hasHit = false;
    std::shared_ptr<const TextStyle> style;
    std::string text;
    bool hasStates = false;
    std::vector<Template> children;
};

struct Library::Entry {
    std::string name;
    float fps = 30;
    std::vector<std::string> pageFiles;
    // Weak: a page lives as long as some node shows it.
    std::vector<std::weak_ptr<LazyPicture>> pages;
    Template root;
};

namespace {

// Not owned: whoever calls setCurrent() keeps the library alive, and its destructor clears this
// pointer.
Library* currentLibrary = nullptr;

Rect rectOf(const nlohmann::json& j) {
    // An absent field arrives here as a JSON null and becomes an empty rectangle.
    if (!j.is_array() || j.size() != 4) return {};
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

Color colorOf(const std::string& hex) {
    // Anything not shaped like #rrggbb becomes black. "#ff8000" gives 1, 128/255 (about 0.5) and
    // 0.
    if (hex.size() != 7 || hex[0] != '#') return {0, 0, 0};
    auto part = [&](int i) { return static_cast<float>(std::stoi(hex.substr(static_cast<size_t>(i), 2), nullptr, 16)) / 255.f; };
    return {part(1), part(3), part(5)};
}

NodeKind kindOf(const std::string& k) {
    if (k == "art") return NodeKind::Art;
    if (k == "state") return NodeKind::State;
    if (k == "text") return NodeKind::Text;
    return NodeKind::Group;
}

}  // namespace

Library::Library(std::string folder, Renderer* renderer) : folder_(std::move(folder)), renderer_(renderer) {}
Library::~Library() {
    if (currentLibrary == this) currentLibrary = nullptr;
}

Library& Library::current() {
    if (!currentLibrary) throw std::logic_error("no asset library is loaded");
    return *currentLibrary;
}

void Library::setCurrent(Library* lib) { currentLibrary = lib; }

bool Library::has(const std::string& entry) const {
    return cache_.count(entry) || std::filesystem::exists(folder_ + "/" + entry + ".json");
}

std::vector<std::string> Library::entries() const {
    std::vector<std::string> out;
    // A folder that cannot be opened gives an empty list rather than an exception.
    std::error_code ec;
    for (auto& f : std::filesystem::directory_iterator(folder_, ec))
        if (f.path().extension() == ".json") out.push_back(f.path().stem().string());
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

const Library::Entry& Library::load(const std::string& entry) {
    // The reference stays good for the library's lifetime: entries sit behind unique_ptr and are
    // not erased from the cache.
    if (auto it = cache_.find(entry); it != cache_.end()) return *it->second;
    std::ifstream in(folder_ + "/" + entry + ".json");
    if (!in) throw LookupError("No library entry '" + entry + "' (looked in " + folder_ + ")");
    nlohmann::json j;
    try {
        in >> j;
    } catch (const std::exception& e) {
        throw LookupError("Library entry '" + entry + "' is damaged: " + e.what());
    }
    auto e = std::make_unique<Entry>();
    e->name = entry;
    e->fps = j.value("fps", 30.f);
    for (auto& p : j.value("pages", nlohmann::json::array())) e->pageFiles.push_back(p.get<std::string>());

    // A std::function, because the lambda has to call itself for the children.
    std::function<void(const nlohmann::json&, Template&)> read = [&](const nlohmann::json& n, Template& t) {
        t.name = n.value("name", "");
        t.kind = kindOf(n.value("kind", "group"));
        t.x = n.value("x", 0.f), t.y = n.value("y", 0.f);
        t.sx = n.value("scaleX", 1.f), t.sy = n.value("scaleY", 1.f);
        t.rot = n.value("rotation", 0.f), t.alpha = n.value("alpha", 1.f);
        t.visible = n.value("visible", true);
        if (auto p = n.find("picture"); p != n.end() && p->is_object()) {
            // A picture that names no page uses page 0, while a node without a picture keeps −1.
            t.page = p->value("page", 0);
            t.px = rectOf(p->value("px", nlohmann::json()));
            t.rect = rectOf(p->value("rect", nlohmann::json()));
        }
        // The flag tells an explicit but empty hit area from none at all; only the latter falls
        // back to the picture's rectangle.
        if (auto h = n.find("hit"); h != n.end()) t.hit = rectOf(*h), t.hasHit = true;
        if (auto tx = n.find("text"); tx != n.end() && tx->is_object()) {
            auto st = std::make_shared<TextStyle>();
            st->font = tx->value("font", st->font);
            st->size = tx->value("size", st->size);
            st->color = colorOf(tx->value("color", std::string("#000000")));
            st->bold = tx->value("bold", false);
            std::string align = tx->value("align", std::string("left"));
            st->align = align == "center" ? Align::Center : align == "right" ? Align::Right : Align::Left;
            st->width = tx->value("width", 0.f);
            st->lineHeight = tx->value("lineHeight", 1.25f);
            t.style = st;
            t.text = tx->value("content", std::string());
        }
        for (auto& c : n.value("children", nlohmann::json::array())) {
            // The child is added first and filled in place. Its reference holds during the
            // recursion, which grows only the child's own list.
            t.children.emplace_back();
            read(c, t.children.back());
            t.hasStates |= t.children.back().kind == NodeKind::State;
        }
    };
    read(j.at("root"), e->root);
    auto& ref = *e;
    // Stored only after the whole manifest was read, so a failed load leaves nothing behind and
    // the next call tries again.
    cache_[entry] = std::move(e);
    return ref;
}

std::shared_ptr<Picture> Library::page(const Entry& e, size_t index) {
    if (!renderer_ || index >= e.pageFiles.size()) return nullptr;
    // The pages are a cache filled on demand behind a const entry; load() creates the entries
    // non-const, so changing them is allowed.
    auto& mut = const_cast<Entry&>(e);
    if (mut.pages.size() < e.pageFiles.size()) mut.pages.resize(e.pageFiles.size());
    // Reuses the page while some node still holds it; once the last one lets go, the weak pointer
    // is empty and a new picture is made.
    if (auto live = mut.pages[index].lock()) return live;
    auto made = std::make_shared<LazyPicture>(folder_ + "/" + e.pageFiles[index], *renderer_);
    mut.pages[index] = made;
    return made;
}

NodePtr Library::instantiate(const Template& t, const Entry& e) {
    auto n = std::make_shared<Node>(t.name, t.kind);
    n->setPosition(t.x, t.y);
    n->setScaleX(t.sx), n->setScaleY(t.sy);
    n->setRotation(t.rot);
    n->setAlpha(t.alpha);
    n->setVisible(t.visible);
    if (t.page >= 0) {
        n->picture = page(e, static_cast<size_t>(t.page));
        n->pictureSource = t.px;
        n->pictureRect = t.rect;
    }
    if (t.kind == NodeKind::Art) n->hitArea = t.hasHit ? t.hit : t.rect;
    if (t.style) {
        // Each node gets its own copy of the style, so restyling one instance leaves the template
        // and the others alone.
        n->textStyle = std::make_shared<TextStyle>(*t.style);
        n->setText(t.text);
    }
    for (auto& c : t.children) n->addChild(instantiate(c, e));
    // Comes after the loop above because the State children must be attached before the first one
    // is selected.
    if (t.hasStates) {
        n->fps = e.fps;
        n->gotoAndStop(1);
    }
    return n;
}

void Library::buildInto(Node& target, const std::string& entry) {
    const Entry& e = load(entry);
    target.setSymbol(entry);
    if (target.name().empty()) target.setName(entry);
    // Only the root's children are copied; its own position, scale, alpha and picture are not
    // applied to the target.
    for (auto& c : e.root.children) target.addChild(instantiate(c, e));
    if (e.root.hasStates) {
        target.fps = e.fps;
        target.gotoAndStop(1);
    }
}

// Does nothing for an entry not yet loaded, and skips pages that no node holds any more.
void Library::warm(const std::string& entry) {
    auto it = cache_.find(entry);
    if (it == cache_.end()) return;
    for (auto& w : it->second->pages)
        if (auto p = w.lock()) p->resolve();
}

NodePtr Library::create(const std::string& entry) {
    auto n = std::make_shared<Node>(entry);
    buildInto(*n, entry);
    return n;
}

}  // namespace eng
