/*
 * Supplies a renderer that tracks picture sizes without pixels, and the loading on first use that
 * works with any renderer through loadPicture. A lazy picture takes its size from what it loaded
 * and reloads when the renderer's page generation moves on.
 */
#include "engine/Renderer.h"

#include <cstdio>

#include "engine/Node.h"

namespace eng {
namespace {

// Reads a PNG's size from its header without decoding it.
bool pngSize(const std::string& path, int& w, int& h) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char head[24];
    bool ok = std::fread(head, 1, sizeof head, f) == sizeof head && head[1] == 'P' && head[2] == 'N' && head[3] == 'G';
    std::fclose(f);
    if (!ok) return false;
    // PNG stores width and height as big-endian 32-bit numbers right after the signature and the
    // first chunk's length and type; bytes 0, 0, 4, 0 give 1024.
    w = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
    h = (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23];
    return true;
}

class NullRenderer final : public Renderer {
public:
    std::shared_ptr<Picture> loadPicture(const std::string& path) override {
        auto p = std::make_shared<Picture>();
        // An unreadable file still gives null, so absent pictures show up in headless runs too.
        if (!pngSize(path, p->width, p->height)) return nullptr;
        return p;
    }
    std::shared_ptr<Picture> pictureFromImage(const Image& img) override {
        auto p = std::make_shared<Picture>();
        p->width = img.width, p->height = img.height;
        return p;
    }
    void present(Node&) override {}
    std::shared_ptr<Picture> renderToPicture(Node&, float w, float h, bool) override {
        auto p = std::make_shared<Picture>();
        p->width = static_cast<int>(w), p->height = static_cast<int>(h);
        return p;
    }
    std::shared_ptr<Picture> copyRect(const Picture&, Rect px) override {
        auto p = std::make_shared<Picture>();
        p->width = static_cast<int>(px.w), p->height = static_cast<int>(px.h);
        return p;
    }
    Image readPixels(const Picture&) override { return {}; }
    Image screenshot(Node&) override { return {}; }
    float density() const override { return 1; }
};

}  // namespace

// The returned pointer belongs to `loaded`, so it lasts only until a later call replaces that
// picture. A failure is remembered, which saves trying the disk again at every draw.
Picture* LazyPicture::resolve() {
    if (loaded && generation != renderer.pageGeneration()) loaded.reset(), failed = false;
    if (!loaded && !failed) {
        generation = renderer.pageGeneration();
        loaded = renderer.loadPicture(path);
        failed = !loaded;
        if (loaded) width = loaded->width, height = loaded->height;
    }
    return loaded.get();
}

std::unique_ptr<Renderer> makeNullRenderer() { return std::make_unique<NullRenderer>(); }

std::shared_ptr<Node> makeBitmap(std::shared_ptr<Picture> picture, Rect rect, std::string name) {
    auto n = std::make_shared<Node>(std::move(name), NodeKind::Bitmap);
    n->picture = std::move(picture);
    // For a bitmap this rectangle is also its own bounds, so it decides measuring and hit tests
    // whatever the picture's pixel size.
    n->pictureRect = rect;
    return n;
}

}  // namespace eng
