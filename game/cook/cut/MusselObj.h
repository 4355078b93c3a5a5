#pragma once

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// Scrubbed with a sponge: every move of a touch that began on the sponge moves it, and counts
// as a rub while its centre lies on the dirty shell; a hundred rubs clean it.
class MusselObj : public CutIngredient {
  public:
    static constexpr int TOTAL = 100;
    explicit MusselObj(TexList t) : CutIngredient(std::move(t)) {}
    const engine::display::Image* spongeImage() const { return sponge.get(); }
    const engine::display::Image* dirt() const { return body2.get(); }
    void addGuides(CutGuides& g) const override;

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;

  private:
    std::shared_ptr<engine::display::Image> body, body2, sponge;
};

}  // namespace game::cook::cut
