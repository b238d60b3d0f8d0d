#include "Render.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <cairo.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>

namespace baker {

namespace {

// No single raster grows beyond this while a layer is cropped; bigger art is baked smaller.
constexpr int kMaxRaster = 8192;
constexpr int kAttempts = 4;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct Recorded {
    Surface surface;
    Rect extents;  // device pixels
    bool bounded = false;
};

cairo_matrix_t toCairo(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.e, m.f};
}

// Draws onto a recording surface: no pixels yet, but the ink rectangle. Groups, masks and
// filters make cairo report "everything"; bounded says whether the rectangle means anything.
Recorded recordAs(const SvgRenderer& r, const std::vector<std::string>& ids, const Matrix& ctm) {
    Recorded out;
    out.surface.reset(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    cairo_t* cr = cairo_create(out.surface.get());
    cairo_matrix_t m = toCairo(ctm);
    cairo_set_matrix(cr, &m);
    try {
        r.draw(cr, ids);
    } catch (...) {
        cairo_destroy(cr);
        throw;
    }
    cairo_destroy(cr);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(out.surface.get(), &x, &y, &w, &h);
    out.bounded = w >= 0 && h >= 0 && std::abs(x) < 1e7 && std::abs(y) < 1e7;
    if (out.bounded) out.extents = {x, y, w, h};
    return out;
}

// librsvg 2.54 cannot draw a group into an offscreen surface (opacity, masks, filters) when the
// target is turned or mirrored: it sizes the surface from two transformed corners of the
// viewport and fails with "InvalidSize". Such layers are drawn upright and then turned.
bool upright(const Matrix& m) {
    return std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9 && m.a > 0 && m.d > 0;
}

// Pixels per document unit for drawing upright what ctm draws turned, with twice the detail so
// the turn loses nothing visible.
double uprightScale(const Matrix& ctm) {
    return 2 * std::max(std::hypot(ctm.a, ctm.b), std::hypot(ctm.c, ctm.d));
}

// The ink rectangle of the elements under ctm (device pixels).
Recorded record(const SvgRenderer& r, const std::vector<std::string>& ids, const Matrix& ctm) {
    if (upright(ctm)) return recordAs(r, ids, ctm);
    try {
        return recordAs(r, ids, ctm);
    } catch (const BakeError&) {
        // Upright, then the rectangle turned: a little larger than the ink, never smaller.
        Matrix a = Matrix::scale(uprightScale(ctm), uprightScale(ctm));
        Recorded out = recordAs(r, ids, a);
        if (out.bounded) out.extents = (ctm * a.inverted()).mapRect(out.extents);
        return out;
    }
}

Rect divided(const Rect& r, double s) {
    return {r.x / s, r.y / s, r.w / s, r.h / s};
}

// The scale that makes `pixels` fit into `limit`, rounded down to eighths: librsvg draws
// patterns many times slower at odd scales (a 14-unit tile at 1.0625x takes five times as long
// as at 1x).
double reducedScale(double s, double pixels, double limit) {
    double fit = s * 0.999 * limit / pixels;
    double rounded = std::floor(fit * 8) / 8;
    return rounded >= 0.5 ? rounded : fit;
}

// Smallest rectangle of pixels with any alpha.
struct PixelBox {
    int x0, y0, x1, y1;  // exclusive ends
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

PixelBox inkBox(cairo_surface_t* img) {
    int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    int stride = cairo_image_surface_get_stride(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    PixelBox b{w, h, 0, 0};
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x) {
            if (row[x] >> 24) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first < 0) continue;
        b.x0 = std::min(b.x0, first);
        b.x1 = std::max(b.x1, last + 1);
        b.y0 = std::min(b.y0, y);
        b.y1 = y + 1;
    }
    return b;
}

Bitmap straightPixels(cairo_surface_t* img, const PixelBox& box) {
    Bitmap out;
    out.width = box.x1 - box.x0;
    out.height = box.y1 - box.y0;
    out.rgba.resize(size_t(out.width) * out.height * 4);
    int stride = cairo_image_surface_get_stride(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    uint8_t* dst = out.rgba.data();
    for (int y = box.y0; y < box.y1; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = box.x0; x < box.x1; ++x) {
            uint32_t p = row[x];
            unsigned a = p >> 24;
            unsigned c[3] = {(p >> 16) & 255u, (p >> 8) & 255u, p & 255u};
            for (int i = 0; i < 3; ++i)
                *dst++ = a ? uint8_t(std::min(255u, (c[i] * 255 + a / 2) / a)) : 0;
            *dst++ = uint8_t(a);
        }
    }
    return out;
}

}  // namespace

SvgRenderer::SvgRenderer(const std::string& svg, const fs::path& baseFile, const Rect& viewBox)
    : viewBox_(viewBox) {
    handle_ = rsvg_handle_new_with_flags(RSVG_HANDLE_FLAGS_NONE);
    std::error_code ec;
    GFile* base = g_file_new_for_path(fs::absolute(baseFile, ec).c_str());
    rsvg_handle_set_base_gfile(handle_, base);
    g_object_unref(base);
    GInputStream* stream =
        g_memory_input_stream_new_from_data(svg.data(), gssize(svg.size()), nullptr);
    GError* error = nullptr;
    gboolean ok = rsvg_handle_read_stream_sync(handle_, stream, nullptr, &error);
    g_object_unref(stream);
    if (!ok) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        g_object_unref(handle_);
        throw BakeError(baseFile.string() + ": librsvg cannot read the file: " + message);
    }
}

