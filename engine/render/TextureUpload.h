#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Owner.h"
#include "engine/media/Bitmap.h"
#include "engine/render/Renderer.h"

namespace engine::render {

// A picture sent to a texture a few rows at a time, so that no frame pays for all of it (a
// 2048 x 2048 atlas is 16 MB). The first call makes the texture's storage, the later ones send
// rows within a budget of bytes; the texture is handed out only once complete, so nothing ever
// draws a part of it. A renderer without texture regions, or one that keeps no pixels, gets the
// whole picture at once. Nothing is sent once the renderer is gone.
class TextureUpload {
  public:
    TextureUpload(Renderer& renderer, media::Bitmap picture);
    TextureUpload(const TextureUpload&) = delete;
    TextureUpload& operator=(const TextureUpload&) = delete;

    // Sends at most `budget` bytes (at least one row), or makes the storage; true once complete.
    bool advance(std::size_t budget);
    // Sends the rest now.
    void finish();
    bool done() const { return _done; }
    // Null until complete (and when the renderer is gone).
    TexturePtr texture() const { return _done ? _texture : nullptr; }
    // Bytes still to send.
    std::size_t bytesLeft() const;

  private:
    Renderer& _renderer;
    core::LifeToken _rendererLife;
    media::Bitmap _picture;
    TexturePtr _texture;
    int _rowsSent = 0;
    bool _done = false;
};

}  // namespace engine::render
