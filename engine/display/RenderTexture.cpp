/*
 * Owns an off-screen target, draws display objects into it at once, and offers the result as a
 * frame or as pixels. draw, clear and readPixels ask usable() first, because the renderer is held
 * by a plain pointer that may outlive it.
 */
#include "engine/display/RenderTexture.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"
#include "engine/display/RenderContext.h"
#include "engine/display/RenderSupport.h"

namespace engine::display {

RenderTexture::RenderTexture(int width, int height, render::Renderer* renderer)
    : _renderer(renderer ? renderer : &currentRenderer()),
      _rendererLife(_renderer->lifeToken()),
      _width(std::max(1, width)),
      _height(std::max(1, height)) {
    _target = _renderer->createRenderTarget(_width, _height);
    if (_target) _renderer->clearTarget(*_target, 0);
}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::usable() {
    if (!_rendererLife.alive()) _target.reset();
    return _target != nullptr;
}

void RenderTexture::draw(DisplayObject& obj, std::optional<Matrix> matrix, float alpha) {
    if (!usable()) return;
    _renderer->setTarget(_target.get());
    // The object's own transform comes from renderObject; a given matrix replaces it.
    RenderSupport support(*_renderer);
    // The support starts from the identity, so without a matrix the object lands where it stands
    // in its parent's space.
    support.renderObjectAt(obj, matrix ? *matrix : obj.transformationMatrix(), alpha);
    _renderer->setTarget(nullptr);
}

void RenderTexture::clear(uint32_t rgba) {
    if (usable()) _renderer->clearTarget(*_target, rgba);
}

void RenderTexture::dispose() {
    _target.reset();
}

render::Frame RenderTexture::frame() const {
    render::Frame f;
    f.texture = _target;
    f.region = {0, 0, static_cast<float>(_width), static_cast<float>(_height)};
    // With no target left, the frame still carries the size.
    if (!_target)
        f.frameWidth = static_cast<float>(_width), f.frameHeight = static_cast<float>(_height);
    return f;
}

std::vector<uint8_t> RenderTexture::readPixels() {
    if (!usable()) return {};
    return _renderer->readTarget(*_target);
}

}  // namespace engine::display
