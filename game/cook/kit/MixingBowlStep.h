#pragma once

#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/VesselLayers.h"

namespace game::cook::kit {

// A mixing bowl: the back (the drop target of the drag-ins and the area where stirring
// counts), a contents sprite of hidden ingredient layers, the front. The member adds its layers
// in drawLayers() and its tools and actions in drawTools(), with the layer helpers.
class MixingBowlStep : public KitStep, public VesselLayers {
  public:
    // The bowl's pictures: "bowlB0000" at (240,500) and "bowlF0000" at (240,582) unless a
    // member uses other frames; the contents at contentsAt.
    struct Look {
        Pic back{"bowlB0000", {240, 500}};
        Pic front{"bowlF0000", {240, 582}};
        engine::Point contentsAt{240, 520};
        bool raiseOnShow = false;
    };
    std::shared_ptr<engine::display::Image> bowlB, bowlF;

    // What never moves under the rest may join the table's picture.
    void stillPieces(PieceList& fixed, CoverList& covered) const override;

  protected:
    MixingBowlStep(CookObj& cookObj, std::string name);
    MixingBowlStep(CookObj& cookObj, std::string name, Look look);
    void drawScene() override;
    virtual void drawLayers() {}
    virtual void drawTools() {}

    Look _look;
};

}  // namespace game::cook::kit
