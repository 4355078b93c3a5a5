#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/LidAction.h"
#include "game/cook/kit/StirAction.h"
#include "game/cook/kit/VesselLayers.h"

namespace game::cook {

// The hand-cranked blender: the hinged lid swung open with a move up, the pumpkin dragged in,
// salt, butter, an egg and cinnamon, the lid swung shut with a move right, then the crank
// turned by moves anywhere: every third move is one of 100 blending ticks.
class RecipeL_14 : public kit::KitStep, public kit::VesselLayers {
  public:
    static constexpr int TOTAL_BAR = 100;
    // The blade and the puree run this long after the last tick.
    static constexpr double RUN_ON = 0.3;
    // The pumpkin's pieces fill the jar at the board's size; offered beside it, just under the
    // progress bar, the same picture is shown this much smaller.
    static constexpr float OFFERED_SCALE = 0.25f;
    explicit RecipeL_14(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> blender, blenderCB, blenderCF, gloss, pumpkin, salt,
        butter, eggLayer, cinnamon, lidPart;
    std::shared_ptr<engine::display::MovieClip> blade, mix, crank, item;
    std::shared_ptr<engine::display::Sprite> handleSp;
    std::shared_ptr<kit::LidAction> open, close;
    std::shared_ptr<kit::DragInAction> addMat;
    std::shared_ptr<kit::StirAction> blend;

    void destroy() override;

  protected:
    void drawScene() override;

  private:
    // Tick n (1 to the total) of the blending.
    void tick(int n);
    uint64_t _stopRun = 0;
};

}  // namespace game::cook
