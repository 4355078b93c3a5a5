// artgen: draws one atlas from a JSON manifest (see assets/README.md).
//   artgen <manifest.json> <output dir>
// Writes <dir>/<stem>.png and <dir>/<stem>.xml. Output depends only on the manifest and the
// fonts, so rebuilding an unchanged manifest gives identical files.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Limits both sides of the page, and also the size of a single frame before trimming.
constexpr int MAX_PAGE = 2048;
// Rows of a page band: no frame (nor its clear border) crosses a band's edge, so a loader can
// keep a tall page in several textures, each made in a frame of its own.
constexpr int BAND = 1024;
// Samples along each axis of a pixel: 4 gives 16 per pixel, so edge coverage moves in steps of
// 1/16.
constexpr int SUPERSAMPLE = 4;
constexpr const char* FONT_REGULAR = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* FONT_BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* FONT_EMOJI = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int EMOJI_SIZE = 109;  // the only size the colour bitmap font has

// Trouble with the manifest, the fonts or the files. drawFrame puts the frame's name in front of
// the message, and main prints it.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Straight colour, not multiplied by alpha, with each channel from 0 to 1. The default is fully
// clear.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// t is not limited here; the caller keeps it within 0 to 1.
Rgba lerp(const Rgba& p, const Rgba& q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
            p.a + (q.a - p.a) * t};
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw Error(std::string("bad hex digit '") + c + "'");
}

// "#RGB", "#RRGGBB" or "#RRGGBBAA"; "none" or null = no colour.
std::optional<Rgba> parseColor(const json& v) {
    // An empty result means "paint nothing". A key that is absent altogether is a different case,
    // which color() handles.
    if (v.is_null()) return std::nullopt;
    if (!v.is_string()) throw Error("colour must be a string like \"#RRGGBB\"");
    std::string s = v.get<std::string>();
    if (s == "none" || s == "transparent") return std::nullopt;
    if (s.empty() || s[0] != '#') throw Error("colour must start with '#': " + s);
    s = s.substr(1);
    // Each digit is doubled, so "F80" becomes "FF8800", and the next step adds "ff" for full
    // opacity.
    if (s.size() == 3) s = {s[0], s[0], s[1], s[1], s[2], s[2]};
    if (s.size() == 6) s += "ff";
    if (s.size() != 8) throw Error("colour needs 3, 6 or 8 hex digits: #" + s);
    // i is the position of the first of two digits: "80" gives 128 / 255, about 0.502.
    auto byte = [&](int i) { return (hexDigit(s[i]) * 16 + hexDigit(s[i + 1])) / 255.0f; };
    return Rgba{byte(0), byte(2), byte(4), byte(6)};
}

// Premultiplied float canvas.
struct Canvas {
    int w = 0, h = 0;
    // Four floats per pixel, row by row from the top. The colours are already multiplied by alpha,
    // so layering is a plain weighted sum.
    std::vector<float> px;
    Canvas(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * h_ * 4, 0.0f) {}

    // Source-over of a straight colour with a coverage factor.
    void blend(int x, int y, const Rgba& c, float coverage) {
        // Pixels off the canvas are dropped, so a shape may hang over the frame's edge.
        if (x < 0 || y < 0 || x >= w || y >= h || coverage <= 0) return;
        float a = c.a * std::min(coverage, 1.0f);
        float* p = &px[(size_t(y) * w + x) * 4];
        // The share of the old pixel that stays. White at half coverage on a clear pixel gives 0.5
        // in all four channels; an opaque colour at full coverage leaves k = 0 and replaces what
        // was there.
        float k = 1 - a;
        p[0] = c.r * a + p[0] * k;
        p[1] = c.g * a + p[1] * k;
        p[2] = c.b * a + p[2] * k;
        p[3] = a + p[3] * k;
    }
    // s is premultiplied already, so opacity scales its colours and its alpha alike.
    void blendPremul(int x, int y, const float* s, float opacity) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        float* p = &px[(size_t(y) * w + x) * 4];
        float k = 1 - s[3] * opacity;
        for (int i = 0; i < 4; ++i) p[i] = s[i] * opacity + p[i] * k;
    }
    // Rounds exactly as toRgba8 does, so the trimming in drawFrame and the written pixels agree on
    // what is visible. There is no bounds check; x and y must lie on the canvas.
    uint8_t alpha8(int x, int y) const {
        return uint8_t(std::lround(std::clamp(px[(size_t(y) * w + x) * 4 + 3], 0.0f, 1.0f) * 255));
    }
    // Straight RGBA8.
    void toRgba8(int x, int y, uint8_t* out) const {
        const float* p = &px[(size_t(y) * w + x) * 4];
        float a = std::clamp(p[3], 0.0f, 1.0f);
        uint8_t a8 = uint8_t(std::lround(a * 255));
        // Alpha that rounds to 0 gives four zero bytes. This also keeps a zero alpha out of the
        // division below.
        if (a8 == 0) {
            out[0] = out[1] = out[2] = out[3] = 0;
            return;
        }
        // Dividing by alpha undoes the premultiplication: a stored red of 0.25 with alpha 0.5 is a
        // straight 0.5 and is written as 128.
        for (int i = 0; i < 3; ++i)
            out[i] = uint8_t(std::lround(std::clamp(p[i] / a, 0.0f, 1.0f) * 255));
        out[3] = a8;
    }
};

// Left, top, width and height in frame pixels, y growing downwards. Fractions are allowed.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};

