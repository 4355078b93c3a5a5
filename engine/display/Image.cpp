/*
 * Draws one atlas frame as a rectangle stretched to a size held apart from the frame, so a new
 * frame keeps the old size until readjustSize() takes its own.
 */
#include "engine/display/Image.h"

#include "engine/display/RenderSupport.h"

namespace engine::display {

float Image::frameW(const render::Frame& f) {
    float w = f.width();
    return w > 0 ? w : MISSING_SIZE;
}
float Image::frameH(const render::Frame& f) {
    float h = f.height();
    return h > 0 ? h : MISSING_SIZE;
}

render::Frame Image::frameOf(render::TexturePtr texture) {
    render::Frame f;
    if (texture)
        f.region = {0, 0, static_cast<float>(texture->width()),
                    static_cast<float>(texture->height())};
    f.texture = std::move(texture);
    return f;
}

// The size is computed from _frame after the argument is moved into it, so _frame must stay
// declared ahead of _w and _h.
Image::Image(render::Frame frame)
    : _frame(std::move(frame)), _w(frameW(_frame)), _h(frameH(_frame)) {}

Image::Image(render::TexturePtr texture) : Image(frameOf(std::move(texture))) {}

void Image::setFrame(render::Frame&& frame) {
    _frame = std::move(frame);
}

void Image::setFrame(const render::Frame& frame) {
    _frame = frame;  // assigned in place: the name's storage is reused
}

void Image::setTexture(render::TexturePtr texture) {
    setFrame(frameOf(std::move(texture)));
}

void Image::readjustSize() {
    _w = frameW(_frame);
    _h = frameH(_frame);
    // The local rectangle changes here; swapping the frame alone leaves it, and the extents cached
    // above it, valid.
    invalidateBounds();
}

bool Image::getLocalRect(Rect& out) const {
    out = {0, 0, _w, _h};
    return true;
}

void Image::render(RenderSupport& support, float alpha) {
    if (_frame.missing() || _frame.region.empty()) {
        support.drawRect({0, 0, _w, _h}, nullptr, {}, MISSING_COLOR, alpha);
        return;
    }
    const render::Texture& tex = *_frame.texture;
    float fw = frameW(_frame), fh = frameH(_frame);
    // A frame 100 wide shown at 200 gives sx 2: a trimmed region 80 wide at offset 10 lands at x
    // 20, 160 wide.
    float sx = _w / fw, sy = _h / fh;
    const Rect& r = _frame.region;
    bool trimmed = _frame.frameWidth > 0 || _frame.frameHeight > 0;
    float ox = trimmed ? _frame.offsetX : 0, oy = trimmed ? _frame.offsetY : 0;
    Rect local{ox * sx, oy * sy, r.width * sx, r.height * sy};
    float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
    Rect uv{0, 0, 1, 1};
    // Texture coordinates are fractions of the texture: 64 of 256 is 0.25.
    if (tw > 0 && th > 0) uv = {r.x / tw, r.y / th, r.width / tw, r.height / th};
    support.drawRect(local, &tex, uv, _color, alpha);
}

}  // namespace engine::display
