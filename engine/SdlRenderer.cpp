/*
 * Draws the node tree with SDL's 2D renderer and owns the textures behind the pictures. Each
 * frame, drawFrame() fits the canvas to the output, loadNewPages() decodes missing pages on worker
 * threads, and drawChildren() walks the tree, handing a Frame of matrix, alpha, tint and overlay
 * from parent to child. Pictures and text both end in drawQuad() and quad(). Worker threads handle
 * surfaces alone; textures are made on the thread that draws. density_, refreshed by each
 * drawFrame(), decides whether pages are read at full or half size, and prefetchPages() can start
 * that decoding early.
 */
#include "engine/SdlRenderer.h"

#include "engine/Engine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Stage.h"
#include "engine/Text.h"

namespace eng {
namespace {

// Pages whose decoding started before the renderer existed, by path.
std::mutex prefetchMutex;
// The map is touched under prefetchMutex alone. The surface belongs to whoever takes the entry
// out, so an entry must be taken once.
struct Prefetch { std::shared_future<SDL_Surface*> surface; bool halved; };
std::map<std::string, Prefetch> prefetched;

// Brings an image to one 32-bit layout, so that halveSurface() can find the alpha at byte 3 of
// each pixel on a little-endian machine. The caller owns the result, which is null when loading or
// converting fails.
SDL_Surface* decodeFull(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw || raw->format->format == SDL_PIXELFORMAT_ABGR8888) return raw;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

// A 2×2 box filter weighted by alpha, so transparent edges do not darken.
SDL_Surface* halveSurface(SDL_Surface* src) {
    // An odd last row or column is dropped: 5 pixels become 2.
    int w = src->w / 2, h = src->h / 2;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!dst) return nullptr;
    SDL_LockSurface(src);
    for (int y = 0; y < h; ++y) {
        const Uint8* r0 = static_cast<const Uint8*>(src->pixels) + (2 * y) * src->pitch;
        const Uint8* r1 = r0 + src->pitch;
        Uint8* out = static_cast<Uint8*>(dst->pixels) + y * dst->pitch;
        for (int x = 0; x < w; ++x) {
            const Uint8* p[4] = {r0 + 8 * x, r0 + 8 * x + 4, r1 + 8 * x, r1 + 8 * x + 4};
            // One opaque pixel of red 200 beside three clear ones gives a = 255 and sum / a = 200,
            // so the colour stays and only the alpha falls, to (255 + 2) / 4 = 64. A block with no
            // alpha at all would divide by zero, so it becomes black.
            unsigned a = p[0][3] + p[1][3] + p[2][3] + p[3][3];
            for (int c = 0; c < 3; ++c) {
                unsigned sum = p[0][c] * p[0][3] + p[1][c] * p[1][3] + p[2][c] * p[2][3] + p[3][c] * p[3][3];
                out[4 * x + c] = static_cast<Uint8>(a ? sum / a : 0);
            }
            out[4 * x + 3] = static_cast<Uint8>((a + 2) / 4);
        }
    }
    SDL_UnlockSurface(src);
    return dst;
}

// The surface a prefetch made for `path` at the wanted size, handed over once; null when none
// was started or it guessed the size wrong.
SDL_Surface* takePrefetched(const std::string& path, bool half, bool& halved) {
    Prefetch f;
    {
        // The lock covers the map lookup and not the wait in get() below, so a page still being
        // decoded does not block other threads.
        std::lock_guard lock(prefetchMutex);
        auto it = prefetched.find(path);
        if (it == prefetched.end()) return nullptr;
        f = it->second;
        prefetched.erase(it);
    }
    SDL_Surface* s = f.surface.get();
    // A surface of the wrong size is freed here, and decode() then reads the page from its file.
    if (s && f.halved != half) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    halved = f.halved;
    return s;
}

// width and height count pixels of the full page, while the texture may be smaller; multiply by
// pixelScale to get from one to the other. The texture and the silhouettes are owned here and go
// with the picture.
struct SdlPicture : Picture {
    SDL_Texture* texture = nullptr;
    float pixelScale = 1;  // texture pixels per picture pixel (pages read at half size)
    // Shapes in white of the parts that overlays were drawn on (x, y, w, h in texture pixels),
    // made on first use; null where one could not be made. A page holds many pieces of art, so
    // only the pieces shown with an overlay get one.
    std::map<std::array<int, 4>, SDL_Texture*> silhouettes;
    ~SdlPicture() override {
        if (texture) SDL_DestroyTexture(texture);
        for (auto& [_, t] : silhouettes)
            if (t) SDL_DestroyTexture(t);
    }
};

// A laid-out text field drawn once into a texture, until its text changes.
struct TextTexture {
    std::shared_ptr<SdlPicture> picture;
    Rect rect;        // own units
};

struct Frame {
    Affine m;         // node → output pixels
    float alpha = 1;
    Color tint;
    Overlay overlay;  // applied after the tint
};

// The frame of `n` inside `parent`: tints multiply; the parent's tint colours the node's overlay,
// and the parent's overlay goes over the node's, which together is again one overlay.
Frame frameOf(const Frame& parent, const Node& n) {
    Color t = n.tint();
    Frame f{parent.m * n.localMatrix(), parent.alpha * n.alpha(),
            Color{parent.tint.r * t.r, parent.tint.g * t.g, parent.tint.b * t.b}, parent.overlay};
    Overlay own = n.overlay();
    if (own.amount <= 0) return f;
    const Overlay& outer = parent.overlay;
    // With both amounts at 0.5 a quarter of the picture shows through, so the joint amount is
    // 0.75. The node's colour then weighs 0.5 * 0.5 / 0.75 = 1/3 and the parent's 0.5 / 0.75 =
    // 2/3. The early return above keeps amount from being 0 in these divisions.
    float amount = 1 - (1 - outer.amount) * (1 - own.amount);
    float wi = (1 - outer.amount) * own.amount / amount, wo = outer.amount / amount;
    f.overlay.amount = amount;
    f.overlay.color = Color{parent.tint.r * own.color.r * wi + outer.color.r * wo,
                            parent.tint.g * own.color.g * wi + outer.color.g * wo,
                            parent.tint.b * own.color.b * wi + outer.color.b * wo};
    return f;
}

// Clamps first, as a tint may go past 1, then rounds: 0.5 becomes 128.
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

class SdlRenderer final : public Renderer {
public:
    SdlRenderer(SDL_Window* w, bool vsync) : window_(w) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        r_ = SDL_CreateRenderer(w, -1, flags);
        // Falls back to the software renderer where no accelerated one can be made; vsync is not
        // asked for there.
        if (!r_) r_ = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!r_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
        SDL_RendererInfo info;
        SDL_GetRendererInfo(r_, &info);
        log(std::string("Renderer: ") + info.name);
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(r_, &ow, &oh);
        // Set before the first frame because halfPages() needs it as soon as a page is loaded.
        density_ = std::min(static_cast<float>(ow) / Stage::kCanvasWidth, static_cast<float>(oh) / Stage::kCanvasHeight);
        // SDL reads this hint when a texture is created, so it has to be set before the first one.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    }
    ~SdlRenderer() override { SDL_DestroyRenderer(r_); }
    SDL_Renderer* sdl() { return r_; }

