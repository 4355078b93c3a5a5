#pragma once

#include <memory>
#include <string>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "game/cook/kit/FireButtonAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/LoopProp.h"

namespace game::cook::kit {

// What the kinds on the gas range share: the range "gasRange0000" centred at (240,560), the
// ring flame at (240,565), the steam at (230,350), the fire button "fireBtn0000" at (420,400)
// and its "fire" action (FireButtonAction, boiling form when the kind boils). The kind draws
// its vessel between drawRange() and drawTop().
class GasRangeStep : public KitStep {
  public:
    // Where the cooking props plug in (flame "fireC", boils "boilPotW" / "boilPotY" /
    // "boilFrypanY", steam "fog"); unset or null: the cooking set's armature of the kind, or
    // where it has none, its LoopPicture of the tools atlas.
    static LoopProp::Maker& loopMaker();
    static std::shared_ptr<LoopProp> makeLoop(const std::string& kind);
    static std::shared_ptr<LoopProp> loopPicture(const std::string& kind);

    std::shared_ptr<engine::display::Image> range;
    std::shared_ptr<LoopProp> flame, boil, steam;
    std::shared_ptr<engine::display::Button> fireBtn;
    std::shared_ptr<FireButtonAction> fire;

  protected:
    GasRangeStep(CookObj& cookObj, std::string name);
    // Range and flame (the ring "fireC", or the toaster's "fireQ").
    void drawRange(const std::string& flameKind = "fireC");
    // A vessel's boiling surface of `kind` at (x, y).
    void drawBoil(const std::string& kind, float x, float y);
    // Steam and the fire button, above the vessel; registers "fire".
    void drawTop(bool boiling);
    void destroy() override;
};

}  // namespace game::cook::kit
