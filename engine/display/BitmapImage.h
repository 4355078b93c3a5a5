#pragma once

#include <memory>

#include "engine/core/Geom.h"
#include "engine/core/Owner.h"
#include "engine/display/DisplayObject.h"
#include "engine/media/Bitmap.h"
#include "engine/render/Texture.h"

namespace engine::display {

// A picture kept in main memory and drawn as a texture. Its owner changes the bitmap's pixels
// and marks what changed; the texture catches up when the picture is next drawn, at most once
// a frame, uploading only the changed rectangle where the renderer can. Size-only renderers
// get no pixels at all.
class BitmapImage : public DisplayObject {
  public:
    // width, height: the size it is drawn at, in units (<= 0: one unit per pixel).
    explicit BitmapImage(std::shared_ptr<media::Bitmap> bitmap, float width = -1,
                         float height = -1);

    const std::shared_ptr<media::Bitmap>& bitmap() const { return _bitmap; }
    // A new bitmap (any size); drawn afresh.
    void setBitmap(std::shared_ptr<media::Bitmap> bitmap);
    void setDrawSize(float width, float height);
    float drawWidth() const { return _w; }
    float drawHeight() const { return _h; }

    // Every pixel may have changed.
    void markDirty();
    // The pixels of this rectangle (bitmap pixels, clipped) changed.
    void markDirty(int x, int y, int width, int height);
    bool dirty() const { return _dirtyX1 > _dirtyX0 && _dirtyY1 > _dirtyY0; }
    // Texture uploads so far (a new texture counts as one).
    int uploads() const { return _uploads; }

    void render(RenderSupport& support, float alpha) override;
    void dispose() override;

  protected:
    bool getLocalRect(Rect& out) const override;

  private:
    void clearDirty() { _dirtyX0 = _dirtyY0 = _dirtyX1 = _dirtyY1 = 0; }
    void upload(render::Renderer& renderer);

    std::shared_ptr<media::Bitmap> _bitmap;
    float _w, _h;
    bool _autoSize;
    render::TexturePtr _texture;
    render::Renderer* _textureOwner = nullptr;
    core::LifeToken _textureOwnerLife;
    int _dirtyX0 = 0, _dirtyY0 = 0, _dirtyX1 = 0, _dirtyY1 = 0;
    int _uploads = 0;
};
using BitmapImagePtr = std::shared_ptr<BitmapImage>;

}  // namespace engine::display
