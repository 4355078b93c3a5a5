#pragma once

#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "game/cook/kit/GasRangeStep.h"

namespace game::cook::kit {

// One vessel on the gas range, built only of actions: the range, the flame, the vessel with its
// boiling surface, a contents sprite over it, optionally the vessel's front and handle, the
// steam and the fire button. The member registers its actions (pours, sprinkles, drag-ins onto
// `vessel`, stirs, automatic cooking, a physics roast of loose pieces, "fire") and its layers in
// drawContents(), the items and tools it carries in drawTools(); the step ends with clearScene
// 0.5 s after its last action.
class StoveStep : public GasRangeStep {
  public:
    struct Look {
        Pic vessel{"pot0000", {240, 470}};
        // Hidden until the member shows them (a double boiler's water and bowl); no frame:
        // none. The water lies under the boiling surface, the inner vessel's back over it,
        // under the contents.
        Pic water{}, innerBack{};
        // Drawn over the contents (a wok's front and handle); no frame: none.
        Pic front{}, handle{};
        std::string boilKind = "boilPotW";
        engine::Point boilAt{240, 480};
        // The bubbling over the contents instead of under them.
        bool boilOver = false;
        engine::Point contentsAt{240, 470};
        bool boiling = true;
        // The walls of a physics pan in the vessel, made before drawContents; below 0: none.
        int physics = -1;
        Range range{};
    };
    std::shared_ptr<engine::display::Image> vessel, front, handle, water, innerBack;

    // The range, the vessel and what never moves on it may join the table's picture.
    void stillPieces(PieceList& fixed, CoverList& covered) const override;

  protected:
    StoveStep(CookObj& cookObj, std::string name);
    StoveStep(CookObj& cookObj, std::string name, Look look);
    void drawScene() override;
    // The member's layers (in `contents`), the pieces in the vessel and its actions: under the
    // front, the steam and the fire button.
    virtual void drawContents() {}
    // The member's items and tools, above everything of the range.
    virtual void drawTools() {}

    Look _look;
};

}  // namespace game::cook::kit
