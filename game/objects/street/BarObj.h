#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game::objects::street {

// The bar that sweeps full during a level-up: a clip rectangle over the bar picture moves
// from minus its width (empty) to 0 (full).
class BarObj : public engine::display::Sprite {
  public:
    static constexpr double SWEEP_TIME = 1.0;
    static constexpr double RESET_DELAY = 1.2;

    BarObj();
    void init();
    void ani(int step = 0);
    // 0 empty .. 1 full.
    float fill() const;
    void dispose() override;

  private:
    void setClipX(float x);
    std::shared_ptr<engine::display::Image> barBg, bar, barGloss;
    std::shared_ptr<engine::display::Sprite> barSp;
    float _clipX = 0;
};

}  // namespace game::objects::street
