/*
 * Arranges pictures on pages, fills the pages' pixels and writes bitmaps as PNG. packPictures
 * first settles every position on the calling thread, asking one skyline per page for the lowest
 * free spot. Only then are the page sizes known and the buffers allocated, after which workers
 * copy the pictures in and colour their clear borders. Slots and buffers must be final before the
 * workers start: each one then touches only its own padded box, so no lock is needed.
 */
#include "Atlas.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include <png.h>

#include "Parallel.h"

namespace baker {

namespace {

// Measured on a full scene page: level 3 writes about twice as fast as the default 6 for files
// some 10 % larger; level 9 is several times slower for a few per cent.
constexpr int kPngCompression = 3;

// Bottom-left skyline packing: the top edge of what is placed, as segments from left to right.
// It fills the strip beside a tall picture that plain shelves would leave empty.
class Skyline {
public:
    // The segments cover 0 to size without gaps or overlaps from here on; find and place both rely
    // on that.
    explicit Skyline(int size) : size_(size), segments_{{0, 0, size}} {}

    // Lowest (then leftmost) free position for w x h; false when it does not fit.
    bool find(int w, int h, int& outX, int& outY) const {
        // One more than the page size is worse than any real position, so it also marks "nothing
        // found".
        int bestY = size_ + 1, bestX = 0;
        for (size_t i = 0; i < segments_.size(); ++i) {
            int x = segments_[i].x;
            if (x + w > size_) break;
            int y = 0;
            // The box rests on the highest segment beneath it. With size 10 and segments (x 0, y
            // 6, w 4) and (x 4, y 3, w 6), a 5 x 2 box would lie at y 6 from x 0 but at y 3 from x
            // 4, so (4, 3) wins.
            for (size_t j = i; j < segments_.size() && segments_[j].x < x + w; ++j)
                y = std::max(y, segments_[j].y);
            if (y + h <= size_ && y < bestY) bestY = y, bestX = x;
        }
        if (bestY > size_) return false;
        outX = bestX, outY = bestY;
        return true;
    }

    // Raises the skyline to y + h between x and x + w. The position must come from find, as
    // nothing is checked here. On an empty page 10 wide, placing 4 x 3 at (0, 0) leaves (x 0, y 3,
    // w 4) and (x 4, y 0, w 6).
    void place(int x, int y, int w, int h) {
        std::vector<Segment> next;
        for (const Segment& s : segments_) {
            int end = s.x + s.w;
            if (end <= x || s.x >= x + w) {
                next.push_back(s);
                continue;
            }
            if (s.x < x) next.push_back({s.x, s.y, x - s.x});
            // Several old segments may lie under the box, but its top edge is added only once:
            // after that the last segment ends beyond x.
            if (next.empty() || next.back().x + next.back().w <= x) next.push_back({x, y + h, w});
            if (end > x + w) next.push_back({x + w, s.y, end - x - w});
        }
        segments_.clear();
        // Joining neighbours of equal height keeps the list short and gives find fewer starts to
        // try.
        for (const Segment& s : next) {
            if (!segments_.empty() && segments_.back().y == s.y)
                segments_.back().w += s.w;
            else
                segments_.push_back(s);
        }
        usedW = std::max(usedW, x + w);
        usedH = std::max(usedH, y + h);
    }

    int usedW = 0, usedH = 0;

private:
    struct Segment {
        int x, y, w;
    };
    int size_;
    std::vector<Segment> segments_;
};

// Gives the zero-alpha pixels of the box around a picture the average colour of their inked
// neighbours, growing outwards `rings` times.
void bleed(Bitmap& page, int bx, int by, int bw, int bh, int rings) {
    std::vector<uint8_t> known(size_t(bw) * bh);
    auto at = [&](int x, int y) {
        return page.rgba.data() + (size_t(by + y) * page.width + bx + x) * 4;
    };
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) known[size_t(y) * bw + x] = at(x, y)[3] != 0;
    // Each ring reads `known` and marks `next`, so colour spreads by exactly one pixel per ring,
    // not along the scan direction.
    std::vector<uint8_t> next = known;
    for (int ring = 0; ring < rings; ++ring) {
        bool any = false;
        for (int y = 0; y < bh; ++y) {
            for (int x = 0; x < bw; ++x) {
                if (known[size_t(y) * bw + x]) continue;
                unsigned sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    int yy = y + dy;
                    if (yy < 0 || yy >= bh) continue;
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xx = x + dx;
                        if (xx < 0 || xx >= bw || !known[size_t(yy) * bw + xx]) continue;
                        const uint8_t* p = at(xx, yy);
                        sum[0] += p[0], sum[1] += p[1], sum[2] += p[2], ++n;
                    }
                }
                if (!n) continue;
                uint8_t* p = at(x, y);
                // Adding n / 2 rounds to nearest: a sum of 5 over 2 neighbours gives 3. Alpha is
                // left at zero, so the pixel stays invisible.
                for (int i = 0; i < 3; ++i) p[i] = uint8_t((sum[i] + n / 2) / n);
                next[size_t(y) * bw + x] = 1;
                any = true;
            }
        }
        if (!any) break;
        known = next;
    }
}

}  // namespace