// Signed distance (negative inside) of the shapes we draw.
struct Shape {
    // The first three kinds are described by box, and ROUND_RECT adds radius. POLYGON and SEGMENT
    // use points and take no notice of box.
    enum Kind { RECT, ROUND_RECT, ELLIPSE, POLYGON, SEGMENT } kind = RECT;
    Box box;
    float radius = 0;
    std::vector<std::pair<float, float>> points;  // POLYGON corners; SEGMENT's two ends
    float halfWidth = 0;                          // SEGMENT

    float distance(float px, float py) const {
        float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
        float hx = box.w / 2, hy = box.h / 2;
        // These shapes are symmetric about their centre, so the point is folded into one quarter.
        float qx = std::abs(px - cx), qy = std::abs(py - cy);
        switch (kind) {
            case RECT: {
                // Outside, ox and oy give the straight distance to the nearest edge or corner.
                // Inside both are 0, and the larger of dx and dy belongs to the nearest edge: the
                // centre of a 10 x 4 box has dx = -5 and dy = -2, so the result is -2.
                float dx = qx - hx, dy = qy - hy;
                float ox = std::max(dx, 0.0f), oy = std::max(dy, 0.0f);
                return std::sqrt(ox * ox + oy * oy) + std::min(std::max(dx, dy), 0.0f);
            }
            case ROUND_RECT: {
                // The radius is held to half the shorter side, so a larger one gives fully round
                // ends. The distance is taken to a box that is smaller by r and then reduced by r,
                // which rounds the corners.
                float r = std::min({radius, hx, hy});
                float dx = qx - (hx - r), dy = qy - (hy - r);
                float ox = std::max(dx, 0.0f), oy = std::max(dy, 0.0f);
                return std::sqrt(ox * ox + oy * oy) + std::min(std::max(dx, dy), 0.0f) - r;
            }
            case ELLIPSE: {
                // A flat ellipse counts as outside everywhere, so it paints nothing and the
                // divisions below stay defined.
                if (hx <= 0 || hy <= 0) return 1;
                float ux = (px - cx) / hx, uy = (py - cy) / hy;
                // An estimate that is 0 on the edge and exact for circles: with radius 10 and a
                // point 5 from the centre, k0 = 0.5 and k1 = 0.05, giving 0.5 * -0.5 / 0.05 = -5.
                float k0 = std::sqrt(ux * ux + uy * uy);
                float vx = (px - cx) / (hx * hx), vy = (py - cy) / (hy * hy);
                float k1 = std::sqrt(vx * vx + vy * vy);
                // k1 is 0 at the centre itself, where the nearest edge is the shorter half axis
                // away.
                if (k1 == 0) return -std::min(hx, hy);
                return k0 * (k0 - 1) / k1;
            }
            case SEGMENT: {
                auto [ax, ay] = points[0];
                auto [bx, by] = points[1];
                float ex = bx - ax, ey = by - ay, wx = px - ax, wy = py - ay;
                float len2 = ex * ex + ey * ey;
                // t is the nearest place along the line, held between the two ends, which makes
                // the ends round. Two equal ends give t = 0 and so a dot.
                float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0;
                float sx = wx - ex * t, sy = wy - ey * t;
                return std::sqrt(sx * sx + sy * sy) - halfWidth;
            }
            case POLYGON: {
                size_t n = points.size();
                // d holds the squared distance until the end, so one square root is enough. The
                // loop needs at least one corner, and layer() supplies three or more.
                float d = 1e30f;
                bool inside = false;
                for (size_t i = 0, j = n - 1; i < n; j = i++) {
                    auto [ax, ay] = points[i];
                    auto [bx, by] = points[j];
                    float ex = bx - ax, ey = by - ay;
                    float wx = px - ax, wy = py - ay;
                    float len2 = ex * ex + ey * ey;
                    float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0;
                    float sx = wx - ex * t, sy = wy - ey * t;
                    d = std::min(d, sx * sx + sy * sy);
                    // Each edge crossed to the right of the point flips inside. The first test
                    // counts a corner shared by two edges once and skips level edges, so by - ay
                    // is not 0 in the division. Where a polygon overlaps itself twice, the overlap
                    // counts as outside.
                    if (((ay > py) != (by > py)) && (px < (bx - ax) * (py - ay) / (by - ay) + ax))
                        inside = !inside;
                }
                return inside ? -std::sqrt(d) : std::sqrt(d);
            }
        }
        return 1;
    }
    Box bounds() const {
        if (kind != POLYGON && kind != SEGMENT) return box;
        float l = 1e30f, t = 1e30f, r = -1e30f, b = -1e30f;
        for (auto [x, y] : points) {
            l = std::min(l, x);
            t = std::min(t, y);
            r = std::max(r, x);
            b = std::max(b, y);
        }
        // A stroke reaches half its width beyond its end points on all sides.
        float grow = kind == SEGMENT ? halfWidth : 0;
        return {l - grow, t - grow, r - l + 2 * grow, b - t + 2 * grow};
    }
};

