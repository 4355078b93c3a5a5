/*
 * Cuts a picture into textures of a band's height and fills them in one go or over repeated
 * advance() calls. The constructor picks the path: a background upload where the renderer offers
 * one, else the picture stays here and advance() takes turns between making a band's storage and
 * copying rows into it. _rowsSent is the position, and the band in hand follows from it. advance()
 * and finish() check the life token before they touch _renderer, which is a plain reference.
 */
#include "engine/render/TextureUpload.h"

#include <algorithm>
#include <utility>

#include "engine/render/PicturePreload.h"
#include "engine/render/PictureRows.h"

namespace engine::render {

TextureUpload::TextureUpload(Renderer& renderer, media::Bitmap picture, int bandRows)
    : _renderer(renderer),
      _rendererLife(renderer.lifeToken()),
      _picture(std::move(picture)),
      _bandRows(bandRows > 0 && bandRows < _picture.height() ? bandRows
                                                             : std::max(1, _picture.height())) {
    // _bandRows needs the picture's height, so it is set before the picture is moved away here.
    // Without bands it is the whole height, and at least 1, because advance() divides by it.
    if (!_picture.empty() && renderer.wantsPixels() && renderer.loadsInBackground())
        _background = renderer.uploadInBackground(std::move(_picture), bandRows);
}

TextureUpload::TextureUpload(Renderer& renderer, std::unique_ptr<RowSource> rows, int bandRows)
    : _renderer(renderer), _rendererLife(renderer.lifeToken()), _bandRows(std::max(0, bandRows)) {
    if (rows && renderer.streamsInBackground())
        _background = renderer.streamInBackground(std::move(rows), bandRows);
    _done = !_background;
}

std::vector<TexturePtr> TextureUpload::atOnce(Renderer& renderer, int width, int height,
                                              const uint8_t* rgba, int bandRows) {
    if (bandRows <= 0 || bandRows >= height) return {renderer.createTexture(width, height, rgba)};
    std::vector<TexturePtr> out;
    // The last band takes what is left: 2500 rows by 1024 give 1024, 1024 and 452.
    for (int top = 0; top < height; top += bandRows)
        out.push_back(renderer.createTexture(
            width, std::min(bandRows, height - top),
            rgba ? rgba + std::size_t(top) * std::size_t(width) * 4 : nullptr));
    return out;
}

std::size_t TextureUpload::bytesLeft() const {
    if (_done || _background) return 0;
    return std::size_t(_picture.height() - _rowsSent) * std::size_t(_picture.width()) * 4;
}

bool TextureUpload::advance(std::size_t budget) {
    if (_done || !_rendererLife.alive()) return _done;
    if (_background) {
        if (_background->done()) finish();
        return _done;
    }
    const int w = std::max(1, _picture.width()), h = std::max(1, _picture.height());
    const std::size_t rowBytes = std::size_t(w) * 4;
    if (_picture.empty() || !_renderer.wantsPixels() || !_renderer.supportsTextureRegions()) {
        const bool pixels = _renderer.wantsPixels() && !_picture.empty();
        _textures = atOnce(_renderer, w, h, pixels ? _picture.data() : nullptr, _bandRows);
        // For 1500 rows in bands of 1024, the first call makes band 0's storage. Once 1024 rows
        // are sent the band becomes 1 with one texture made, so the next call makes the storage of
        // 476 rows and sends nothing.
        _done = true;
    } else if (const int band = _rowsSent / _bandRows; std::size_t(band) >= _textures.size()) {
        // A band's storage is a frame's work of its own.
        _textures.push_back(_renderer.allocateTexture(w, std::min(_bandRows, h - _rowsSent)));
    } else {
        const int bandEnd = std::min(h, (band + 1) * _bandRows);
        // At least one row, so that a budget smaller than a row still makes progress; at most the
        // rest of this band, as one update goes to one texture.
        const int rows =
            int(std::clamp<std::size_t>(budget / rowBytes, 1, std::size_t(bandEnd - _rowsSent)));
        _renderer.updateTextureRegion(*_textures.back(), 0, _rowsSent - band * _bandRows, w, rows,
                                      _picture.data() + rowBytes * std::size_t(_rowsSent));
        _rowsSent += rows;
        _done = _rowsSent >= h;
    }
    // The pixels are on their way to the GPU: the copy in memory goes.
    if (_done) PicturePreload::release(std::exchange(_picture, media::Bitmap()));
    return _done;
}

// Even with all the bytes left as its budget, advance() makes one storage or fills one band at
// most, so the loop repeats until _done.
void TextureUpload::finish() {
    if (_background && !_done && _rendererLife.alive()) {
        _textures = _background->take();
        _background.reset();
        _done = true;
        return;
    }
    while (!_done && _rendererLife.alive()) advance(bytesLeft());
}

}  // namespace engine::render