    // Pages are baked for high-density screens; on an output of about one pixel per canvas unit
    // they are read at half size, which keeps a quarter of the memory and looks the same.
    std::shared_ptr<Picture> loadPicture(const std::string& path) override {
        Decoded d = decode(path, halfPages());
        return upload(d);
    }

    // The number changes when the wanted page size changes. loadNewPages() stamps it on each
    // LazyPicture it fills, which records the size that page was read at.
    int pageGeneration() const override { return halfPages() ? 1 : 2; }

    // Expects rows of width * 4 bytes with no padding. An image without width or height gives
    // null.
    std::shared_ptr<Picture> pictureFromImage(const Image& img) override {
        if (img.width <= 0 || img.height <= 0) return nullptr;
        SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
        if (!t) return nullptr;
        SDL_UpdateTexture(t, nullptr, img.rgba.data(), img.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return wrap(t);
    }

    void present(Node& root) override {
        SDL_SetRenderTarget(r_, nullptr);
        drawFrame(root);
        SDL_RenderPresent(r_);
    }

    // The canvas scaled uniformly to the output, aligned to the top and centred, into whatever
    // target is current.
    void drawFrame(Node& root) {
        int ow = 0, oh = 0;
        // With a texture as target SDL reports that texture's size, which is how screenshot() gets
        // the same layout as the window.
        SDL_GetRendererOutputSize(r_, &ow, &oh);
        float s = std::min(static_cast<float>(ow) / Stage::kCanvasWidth, static_cast<float>(oh) / Stage::kCanvasHeight);
        density_ = s;
        // Floored, so the canvas starts on a whole pixel.
        float ox = std::floor((static_cast<float>(ow) - Stage::kCanvasWidth * s) / 2);
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        Frame f = frameOf(Frame{Affine{s, 0, 0, s, ox, 0}, 1, Color{}, Overlay{}}, root);
        // Has to come before drawing, so that the pages are in place when drawPicture() asks for
        // them.
        loadNewPages(root);
        if (root.visible()) drawChildren(root, f, nullptr);
        if (showHitAreas) drawHitAreas(root, Affine{s, 0, 0, s, ox, 0});
    }

    // Draws `node` in its own coordinates: its position, alpha and visibility are left out, its
    // children's are not. The scale stays between 1 and 2, so at a density of 3 a 100 by 50 area
    // becomes 200 by 100 pixels. On failure the result is a picture with a size but no texture,
    // which draws as nothing.
    std::shared_ptr<Picture> renderToPicture(Node& node, float w, float h, bool opaque) override {
        float k = std::clamp(density_, 1.f, 2.f);
        int pw = std::max(1, static_cast<int>(std::lround(w * k))), ph = std::max(1, static_cast<int>(std::lround(h * k)));
        SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pw, ph);
        if (!t) {
            log(std::string("Snapshot failed: ") + SDL_GetError());
            auto p = std::make_shared<SdlPicture>();
            p->width = pw, p->height = ph;
            return p;
        }
        // The target and clip are put back afterwards, so a snapshot can be taken while another
        // drawing is under way. The clip is restored after the target, since it applies to the
        // target that is current.
        SDL_Texture* previous = SDL_GetRenderTarget(r_);
        SDL_Rect prevClip;
        SDL_bool hadClip = SDL_RenderIsClipEnabled(r_);
        SDL_RenderGetClipRect(r_, &prevClip);
        SDL_SetRenderTarget(r_, t);
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, opaque ? 255 : 0);
        SDL_RenderClear(r_);
        SDL_Rect full{0, 0, pw, ph};
        Frame f{Affine{k, 0, 0, k, 0, 0}, 1, Color{}, Overlay{}};
        drawChildren(node, f, &full);
        SDL_SetRenderTarget(r_, previous);
        SDL_RenderSetClipRect(r_, hadClip ? &prevClip : nullptr);
        return wrap(t);
    }

