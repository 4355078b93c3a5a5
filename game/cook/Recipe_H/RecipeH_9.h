#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/SprinkleAction.h"
#include "game/cook/kit/StageInput.h"
#include "game/cook/kit/TapAction.h"

namespace game::cook {

// The cheese roll on its bamboo mat: the meat flattened by three taps, salted and peppered,
// paprikas and cheese laid on it, the mat rolled up by an upward drag and unrolled by a
// downward one, leaving the rolled cutlet.
class RecipeH_9 : public kit::KitStep {
  public:
    static constexpr int TOTAL_BAR = 3;
    static constexpr float MAT_X = 30, MAT_Y = 350;
    // The roll starts with its top at y 540; up ends below 350 (resting at 350), down past 550.
    static constexpr float ROLL_X = 23, ROLL_START = 540, ROLL_TOP = 350, ROLL_END = 550;
    static constexpr float DROP_RADIUS = 150;
    explicit RecipeH_9(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> board, roll;
    std::shared_ptr<engine::display::Sprite> matSp;
    std::shared_ptr<engine::display::Image> bamboo, pork, porkW, salt, pepper, paprikaG, paprikaR,
        cheeseL, cheeseR, cutlet;
    std::array<std::shared_ptr<engine::display::MovieClip>, 3> vMat{};
    std::shared_ptr<kit::TapAction> spread;
    std::shared_ptr<kit::DragInAction> addMat;
    int soundCnt() const { return _soundCnt; }

    void destroy() override;

  protected:
    void drawScene() override;
    void startAct(const std::string& name) override;
    void startOwnAct(const std::string& name) override;

  private:
    void rollMove(const engine::display::Touch& t, bool up);
    void setClipTop(float top);
    void endRoll(bool up);
    kit::StageInput _stage;
    float _prevY = 0;
    int _soundCnt = 0;
    size_t _idx = 0;
    float _matW = 0, _matH = 0;
};

}  // namespace game::cook