// Fill (optionally a vertical gradient) and an outline of the given width inside the edge.
void drawShape(Canvas& c, const Shape& s, std::optional<Rgba> fill, std::optional<Rgba> fill2,
               std::optional<Rgba> outline, float outlineWidth) {
    // These bounds also set the length of the gradient, so it spans the whole height of the shape.
    Box b = s.bounds();
    // One spare pixel on each side, cut to the canvas so that off-frame parts cost no work.
    int x0 = std::max(0, int(std::floor(b.x)) - 1), y0 = std::max(0, int(std::floor(b.y)) - 1);
    int x1 = std::min(c.w, int(std::ceil(b.x + b.w)) + 1);
    int y1 = std::min(c.h, int(std::ceil(b.y + b.h)) + 1);
    // Without an outline every inside sample must count for the fill, which a width of 0 brings
    // about.
    if (!outline) outlineWidth = 0;
    const float step = 1.0f / SUPERSAMPLE;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // outer counts the samples inside the shape, inner those deeper than the outline. With
            // outer 12 and inner 8 the pixel gets 8/16 of the fill and then 4/16 of the outline.
            int outer = 0, inner = 0;
            for (int sy = 0; sy < SUPERSAMPLE; ++sy) {
                for (int sx = 0; sx < SUPERSAMPLE; ++sx) {
                    float d = s.distance(x + (sx + 0.5f) * step, y + (sy + 0.5f) * step);
                    if (d < 0) {
                        ++outer;
                        if (d < -outlineWidth) ++inner;
                    }
                }
            }
            if (outer == 0) continue;
            const float total = SUPERSAMPLE * SUPERSAMPLE;
            // fill2 has an effect just when fill is set. The colour is taken at the pixel's
            // centre: in a shape 10 high that starts at y = 0, the top row lies 0.05 of the way to
            // fill2.
            if (fill && inner > 0) {
                Rgba f = *fill;
                if (fill2 && b.h > 0)
                    f = lerp(*fill, *fill2, std::clamp((y + 0.5f - b.y) / b.h, 0.0f, 1.0f));
                c.blend(x, y, f, inner / total);
            }
            if (outline && outer > inner) c.blend(x, y, *outline, (outer - inner) / total);
        }
    }
}

// Draws a straight-alpha RGBA8 picture scaled into dest (area-averaged when shrinking).
void drawImage(Canvas& c, const uint8_t* src, int sw, int sh, Box dest, float opacity) {
    // Also catches the empty picture that fromSurface gives on failure, and keeps zero out of the
    // divisions below.
    if (sw <= 0 || sh <= 0 || dest.w <= 0 || dest.h <= 0) return;
    float scaleX = sw / dest.w, scaleY = sh / dest.h;
    // Samples per axis follow the shrinking, up to 16: a source 109 wide drawn 40 wide has a scale
    // of 2.725 and takes 3. Enlarging takes 1.
    int nx = std::clamp(int(std::ceil(scaleX)), 1, 16),
        ny = std::clamp(int(std::ceil(scaleY)), 1, 16);
    // Positions past the edge repeat the border pixel. Colours are multiplied by alpha before they
    // are mixed, so the hidden colour of clear pixels does not tint the edges.
    auto fetch = [&](int x, int y, float* out) {
        x = std::clamp(x, 0, sw - 1);
        y = std::clamp(y, 0, sh - 1);
        const uint8_t* p = src + (size_t(y) * sw + x) * 4;
        float a = p[3] / 255.0f;
        out[0] = p[0] / 255.0f * a;
        out[1] = p[1] / 255.0f * a;
        out[2] = p[2] / 255.0f * a;
        out[3] = a;
    };
    int x0 = std::max(0, int(std::floor(dest.x))), y0 = std::max(0, int(std::floor(dest.y)));
    int x1 = std::min(c.w, int(std::ceil(dest.x + dest.w)));
    int y1 = std::min(c.h, int(std::ceil(dest.y + dest.h)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float acc[4] = {0, 0, 0, 0};
            int n = 0;
            for (int j = 0; j < ny; ++j) {
                for (int i = 0; i < nx; ++i) {
                    float dx = x + (i + 0.5f) / nx, dy = y + (j + 0.5f) / ny;
                    if (dx < dest.x || dy < dest.y || dx >= dest.x + dest.w ||
                        dy >= dest.y + dest.h)
                        continue;
                    // Bilinear in the source, at the sample's centre.
                    float sx = (dx - dest.x) * scaleX - 0.5f, sy = (dy - dest.y) * scaleY - 0.5f;
                    int ix = int(std::floor(sx)), iy = int(std::floor(sy));
                    float fx = sx - ix, fy = sy - iy;
                    float p00[4], p10[4], p01[4], p11[4];
                    fetch(ix, iy, p00);
                    fetch(ix + 1, iy, p10);
                    fetch(ix, iy + 1, p01);
                    fetch(ix + 1, iy + 1, p11);
                    for (int k = 0; k < 4; ++k) {
                        float top = p00[k] + (p10[k] - p00[k]) * fx;
                        float bot = p01[k] + (p11[k] - p01[k]) * fx;
                        acc[k] += top + (bot - top) * fy;
                    }
                    ++n;
                }
            }
            if (n == 0) continue;
            // Samples outside dest count as clear, so edge pixels are partly covered.
            for (float& v : acc) v /= float(nx * ny);
            c.blendPremul(x, y, acc, opacity);
        }
    }
}

