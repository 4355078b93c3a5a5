#pragma once

#include <array>

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// Four cuts into strips, then four knife taps anywhere, each bringing the knife down at the
// next place and throwing three small pieces. The bar is emptied between the stages.
class PaprikaChopObj : public CutIngredient {
  public:
    explicit PaprikaChopObj(TexList t) : CutIngredient(std::move(t)) {}
    const engine::display::Image* knifeImage() const { return knife.get(); }

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;

  private:
    void chopFood();
    void cut();
    void chop();
    std::shared_ptr<engine::display::Sprite> mClip;
    std::shared_ptr<engine::display::MovieClip> body;
    std::array<std::shared_ptr<engine::display::Image>, 4> vPBody;
    std::shared_ptr<engine::display::Image> knife;
};

}  // namespace game::cook::cut
