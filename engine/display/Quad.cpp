/*
 * Draws one untextured rectangle with its corner at the local origin and reports the same
 * rectangle as its bounds.
 */
#include "engine/display/Quad.h"

#include "engine/display/RenderSupport.h"

namespace engine::display {

Quad::Quad(float width, float height, uint32_t rgb)
    : _w(width), _h(height), _color(rgb & 0xFFFFFF) {}

void Quad::setSize(float w, float h) {
    _w = w;
    _h = h;
    // The bounds come from _w and _h, so they change here.
    invalidateBounds();
}

bool Quad::getLocalRect(Rect& out) const {
    out = {0, 0, _w, _h};
    return true;
}

void Quad::render(RenderSupport& support, float alpha) {
    support.drawRect({0, 0, _w, _h}, nullptr, {}, _color, alpha);
}

}  // namespace engine::display