// Opens each font once and owns it: callers must not close what get() returns. The fonts have to
// be closed before TTF_Quit, which holds because the Painter that owns them lives inside run().
class Fonts {
  public:
    ~Fonts() {
        for (auto& [k, f] : _fonts) TTF_CloseFont(f);
    }
    TTF_Font* get(const std::string& path, int size, int outline = 0) {
        // Outline is part of the key because it is a setting of the font object itself: plain and
        // stroked text of one size need two objects.
        auto key = path + "|" + std::to_string(size) + "|" + std::to_string(outline);
        auto it = _fonts.find(key);
        if (it != _fonts.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(path.c_str(), size);
        if (!f) throw Error("cannot open font " + path + ": " + TTF_GetError());
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(f, outline);
        _fonts[key] = f;
        return f;
    }

  private:
    std::map<std::string, TTF_Font*> _fonts;
};

// Straight RGBA8 with no gap between rows. A width of 0 means there is no picture.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

// Takes over the surface and frees it, also when the conversion fails. A null surface gives an
// empty picture.
Picture fromSurface(SDL_Surface* s) {
    Picture p;
    if (!s) return p;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!conv) return p;
    p.w = conv->w;
    p.h = conv->h;
    p.rgba.resize(size_t(p.w) * p.h * 4);
    // Copied row by row, because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < p.h; ++y)
        std::memcpy(&p.rgba[size_t(y) * p.w * 4],
                    static_cast<uint8_t*>(conv->pixels) + size_t(y) * conv->pitch, size_t(p.w) * 4);
    SDL_FreeSurface(conv);
    return p;
}

// Alpha is fixed at 255 because text() passes the colour's alpha to drawImage as opacity; setting
// it here too would apply it twice.
SDL_Color toSdl(const Rgba& c) {
    return {uint8_t(std::lround(c.r * 255)), uint8_t(std::lround(c.g * 255)),
            uint8_t(std::lround(c.b * 255)), 255};
}

// A missing key and null both give the default, while a value of another type is an error, so a
// slip in the manifest does not pass unnoticed.
float num(const json& o, const char* key, float def) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return def;
    if (!it->is_number()) throw Error(std::string("'") + key + "' must be a number");
    return it->get<float>();
}

std::string str(const json& o, const char* key, const std::string& def = "") {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return def;
    if (!it->is_string()) throw Error(std::string("'") + key + "' must be a string");
    return it->get<std::string>();
}

// Just a missing key gives def. An explicit null or "none" gives no colour, which is how a
// manifest switches off a default such as the white fill.
std::optional<Rgba> color(const json& o, const char* key, std::optional<Rgba> def = std::nullopt) {
    auto it = o.find(key);
    if (it == o.end()) return def;
    return parseColor(*it);
}

// Without a box the layer covers the whole frame. An element that is not a number throws a json
// exception, which drawFrame reports with the frame's name.
Box boxOf(const json& layer, int fw, int fh) {
    auto it = layer.find("box");
    if (it == layer.end()) return {0, 0, float(fw), float(fh)};
    if (!it->is_array() || it->size() != 4) throw Error("'box' must be [x, y, width, height]");
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
            (*it)[3].get<float>()};
}

// Paints manifest layers onto a canvas. One Painter serves all frames, so fonts and rendered emoji
// are shared between them.
class Painter {
  public:
    void layer(Canvas& c, const json& l) {
        std::string kind = str(l, "shape", "rect");
        Box box = boxOf(l, c.w, c.h);
        // Lets a frame cancel a shape that it would otherwise take from the defaults.
        if (kind == "none") return;
        if (kind == "text") return text(c, l, box);
        if (kind == "emoji") return emoji(c, l, box);
        Shape s;
        s.box = box;
        if (kind == "rect") {
            s.kind = Shape::RECT;
        } else if (kind == "roundrect") {
            s.kind = Shape::ROUND_RECT;
            // By default a fifth of the shorter side: 8 for a box of 100 x 40.
            s.radius = num(l, "radius", std::min(box.w, box.h) / 5);
        } else if (kind == "ellipse" || kind == "circle") {
            s.kind = Shape::ELLIPSE;
            if (kind == "circle") {
                // The largest circle that fits, centred: a 100 x 40 box at 0, 0 gives a circle 40
                // wide at x = 30.
                float d = std::min(box.w, box.h);
                s.box = {box.x + (box.w - d) / 2, box.y + (box.h - d) / 2, d, d};
            }
        } else if (kind == "polygon") {
            s.kind = Shape::POLYGON;
            auto it = l.find("points");
            if (it == l.end() || !it->is_array() || it->size() < 3)
                throw Error("'polygon' needs 'points': [[x, y], ...] with at least 3 points");
            for (auto& p : *it) {
                if (!p.is_array() || p.size() != 2) throw Error("each point is [x, y]");
                // Corners are in frame coordinates and not relative to the box.
                s.points.emplace_back(p[0].get<float>(), p[1].get<float>());
            }
        } else if (kind == "regular" || kind == "star") {
            // Corners on the ellipse of the box, the first straight up (turned by `angle`
            // degrees); a star alternates with corners at `inner` times the radius.
            s.kind = Shape::POLYGON;
            int n = int(num(l, "corners", 5));
            if (n < (kind == "star" ? 2 : 3) || n > 360)
                throw Error("'" + kind + "' needs 'corners' (3..360)");
            float inner = std::clamp(num(l, "inner", 0.5f), 0.01f, 1.0f);
            // Since y grows downwards, a quarter turn back puts the first corner at the top. Four
            // corners then follow as top, right, bottom, left.
            float start = num(l, "angle", 0) * float(M_PI) / 180 - float(M_PI) / 2;
            // A star has an inner corner after each outer one: 5 corners give 10 steps of 36
            // degrees, the odd ones drawn in.
            int steps = kind == "star" ? 2 * n : n;
            float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
            for (int i = 0; i < steps; ++i) {
                float a = start + float(i) * 2 * float(M_PI) / float(steps);
                float k = (kind == "star" && i % 2) ? inner : 1.0f;
                s.points.emplace_back(cx + std::cos(a) * box.w / 2 * k,
                                      cy + std::sin(a) * box.h / 2 * k);
            }
        } else if (kind == "line") {
            // A stroke with round ends from `from` to `to`, `width` thick.
            s.kind = Shape::SEGMENT;
            auto from = l.find("from"), to = l.find("to");
            if (from == l.end() || to == l.end() || !from->is_array() || !to->is_array() ||
                from->size() != 2 || to->size() != 2)
                throw Error("'line' needs 'from': [x, y] and 'to': [x, y]");
            s.points = {{(*from)[0].get<float>(), (*from)[1].get<float>()},
                        {(*to)[0].get<float>(), (*to)[1].get<float>()}};
            // A stroke is at least half a pixel thick, so a width of 0 still leaves a faint line.
            s.halfWidth = std::max(0.5f, num(l, "width", 4)) / 2;
        } else {
            throw Error("unknown shape '" + kind + "'");
        }
        auto outline = color(l, "outline");
        // Lines are coloured by fill like the other shapes. An outline with no width given is 2
        // pixels wide.
        drawShape(c, s, color(l, "fill", Rgba{1, 1, 1, 1}), color(l, "fill2"), outline,
                  num(l, "outlineWidth", outline ? 2.0f : 0.0f));
    }

