#pragma once

#include "game/cook/cut/CutIngredient.h"

namespace game::cook::cut {

// The small shrimp: every move turns the tail after the finger around its root; after more
// than 30 moves, a move that leaves the finger below the root (strictly between 60 and 100
// degrees) pulls the tail off.
class ShrimpSObj : public CutIngredient {
  public:
    static constexpr int TOTAL_CNT = 30;
    explicit ShrimpSObj(TexList t) : CutIngredient(std::move(t)) {}
    int rotCnt() const { return _rotCnt; }
    const engine::display::Image* tailImage() const { return tail.get(); }

  protected:
    void drawScreen() override;
    void start() override;
    void touchHandler(const engine::display::Touch& t) override;

  private:
    std::shared_ptr<engine::display::Sprite> shrimp;
    std::shared_ptr<engine::display::Image> tail, body;
    int _rotCnt = 0;
};

}  // namespace game::cook::cut
