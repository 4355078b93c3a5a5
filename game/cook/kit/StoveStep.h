#pragma once

#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "game/cook/kit/GasRangeStep.h"

namespace game::cook::kit {

// One vessel on the gas range, built only of actions: the range, the flame, the vessel
// (`vesselFrame` of the tools atlas R at `vesselPlace`) with its boiling surface, a contents
// sprite over it, the steam and the fire button at (420,400). The member registers its
// actions (pours, sprinkles, drag-ins onto `vessel`, stirs, automatic cooking, "fire") and
// its layers in drawContents(); the step ends with clearScene 0.5 s after its last action.
class StoveStep : public GasRangeStep {
  public:
    std::shared_ptr<engine::display::Image> vessel;
    std::shared_ptr<engine::display::Sprite> contents;

  protected:
    StoveStep(CookObj& cookObj, std::string name, std::string vesselFrame = "pot0000",
              engine::Point vesselPlace = {240, 470}, std::string boilKind = "boilPotW",
              bool boiling = true);
    void drawScene() override;
    // The member's layers (in `contents`), tools and actions.
    virtual void drawContents() {}

    std::string _vesselFrame;
    engine::Point _vesselPlace;
    std::string _boilKind;
    bool _boiling;
};

}  // namespace game::cook::kit
