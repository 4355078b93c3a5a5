/*
 * Uploads bitmaps as textures and reads drawn pixels back. Both readbacks demand four bytes a
 * pixel, so a short result gives a plain bitmap of the expected size.
 */
#include "engine/render/BitmapTexture.h"

#include <cmath>

namespace engine::render {

TexturePtr BitmapTexture::toTexture(Renderer& renderer, const media::Bitmap& bitmap) {
    if (bitmap.empty()) return renderer.createTexture(1, 1, nullptr);
    return renderer.createTexture(bitmap.width(), bitmap.height(),
                                  renderer.wantsPixels() ? bitmap.data() : nullptr);
}

media::Bitmap BitmapTexture::fromTarget(Renderer& renderer, RenderTarget& target) {
    auto px = renderer.readTarget(target);
    if (px.size() != std::size_t(target.width()) * target.height() * 4) {
        return media::Bitmap(target.width(), target.height());
    }
    return media::Bitmap::fromRgba(target.width(), target.height(), px.data());
}

media::Bitmap BitmapTexture::capture(Renderer& renderer, const Rect& region) {
    // The edges are rounded, not the width: x 0.4 with a right edge at 10.7 gives 11 - 0 = 11,
    // where the width 10.3 alone would round to 10.
    int w = static_cast<int>(std::lround(region.right())) - static_cast<int>(std::lround(region.x));
    int h =
        static_cast<int>(std::lround(region.bottom())) - static_cast<int>(std::lround(region.y));
    auto px = renderer.readPixels(region);
    if (w <= 0 || h <= 0 || px.size() != std::size_t(w) * h * 4) {
        return media::Bitmap(std::max(0, w), std::max(0, h), 0xFFFFFFFF);
    }
    return media::Bitmap::fromRgba(w, h, px.data());
}

}  // namespace engine::render