SvgRenderer::~SvgRenderer() {
    g_object_unref(handle_);
}

void SvgRenderer::draw(void* cairo, const std::vector<std::string>& ids) const {
    auto* cr = static_cast<cairo_t*>(cairo);
    // The viewBox mapped onto itself: document units are the units of cr's matrix.
    RsvgRectangle viewport{viewBox_.x, viewBox_.y, viewBox_.w, viewBox_.h};
    for (const std::string& id : ids) {
        std::string ref = "#" + id;
        GError* error = nullptr;
        if (!rsvg_handle_render_layer(handle_, cr, ref.c_str(), &viewport, &error)) {
            std::string message = error ? error->message : "element not drawn";
            if (error) g_error_free(error);
            throw BakeError("librsvg cannot draw #" + id + ": " + message);
        }
    }
}

LayerPlan planLayer(const SvgRenderer& hit, const std::vector<std::string>& ids,
                    const Matrix& documentToLocal, bool spreads, double scale, int maxPixels) {
    LayerPlan plan;
    double s = scale;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Matrix ctm = Matrix::scale(s, s) * documentToLocal;
        // Recording costs no rasterising; the picture is then drawn straight into a surface of the
        // right size (replaying a recording is far slower for patterns).
        Recorded touch = record(hit, ids, ctm);
        Rect touchPx = touch.bounded ? touch.extents : Rect{};
        plan = LayerPlan{};
        plan.scale = s;
        plan.hit = divided(touchPx, s);
        if (touchPx.empty()) return plan;
        bool last = attempt + 1 == kAttempts;
        if (!spreads && std::max(touchPx.w, touchPx.h) > maxPixels + 2 && !last) {
            s = reducedScale(s, std::max(touchPx.w, touchPx.h), maxPixels);
            continue;
        }
        // Antialiasing may touch one more pixel; a filter's region reaches 10 % beyond the shapes
        // by default, often more for shadows.
        Rect area = touchPx.expanded(spreads ? 0.5 * std::max(touchPx.w, touchPx.h) + 16 : 1);
        plan.x0 = int(std::floor(area.x));
        plan.y0 = int(std::floor(area.y));
        plan.width = int(std::ceil(area.right())) - plan.x0;
        plan.height = int(std::ceil(area.bottom())) - plan.y0;
        if (std::max(plan.width, plan.height) > kMaxRaster) {
            if (last) return LayerPlan{};
            s = reducedScale(s, std::max(plan.width, plan.height), kMaxRaster);
            continue;
        }
        plan.device = Matrix::translate(-plan.x0, -plan.y0) * ctm;
        plan.empty = false;
        return plan;
    }
    return plan;
}

