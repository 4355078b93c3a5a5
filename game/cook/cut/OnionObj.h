#pragma once

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// Four taps anywhere peel the skin; the onion turns a quarter counter-clockwise and is cut
// into four slices. A slice needs the finger lifted after the one before.
class OnionObj : public CutIngredient {
  public:
    explicit OnionObj(TexList t) : CutIngredient(std::move(t)) {}
    float turn() const { return bodySp->rotation(); }

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;

  private:
    void cut();
    std::shared_ptr<engine::display::Sprite> mClip, bodySp;
    std::shared_ptr<engine::display::Image> body;
    std::shared_ptr<engine::display::MovieClip> skin;
    float _p = 0;
};

}  // namespace game::cook::cut
