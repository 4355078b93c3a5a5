#pragma once

#include <deque>
#include <memory>
#include <string>

#include "game/cook/RecipeRegistry.h"
#include "game/cook/RecipeStep.h"
#include "game/cook/cut/CutSteps.h"
#include "game/cook/cut/CutTemplete.h"

namespace game::cook::cut {

// A cutting-board step: its table of foods (CutSteps) shown one after another on one cutting
// stage. A food calls back 0.5 s after its bar filled (T + 0.5); with foods left the board is
// cleared at T + 1.0 and the next food drops in at T + 1.2; after the last one the step clears
// at T + 1.0, the food still on the board. Every delay is the step's own, so a step torn down
// midway runs nothing more.
class CuttingBoardStep : public RecipeStep {
  public:
    static constexpr double CLEAR_DELAY = 0.5;
    static constexpr double NEXT_FOOD_DELAY = 0.7;

    CuttingBoardStep(CookObj& cookObj, const CutSteps::Step& data);

    // The registries' maker: the step of its table, or none where the table is missing or a
    // food of it has no ingredient class.
    static RecipeRegistry::Maker maker();
    // Every food of every menu of the table has its ingredient class.
    static bool complete(const CutSteps::Step& data);

    void destroy() override;
    // The running stage (null before init and after destroy).
    CutTemplete* stage() const { return _stage.get(); }
    const std::deque<int>& foods() const { return _foods; }
    int scoreTotal() const { return _scoreTotal; }

    // The board may join the table's picture.
    void stillPieces(PieceList& fixed, CoverList& covered) const override;

  protected:
    void drawScene() override;
    void nextAct() override;

  private:
    void foodDone();

    const CutSteps::Step& _data;
    std::shared_ptr<CutTemplete> _stage;
    std::deque<int> _foods;
    int _scoreTotal = 0;
    bool _started = false;
};

}  // namespace game::cook::cut