Atlas packPictures(const std::vector<const Bitmap*>& pictures, int pageSize, int padding,
                   int workers) {
    Atlas atlas;
    atlas.slots.resize(pictures.size());
    // Indices are sorted rather than pictures, so slots keep the caller's order. Tall pictures go
    // first, and the stable sort keeps equal sizes in input order, which makes the layout
    // repeatable.
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (pictures[a]->height != pictures[b]->height)
            return pictures[a]->height > pictures[b]->height;
        return pictures[a]->width > pictures[b]->width;
    });

    std::vector<Skyline> pages;
    for (size_t i : order) {
        int w = pictures[i]->width + 2 * padding, h = pictures[i]->height + 2 * padding;
        int page = -1, x = 0, y = 0;
        for (size_t p = 0; p < pages.size() && page < 0; ++p)
            if (pages[p].find(w, h, x, y)) page = int(p);
        if (page < 0) {
            // A new page opens only when no earlier one has room. It takes any box up to pageSize
            // each way, padding included; callers must keep within that.
            pages.emplace_back(pageSize);
            page = int(pages.size() - 1);
            pages.back().find(w, h, x, y);
        }
        pages[page].place(x, y, w, h);
        // The slot names the picture's own corner, not the box's: a box at (0, 0) with padding 2
        // gives (2, 2).
        atlas.slots[i] = {page, x + padding, y + padding};
    }

    atlas.pages.resize(pages.size());
    for (size_t p = 0; p < pages.size(); ++p) {
        // Pages shrink to the extent in use, so a sparsely filled last page does not cost a full
        // square.
        atlas.pages[p].width = pages[p].usedW;
        atlas.pages[p].height = pages[p].usedH;
        atlas.pages[p].rgba.assign(size_t(pages[p].usedW) * pages[p].usedH * 4, 0);
    }
    // The padded boxes never overlap, so pictures are copied in side by side.
    parallelFor(pictures.size(), workers, [&](size_t i, int) {
        const Bitmap& b = *pictures[i];
        const Atlas::Slot& s = atlas.slots[i];
        Bitmap& page = atlas.pages[s.page];
        for (int y = 0; y < b.height; ++y) {
            std::copy_n(b.rgba.data() + size_t(y) * b.width * 4, size_t(b.width) * 4,
                        page.rgba.data() + (size_t(s.y + y) * page.width + s.x) * 4);
        }
        // This runs after the copy because it reads the picture's alpha to find ink. As many rings
        // as padding pixels let the colour of an inked edge reach the rim of the box.
        bleed(page, s.x - padding, s.y - padding, b.width + 2 * padding, b.height + 2 * padding,
              padding);
    });
    return atlas;
}

void writePng(const Bitmap& image, const fs::path& file) {
    std::FILE* f = std::fopen(file.string().c_str(), "wb");
    if (!f) throw BakeError(file.string() + ": cannot write the file");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, so a failure in any png call below
    // lands in the same cleanup as a failed creation. Keep objects with destructors out of the
    // code after it, since the jump would skip them.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        throw BakeError(file.string() + ": cannot write the PNG");
    }
    png_init_io(png, f);
    png_set_compression_level(png, kPngCompression);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.rgba.data() + size_t(y) * image.width * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a full disk may show only here.
    if (std::fclose(f) != 0) throw BakeError(file.string() + ": cannot write the file");
}

}  // namespace baker