namespace {

Raster newRaster(int width, int height) {
    Raster img(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy);
    if (cairo_surface_status(img.get()) != CAIRO_STATUS_SUCCESS)
        throw BakeError("out of memory for a " + std::to_string(width) + "x" +
                        std::to_string(height) + " picture");
    return img;
}

void drawInto(cairo_surface_t* img, const SvgRenderer& render, const std::vector<std::string>& ids,
              const Matrix& device) {
    cairo_t* cr = cairo_create(img);
    cairo_matrix_t m = toCairo(device);
    cairo_set_matrix(cr, &m);
    try {
        render.draw(cr, ids);
    } catch (...) {
        cairo_destroy(cr);
        throw;
    }
    cairo_destroy(cr);
    cairo_surface_flush(img);
}

// Draws upright at uprightScale, then turns the result into place.
Raster drawTurned(const SvgRenderer& render, const LayerPlan& plan,
                  const std::vector<std::string>& ids) {
    double k = uprightScale(plan.device);
    Rect docArea =
        plan.device.inverted().mapRect(Rect{0, 0, double(plan.width), double(plan.height)});
    Rect area = Matrix::scale(k, k).mapRect(docArea);
    if (std::max(area.w, area.h) > kMaxRaster) {
        k *= kMaxRaster / std::max(area.w, area.h);
        area = Matrix::scale(k, k).mapRect(docArea);
    }
    int x0 = int(std::floor(area.x)), y0 = int(std::floor(area.y));
    int w = int(std::ceil(area.right())) - x0, h = int(std::ceil(area.bottom())) - y0;
    Matrix uprightDevice = Matrix::translate(-x0, -y0) * Matrix::scale(k, k);
    Raster flat = newRaster(std::max(w, 1), std::max(h, 1));
    drawInto(flat.get(), render, ids, uprightDevice);

    Raster img = newRaster(plan.width, plan.height);
    cairo_t* cr = cairo_create(img.get());
    cairo_matrix_t m = toCairo(plan.device * uprightDevice.inverted());
    cairo_set_matrix(cr, &m);
    cairo_set_source_surface(cr, flat.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(img.get());
    return img;
}

}  // namespace

Raster drawPart(const SvgRenderer& render, const LayerPlan& plan,
                const std::vector<std::string>& ids) {
    Raster img = newRaster(plan.width, plan.height);
    if (upright(plan.device)) {
        drawInto(img.get(), render, ids, plan.device);
        return img;
    }
    try {
        drawInto(img.get(), render, ids, plan.device);
        return img;
    } catch (const BakeError&) {
        return drawTurned(render, plan, ids);
    }
}

double finishLayer(const LayerPlan& plan, const std::vector<Raster>& parts, int maxPixels,
                   bool lastChance, BakedLayer& out) {
    out = BakedLayer{};
    out.scale = plan.scale;
    out.hit = plan.hit;
    if (plan.empty || parts.empty()) return 0;
    cairo_surface_t* img = parts.front().get();
    if (parts.size() > 1) {
        // Painting over is associative: the parts laid over each other in order give the picture
        // that drawing them one after the other would.
        cairo_t* cr = cairo_create(img);
        for (size_t i = 1; i < parts.size(); ++i) {
            cairo_set_source_surface(cr, parts[i].get(), 0, 0);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(img);
    }
    PixelBox box = inkBox(img);
    if (box.empty()) return 0;
    int bw = box.x1 - box.x0, bh = box.y1 - box.y0;
    if (std::max(bw, bh) > maxPixels) {
        if (!lastChance) return reducedScale(plan.scale, std::max(bw, bh), maxPixels);
        // Antialiasing still spills over: crop the last pixel or two rather than fail.
        box.x1 = std::min(box.x1, box.x0 + maxPixels);
        box.y1 = std::min(box.y1, box.y0 + maxPixels);
    }
    out.hasPicture = true;
    out.pixels = straightPixels(img, box);
    out.rect = divided(Rect{double(plan.x0 + box.x0), double(plan.y0 + box.y0),
                            double(box.x1 - box.x0), double(box.y1 - box.y0)},
                       plan.scale);
    out.hit = out.hit.united(out.rect);
    return 0;
}

BakedLayer bakeLayer(const SvgRenderer& render, const SvgRenderer& hit,
                     const std::vector<std::vector<std::string>>& parts,
                     const Matrix& documentToLocal, bool spreads, double scale, int maxPixels) {
    std::vector<std::string> ids;
    for (const auto& p : parts) ids.insert(ids.end(), p.begin(), p.end());
    BakedLayer out;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        LayerPlan plan = planLayer(hit, ids, documentToLocal, spreads, scale, maxPixels);
        std::vector<Raster> drawn;
        if (!plan.empty)
            for (const auto& part : parts) drawn.push_back(drawPart(render, plan, part));
        scale = finishLayer(plan, drawn, maxPixels, attempt + 1 == kAttempts, out);
        if (scale == 0) break;
    }
    return out;
}

Rect measure(const SvgRenderer& render, const std::vector<std::string>& ids,
             const Matrix& documentToLocal, double scale) {
    Recorded r = record(render, ids, Matrix::scale(scale, scale) * documentToLocal);
    return r.bounded ? divided(r.extents, scale) : Rect{};
}

}  // namespace baker