  private:
    void text(Canvas& c, const json& l, Box box) {
        std::string t = str(l, "text");
        if (t.empty()) return;
        bool bold = l.value("bold", true);
        const char* path = bold ? FONT_BOLD : FONT_REGULAR;
        // Text needs a colour, so "none" falls back to black just as a missing key does.
        Rgba col = color(l, "color", Rgba{0, 0, 0, 1}).value_or(Rgba{0, 0, 0, 1});
        auto outline = color(l, "outline");
        // Cut to whole pixels, as the font library takes its outline width as an integer.
        int stroke = outline ? int(num(l, "outlineWidth", 2)) : 0;
        // With no size given, the search starts at half the box height but not below 8: a box 40
        // high starts at 20.
        int size = int(num(l, "size", std::max(8.0f, box.h * 0.5f)));
        // Shrink until the text fits the box.
        int w = 0, h = 0;
        // Goes down one size at a time and ends at 6 even if the text is still too wide. The
        // factor 0.8 lets the font's line height exceed the box by a quarter: a box 20 high takes
        // a line height of 25.
        for (; size > 6; --size) {
            TTF_SizeUTF8(_fonts.get(path, size), t.c_str(), &w, &h);
            if (w + 2 * stroke <= box.w && h * 0.8f <= box.h) break;
        }
        TTF_Font* font = _fonts.get(path, size);
        Picture body = fromSurface(TTF_RenderUTF8_Blended(font, t.c_str(), toSdl(col)));
        if (body.w == 0) return;
        // Rounded to whole pixels so that drawImage copies the glyphs without blur.
        float bx = std::round(box.x + (box.w - body.w) / 2),
              by = std::round(box.y + (box.h - body.h) / 2);
        // The outline is painted first and the body over it. Its rendering is larger by stroke on
        // each side, so it starts that much further up and left to line up with the body.
        if (outline && stroke > 0) {
            Picture o = fromSurface(
                TTF_RenderUTF8_Blended(_fonts.get(path, size, stroke), t.c_str(), toSdl(*outline)));
            drawImage(c, o.rgba.data(), o.w, o.h,
                      {bx - stroke, by - stroke, float(o.w), float(o.h)}, outline->a);
        }
        drawImage(c, body.rgba.data(), body.w, body.h, {bx, by, float(body.w), float(body.h)},
                  col.a);
    }

    void emoji(Canvas& c, const json& l, Box box) {
        std::string t = str(l, "emoji", str(l, "text"));
        if (t.empty()) return;
        // Each emoji is rendered once at the font's own size and then scaled for every box that
        // uses it.
        auto it = _emoji.find(t);
        if (it == _emoji.end()) {
            Picture p = fromSurface(TTF_RenderUTF8_Blended(_fonts.get(FONT_EMOJI, EMOJI_SIZE),
                                                           t.c_str(), {255, 255, 255, 255}));
            // Stops the build instead of leaving a gap in the atlas.
            if (p.w == 0) throw Error("emoji '" + t + "' did not render: " + TTF_GetError());
            it = _emoji.emplace(t, std::move(p)).first;
        }
        const Picture& p = it->second;
        // Fit inside the box, keeping the glyph's proportions.
        float s = std::min(box.w / p.w, box.h / p.h);
        // A 100 x 50 glyph in a 40 x 40 box gets s = 0.4 and is drawn 40 x 20, starting 10 pixels
        // down.
        Box d{box.x + (box.w - p.w * s) / 2, box.y + (box.h - p.h * s) / 2, p.w * s, p.h * s};
        drawImage(c, p.rgba.data(), p.w, p.h, d, num(l, "alpha", 1));
    }

    Fonts _fonts;
    std::map<std::string, Picture> _emoji;
};

// One finished frame. drawFrame fills everything but x and y, which pack() sets and may overwrite
// on a later call.
struct Sprite {
    std::string name;
    int fullW = 0, fullH = 0;
    int trimX = 0, trimY = 0, w = 0, h = 0;  // region inside the full picture
    bool trimmed = false;
    std::vector<uint8_t> rgba;  // w x h, straight
    int x = 0, y = 0;           // place in the atlas
};

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    // Continues after the inserted text, so a replacement that contains the searched text does not
    // loop.
    for (size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size())
        s.replace(p, from.size(), to);
}