    std::shared_ptr<Picture> copyRect(const Picture& source, Rect px) override {
        auto& src = *static_cast<const SdlPicture*>(const_cast<Picture&>(source).resolve());
        int w = std::max(1, static_cast<int>(px.w)), h = std::max(1, static_cast<int>(px.h));
        SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!t || !src.texture) return wrap(t);
        SDL_Texture* previous = SDL_GetRenderTarget(r_);
        SDL_SetRenderTarget(r_, t);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
        SDL_RenderClear(r_);
        SDL_BlendMode mode;
        SDL_GetTextureBlendMode(src.texture, &mode);
        // Without blending the pixels are copied with their alpha as it is. The old mode is put
        // back because other nodes may draw from the same texture.
        SDL_SetTextureBlendMode(src.texture, SDL_BLENDMODE_NONE);
        SDL_Rect from{static_cast<int>(px.x), static_cast<int>(px.y), w, h};
        SDL_RenderCopy(r_, src.texture, &from, nullptr);
        SDL_SetTextureBlendMode(src.texture, mode);
        SDL_SetRenderTarget(r_, previous);
        return wrap(t);
    }

    Image readPixels(const Picture& picture) override {
        auto& p = *static_cast<const SdlPicture*>(const_cast<Picture&>(picture).resolve());
        Image img;
        if (!p.texture) return img;
        SDL_Texture* previous = SDL_GetRenderTarget(r_);
        int access = 0;
        SDL_QueryTexture(p.texture, nullptr, &access, nullptr, nullptr);
        // SDL reads pixels back from a render target, so this works for pictures made by
        // renderToPicture() or copyRect(). Pages and text give an empty image.
        if (access != SDL_TEXTUREACCESS_TARGET) return img;
        SDL_SetRenderTarget(r_, p.texture);
        img = readTarget(p.width, p.height);
        SDL_SetRenderTarget(r_, previous);
        return img;
    }

    // Draws the frame again into a picture of the output's size: what a finished frame looks
    // like, without reading a swapped-out back buffer.
    Image screenshot(Node& root) override {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(r_, &ow, &oh);
        SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, ow, oh);
        if (!t) return {};
        SDL_SetRenderTarget(r_, t);
        drawFrame(root);
        Image img = readTarget(ow, oh);
        // Ends with the window as the target, whatever was current before.
        SDL_SetRenderTarget(r_, nullptr);
        SDL_DestroyTexture(t);
        return img;
    }

    float density() const override { return density_; }

    bool canvasFillsOutput() const override {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(r_, &ow, &oh);
        // density_ is the smaller of the two ratios, so one side fits by definition; the other
        // shows whether bars are left. Less than a pixel of difference counts as full.
        return std::abs(static_cast<float>(ow) - Stage::kCanvasWidth * density_) < 1 &&
               std::abs(static_cast<float>(oh) - Stage::kCanvasHeight * density_) < 1;
    }

