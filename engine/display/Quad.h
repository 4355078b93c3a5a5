#pragma once

#include <cstdint>

#include "engine/display/DisplayObject.h"

namespace engine::display {

// A rectangle of one colour. Takes touches even at alpha 0.
class Quad : public DisplayObject {
  public:
    Quad(float width, float height, uint32_t rgb = 0xFFFFFF);

    uint32_t color() const { return _color; }
    void setColor(uint32_t rgb) { _color = rgb & 0xFFFFFF; }
    // Intrinsic size (before scaling).
    float quadWidth() const { return _w; }
    float quadHeight() const { return _h; }
    void setSize(float w, float h);

    void render(RenderSupport& support, float alpha) override;

  protected:
    bool getLocalRect(Rect& out) const override;

  private:
    float _w, _h;
    uint32_t _color;
};
using QuadPtr = std::shared_ptr<Quad>;

}  // namespace engine::display