// Expands defaults and "count"/"each" into the list of single frames.
std::vector<json> expandFrames(const json& manifest) {
    json defaults = manifest.value("defaults", json::object());
    if (!defaults.is_object()) throw Error("'defaults' must be an object");
    auto it = manifest.find("frames");
    if (it == manifest.end() || !it->is_array()) throw Error("manifest needs a 'frames' array");
    std::vector<json> out;
    for (const json& f : *it) {
        if (!f.is_object()) throw Error("every frame is an object");
        json frame = defaults;
        // The frame's own keys win over the defaults. A nested list or object is replaced whole
        // and not merged.
        frame.update(f);
        int count = frame.value("count", 0);
        // A frame without a positive count stays single and keeps its name without a number.
        if (count <= 0) {
            out.push_back(frame);
            continue;
        }
        int start = frame.value("start", 0);
        json each = frame.value("each", json::object());
        for (int i = 0; i < count; ++i) {
            json one = frame;
            one.erase("count");
            one.erase("each");
            one.erase("start");
            char idx[16];
            // Name "coin" with start 1 and count 3 gives coin0001, coin0002 and coin0003.
            std::snprintf(idx, sizeof idx, "%04d", start + i);
            one["name"] = frame.value("name", "") + idx;
            for (auto& [key, values] : each.items()) {
                if (!values.is_array() || values.empty())
                    throw Error("'each." + key + "' must be a list");
                // Short lists start again: two colours over five frames go 0, 1, 0, 1, 0. The
                // index counts from 0 whatever start is.
                one[key] = values[size_t(i) % values.size()];
            }
            // Done after "each", so values taken from its lists may hold {i} too. The number has
            // no leading zeros here, unlike in the name.
            for (const char* key : {"label", "emoji"}) {
                if (one.contains(key) && one[key].is_string()) {
                    std::string s = one[key].get<std::string>();
                    replaceAll(s, "{i}", std::to_string(start + i));
                    one[key] = s;
                }
            }
            out.push_back(one);
        }
    }
    return out;
}

// Draws one expanded frame on a canvas of its own, cuts it to its paint if asked, and converts the
// result to straight RGBA8.
Sprite drawFrame(Painter& painter, const json& f) {
    Sprite s;
    s.name = str(f, "name");
    if (s.name.empty()) throw Error("frame without a name");
    auto size = f.find("size");
    if (size == f.end() || !size->is_array() || size->size() != 2)
        throw Error("frame '" + s.name + "' needs 'size': [width, height]");
    s.fullW = (*size)[0].get<int>();
    s.fullH = (*size)[1].get<int>();
    if (s.fullW <= 0 || s.fullH <= 0 || s.fullW > MAX_PAGE || s.fullH > MAX_PAGE)
        throw Error("frame '" + s.name + "' has a bad size");
    Canvas c(s.fullW, s.fullH);
    // Both kinds of exception are caught, because the json library's errors are not of type Error
    // and would otherwise reach the user without the frame's name.
    try {
        // Shorthand keys on the frame itself form the first layers: shape, then emoji, then label.
        if (f.contains("shape")) painter.layer(c, f);
        // Later layers cover earlier ones, so these lie over the frame's own shape and under its
        // emoji and label.
        for (const json& l : f.value("layers", json::array())) painter.layer(c, l);
        if (f.contains("emoji")) {
            json e = {{"shape", "emoji"}, {"emoji", f["emoji"]}};
            // Just emojiBox is passed on; a box on the frame belongs to its shape and does not
            // confine the emoji.
            if (f.contains("emojiBox")) e["box"] = f["emojiBox"];
            painter.layer(c, e);
        }
        if (f.contains("label")) {
            json t = {{"shape", "text"}, {"text", f["label"]}};
            // Label keys are renamed to those a text layer knows. Absent ones are left out, so
            // text() applies its own defaults.
            for (auto [from, to] : {std::pair{"labelColor", "color"},
                                    {"labelSize", "size"},
                                    {"labelOutline", "outline"},
                                    {"labelBold", "bold"},
                                    {"labelBox", "box"}})
                if (f.contains(from)) t[to] = f[from];
            painter.layer(c, t);
        }
    } catch (const json::exception& e) {
        throw Error("frame '" + s.name + "': " + e.what());
    } catch (const Error& e) {
        throw Error("frame '" + s.name + "': " + e.what());
    }
    // The part to keep, with r and b one past the last column and row. It starts as the whole
    // frame.
    int l = 0, t = 0, r = s.fullW, b = s.fullH;
    // true: to the paint; a number: keeping that many clear pixels round it, where the picture
    // has them, so a quad drawn turned or scaled still reaches every pixel its filtering touches.
    const json trim = f.value("trim", json(false));
    if (!trim.is_boolean() && !(trim.is_number_integer() && trim.get<int>() >= 0))
        throw Error("frame '" + s.name + "': 'trim' is true, false or a count of clear pixels");
    if (trim.is_number() || trim.get<bool>()) {
        // Starts inside out, so the first visible pixel sets all four sides. If none is found, r
        // stays at or below l.
        l = s.fullW, t = s.fullH, r = 0, b = 0;
        for (int y = 0; y < s.fullH; ++y)
            for (int x = 0; x < s.fullW; ++x)
                if (c.alpha8(x, y)) {
                    l = std::min(l, x);
                    t = std::min(t, y);
                    r = std::max(r, x + 1);
                    b = std::max(b, y + 1);
                }
        if (r <= l) l = t = 0, r = b = 1;  // nothing visible: keep one clear pixel
        if (trim.is_number()) {
            const int keep = trim.get<int>();
            // Held to the frame: paint from 10 to 20 in a frame 24 wide with keep 5 gives 5 to 24.
            l = std::max(0, l - keep), t = std::max(0, t - keep);
            r = std::min(s.fullW, r + keep), b = std::min(s.fullH, b + keep);
        }
        // Set just when something was cut away, since run() writes the frame attributes for such
        // sprites alone.
        s.trimmed = !(l == 0 && t == 0 && r == s.fullW && b == s.fullH);
    }
    s.trimX = l;
    s.trimY = t;
    s.w = r - l;
    s.h = b - t;
    s.rgba.resize(size_t(s.w) * s.h * 4);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) c.toRgba8(l + x, t + y, &s.rgba[(size_t(y) * s.w + x) * 4]);
    return s;
}

