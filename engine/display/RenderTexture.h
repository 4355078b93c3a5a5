#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Geom.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine::display {

class DisplayObject;

// A texture display objects are drawn into (normal, erase or any blend mode of the drawn
// object), usable as an Image's picture through frame(). Drawing happens at once:
// draw() points the renderer at the target, draws, and points it back at the stage.
class RenderTexture {
  public:
    // renderer null: currentRenderer().
    RenderTexture(int width, int height, render::Renderer* renderer = nullptr);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }

    // Draws obj with its own transform (relative to its parent) or with `matrix`.
    void draw(DisplayObject& obj, std::optional<Matrix> matrix = std::nullopt, float alpha = 1);
    // Empties it (transparent by default).
    void clear(uint32_t rgba = 0x00000000);
    // Frees the target; later draws do nothing. Also the case once the renderer is gone.
    void dispose();
    bool disposed() const { return !_target || !_rendererLife.alive(); }

    const render::RenderTargetPtr& target() const { return _target; }
    // The whole texture as a frame for an Image.
    render::Frame frame() const;
    // Straight RGBA of the whole texture.
    std::vector<uint8_t> readPixels();

  private:
    // False once the renderer is gone; the target is then let go.
    bool usable();

    render::Renderer* _renderer;
    core::LifeToken _rendererLife;
    render::RenderTargetPtr _target;
    int _width, _height;
};
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine::display
