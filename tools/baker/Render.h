#pragma once
// Drawing elements of a prepared document with librsvg, each layer in its parent node's frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "Geometry.h"
#include "Source.h"

typedef struct _RsvgHandle RsvgHandle;

namespace baker {

// One parsed document; layers are drawn from it one by one.
class SvgRenderer {
public:
    // baseFile resolves relative image references.
    SvgRenderer(const std::string& svg, const fs::path& baseFile, const Rect& viewBox);
    ~SvgRenderer();
    SvgRenderer(const SvgRenderer&) = delete;
    SvgRenderer& operator=(const SvgRenderer&) = delete;

    // Draws the elements, bottom to top, in place: cr's matrix maps document units.
    void draw(void* cairo, const std::vector<std::string>& ids) const;

private:
    RsvgHandle* handle_ = nullptr;
    Rect viewBox_;
};

// Straight-alpha RGBA pixels, row by row.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

struct BakedLayer {
    Rect hit;  // node units
    bool hasPicture = false;
    Rect rect;         // node units covered by the picture
    double scale = 0;  // pixels per unit the picture was baked at
    Bitmap pixels;
};

// Baking one art layer goes in three steps, so that the parts of a heavy layer can be drawn on
// several threads: plan where it draws, draw each part, lay the parts over each other and crop.
struct LayerPlan {
    double scale = 0;                           // pixels per unit
    Rect hit;                                   // node units that take touches
    bool empty = true;                          // nothing to draw
    int x0 = 0, y0 = 0, width = 0, height = 0;  // the pixels drawn, in the scaled node frame
    Matrix device;                              // document units -> those pixels
};

// Premultiplied ARGB pixels of one part, as cairo keeps them.
using Raster = std::shared_ptr<cairo_surface_t>;

// Where the elements (ids) draw in the node frame documentToLocal, at scale pixels per unit or
// less so the picture fits maxPixels. The touch document (hit) draws every shape at full
// strength and without effects, so its ink is the touch area and, unless a filter spreads the
// picture, also the most the picture can cover.
LayerPlan planLayer(const SvgRenderer& hit, const std::vector<std::string>& ids,
                    const Matrix& documentToLocal, bool spreads, double scale, int maxPixels);

Raster drawPart(const SvgRenderer& render, const LayerPlan& plan,
                const std::vector<std::string>& ids);

// Lays parts[1..] over parts[0] and crops to the ink into out. Returns 0, or a smaller scale to
// plan again with when the picture came out larger than maxPixels (filters can do that).
double finishLayer(const LayerPlan& plan, const std::vector<Raster>& parts, int maxPixels,
                   bool lastChance, BakedLayer& out);

// The three steps on one thread, planning again at a smaller scale when needed.
BakedLayer bakeLayer(const SvgRenderer& render, const SvgRenderer& hit,
                     const std::vector<std::vector<std::string>>& parts,
                     const Matrix& documentToLocal, bool spreads, double scale, int maxPixels);

// Ink rectangle of the elements in local units (text fields: the starting text).
Rect measure(const SvgRenderer& render, const std::vector<std::string>& ids,
             const Matrix& documentToLocal, double scale);

}  // namespace baker