// Skyline packing (each picture goes where its top edge ends lowest, then leftmost), tallest
// first, `pad` clear pixels around every picture, each picture with its border inside one band
// of `band` rows (0: no bands). Returns the page height for the given width, or -1 when a
// picture is wider than the page.
int pack(std::vector<Sprite*>& order, int width, int pad, int band) {
    struct Segment {
        // A stretch of the page from x, w wide, whose first free row is y.
        int x, y, w;
    };
    // The segments stay in order from left to right and cover the page from pad to its right edge
    // without gaps.
    std::vector<Segment> sky{{pad, pad, width - pad}};
    int height = pad;
    for (Sprite* s : order) {
        // Each picture brings the clear pixels to its right and below it. Those on its left and
        // above come from its neighbours or from the page's own border.
        int w = s->w + pad, h = s->h + pad;
        // On a page 64 wide with pad 2, the widest picture that fits is 60: 62 against a limit of
        // 62.
        if (w > width - pad) return -1;
        int bestY = INT32_MAX, bestX = 0;
        size_t best = 0;
        for (size_t i = 0; i < sky.size(); ++i) {
            int x = sky[i].x;
            // Segments further right leave even less room, so the search can stop.
            if (x + w > width) break;
            // The picture has to rest on the lowest-reaching segment beneath its width, so y
            // becomes the largest of theirs. With pad 2 and a band of 1024, a picture 100 high at
            // y = 950 would end in the next band and moves to 1026, its border starting at row
            // 1024.
            int y = 0, covered = 0;
            for (size_t j = i; j < sky.size() && covered < w; ++j) {
                y = std::max(y, sky[j].y);
                covered += sky[j].w;
            }
            // One that would cross into the next band starts there instead.
            if (band > 0 && (y - pad) / band != (y + s->h + pad - 1) / band)
                y = ((y - pad) / band + 1) * band + pad;
            if (y + h < bestY || (y + h == bestY && x < bestX)) {
                bestY = y + h;
                bestX = x;
                best = i;
            }
        }
        if (bestY == INT32_MAX) return -1;
        s->x = bestX;
        // bestY is the row below the picture and its padding, so the top lies h above it.
        s->y = bestY - h;
        height = std::max(height, bestY);
        // The new segment replaces whatever it covers.
        Segment seg{bestX, bestY, w};
        int end = bestX + w;
        std::vector<Segment> next(sky.begin(), sky.begin() + long(best));
        next.push_back(seg);
        for (size_t j = best; j < sky.size(); ++j) {
            int sEnd = sky[j].x + sky[j].w;
            // Segments wholly under the new one disappear, and one that sticks out on the right
            // keeps that part: with end at 40, a segment from 30 to 60 becomes 40 to 60.
            if (sEnd <= end) continue;
            Segment rest = sky[j];
            if (rest.x < end) {
                rest.w = sEnd - end;
                rest.x = end;
            }
            next.push_back(rest);
        }
        // Merge neighbours of equal height.
        sky.clear();
        for (const Segment& g : next) {
            if (!sky.empty() && sky.back().y == g.y && sky.back().x + sky.back().w == g.x)
                sky.back().w += g.w;
            else
                sky.push_back(g);
        }
    }
    // Includes the clear rows below the lowest picture.
    return height;
}

// Enough for attributes in double quotes, which is how run() writes them. Other bytes pass
// unchanged, so UTF-8 names stay whole.
std::string xmlEscape(const std::string& s) {
    std::string o;
    for (char ch : s) {
        switch (ch) {
            case '&':
                o += "&amp;";
                break;
            case '<':
                o += "&lt;";
                break;
            case '>':
                o += "&gt;";
                break;
            case '"':
                o += "&quot;";
                break;
            default:
                o += ch;
        }
    }
    return o;
}

void writeFileAtomically(const fs::path& path, const std::string& bytes) {
    fs::path tmp = path;
    tmp += ".tmp";
    {
        // The data goes to a neighbouring file that then takes the target's name, so a reader
        // finds the old file or the new one and not a half-written mix. The block closes the
        // stream before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out) throw Error("cannot write " + tmp.string());
    }
    fs::rename(tmp, path);
}

