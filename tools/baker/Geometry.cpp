/*
 * Does the rectangle and matrix arithmetic, reads SVG transform text into one matrix, and splits a
 * matrix into a node's placement. parseTransform moves a TransformReader through the text, a name
 * and then its arguments at a time, and multiplies each item onto the right of the result.
 * decompose goes the other way. Results are returned by value and no state outlives a call.
 */
#include "Geometry.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace baker {

Rect Rect::united(const Rect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
}

// Rectangles that only touch, or an empty input, give the default empty rectangle, never a
// negative size.
Rect Rect::intersected(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

// A positive angle turns the x axis towards the y axis: rotate(90) maps (1, 0) to (0, 1).
Matrix Matrix::rotate(double degrees) {
    double r = degrees * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Matrix Matrix::operator*(const Matrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
}

bool Matrix::invertible() const {
    return std::abs(determinant()) > 1e-12;
}

// Divides by the determinant unchecked, so invertible() must hold. The last two terms undo the
// translation after the inverse scaling: x' = 2x + 10 (with d = 2) becomes x = 0.5x' - 5.
Matrix Matrix::inverted() const {
    double det = determinant();
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

// An affine map keeps extremes at corners, so four points suffice. The result can exceed the
// mapped shape: a unit square turned by 45 degrees gets a box about 1.41 wide.
Rect Matrix::mapRect(const Rect& r) const {
    if (r.empty()) return {};
    Point p[4] = {map({r.x, r.y}), map({r.right(), r.y}), map({r.x, r.bottom()}),
                  map({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
        l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

namespace {

bool isSeparator(char ch) {
    return std::isspace(static_cast<unsigned char>(ch)) || ch == ',';
}

// Reads "name(n n n)" items one by one.
class TransformReader {
public:
    explicit TransformReader(std::string_view s) : s_(s) {}

    void skipSeparators() {
        while (i_ < s_.size() && isSeparator(s_[i_])) ++i_;
    }
    bool atEnd() {
        skipSeparators();
        return i_ >= s_.size();
    }
    // On success the position is just past the opening parenthesis, where arguments() has to
    // start.
    bool name(std::string& out) {
        skipSeparators();
        size_t start = i_;
        while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) ++i_;
        out.assign(s_.substr(start, i_ - start));
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
        if (out.empty() || i_ >= s_.size() || s_[i_] != '(') return false;
        ++i_;
        return true;
    }
    // Numbers up to the closing parenthesis.
    bool arguments(std::vector<double>& out) {
        out.clear();
        for (;;) {
            skipSeparators();
            if (i_ >= s_.size()) return false;
            if (s_[i_] == ')') {
                ++i_;
                return true;
            }
            double v = 0;
            // Parsing stops at the first character that cannot continue the number, so "10-5"
            // yields 10 and then -5 without a separator.
            auto [ptr, ec] = std::from_chars(s_.data() + i_, s_.data() + s_.size(), v);
            if (ec != std::errc() || ptr == s_.data() + i_) return false;
            i_ = ptr - s_.data();
            out.push_back(v);
        }
    }

private:
    std::string_view s_;
    size_t i_ = 0;
};

double radians(double deg) {
    return deg * std::numbers::pi / 180.0;
}

}  // namespace

// Empty or blank text gives the identity matrix. An unknown name or a wrong number of arguments
// rejects the whole list.
std::optional<Matrix> parseTransform(std::string_view text) {
    TransformReader in(text);
    Matrix m;
    std::string op;
    std::vector<double> v;
    while (!in.atEnd()) {
        if (!in.name(op) || !in.arguments(v)) return std::nullopt;
        Matrix t;
        if (op == "matrix" && v.size() == 6) {
            t = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (op == "translate" && (v.size() == 1 || v.size() == 2)) {
            t = Matrix::translate(v[0], v.size() == 2 ? v[1] : 0);
        } else if (op == "scale" && (v.size() == 1 || v.size() == 2)) {
            t = Matrix::scale(v[0], v.size() == 2 ? v[1] : v[0]);
        } else if (op == "rotate" && (v.size() == 1 || v.size() == 3)) {
            // With a centre, the point is moved to the origin, turned and moved back: rotate(90 10
            // 0) leaves (10, 0) in place and sends (11, 0) to (10, 1).
            t = Matrix::rotate(v[0]);
            if (v.size() == 3)
                t = Matrix::translate(v[1], v[2]) * t * Matrix::translate(-v[1], -v[2]);
        } else if (op == "skewX" && v.size() == 1) {
            t = {1, 0, std::tan(radians(v[0])), 1, 0, 0};
        } else if (op == "skewY" && v.size() == 1) {
            t = {1, std::tan(radians(v[0])), 0, 1, 0, 0};
        } else {
            return std::nullopt;
        }
        // Multiplying on the right makes the last item act on a point first: "translate(10)
        // scale(2)" takes x = 1 to 12.
        m = m * t;
    }
    return m;
}

Placement decompose(const Matrix& m) {
    Placement p;
    p.x = m.e;
    p.y = m.f;
    p.scaleX = std::hypot(m.a, m.b);
    if (p.scaleX < 1e-12) {
        // The x axis collapsed: take the rotation from the y axis instead.
        p.scaleX = 0;
        p.scaleY = std::hypot(m.c, m.d);
        p.rotation = std::atan2(-m.c, m.d) * 180.0 / std::numbers::pi;
        return p;
    }
    p.rotation = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    // The determinant carries the sign, so a mirror image always lands in scaleY: scale(-2, 3)
    // becomes scaleX 2, scaleY -3 and rotation 180.
    p.scaleY = m.determinant() / p.scaleX;
    // What is left after removing rotation and scale is a shear of the y axis along x.
    p.skew = (m.a * m.c + m.b * m.d) / (p.scaleX * p.scaleX);
    // atan2 returns -180 when b is negative zero and a is negative; folding it gives a half turn
    // one spelling.
    if (p.rotation <= -180.0) p.rotation += 360.0;
    return p;
}

double tidy(double v) {
    double r = std::round(v * 1e6) / 1e6;
    return r == 0 ? 0.0 : r;  // no "-0"
}

}  // namespace baker
