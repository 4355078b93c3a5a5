#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geom.h"
#include "engine/display/BitmapImage.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/media/Bitmap.h"

namespace game::objects::deco {

// The painting canvas over the dish: strokes are stamped into a bitmap at the device's own
// resolution covering the top 55 % of the screen, and shown by an overlay drawn above every
// other object of the stage. A touch stamps the brush once; a move stamps it at every pixel
// step of the straight line from the previous position. Nothing is ever written outside the
// canvas, and sizes out of range are ignored.
class DrawTest : public engine::display::Sprite {
  public:
    static constexpr int DRAW = 0, ERASE = 1;
    static constexpr int BRUSH_NUM = 4;
    static constexpr int ERASER_SIZE = 20;
    static constexpr float AREA_W = 480, AREA_H = 440;  // the touch zone, in stage units
    static constexpr float STAGE_W = 480, STAGE_H = 800;
    static constexpr double HEIGHT_RATE = 0.55;
    static constexpr uint32_t DEFAULT_COLOR = 0xFF0000;

    DrawTest();

    // The device screen in pixels; the stage's size unless set (before init).
    void setViewport(int width, int height);

    void init();
    void destory();
    void setType(int mode);
    void setColor(uint32_t rgb);
    void setBrush(int size = 0);
    void showEvent();
    void hideEvent();
    void showCanvas();
    void hideCanvas();
    // The strokes at the logical 480 x 440 size, transparent elsewhere; the caller's own.
    engine::media::Bitmap getCanvas() const;

    // Painting with points in the touch zone's units (what its touches do).
    void touchBegan(engine::Point at);
    void touchMoved(engine::Point from, engine::Point to);

    int mode() const { return _mode; }
    int size() const { return _size; }
    uint32_t color() const { return _color; }
    bool zoneArmed() const { return _zoneListener != 0; }
    float scaleX() const { return _sx; }
    float scaleY() const { return _sy; }
    // Null before init and after destory.
    const engine::media::Bitmap* canvas() const { return _canvas.get(); }
    const engine::media::Bitmap& stamp() const { return _stamp; }
    engine::display::BitmapImage* overlay() const { return _overlay.get(); }
    engine::display::Quad* zone() const { return _zone.get(); }
    // Stamps made since init.
    int stampCount() const { return _stamps; }

  private:
    void build();
    void readSheet();
    void makeStamp();
    void stampAt(int x, int y);
    // Touch-zone units to canvas pixels (truncated).
    std::array<int, 2> toPixel(engine::Point at) const;

    bool _built = false;
    int _mode = DRAW;
    int _size = 0;
    uint32_t _color = DEFAULT_COLOR;
    std::optional<std::array<int, 2>> _viewport;
    float _sx = 1, _sy = 1;
    std::shared_ptr<engine::media::Bitmap> _canvas;
    std::shared_ptr<engine::display::BitmapImage> _overlay;
    std::shared_ptr<engine::display::Quad> _zone;
    engine::media::Bitmap _stamp;
    std::optional<engine::media::Bitmap> _sheet;
    std::map<std::string, engine::Rect> _regions;
    uint64_t _zoneListener = 0;
    int _stamps = 0;
};

}  // namespace game::objects::deco