// Goes from manifest to files: expand and draw the frames, choose a page width, pack, copy the
// pixels, write the XML and encode the PNG. Writing comes last, so an error in an earlier step
// leaves an existing atlas as it was.
void run(const fs::path& manifestPath, const fs::path& outDir) {
    std::ifstream in(manifestPath);
    if (!in) throw Error("cannot read " + manifestPath.string());
    json manifest;
    try {
        // The last two arguments make the parser throw on errors and accept comments in the
        // manifest.
        manifest = json::parse(in, nullptr, true, true);
    } catch (const json::exception& e) {
        throw Error(std::string("bad JSON: ") + e.what());
    }
    // Names both results: ui.json gives ui.png and ui.xml.
    std::string name = manifestPath.stem().string();
    int pad = manifest.value("padding", 2);
    if (pad < 0 || pad > 16) throw Error("'padding' must be 0..16");

    Painter painter;
    std::vector<Sprite> sprites;
    std::map<std::string, int> seen;
    for (const json& f : expandFrames(manifest)) {
        sprites.push_back(drawFrame(painter, f));
        // The count is 0 the first time a name is seen, so the second use of that name throws.
        if (seen[sprites.back().name]++)
            throw Error("frame '" + sprites.back().name + "' appears twice");
    }
    if (sprites.empty()) throw Error("no frames");

    // The pointers are taken after the last sprite has been added, because a growing vector would
    // move its elements and leave them dangling.
    std::vector<Sprite*> order;
    int widest = 0;
    for (auto& s : sprites) {
        order.push_back(&s);
        widest = std::max(widest, s.w + 2 * pad);
    }
    std::stable_sort(order.begin(), order.end(), [](const Sprite* a, const Sprite* b) {
        // Names are unique by now, so the order is fully settled and the same manifest packs the
        // same way each time.
        if (a->h != b->h) return a->h > b->h;
        if (a->w != b->w) return a->w > b->w;
        return a->name < b->name;
    });
    // Bands only when every picture fits one (a whole picture drawn alone may be taller).
    int band = BAND;
    // With a padding of 2, a sprite more than 1020 high turns the bands off for the whole page.
    for (const auto& s : sprites)
        if (s.h + 2 * pad > BAND) band = 0;
    // The page of least area (then the narrower) among widths in steps of 32.
    int width = -1, height = -1;
    long long bestArea = -1;
    // Starts at the widest picture rounded up to a multiple of 32, such as 100 to 128, but at
    // least 64.
    for (int w = std::max(64, (widest + 31) & ~31); w <= MAX_PAGE; w += 32) {
        int h = pack(order, w, pad, band);
        if (h < 0 || h > MAX_PAGE) continue;
        long long a = (long long)w * h;
        // Strictly smaller, so of two equal areas the width tried first, the narrower one, is
        // kept.
        if (bestArea < 0 || a < bestArea) {
            bestArea = a;
            width = w;
            height = h;
        }
    }
    if (width < 0)
        throw Error("frames do not fit one " + std::to_string(MAX_PAGE) + "x" +
                    std::to_string(MAX_PAGE) + " page: split the manifest into more atlases");
    // Each trial overwrote the positions in the sprites, so the chosen width has to be packed once
    // more.
    height = pack(order, width, pad, band);
    // Rounded up to a multiple of 4: 513 becomes 516. MAX_PAGE is such a multiple itself, so the
    // limit still holds.
    height = (height + 3) & ~3;

    // Starts fully clear, which is what makes the padding between pictures clear.
    std::vector<uint8_t> page(size_t(width) * height * 4, 0);
    for (auto& s : sprites)
        for (int y = 0; y < s.h; ++y)
            std::memcpy(&page[(size_t(s.y + y) * width + s.x) * 4], &s.rgba[size_t(y) * s.w * 4],
                        size_t(s.w) * 4);

    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\""
        << xmlEscape(name) << ".png\"";
    // A page no taller than one band needs no splitting, so the attribute is left out.
    if (band > 0 && height > band) xml << " bandHeight=\"" << band << "\"";
    xml << ">\n";
    for (auto& s : sprites) {
        xml << "  <SubTexture name=\"" << xmlEscape(s.name) << "\" x=\"" << s.x << "\" y=\"" << s.y
            << "\" width=\"" << s.w << "\" height=\"" << s.h << "\"";
        // The offsets are negative because they place the full frame's corner relative to the cut
        // picture: 5 columns cut from the left give frameX="-5". Width and height here are those
        // of the untrimmed frame.
        if (s.trimmed)
            xml << " frameX=\"" << -s.trimX << "\" frameY=\"" << -s.trimY << "\" frameWidth=\""
                << s.fullW << "\" frameHeight=\"" << s.fullH << "\"";
        xml << "/>\n";
    }
    xml << "</TextureAtlas>\n";

    std::string png;
    // A global setting of the PNG writer, so it must be set before the call below.
    stbi_write_png_compression_level = 6;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size_t(size));
        },
        &png, width, height, 4, page.data(), width * 4);
    if (png.empty()) throw Error("PNG encoding failed");
    fs::create_directories(outDir);
    writeFileAtomically(outDir / (name + ".png"), png);
    writeFileAtomically(outDir / (name + ".xml"), xml.str());
}

}  // namespace

// Exit codes are 2 for wrong usage, 1 for a failure and 0 for success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen <manifest.json> <output dir>\n");
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "artgen: TTF_Init: %s\n", TTF_GetError());
        return 1;
    }
    int rc = 0;
    try {
        // Caught here so that TTF_Quit is still reached after an error. By then run() has been
        // left and its fonts are closed.
        run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        rc = 1;
    }
    TTF_Quit();
    return rc;
}
