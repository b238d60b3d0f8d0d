#pragma once
// Drawing the display tree. The real renderer is SDL's; headless runs use a null renderer that
// knows picture sizes but draws nothing, so every part of the game runs without a window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace eng {

class Node;
class Renderer;

// A picture in the renderer's memory (a texture), or just its size when headless.
struct Picture {
    int width = 0, height = 0;  // pixels
    virtual ~Picture() = default;
    // The picture to draw: itself, or for a picture loaded on first use, what it loaded.
    virtual Picture* resolve() { return this; }
};

// A page of the library, read from disk the first time it is drawn: screens that are never
// opened cost nothing, and a page is freed with the last node that shows it.
struct LazyPicture : Picture {
    LazyPicture(std::string path, Renderer& r) : path(std::move(path)), renderer(r) {}
    Picture* resolve() override;
    std::string path;
    Renderer& renderer;
    std::shared_ptr<Picture> loaded;
    int generation = -1;  // the renderer's page generation it was loaded for
    bool failed = false;
};

// Decoded pixels, RGBA, row-major.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // A PNG from disk; null (and a log line) when it cannot be read.
    virtual std::shared_ptr<Picture> loadPicture(const std::string& path) = 0;
    virtual std::shared_ptr<Picture> pictureFromImage(const Image& image) = 0;
    // Draws the canvas with `root` and shows it.
    virtual void present(Node& root) = 0;
    // Draws `node` (its own transform and alpha left out) into a new picture of w × h canvas
    // units, on black when `opaque`, else on transparent.
    virtual std::shared_ptr<Picture> renderToPicture(Node& node, float w, float h, bool opaque) = 0;
    // A new picture holding the rectangle `px` (pixels) of `source`.
    virtual std::shared_ptr<Picture> copyRect(const Picture& source, Rect px) = 0;
    // Reads back a picture's pixels (tests and screenshots); empty when headless.
    virtual Image readPixels(const Picture& picture) = 0;
    // The frame `root` makes, as pixels of the output's size (empty when headless).
    virtual Image screenshot(Node& root) = 0;
    // Pixels per canvas unit of the output.
    virtual float density() const = 0;
    // True when the canvas covers the whole output, so nothing outside it can be seen.
    virtual bool canvasFillsOutput() const { return false; }
    // Changes when library pages should be read again at another resolution (the output grew or
    // shrank past what the loaded pages were sized for).
    virtual int pageGeneration() const { return 0; }
    // Starts reading the pages of these library entries off the UI thread, so that their first
    // frame need not wait for them (nothing for a renderer that draws no pictures).
    virtual void prefetch(const std::vector<std::string>& entries) {}
    // Developer aid: outline every touchable area when drawing.
    bool showHitAreas = false;
};

std::unique_ptr<Renderer> makeNullRenderer();

// Starts reading the pages of these library entries on worker threads right away, so pictures the
// first frame needs are decoded while the window and the graphics driver are still being set up.
// `half`: read them at half size, as for an output of about one pixel per canvas unit.
void prefetchPages(const std::string& libraryFolder, const std::vector<std::string>& entries, bool half);

// A bitmap node showing `picture` over `rect` (own units).
std::shared_ptr<Node> makeBitmap(std::shared_ptr<Picture> picture, Rect rect, std::string name = {});

}  // namespace eng
