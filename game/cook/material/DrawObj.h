#pragma once

#include <array>
#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Sprite.h"
#include "game/cook/Act.h"

namespace game::cook {

class CookHost;

// A spread painted on by rubbing a tool over the food: the finished picture shows only where
// brush stamps have fallen. Coverage counts by an 8 x 8 grid of cells: every cell the brush's
// rectangle touches for the first time plays the spreading sound and adds a bar unit; the unit
// that fills the bar (64 - tolerance) sparkles and calls back once.
class DrawObj : public engine::display::Sprite {
  public:
    static constexpr int PIECE_TOTAL = 64;

    DrawObj(CookHost* cookObj, Act callback);
    ~DrawObj() override;

    void initDraw(engine::render::Frame texture, int tolerance = 4);
    // Places the brush at the stage point (in this surface's space) and stamps it.
    void draw(engine::Point stagePoint, engine::display::DisplayObject& brush);
    void destroy();

    bool drawn() const { return _picture != nullptr; }
    int cellsTouched() const;
    bool cellTouched(int i) const { return i >= 0 && i < PIECE_TOTAL && _touched[static_cast<size_t>(i)]; }
    engine::Rect cellRect(int i) const;
    engine::display::RenderTexture* maskTexture() const { return _rt.get(); }

  private:
    void build();

    CookHost* _cookObj;
    Act _callback;
    std::shared_ptr<engine::display::Sprite> _maskBox;
    std::shared_ptr<engine::display::Image> _picture, _mask;
    std::unique_ptr<engine::display::RenderTexture> _rt;
    std::array<bool, PIECE_TOTAL> _touched{};
    float _w = 0, _h = 0;
    bool _built = false;
    bool _destroyed = false;
};

}  // namespace game::cook
