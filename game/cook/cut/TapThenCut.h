#pragma once

#include <memory>

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// Two actions: a tap anywhere takes a cap off, then one downward stroke on the cut line. The
// tap does not arm the stroke: the cut needs a touch-down after the line has come up.
class TapThenCut : public CutIngredient {
  public:
    struct Places {
        float tapX, tapY, lineX, arrowX;  // relative to the resting place; tapY absolute if set
        bool tapYAbsolute;
        int sound;
    };
    TapThenCut(TexList textures, Places places)
        : CutIngredient(std::move(textures)), _places(places) {}

  protected:
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;
    // What the tap and the cut change in the pictures.
    virtual void onTap() = 0;
    virtual void onCut() = 0;
    virtual void resetPictures() = 0;

  private:
    Places _places;
};

}  // namespace game::cook::cut
