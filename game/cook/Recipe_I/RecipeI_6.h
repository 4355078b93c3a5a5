#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/DragOutAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/LidAction.h"
#include "game/cook/kit/MachineAction.h"
#include "game/ui/NumObj.h"

namespace game::cook {

// The yogurt maker: its hinged lid swung open by a move up anywhere, the pot put in, the lid
// swung shut by a move down and right, the machine run for 3 s (its counter from 5 to 0),
// the lid opening by itself, the pot taken out to the left.
class RecipeI_6 : public kit::KitStep {
  public:
    static constexpr double RUN_TIME = 3;
    static constexpr int COUNT_FROM = 5;
    static constexpr float OUT_X = 100;
    static constexpr engine::Point POT_START{400, 300};

    explicit RecipeI_6(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> back, potIn, front, lid, pot;
    std::shared_ptr<ui::NumObj> counter;
    std::shared_ptr<engine::display::MovieClip> button;
    std::shared_ptr<kit::LidAction> open, close;
    std::shared_ptr<kit::DragInAction> addMat;
    std::shared_ptr<kit::MachineAction> turnOn;
    std::shared_ptr<kit::DragOutAction> removeMat;

  protected:
    void drawScene() override;
    void startOwnAct(const std::string& name) override;
};

}  // namespace game::cook