private:
    bool halfPages() const { return density_ <= 1.25f; }
    void prefetch(const std::vector<std::string>& entries) override {
        // Passes the size wanted at this moment. If the density crosses the limit before the page
        // is drawn, takePrefetched() discards the surface.
        if (Engine::exists()) prefetchPages(Engine::current().dataFolder() + "/library", entries, halfPages());
    }

    // A page read into memory, ready to become a texture (done off the UI thread when several
    // pages are needed for one frame).
    struct Decoded {
        SDL_Surface* surface = nullptr;
        int fullW = 0, fullH = 0;
        float scale = 1;
        std::string path, error;
    };

    // Static because it runs on worker threads and must stay away from r_. It first looks for a
    // surface that a prefetch has made, then reads the file. Failure is told by a null surface.
    static Decoded decode(const std::string& path, bool half) {
        Decoded d;
        d.path = path;
        bool halved = false;
        if (SDL_Surface* ready = takePrefetched(path, half, halved)) {
            d.surface = ready;
            d.scale = halved ? 0.5f : 1.f;
            d.fullW = static_cast<int>(ready->w / d.scale), d.fullH = static_cast<int>(ready->h / d.scale);
            return d;
        }
        SDL_Surface* rgba = decodeFull(path);
        if (!rgba) {
            // SDL keeps its error text per thread, so it must be copied here, on the thread that
            // failed, for upload() to log it later.
            d.error = IMG_GetError();
            return d;
        }
        d.fullW = rgba->w, d.fullH = rgba->h;
        // Pages under 64 pixels on either side stay whole. A page of 2048 by 1024 becomes a
        // surface of 1024 by 512 with scale 0.5, while fullW and fullH keep the original size.
        if (half && rgba->w >= 64 && rgba->h >= 64) {
            SDL_Surface* smaller = halve(rgba);
            SDL_FreeSurface(rgba);
            rgba = smaller;
            d.scale = 0.5f;
        }
        d.surface = rgba;
        return d;
    }

    std::shared_ptr<Picture> upload(Decoded& d) {
        if (!d.surface) {
            log("Picture: cannot load " + d.path + (d.error.empty() ? "" : ": " + d.error));
            return nullptr;
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(r_, d.surface);
        SDL_FreeSurface(d.surface);
        d.surface = nullptr;
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        auto p = std::static_pointer_cast<SdlPicture>(wrap(t));
        // Replaces the texture's size set by wrap() with the full page's, so that source
        // rectangles mean the same whether or not the page was halved.
        p->width = d.fullW, p->height = d.fullH;
        p->pixelScale = d.scale;
        return p;
    }

    // Pages that this frame will draw for the first time are decoded side by side.
    void loadNewPages(Node& root) {
        std::vector<LazyPicture*> wanted;
        std::vector<Node*> stack{&root};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            // Skips what drawChildren() would skip, so pages used by hidden nodes alone are not
            // read.
            if (!n->visible() || n->alpha() <= 0) continue;
            if (auto* lazy = dynamic_cast<LazyPicture*>(n->picture.get()))
                if (!lazy->loaded && !lazy->failed && std::find(wanted.begin(), wanted.end(), lazy) == wanted.end())
                    wanted.push_back(lazy);
            for (auto& c : n->children()) stack.push_back(c.get());
        }
        // A single page gains nothing from a worker and is left to resolve() in drawPicture().
        if (wanted.size() < 2) return;
        // Two at a time: most of the gain of decoding side by side, without holding every
        // full-size page in memory at once.
        constexpr size_t kAtOnce = 2;
        bool half = halfPages();
        for (size_t start = 0; start < wanted.size(); start += kAtOnce) {
            size_t end = std::min(start + kAtOnce, wanted.size());
            std::vector<std::future<Decoded>> work;
            for (size_t i = start; i < end; ++i)
                work.push_back(std::async(std::launch::async, [path = wanted[i]->path, half] { return decode(path, half); }));
            // Takes the results in order and uploads them on this thread, as textures must be made
            // where the renderer lives. Five pages go in rounds of 2, 2 and 1.
            for (size_t i = start; i < end; ++i) {
                Decoded d = work[i - start].get();
                LazyPicture& lazy = *wanted[i];
                lazy.generation = pageGeneration();
                lazy.loaded = upload(d);
                // Remembers the failure, so a broken page is not decoded again at each frame.
                lazy.failed = !lazy.loaded;
                if (lazy.loaded) lazy.width = lazy.loaded->width, lazy.height = lazy.loaded->height;
            }
        }
    }

    static SDL_Surface* halve(SDL_Surface* src) { return halveSurface(src); }

    // Hands the texture over to a new picture. A null texture still gives a picture, one that the
    // drawing code passes over.
    std::shared_ptr<Picture> wrap(SDL_Texture* t) {
        auto p = std::make_shared<SdlPicture>();
        p->texture = t;
        if (t) SDL_QueryTexture(t, nullptr, nullptr, &p->width, &p->height);
        return p;
    }

    // Reads whatever target is current, so the caller sets it first. A failed read gives an empty
    // image, not a partly filled one.
    Image readTarget(int w, int h) {
        Image img;
        img.width = w, img.height = h;
        img.rgba.resize(static_cast<size_t>(w) * h * 4);
        if (SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ABGR8888, img.rgba.data(), w * 4) != 0) img = {};
        return img;
    }

    // Rounds outwards, so pixels that are partly covered stay inside the clip: x 10.2 with width
    // 5.5 runs to 15.7 and becomes 10 to 16.
    static SDL_Rect toSdl(const Rect& r) {
        int l = static_cast<int>(std::floor(r.x)), t = static_cast<int>(std::floor(r.y));
        int rr = static_cast<int>(std::ceil(r.right())), b = static_cast<int>(std::ceil(r.bottom()));
        return {l, t, std::max(0, rr - l), std::max(0, b - t)};
    }

    // Draws the node, then its children in order, so later ones lie on top. `clip` is what SDL has
    // been given on entry, and the function leaves it that way, so siblings are not cut by each
    // other's clips. The caller checks visibility and alpha.
    void drawChildren(Node& n, const Frame& f, const SDL_Rect* clip) {
        SDL_Rect mine;
        const SDL_Rect* active = clip;
        if (n.clip()) {
            SDL_Rect c = toSdl(f.m.apply(*n.clip()));
            // A node can narrow the clip it inherits but not widen it.
            if (clip) SDL_IntersectRect(&c, clip, &c);
            mine = c;
            active = &mine;
            // Returns before the clip is handed to SDL, so there is nothing to restore; the whole
            // subtree is skipped.
            if (mine.w <= 0 || mine.h <= 0) return;
        }
        if (active != clip) SDL_RenderSetClipRect(r_, active);
        if (n.kind() == NodeKind::Text) drawText(n, f);
        else if (n.kind() == NodeKind::Art || n.kind() == NodeKind::Bitmap) drawPicture(n, f);
        for (auto& c : n.children()) {
            if (!c->visible() || c->alpha() <= 0) continue;
            drawChildren(*c, frameOf(f, *c), active);
        }
        if (active != clip) SDL_RenderSetClipRect(r_, clip);
    }

    // An overlay is two layers: the picture with its colours weakened by the amount, then its
    // white silhouette in the overlay colour added on top, which only the standard blend modes
    // that every back end has (the software one too) can do.
    void drawQuad(SdlPicture& pic, int tw, int th, Rect src, Rect dst, const Frame& f) {
        if (!pic.texture || tw <= 0 || th <= 0) return;
        // The silhouette covers the whole pixels under `src`.
        int x0 = std::max(0, static_cast<int>(std::floor(src.x))), y0 = std::max(0, static_cast<int>(std::floor(src.y)));
        int x1 = std::min(tw, static_cast<int>(std::ceil(src.right()))), y1 = std::min(th, static_cast<int>(std::ceil(src.bottom())));
        SDL_Texture* shape = f.overlay.amount > 0 && x1 > x0 && y1 > y0 ? silhouetteOf(pic, {x0, y0, x1 - x0, y1 - y0}) : nullptr;
        // With an amount of 0.25 the picture is drawn at 0.75 of its colour, then 0.25 of the
        // overlay colour is added. Without a silhouette the picture keeps its full colour instead
        // of being darkened for a second layer that does not come.
        float keep = shape ? 1 - f.overlay.amount : 1;
        quad(pic.texture, tw, th, src, dst, f.m,
             SDL_Color{byte(f.tint.r * keep), byte(f.tint.g * keep), byte(f.tint.b * keep), byte(f.alpha)});
        if (!shape) return;
        const Color& c = f.overlay.color;
        // The silhouette's texture begins at x0, y0, so the source is shifted to match: src.x of
        // 10.5 with x0 of 10 becomes 0.5.
        quad(shape, x1 - x0, y1 - y0, Rect{src.x - static_cast<float>(x0), src.y - static_cast<float>(y0), src.w, src.h}, dst,
             f.m, SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(f.alpha * f.overlay.amount)});
    }

    // Made once per part of a picture: its pixels read back through a target texture (a page's
    // pixels are not kept), every colour set to white, the alpha kept.
    SDL_Texture* silhouetteOf(SdlPicture& pic, std::array<int, 4> part) {
        if (auto it = pic.silhouettes.find(part); it != pic.silhouettes.end()) return it->second;
        // Stored as null before any work, so that a part that fails is found in the map next time
        // and not tried, or logged, at each frame.
        pic.silhouettes[part] = nullptr;
        int w = part[2], h = part[3];
        SDL_Texture* target = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        std::vector<Uint32> px(static_cast<size_t>(w) * h);
        bool read = false;
        if (target) {
            SDL_Texture* previous = SDL_GetRenderTarget(r_);
            SDL_Rect prevClip;
            SDL_bool hadClip = SDL_RenderIsClipEnabled(r_);
            SDL_RenderGetClipRect(r_, &prevClip);
            SDL_SetRenderTarget(r_, target);
            SDL_RenderSetClipRect(r_, nullptr);
            SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
            SDL_RenderClear(r_);
            SDL_BlendMode mode;
            Uint8 cr, cg, cb, ca;
            SDL_GetTextureBlendMode(pic.texture, &mode);
            SDL_GetTextureColorMod(pic.texture, &cr, &cg, &cb);
            SDL_GetTextureAlphaMod(pic.texture, &ca);
            // This runs in the middle of drawing, and the texture still carries the tint and alpha
            // of its last use. Both are set to neutral for a plain copy and put back afterwards.
            SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(pic.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(pic.texture, 255);
            SDL_Rect from{part[0], part[1], w, h};
            SDL_RenderCopy(r_, pic.texture, &from, nullptr);
            // Must happen before the target is switched back, as SDL reads from the current one.
            read = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) == 0;
            SDL_SetTextureBlendMode(pic.texture, mode);
            SDL_SetTextureColorMod(pic.texture, cr, cg, cb);
            SDL_SetTextureAlphaMod(pic.texture, ca);
            SDL_SetRenderTarget(r_, previous);
            SDL_RenderSetClipRect(r_, hadClip ? &prevClip : nullptr);
            SDL_DestroyTexture(target);
        }
        if (!read) {
            log(std::string("Overlay: cannot read a picture back, drawn without its overlay: ") + SDL_GetError());
            return nullptr;
        }
        // Pixels are ARGB, so this fills the colours and leaves the top byte: 0x80402010 becomes
        // 0x80FFFFFF. The colour set by quad() then gives the silhouette its tint.
        for (auto& p : px) p |= 0x00FFFFFFu;
        SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!t) return nullptr;
        SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
        pic.silhouettes[part] = t;
        return t;
    }

    void quad(SDL_Texture* tex, int tw, int th, Rect src, Rect dst, const Affine& m, SDL_Color col) {
        if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
            // Upright and unmirrored, the common case: a plain copy, which every back end batches.
            SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(tex, col.a);
            // SDL_RenderCopyF takes its source in whole pixels, so fractions are cut here; the
            // destination keeps them.
            SDL_Rect from{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w), static_cast<int>(src.h)};
            Point p = m.apply(Point{dst.x, dst.y});
            SDL_FRect to{p.x, p.y, dst.w * m.a, dst.h * m.d};
            SDL_RenderCopyF(r_, tex, &from, &to);
            return;
        }
        // Turned, mirrored or skewed: a textured quad; the vertex colour carries tint and alpha.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        // Texture coordinates run from 0 to 1: pixel 64 of a texture 256 wide is 0.25.
        float u0 = src.x / static_cast<float>(tw), v0 = src.y / static_cast<float>(th);
        float u1 = src.right() / static_cast<float>(tw), v1 = src.bottom() / static_cast<float>(th);
        Point p0 = m.apply(Point{dst.x, dst.y}), p1 = m.apply(Point{dst.right(), dst.y});
        Point p2 = m.apply(Point{dst.right(), dst.bottom()}), p3 = m.apply(Point{dst.x, dst.bottom()});
        SDL_Vertex v[4] = {{{p0.x, p0.y}, col, {u0, v0}}, {{p1.x, p1.y}, col, {u1, v0}},
                           {{p2.x, p2.y}, col, {u1, v1}}, {{p3.x, p3.y}, col, {u0, v1}}};
        // Two triangles that share the diagonal from p0 to p2.
        static const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r_, tex, v, 4, idx, 6);
    }

    void drawPicture(Node& n, const Frame& f) {
        auto* p = n.picture ? static_cast<SdlPicture*>(n.picture->resolve()) : nullptr;
        if (!p || !p->texture) return;
        // An empty source rectangle means the whole picture.
        Rect src = n.pictureSource.empty() ? Rect{0, 0, static_cast<float>(p->width), static_cast<float>(p->height)} : n.pictureSource;
        float k = p->pixelScale;
        // The node's source rectangle is in full-page pixels and the texture may be half that
        // size: with k = 0.5 a source at 100,40 of 60 by 20 is read at 50,20 of 30 by 10.
        drawQuad(*p, static_cast<int>(p->width * k), static_cast<int>(p->height * k),
                 Rect{src.x * k, src.y * k, src.w * k, src.h * k}, n.pictureRect, f);
    }

    void drawText(Node& n, const Frame& f) {
        if (!n.textStyle || n.text().empty()) return;
        // The cast relies on textCache holding nothing but a TextTexture. One without a picture is
        // kept as well, so text that lays out to nothing is not laid out again at each frame.
        auto* cache = static_cast<TextTexture*>(n.textCache.get());
        if (!cache) {
            auto made = std::make_shared<TextTexture>(buildText(n));
            n.textCache = made;
            cache = made.get();
        }
        if (cache->picture && cache->picture->texture)
            drawQuad(*cache->picture, cache->picture->width, cache->picture->height,
                     Rect{0, 0, static_cast<float>(cache->picture->width), static_cast<float>(cache->picture->height)},
                     cache->rect, f);
    }

    // Renders every run of the layout at 4× into one surface, then makes it a texture.
    TextTexture buildText(Node& n) {
        TextTexture out;
        const TextStyle& st = *n.textStyle;
        TextLayout layout = layoutText(n.text(), st);
        if (layout.bounds.empty()) return out;
        Rect b = layout.bounds;
        // Leaves room for glyphs that reach past their layout box. A layout of 100 by 20 becomes
        // 104 by 24 units, and so a surface of 416 by 96 pixels.
        b.x -= 2, b.y -= 2, b.w += 4, b.h += 4;
        const float fontScale = 4;  // fonts are opened at 4× the field size
        int w = static_cast<int>(std::ceil(b.w * fontScale)), h = static_cast<int>(std::ceil(b.h * fontScale));
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surf) return out;
        SDL_FillRect(surf, nullptr, 0);
        // Drawn fully opaque; the node's alpha and tint are applied by drawQuad(), so fading a
        // text does not need a new texture.
        SDL_Color col{static_cast<Uint8>(st.color.r * 255), static_cast<Uint8>(st.color.g * 255), static_cast<Uint8>(st.color.b * 255), 255};
        for (auto& line : layout.lines) {
            for (auto& run : line.runs) {
                TTF_Font* font = fontFor(st.size, run.bold);
                if (!font || run.text.empty()) continue;
                SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.text.c_str(), col);
                if (!s) continue;
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
                // The rendered surface starts at the top of the line, not at the baseline, so the
                // ascent is taken off. Subtracting b moves layout coordinates to the surface's own
                // corner.
                SDL_Rect dst{static_cast<int>(std::lround((run.x - b.x) * fontScale)),
                             static_cast<int>(std::lround((line.baseline - layout.ascent - b.y) * fontScale)), s->w, s->h};
                SDL_BlitSurface(s, nullptr, surf, &dst);
                SDL_FreeSurface(s);
            }
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(r_, surf);
        SDL_FreeSurface(surf);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        out.picture = std::static_pointer_cast<SdlPicture>(wrap(t));
        // Kept in field units, margin included, so quad() scales the 4× texture back down to the
        // size of the field.
        out.rect = b;
        return out;
    }

    // Runs over the finished frame, so the boxes lie on top and ignore the nodes' clips. It marks
    // the Art children of nodes that have touch enabled and handlers. The boxes are upright even
    // where the node is turned.
    void drawHitAreas(Node& root, Affine base) {
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        struct Item { Node* n; Affine m; };
        // `base` comes without the root's own matrix, which is applied here; each child then adds
        // its own.
        std::vector<Item> stack{{&root, base * root.localMatrix()}};
        while (!stack.empty()) {
            auto [n, m] = stack.back();
            stack.pop_back();
            if (!n->visible()) continue;
            if (n->kind() == NodeKind::Art && n->parent() && n->parent()->touchEnabled() && n->parent()->hasHandlers()) {
                Rect r = m.apply(n->hitArea);
                SDL_FRect fr{r.x, r.y, r.w, r.h};
                SDL_SetRenderDrawColor(r_, 255, 0, 255, 60);
                SDL_RenderFillRectF(r_, &fr);
                SDL_SetRenderDrawColor(r_, 255, 0, 255, 200);
                SDL_RenderDrawRectF(r_, &fr);
            }
            for (auto& c : n->children()) stack.push_back({c.get(), m * c->localMatrix()});
        }
    }

    SDL_Window* window_;
    SDL_Renderer* r_;
    float density_ = 1;
};

}  // namespace

