#include "engine/render/TextureUpload.h"

#include <algorithm>
#include <utility>

#include "engine/render/PicturePreload.h"

namespace engine::render {

TextureUpload::TextureUpload(Renderer& renderer, media::Bitmap picture)
    : _renderer(renderer), _rendererLife(renderer.lifeToken()), _picture(std::move(picture)) {}

std::size_t TextureUpload::bytesLeft() const {
    if (_done) return 0;
    return std::size_t(_picture.height() - _rowsSent) * std::size_t(_picture.width()) * 4;
}

bool TextureUpload::advance(std::size_t budget) {
    if (_done || !_rendererLife.alive()) return _done;
    const int w = std::max(1, _picture.width()), h = std::max(1, _picture.height());
    if (!_texture) {
        if (_picture.empty() || !_renderer.wantsPixels() || !_renderer.supportsTextureRegions()) {
            _texture = _renderer.createTexture(
                w, h, _renderer.wantsPixels() && !_picture.empty() ? _picture.data() : nullptr);
            _done = true;
        } else {
            _texture = _renderer.allocateTexture(w, h);
        }
    } else {
        const std::size_t rowBytes = std::size_t(w) * 4;
        const int rows =
            int(std::clamp<std::size_t>(budget / rowBytes, 1, std::size_t(h - _rowsSent)));
        _renderer.updateTextureRegion(*_texture, 0, _rowsSent, w, rows,
                                      _picture.data() + rowBytes * std::size_t(_rowsSent));
        _rowsSent += rows;
        _done = _rowsSent >= h;
    }
    // The pixels are on their way to the GPU: the copy in memory goes.
    if (_done) PicturePreload::release(std::exchange(_picture, media::Bitmap()));
    return _done;
}

void TextureUpload::finish() {
    while (!_done && _rendererLife.alive()) advance(bytesLeft());
}

}  // namespace engine::render
