// travelume_baker: turns one library SVG into its manifest and PNG pages.
//
//   travelume_baker IN.svg OUTDIR [--scale 2] [--depfile FILE] [--jobs N] [--verbose]
//
// Writes OUTDIR/<Entry>.json and OUTDIR/<Entry>.<n>.png, where Entry is the file's name. Content
// errors end the program with status 1 and a message naming the file, line and element.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Atlas.h"
#include "Parallel.h"
#include "Render.h"
#include "Source.h"
#include "Tree.h"

namespace baker {
namespace {

constexpr int kPageSize = 2048;
// Kept free on both sides of a picture when its largest size is worked out in bakeAll.
constexpr int kPadding = 2;
constexpr double kDefaultScale = 2.0;
constexpr double kMaxScale = 16.0;
constexpr int kDefaultFps = 30;
// Threads help a single big entry; a full build already bakes many entries side by side.
constexpr int kMaxWorkers = 8;
// Each extra thread parses the documents again, which only pays off with a few parts to share.
constexpr size_t kPartsPerWorker = 2;

using Json = nlohmann::ordered_json;

// The defaults hold for options that are not given; an empty depfile means that none is written.
struct Options {
    fs::path input, outDir, depfile;
    double scale = kDefaultScale;
    int jobs = 0;  // 0: as many as useful
    bool verbose = false;
};

void usage(std::FILE* to) {
    std::fprintf(
        to,
        "usage: travelume_baker IN.svg OUTDIR [--scale S] [--depfile FILE] [--jobs N]\n"
        "                       [--verbose]\n"
        "Bakes one asset-library SVG into OUTDIR/<Entry>.json and <Entry>.<n>.png.\n"
        "  --scale S       pixels per canvas unit (default 2)\n"
        "  --depfile FILE  write the files the entry depends on, in Makefile syntax\n"
        "  --jobs N        threads to bake with (default: what the machine offers, up to 8)\n"
        "  --verbose       print what was baked and how long it took\n");
}

// Options and the two paths may come in any order, and a repeated option takes its last value.
// Errors are thrown as BakeError for main to print.
Options parseArguments(int argc, char** argv) {
    Options o;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on to the following word, so the loop does not read the value again as an
        // argument of its own.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw BakeError(a + " needs a value");
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            usage(stdout);
            std::exit(0);
        } else if (a == "--scale") {
            std::string v = value();
            char* end = nullptr;
            o.scale = std::strtod(v.c_str(), &end);
            // An empty text leaves end at the start, and "2x" leaves it at the x. Writing
            // !(o.scale > 0) instead of o.scale <= 0 also turns away NaN, which compares false
            // with everything.
            if (end == v.c_str() || *end || !(o.scale > 0) || o.scale > kMaxScale)
                throw BakeError("--scale \"" + v + "\" must be a number above 0 and at most 16");
        } else if (a == "--jobs") {
            std::string v = value();
            o.jobs = std::atoi(v.c_str());
            // Text that does not begin with a number comes out of atoi as 0 and is refused here.
            if (o.jobs < 1 || o.jobs > 256)
                throw BakeError("--jobs \"" + v + "\" must be a count 1..256");
        } else if (a == "--depfile") {
            o.depfile = value();
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a.starts_with("--")) {
            throw BakeError("unknown option " + a);
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2) {
        usage(stderr);
        throw BakeError("expected IN.svg and OUTDIR");
    }
    o.input = positional[0];
    o.outDir = positional[1];
    return o;
}

Json rect(const Rect& r) {
    return Json::array({tidy(r.x), tidy(r.y), tidy(r.w), tidy(r.h)});
}

const char* kindName(Kind k) {
    switch (k) {
        case Kind::Group:
            return "group";
        case Kind::Art:
            return "art";
        case Kind::State:
            return "state";
        case Kind::Text:
            return "text";
    }
    // Reached just by a value outside the enum, since the switch covers its four kinds.
    return "group";
}

std::string hexColor(unsigned rgb) {
    // Room for the hash sign, six digits and the closing zero; the mask below keeps the number to
    // six digits. 255 gives "#0000ff".
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", rgb & 0xffffffu);
    return buf;
}

// Lists the nodes that need a renderer, parents before children; groups and states have no pixels
// of their own. The pointers hold as long as the nodes stay in the tree.
void collectWork(Node& n, std::vector<Node*>& out) {
    if (n.kind == Kind::Art || n.kind == Kind::Text) out.push_back(&n);
    for (auto& c : n.children) collectWork(*c, out);
}

// Art layers that draw nothing and catch nothing (an empty group, hidden plain art) are dropped.
void dropEmptyLayers(Node& n) {
    // A layer without a picture stays if it has a hit area, for example a shape with a transparent
    // fill that takes touches. Erased nodes are destroyed, so pointers to them must not be used
    // afterwards.
    std::erase_if(n.children, [](const std::unique_ptr<Node>& c) {
        return c->kind == Kind::Art && !c->hasPicture && c->hit.empty();
    });
    for (auto& c : n.children) dropEmptyLayers(*c);
}

// Bakes every art layer and measures every text field. Each worker thread draws from documents
// of its own: librsvg handles are not shared between threads. Layers are planned first, then
// their parts are drawn; whoever draws the last part of a layer finishes it, so only the layers
// being drawn hold pixels.
std::vector<BakedLayer> bakeAll(const std::vector<Node*>& work, const std::string& renderText,
                                const std::string& hitText, const Options& opt, const Rect& viewBox,
                                const SvgRenderer& render, const SvgRenderer& hit) {
    // 2048 - 2 * 2 = 2044: a picture of this size still fits on a page with its padding.
    constexpr int kMaxPixels = kPageSize - 2 * kPadding;
    size_t partCount = 0;
    for (Node* n : work) partCount += n->parts.size();
    // Text fields have no parts, so an entry of text alone gets one worker. Five parts give at
    // most 5 / 2 + 1 = 3, however many jobs are asked for.
    int workers = std::min(opt.jobs > 0 ? opt.jobs : defaultWorkers(kMaxWorkers),
                           int(partCount / kPartsPerWorker) + 1);
    struct Renderers {
        std::unique_ptr<SvgRenderer> render, hit;
    };
    // Slot 0 stays empty, because worker 0 uses the two renderers passed in.
    std::vector<Renderers> own(workers);
    auto renderers = [&](int worker) -> std::pair<const SvgRenderer*, const SvgRenderer*> {
        if (worker == 0) return {&render, &hit};
        Renderers& mine = own[worker];
        // Built on first use, so a worker that gets nothing to do parses nothing. No lock is
        // needed as long as threads running at the same time have different worker numbers.
        if (!mine.render) {
            mine.render = std::make_unique<SvgRenderer>(renderText, opt.input, viewBox);
            mine.hit = std::make_unique<SvgRenderer>(hitText, opt.input, viewBox);
        }
        return {mine.render.get(), mine.hit.get()};
    };

    // Results are stored by index in work, here and below, so they do not depend on which thread
    // finishes first.
    std::vector<LayerPlan> plans(work.size());
    // Art is planned from the hit document, and text is measured in the render document. This pass
    // has to be complete before the units are listed, because empty plans are left out there.
    parallelFor(work.size(), workers, [&](size_t i, int worker) {
        auto [r, h] = renderers(worker);
        Node& n = *work[i];
        if (n.kind == Kind::Art) {
            plans[i] =
                planLayer(*h, n.allIds(), n.frame.inverted(), n.spreads, opt.scale, kMaxPixels);
        } else {
            n.bounds = measure(*r, {n.textId}, n.frame.inverted(), opt.scale);
        }
    });

    std::vector<BakedLayer> baked(work.size());
    struct Unit {
        size_t layer, part;
    };
    std::vector<Unit> units;
    std::vector<std::vector<Raster>> rasters(work.size());
    // Sized once and not grown, because atomics cannot be moved. Each counts the parts of its
    // layer that are still to be drawn.
    std::vector<std::atomic<int>> remaining(work.size());
    for (size_t i = 0; i < work.size(); ++i) {
        if (work[i]->kind != Kind::Art) continue;
        if (plans[i].empty) {
            // Nothing to draw, but the hit area still has to reach the node.
            baked[i].hit = plans[i].hit;
            continue;
        }
        rasters[i].resize(work[i]->parts.size());
        remaining[i] = int(work[i]->parts.size());
        // Parts of all layers go into one list, so several threads can work on one heavy layer
        // while others take the light ones.
        for (size_t k = 0; k < work[i]->parts.size(); ++k) units.push_back({i, k});
    }
    parallelFor(units.size(), workers, [&](size_t u, int worker) {
        auto [r, h] = renderers(worker);
        size_t i = units[u].layer;
        Node& n = *work[i];
        // Each unit writes to a slot of its own, and the outer and inner vectors were sized
        // beforehand, so the threads do not need a lock.
        rasters[i][units[u].part] = drawPart(*r, plans[i], n.parts[units[u].part]);
        // The decrement is atomic and comes after the raster is stored. One thread alone sees 0,
        // and by then all parts of the layer are in place.
        if (--remaining[i] > 0) return;
        double retry = finishLayer(plans[i], rasters[i], kMaxPixels, false, baked[i]);
        // Frees the pixels of the parts, which the finished layer no longer needs. This also comes
        // before a second bake, so both sets are not held at once.
        rasters[i].clear();
        if (retry > 0)
            baked[i] = bakeLayer(*r, *h, n.parts, n.frame.inverted(), n.spreads, retry, kMaxPixels);
    });
    return baked;
}

// Works from the leaves up: each child's bounds are mapped through its local matrix into this
// node's units and joined. A child moved by 10 with bounds 0, 0, 5, 5 adds 10, 0, 5, 5. Hidden
// nodes count too. The hit areas, picture rectangles and text measures have to be set before.
void computeBounds(Node& n) {
    Rect b = n.kind == Kind::Text ? n.bounds : Rect{};
    if (n.kind == Kind::Art) b = n.hit.united(n.picture.rect);
    for (auto& c : n.children) {
        computeBounds(*c);
        b = b.united(c->local.mapRect(c->bounds));
    }
    n.bounds = b;
}

// Writes the node and its subtree. The local matrix goes out as position, scale and rotation, so a
// skew is lost here. The keys keep the order in which they are set, and children is written even
// when it is empty.
Json nodeJson(const Node& n) {
    Placement p = decompose(n.local);
    Json j;
    j["name"] = n.name;
    j["kind"] = kindName(n.kind);
    j["x"] = tidy(p.x);
    j["y"] = tidy(p.y);
    j["scaleX"] = tidy(p.scaleX);
    j["scaleY"] = tidy(p.scaleY);
    j["rotation"] = tidy(p.rotation);
    j["visible"] = n.visible;
    j["alpha"] = tidy(n.alpha);
    if (n.kind == Kind::Art) {
        if (n.hasPicture) {
            const Picture& pic = n.picture;
            j["picture"] = {{"page", pic.page},
                            {"px", Json::array({pic.px, pic.py, pic.pw, pic.ph})},
                            {"rect", rect(pic.rect)}};
        }
        j["hit"] = rect(n.hit);
    }
    j["bounds"] = rect(n.bounds);
    if (n.kind == Kind::Text) {
        const TextField& t = n.text;
        j["text"] = {{"content", t.content},   {"font", t.font},
                     {"size", tidy(t.size)},   {"color", hexColor(t.color)},
                     {"bold", t.bold},         {"align", t.align},
                     {"width", tidy(t.width)}, {"lineHeight", tidy(t.lineHeight)}};
    }
    j["children"] = Json::array();
    for (const auto& c : n.children) j["children"].push_back(nodeJson(*c));
    return j;
}

// Written beside the target and renamed over it, so a reader never sees half a file.
void writeAtomically(const fs::path& file, const std::string& text) {
    fs::path tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes what is still buffered, so a write that fails late, as on a full disk,
        // shows in the check that follows.
        out.close();
        if (!out) throw BakeError(file.string() + ": cannot write the file");
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) throw BakeError(file.string() + ": cannot write the file: " + ec.message());
}

