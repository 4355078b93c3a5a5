#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Geom.h"

namespace engine::render {

// A picture the renderer can draw. The GL renderer backs it with a GL texture; the null
// renderer only keeps its size. Released when the last owner lets go.
class Texture {
  public:
    virtual ~Texture() = default;
    int width() const { return _width; }
    int height() const { return _height; }
    // Unique per texture: batching breaks only when this changes.
    uint64_t uid() const { return _uid; }
    virtual bool isRenderTarget() const { return false; }

  protected:
    Texture(int w, int h);

  private:
    int _width;
    int _height;
    uint64_t _uid;
};
using TexturePtr = std::shared_ptr<Texture>;

// A texture that can be drawn into (render textures, the stage capture).
class RenderTarget : public Texture {
  public:
    bool isRenderTarget() const override { return true; }

  protected:
    using Texture::Texture;
};
using RenderTargetPtr = std::shared_ptr<RenderTarget>;

// One named sub-picture of an atlas (or a whole texture).
struct Frame {
    TexturePtr texture;  // null: draw a magenta box of the frame's size
    Rect region;         // pixels inside the texture
    // Trim: where the region sits inside the untrimmed picture. frameWidth/Height 0 = untrimmed.
    float offsetX = 0;  // left edge of the region inside the untrimmed picture
    float offsetY = 0;
    float frameWidth = 0;
    float frameHeight = 0;
    std::string name;

    float width() const { return frameWidth > 0 ? frameWidth : region.width; }
    float height() const { return frameHeight > 0 ? frameHeight : region.height; }
    bool missing() const { return !texture; }
};

}  // namespace engine::render
