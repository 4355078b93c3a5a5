/*
 * Small value types for 2D layout: points, axis-aligned rectangles and affine matrices. Rectangles
 * are half-open, so their right and bottom edges lie outside. Matrices compose right to left and
 * carry points or whole rectangles from one coordinate space to another, with the inverse leading
 * back.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
    // Exact comparison without tolerance, so values reached by different arithmetic may differ.
    bool operator==(const Point&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float left() const { return x; }
    float top() const { return y; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // With x = 0 and width = 10, 0 is inside and 10 is not, so a point on the edge shared by two
    // neighbours belongs to just one.
    bool contains(float px, float py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    bool contains(const Point& p) const { return contains(p.x, p.y); }
    bool intersects(const Rect& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    Rect intersection(const Rect& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that merely touch give the all-zero rectangle, not a zero-width one at the
        // shared edge.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    // Smallest rectangle holding both; an empty rectangle adds nothing.
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        float l = std::min(x, o.x), t = std::min(y, o.y);
        float r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rect&) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    Point transform(const Point& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    Point transform(float x, float y) const { return transform(Point{x, y}); }

    // this * m: apply m first, then this.
    Matrix operator*(const Matrix& m) const {
        // Order matters: translation(10, 0) times a scale by 2 takes x = 1 to 12, while the
        // reverse order gives 22.
        return {a * m.a + c * m.b,        b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d,        a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }

    float determinant() const { return a * d - b * c; }

    // Inverse; a singular matrix (zero scale) inverts to one that maps everything far away,
    // so hit tests through it never match.
    Matrix inverted() const {
        float det = determinant();
        if (det == 0) return {0, 0, 0, 0, 1e30f, 1e30f};
        float id = 1.0f / det;
        // For scale 2 and tx = 10 the determinant is 4, giving scale 0.5 and tx = -5, so 12 maps
        // back to 1.
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }

    // Bounds of a rectangle after the transform.
    Rect transformRect(const Rect& r) const {
        // All four corners are needed, as rotation or negative scale can make any of them the
        // outermost. The result is axis-aligned, so a 10 x 10 square turned by 45 degrees yields
        // about 14.1 x 14.1.
        Point p[4] = {transform(r.x, r.y), transform(r.right(), r.y), transform(r.x, r.bottom()),
                      transform(r.right(), r.bottom())};
        float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    bool operator==(const Matrix&) const = default;
};

}  // namespace engine
