#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/TextureAtlas.h"
#include "game/cook/kit/KitStep.h"

namespace game::cook::kit {

// Dough rolled flat with a pin whose axis is fixed per stroke; ends with CookObj::nextScene.
// The board "woodBoard0000" at (240,545), the dough (start picture and, above it, the rolled
// picture at alpha 0; `doughFrames` of doughAtlas()) at (240,535), the pin "woodBat0000" and
// the double arrow at (240,535) turned 90 degrees. One action, "roll", of `total` (90) moves:
// the dough starts at scale 0.7 dropping in from 100 px above over 0.3 s; 0.3 s later it takes
// touches. A touch-down hides the arrow for good and plays SOUND_TOUCH; the third frame after
// it fixes the axis from the summed moves (up-down, left-right or a diagonal) and fades the
// pin in; moves then roll the pin along it. Every move counts: moves 1 to 29 grow the dough
// by 0.01, 30 to 89 fade the rolled picture in by 1/60, a bar unit each, SOUND whisk on moves
// 1, 31 and 61; move 90 scores the counter, stops the touches, fades the pin and the step ends
// 0.5 s later. A release fades the pin out; the next touch-down decides the axis afresh.
class RollDoughStep : public KitStep {
  public:
    std::shared_ptr<engine::display::Image> board, pin, doughStart, doughEnd;
    std::shared_ptr<engine::display::Sprite> dough;
    int total = 90;

    int moves() const { return _spinCnt; }
    int axis() const { return _dir; }

  protected:
    RollDoughStep(CookObj& cookObj, std::string name);
    void drawScene() override;
    void startOwnAct(const std::string& name) override;
    virtual std::shared_ptr<engine::render::TextureAtlas> doughAtlas();
    std::string doughFrames = "woodDough";

  private:
    void onTouch(const engine::display::Touch& t);
    void onFrame();
    void roll(float dx, float dy);

    int _spinCnt = 0;
    int _touchCnt = -1;
    int _dir = 0;
    int _moveX = 0, _moveY = 0;
    bool _guideGone = false;
    bool _rolling = false;
    uint64_t _frame = 0;
};

}  // namespace game::cook::kit
