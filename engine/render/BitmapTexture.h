#pragma once

#include "engine/core/Geom.h"
#include "engine/media/Bitmap.h"
#include "engine/render/Renderer.h"

namespace engine::render {

// Moves pictures between main memory and the renderer.
class BitmapTexture {
  public:
    // A texture holding the bitmap (an empty bitmap gives a 1x1 transparent texture).
    static TexturePtr toTexture(Renderer& renderer, const media::Bitmap& bitmap);
    // The pixels of a render target.
    static media::Bitmap fromTarget(Renderer& renderer, RenderTarget& target);
    // A region of what the current target shows, at one unit per pixel (outside white).
    static media::Bitmap capture(Renderer& renderer, const Rect& region);
};

}  // namespace engine::render