std::string depfileEscape(const std::string& path) {
    std::string out;
    for (char ch : path) {
        if (ch == ' ' || ch == '#' || ch == '\\') out += '\\';
        if (ch == '$') out += '$';
        out += ch;
    }
    return out;
}

// Pages of an earlier bake that this one no longer writes ("Room1.3.png" after a shrink).
void removeStalePages(const fs::path& outDir, const std::string& entry, size_t pageCount) {
    std::error_code ec;
    // With the error code, a folder that cannot be read gives an empty loop instead of an
    // exception.
    for (const auto& f : fs::directory_iterator(outDir, ec)) {
        std::string name = f.path().filename().string();
        std::string prefix = entry + ".";
        if (!name.starts_with(prefix) || !name.ends_with(".png")) continue;
        // For "Room1.2.png" this is "2". For "Room1.png" the length wraps round to a huge number
        // and substr gives "png", which the digit test below turns away.
        std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        if (middle.empty() || middle.find_first_not_of("0123456789") != std::string::npos) continue;
        // Pages are numbered from 0, so with a count of 2 the numbers 0 and 1 stay and 2 goes.
        if (std::stoul(middle) >= pageCount) fs::remove(f.path(), ec);
    }
}

// Wall time per phase, for --verbose.
class Phases {
public:
    // Charges the time since the previous mark to name, so it is called at the end of a phase.
    // Milliseconds are cut to whole numbers.
    void mark(const char* name) {
        auto now = std::chrono::steady_clock::now();
        text_ +=
            " " + std::string(name) + " " +
            std::to_string(int(std::chrono::duration<double, std::milli>(now - last_).count())) +
            ",";
        last_ = now;
    }
    double total() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
            .count();
    }
    std::string text() const { return text_.empty() ? text_ : text_.substr(0, text_.size() - 1); }

