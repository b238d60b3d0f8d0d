#pragma once
// Plane geometry of the baker: affine matrices as SVG writes them, rectangles, the SVG transform
// syntax, and the split of a matrix into the position/scale/rotation the game's nodes carry.
#include <optional>
#include <string>
#include <string_view>

namespace baker {

struct Point {
    double x = 0, y = 0;
};

// Axis-aligned rectangle; width or height <= 0 is empty.
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    // Smallest rectangle holding both; an empty side is ignored.
    Rect united(const Rect& o) const;
    Rect intersected(const Rect& o) const;
    // Grown by m on every side.
    Rect expanded(double m) const { return {x - m, y - m, w + 2 * m, h + 2 * m}; }
};

// SVG matrix(a b c d e f): x' = a x + c y + e, y' = b x + d y + f.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translate(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
    static Matrix scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotate(double degrees);

    // this applied after o: (this * o)(p) = this(o(p)).
    Matrix operator*(const Matrix& o) const;
    double determinant() const { return a * d - b * c; }
    bool invertible() const;
    Matrix inverted() const;  // only for invertible matrices
    Point map(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // Bounding rectangle of the mapped corners.
    Rect mapRect(const Rect& r) const;
};

// Parses an SVG transform list ("translate(10 20) rotate(45)"); nullopt on a syntax error.
std::optional<Matrix> parseTransform(std::string_view text);

// A node's placement: matrix = translate(x, y) * rotate(rotation) * scale(scaleX, scaleY).
struct Placement {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
    double skew = 0;  // what the split cannot express (0 for translate/rotate/scale transforms)
};

// Splits m so that a mirror image shows as a negative scaleY; rotation in -180..180.
Placement decompose(const Matrix& m);

// Rounds away binary noise (1e-6 of a unit) so manifests read 0.5, not 0.49999999999999994.
double tidy(double v);

}  // namespace baker
