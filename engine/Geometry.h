/*
 * Small value types, passed and compared by value, on which placement and hit-testing can be
 * built. A Rect keeps its origin and size and derives its far edges, and a width or height of zero
 * or less makes it empty. An Affine maps points directly and rectangles through their corners.
 * Placements chain with operator*, and inverse() leads back from the outer space to the inner one.
 */
#pragma once
// Points, rectangles and 2-D affine transforms in canvas units.
#include <algorithm>
#include <cmath>

namespace eng {

struct Point {
    float x = 0, y = 0;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend bool operator==(Point, Point) = default;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    float right() const { return x + w; }
    float bottom() const { return y + h; }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    bool empty() const { return w <= 0 || h <= 0; }
    // Half-open: the left and top edges belong to the rectangle, the right and bottom do not. Of
    // {0,0,10,10} and {10,0,10,10}, only the second holds (10,5).
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    Rect intersection(const Rect& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that merely touch give the default Rect at the origin, so test empty() before
        // using the position.
        return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
    }
    // The smallest rectangle holding both; an empty rectangle counts as nothing.
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        float l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// x' = a x + c y + tx ; y' = b x + d y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales first, then rotates, then moves. With x 10, y 0, sx 2, sy 1 and 90 degrees, (1,0)
    // becomes (2,0), then (0,2), then (10,2).
    static Affine of(float x, float y, float sx, float sy, float degrees) {
        float r = degrees * static_cast<float>(M_PI) / 180.f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this ∘ o : apply o first, then this.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        float det = a * d - b * c;
        // A scale of zero cannot be undone; the all-zero result sends every finite point to (0,0)
        // instead of dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Axis-aligned bounds of a transformed rectangle.
    Rect apply(const Rect& r) const {
        // All four corners are needed, because after a rotation or a negative scale any of them
        // can be the outermost.
        Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                      apply(Point{r.right(), r.bottom()})};
        float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
        return {l, t, rr - l, bb - t};
    }
};

// Angles are read back in −180..180, the range puzzles compare.
inline float normaliseDegrees(float deg) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270 gives
    // −90, −190 gives 170, and −180 gives 180.
    float r = std::fmod(deg, 360.f);
    if (r > 180.f) r -= 360.f;
    if (r <= -180.f) r += 360.f;
    return r;
}

struct Color {
    float r = 1, g = 1, b = 1;
    friend bool operator==(Color, Color) = default;
};

}  // namespace eng