private:
    // start_ is declared first because last_ copies it; members are initialised in the order of
    // their declaration.
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now(), last_ = start_;
    std::string text_;
};

// Runs the phases in a fixed order: read and rewrite the document, save it in two forms, bake,
// pack, then write pages, manifest and depfile. Failures leave as exceptions, and 0 is the one
// value returned.
int run(int argc, char** argv) {
    Phases phases;
    Options opt = parseArguments(argc, argv);
    std::string entry = opt.input.stem().string();

    Source source(opt.input,
                  opt.input.parent_path().empty() ? fs::path(".") : opt.input.parent_path());
    Rect viewBox = viewBoxOf(source);
    int fps = kDefaultFps;
    if (pugi::xml_attribute a = source.root().attribute("data-fps")) {
        // Text that is no number gives 0, which the range check refuses.
        fps = a.as_int(0);
        if (fps <= 0 || fps > 240)
            source.fail(source.root(), "data-fps must be a whole number 1..240");
    }
    pugi::xml_node svg = source.root();
    // Added before the document is saved as text below, because the renderers parse that text anew
    // and need both namespaces declared.
    if (!svg.attribute("xmlns")) svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    if (!svg.attribute("xmlns:xlink"))
        svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";

    // Has to run before the save, since it adds the ids that the layers are drawn by and takes the
    // start opacity out.
    std::unique_ptr<Node> root = buildTree(source, entry);
    phases.mark("read");

    std::ostringstream renderText, hitText;
    source.document().save(renderText, "", pugi::format_raw);
    // Rewrites the document that was just saved, so from here on source holds the hit version.
    // Swapping the two saves would spoil the pictures.
    makeHitDocument(source.root());
    source.document().save(hitText, "", pugi::format_raw);
    SvgRenderer render(renderText.str(), opt.input, viewBox);
    SvgRenderer hit(hitText.str(), opt.input, viewBox);
    phases.mark("parse");

    std::vector<Node*> work;
    collectWork(*root, work);
    std::vector<BakedLayer> baked;
    try {
        baked = bakeAll(work, renderText.str(), hitText.str(), opt, viewBox, render, hit);
    } catch (const BakeError& e) {
        throw BakeError(opt.input.string() + ": " + e.what());
    }
    std::vector<BakedLayer> layers;
    std::vector<Node*> owners;
    for (size_t i = 0; i < work.size(); ++i) {
        Node& n = *work[i];
        if (n.kind != Kind::Art) continue;
        // Set even without a picture, because dropEmptyLayers keeps or drops the layer by it.
        n.hit = baked[i].hit;
        if (!baked[i].hasPicture) continue;
        n.hasPicture = true;
        n.picture.rect = baked[i].rect;
        // layers and owners grow together, so the same index means the same layer in both.
        // baked[i] is moved from and must not be read again.
        layers.push_back(std::move(baked[i]));
        owners.push_back(&n);
    }
    // From here on work may hold pointers to destroyed nodes. owners stays usable, since its nodes
    // have pictures and are kept.
    dropEmptyLayers(*root);
    computeBounds(*root);
    phases.mark("render");

    std::vector<const Bitmap*> pictures;
    // Points into layers, which must not grow or be moved from until the pages are packed.
    for (const BakedLayer& l : layers) pictures.push_back(&l.pixels);
    int workers = opt.jobs > 0 ? opt.jobs : defaultWorkers(kMaxWorkers);
    Atlas atlas = packPictures(pictures, kPageSize, kPadding, workers);
    for (size_t i = 0; i < owners.size(); ++i) {
        // The slots come in the order of the pictures passed in, which is also the order of
        // owners.
        Picture& p = owners[i]->picture;
        p.page = atlas.slots[i].page;
        p.px = atlas.slots[i].x;
        p.py = atlas.slots[i].y;
        p.pw = layers[i].pixels.width;
        p.ph = layers[i].pixels.height;
    }

    phases.mark("pack");
    std::error_code ec;
    fs::create_directories(opt.outDir, ec);
    // Checks the result instead of the error code, so a folder that already exists is fine and a
    // file of that name is not.
    if (!fs::is_directory(opt.outDir))
        throw BakeError(opt.outDir.string() + ": cannot create the folder");
    Json pages = Json::array();
    for (size_t i = 0; i < atlas.pages.size(); ++i)
        pages.push_back(entry + "." + std::to_string(i) + ".png");
    parallelFor(atlas.pages.size(), workers, [&](size_t i, int) {
        fs::path file = opt.outDir / pages[i].get<std::string>();
        // Pages, like the JSON, are written under a temporary name and then renamed. The names
        // differ by page number, so the threads do not meet.
        fs::path tmp = file;
        tmp += ".tmp";
        writePng(atlas.pages[i], tmp);
        std::error_code renameError;
        fs::rename(tmp, file, renameError);
        if (renameError) throw BakeError(file.string() + ": cannot write the file");
    });
    removeStalePages(opt.outDir, entry, atlas.pages.size());
    phases.mark("png");

    Json manifest;
    manifest["entry"] = entry;
    manifest["fps"] = fps;
    manifest["pages"] = pages;
    manifest["viewBox"] = rect(viewBox);
    manifest["scale"] = tidy(opt.scale);
    manifest["root"] = nodeJson(*root);
    fs::path jsonFile = opt.outDir / (entry + ".json");
    // Written after the pages are in place, so the files this manifest names are already there.
    writeAtomically(jsonFile, manifest.dump(1) + "\n");

    if (!opt.depfile.empty()) {
        std::string deps = depfileEscape(fs::absolute(jsonFile).generic_string()) + ":";
        std::set<std::string> seen;
        for (const fs::path& f : source.files()) {
            std::string p = fs::absolute(f).lexically_normal().generic_string();
            // Paths are compared after normalising, so "a/../b.svg" and "b.svg" count as one file
            // and are listed once.
            if (seen.insert(p).second) deps += " " + depfileEscape(p);
        }
        if (opt.depfile.has_parent_path()) fs::create_directories(opt.depfile.parent_path(), ec);
        writeAtomically(opt.depfile, deps + "\n");
    }

    if (opt.verbose) {
        phases.mark("json");
        std::printf("%s: %zu layers on %zu pages in %.0f ms (%s)\n", entry.c_str(), layers.size(),
                    atlas.pages.size(), phases.total(), phases.text().c_str());
    }
    return 0;
}

}  // namespace
}  // namespace baker

int main(int argc, char** argv) {
    try {
        // Both handlers fall through to the status 1 at the end. A BakeError is printed as it
        // stands; other exceptions do not know the input, so the first argument is put before
        // their text.
        return baker::run(argc, argv);
    } catch (const baker::BakeError& e) {
        std::fprintf(stderr, "travelume_baker: error: %s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "travelume_baker: error: %s: %s\n", argc > 1 ? argv[1] : "", e.what());
    }
    return 1;
}
