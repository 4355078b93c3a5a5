#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/media/Bitmap.h"
#include "engine/render/Renderer.h"

namespace engine::render {

// A picture sent to the GPU a few rows at a time, so that no frame pays for all of it (a
// 2048 x 2048 atlas is 16 MB). It goes into one texture, or one per band of `bandRows` rows
// (the last band the rest), so that no storage made is bigger than a band. A call makes one
// band's storage, or sends rows of one band within a budget of bytes; the textures are handed
// out only once all are complete, so nothing ever draws a part of them. A renderer that loads
// in the background gets the whole picture there at once, and a call only looks whether it is
// done. A renderer without texture regions, or one that keeps no pixels, gets the whole picture
// at once. Nothing is sent once the renderer is gone.
class TextureUpload {
  public:
    TextureUpload(Renderer& renderer, media::Bitmap picture, int bandRows = 0);
    // Rows read as they are sent, on the renderer's own thread (streamsInBackground); complete
    // at once with no textures where the renderer cannot.
    TextureUpload(Renderer& renderer, std::unique_ptr<RowSource> rows, int bandRows);
    // A picture's textures made at once: one per band of `bandRows` rows, or one for the whole
    // picture (0, or no fewer rows than it has); no pixels leaves them clear.
    static std::vector<TexturePtr> atOnce(Renderer& renderer, int width, int height,
                                          const uint8_t* rgba, int bandRows);
    TextureUpload(const TextureUpload&) = delete;
    TextureUpload& operator=(const TextureUpload&) = delete;

    // Sends at most `budget` bytes (at least one row), or makes a storage; true once complete.
    bool advance(std::size_t budget);
    // Sends the rest now.
    void finish();
    bool done() const { return _done; }
    // The bands' textures, top first; empty until complete (and when the renderer is gone).
    std::vector<TexturePtr> textures() const {
        return _done ? _textures : std::vector<TexturePtr>{};
    }
    // The first band's (the whole picture's, without bands).
    TexturePtr texture() const { return _done && !_textures.empty() ? _textures.front() : nullptr; }
    // Bytes still to send from the frame's thread.
    std::size_t bytesLeft() const;
    // Whether the picture goes on the renderer's own thread.
    bool inBackground() const { return _background != nullptr; }

  private:
    Renderer& _renderer;
    core::LifeToken _rendererLife;
    media::Bitmap _picture;
    int _bandRows;
    std::vector<TexturePtr> _textures;
    std::unique_ptr<BackgroundUpload> _background;
    int _rowsSent = 0;
    bool _done = false;
};

}  // namespace engine::render
