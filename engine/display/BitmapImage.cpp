#include "engine/display/BitmapImage.h"

#include <algorithm>

#include "engine/display/RenderSupport.h"

namespace engine::display {

BitmapImage::BitmapImage(std::shared_ptr<media::Bitmap> bitmap, float width, float height)
    : _bitmap(bitmap ? std::move(bitmap) : std::make_shared<media::Bitmap>()),
      _w(width),
      _h(height),
      _autoSize(width <= 0 || height <= 0) {
    if (_autoSize) {
        _w = static_cast<float>(_bitmap->width());
        _h = static_cast<float>(_bitmap->height());
    }
    markDirty();
}

void BitmapImage::setBitmap(std::shared_ptr<media::Bitmap> bitmap) {
    _bitmap = bitmap ? std::move(bitmap) : std::make_shared<media::Bitmap>();
    if (_autoSize) {
        _w = static_cast<float>(_bitmap->width());
        _h = static_cast<float>(_bitmap->height());
        invalidateBounds();
    }
    _texture.reset();
    markDirty();
}

void BitmapImage::setDrawSize(float width, float height) {
    _autoSize = width <= 0 || height <= 0;
    _w = _autoSize ? static_cast<float>(_bitmap->width()) : width;
    _h = _autoSize ? static_cast<float>(_bitmap->height()) : height;
    invalidateBounds();
}

void BitmapImage::markDirty() {
    _dirtyX0 = _dirtyY0 = 0;
    _dirtyX1 = _bitmap->width();
    _dirtyY1 = _bitmap->height();
}

void BitmapImage::markDirty(int x, int y, int width, int height) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(_bitmap->width(), x + std::max(0, width));
    const int y1 = std::min(_bitmap->height(), y + std::max(0, height));
    if (x1 <= x0 || y1 <= y0) return;
    if (!dirty()) {
        _dirtyX0 = x0, _dirtyY0 = y0, _dirtyX1 = x1, _dirtyY1 = y1;
        return;
    }
    _dirtyX0 = std::min(_dirtyX0, x0);
    _dirtyY0 = std::min(_dirtyY0, y0);
    _dirtyX1 = std::max(_dirtyX1, x1);
    _dirtyY1 = std::max(_dirtyY1, y1);
}

bool BitmapImage::getLocalRect(Rect& out) const {
    out = {0, 0, _w, _h};
    return true;
}

void BitmapImage::upload(render::Renderer& r) {
    const media::Bitmap& bmp = *_bitmap;
    const bool pixels = r.wantsPixels();
    const bool sameRenderer = _textureOwner == &r && _textureOwnerLife.alive();
    if (!_texture || !sameRenderer || _texture->width() != bmp.width() ||
        _texture->height() != bmp.height()) {
        _texture = r.createTexture(bmp.width(), bmp.height(), pixels ? bmp.data() : nullptr);
        _textureOwner = &r;
        _textureOwnerLife = r.lifeToken();
    } else if (!pixels) {
        // Size-only back ends keep no pixels: nothing to bring up to date.
    } else if (r.supportsTextureRegions() &&
               (_dirtyX1 - _dirtyX0) * (_dirtyY1 - _dirtyY0) < bmp.width() * bmp.height()) {
        media::Bitmap part = bmp.crop(_dirtyX0, _dirtyY0, _dirtyX1 - _dirtyX0, _dirtyY1 - _dirtyY0);
        r.updateTextureRegion(*_texture, _dirtyX0, _dirtyY0, part.width(), part.height(),
                              part.data());
    } else {
        r.updateTexture(*_texture, bmp.data());
    }
    ++_uploads;
    clearDirty();
}

void BitmapImage::render(RenderSupport& support, float alpha) {
    if (_bitmap->empty() || _w <= 0 || _h <= 0) return;
    render::Renderer& r = support.renderer();
    if (_texture && (_textureOwner != &r || !_textureOwnerLife.alive())) _texture.reset();
    if (!_texture || dirty()) upload(r);
    support.drawRect({0, 0, _w, _h}, _texture.get(), {0, 0, 1, 1}, 0xFFFFFF, alpha);
}

void BitmapImage::dispose() {
    _texture.reset();
    _textureOwner = nullptr;
    markDirty();
    DisplayObject::dispose();
}

}  // namespace engine::display
