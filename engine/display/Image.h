#pragma once

#include <cstdint>

#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"

namespace engine::display {

// A picture from an atlas frame. Its size is the frame's untrimmed size; a trimmed frame
// is drawn at its offset inside it. A missing frame (no texture) draws a magenta box of
// the frame's size, or MISSING_SIZE when it has none.
class Image : public DisplayObject {
  public:
    static constexpr float MISSING_SIZE = 64;
    static constexpr uint32_t MISSING_COLOR = 0xFF00FF;

    explicit Image(render::Frame frame);
    // The whole texture as one frame.
    explicit Image(render::TexturePtr texture);

    const render::Frame& frame() const { return _frame; }
    // Keeps the current size (stretching the new picture) until readjustSize().
    void setFrame(render::Frame&& frame);
    // Copies into the frame held (an animation switching pictures every few frames).
    void setFrame(const render::Frame& frame);
    void setTexture(render::TexturePtr texture);
    // Back to the frame's own size.
    void readjustSize();
    // Intrinsic size (before scaling).
    float imageWidth() const { return _w; }
    float imageHeight() const { return _h; }

    // Tint 0xRRGGBB multiplied into the picture (white = none).
    uint32_t color() const { return _color; }
    void setColor(uint32_t rgb) { _color = rgb & 0xFFFFFF; }

    void render(RenderSupport& support, float alpha) override;

    static render::Frame frameOf(render::TexturePtr texture);

  protected:
    bool getLocalRect(Rect& out) const override;

  private:
    static float frameW(const render::Frame& f);
    static float frameH(const render::Frame& f);
    render::Frame _frame;
    float _w, _h;
    uint32_t _color = 0xFFFFFF;
};
using ImagePtr = std::shared_ptr<Image>;

}  // namespace engine::display