// Needs no renderer, since it makes surfaces and not textures. Each entry's JSON file lists its
// pages, and one worker is started per page. The key is folder, slash and page name; decode() must
// ask with exactly that string to find the surface.
void prefetchPages(const std::string& folder, const std::vector<std::string>& entries, bool half) {
    for (auto& entry : entries) {
        std::ifstream in(folder + "/" + entry + ".json");
        // With exceptions off, a missing or broken file gives a value that is not an object, and
        // the entry is skipped.
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_object()) continue;
        for (auto& page : j.value("pages", nlohmann::json::array())) {
            if (!page.is_string()) continue;
            std::string path = folder + "/" + page.get<std::string>();
            std::lock_guard lock(prefetchMutex);
            auto work = std::async(std::launch::async, [path, half]() -> SDL_Surface* {
                SDL_Surface* full = decodeFull(path);
                if (!full || !half || full->w < 64 || full->h < 64) return full;
                SDL_Surface* smaller = halveSurface(full);
                SDL_FreeSurface(full);
                return smaller;
            });
            // Shared, because takePrefetched() copies the entry out of the map and a plain future
            // cannot be copied.
            prefetched.emplace(path, Prefetch{work.share(), half});
        }
    }
}

std::unique_ptr<Renderer> makeSdlRenderer(SDL_Window* window, bool vsync) { return std::make_unique<SdlRenderer>(window, vsync); }

// The cast is not checked: `r` must have come from makeSdlRenderer().
SDL_Renderer* sdlRendererOf(Renderer& r) { return static_cast<SdlRenderer&>(r).sdl(); }

}  // namespace eng
