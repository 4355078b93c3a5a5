#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/Geom.h"
#include "engine/display/DisplayObject.h"
#include "engine/media/PictureCodec.h"
#include "engine/render/TextureAtlas.h"

namespace game::testing::pixels {

// The pixels the art build drew for a frame, read from its atlas page (RGBA as 0xRRGGBBAA).

inline const engine::media::Bitmap* page(const engine::render::TextureAtlas& atlas) {
    static std::map<std::string, std::optional<engine::media::Bitmap>> pages;
    auto it = pages.find(atlas.imagePath());
    if (it == pages.end()) {
        const auto path = std::filesystem::path(PELIO_ASSET_DIR) / "atlases" / atlas.imagePath();
        it =
            pages.emplace(atlas.imagePath(), engine::media::PictureCodec::decodeFile(path.string()))
                .first;
    }
    return it->second ? &*it->second : nullptr;
}

// Calls `fn(x, y, rgba)` for every pixel of `f`, x and y in the untrimmed frame's own pixels
// (the coordinates of a picture showing it); false when the page cannot be read.
template <class Fn>
bool eachPixel(const engine::render::TextureAtlas& atlas, const engine::render::Frame& f, Fn fn) {
    const auto* p = page(atlas);
    if (!p) return false;
    // The region lies in its band's texture: the bands above it come first on the page.
    float bandTop = 0;
    for (const auto& band : atlas.textures()) {
        if (band == f.texture) break;
        bandTop += static_cast<float>(band->height());
    }
    const int gx = static_cast<int>(f.region.x), gy = static_cast<int>(f.region.y + bandTop);
    for (int y = 0; y < static_cast<int>(f.region.height); ++y)
        for (int x = 0; x < static_cast<int>(f.region.width); ++x)
            fn(f.offsetX + static_cast<float>(x), f.offsetY + static_cast<float>(y),
               p->getPixel(gx + x, gy + y));
    return true;
}

// The box of a frame's opaque pixels (alpha over a quarter), in the frame's own pixels.
inline engine::Rect opaqueBox(const engine::render::TextureAtlas& atlas,
                              const engine::render::Frame& f) {
    float l = 1e9f, t = 1e9f, r = -1, b = -1;
    eachPixel(atlas, f, [&](float x, float y, uint32_t rgba) {
        if ((rgba & 0xff) <= 64) return;
        l = std::min(l, x), r = std::max(r, x + 1);
        t = std::min(t, y), b = std::max(b, y + 1);
    });
    if (r < 0) return {};
    return {l, t, r - l, b - t};
}

// A frame's pixels, looked up by a point in the space of a picture showing it (0 outside).
struct FramePixels {
    engine::render::Frame f;
    int w, h;
    std::vector<uint32_t> px;
    FramePixels(const engine::render::TextureAtlas& atlas, const engine::render::Frame& frame)
        : f(frame),
          w(static_cast<int>(frame.width())),
          h(static_cast<int>(frame.height())),
          px(static_cast<size_t>(w * h), 0) {
        pixels::eachPixel(atlas, f, [&](float x, float y, uint32_t rgba) {
            if (x >= 0 && y >= 0 && x < static_cast<float>(w) && y < static_cast<float>(h))
                px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = rgba;
        });
    }
    uint32_t at(engine::Point p) const {
        if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(w) || p.y >= static_cast<float>(h))
            return 0;
        return px[static_cast<size_t>(p.y) * static_cast<size_t>(w) + static_cast<size_t>(p.x)];
    }
    uint32_t alphaAt(engine::Point p) const { return at(p) & 0xff; }
};
// The share of `what`'s pixels (alpha over `floor`, in the space `space` puts them in) that
// land where `on` (a picture on the stage) has a pixel whose alpha lies in [lo, hi].
inline float shareOn(const FramePixels& what, const engine::display::DisplayObject& space,
                     uint32_t floor, const FramePixels& on,
                     const engine::display::DisplayObject& onPic, uint32_t lo, uint32_t hi) {
    int all = 0, in = 0;
    for (int y = 0; y < what.h; y += 2)
        for (int x = 0; x < what.w; x += 2) {
            if (what.alphaAt({static_cast<float>(x), static_cast<float>(y)}) <= floor) continue;
            ++all;
            const auto stage = space.localToGlobal({x + 0.5f, y + 0.5f});
            const uint32_t a = on.alphaAt(onPic.globalToLocal(stage));
            in += a >= lo && a <= hi;
        }
    return all ? static_cast<float>(in) / static_cast<float>(all) : 0.f;
}
// How far apart two pixels' colours lie: the sum of their red, green and blue differences.
inline int colourDistance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int sh : {8, 16, 24})
        d += std::abs(static_cast<int>(a >> sh & 0xff) - static_cast<int>(b >> sh & 0xff));
    return d;
}

}  // namespace game::testing::pixels
