#pragma once

#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/FinalPlatingStep.h"
#include "game/cook/kit/MenuPickAction.h"
#include "game/cook/kit/PieceDropAction.h"

namespace game::cook {

// The cupcake plated: on the dish with the cream of the cream step and the menu's fruit, the
// player picks a topping, then one of six arrangements of the menu whose pieces drop on one
// every 0.05 s; then the finish (and video) button.
class RecipeC_11 : public kit::FinalPlatingStep {
  public:
    static constexpr int CARDS = 6;
    static constexpr int MENUS = 6;
    static constexpr double DROP_EVERY = 0.05;
    // The pieces of arrangement `card` of `menu` in drop order (none outside the table).
    static std::vector<kit::PieceDropAction::Piece> piecesOf(int menu, int card);
    // The cream frame to draw for a stored choice: the choice when a frame of `frames` has it,
    // else the first cream (a dish reached without the cream step, a value out of range). The
    // "cream" clip also holds the cards and bags after the six creams: `frames` counts creams.
    static int creamFrame(int stored, int frames);

    explicit RecipeC_11(CookObj& cookObj);

    std::shared_ptr<engine::display::MovieClip> cream, topping, fruit;
    std::shared_ptr<engine::display::Sprite> matSp;
    std::shared_ptr<kit::MenuPickAction> menu, menu2;
    std::shared_ptr<kit::PieceDropAction> pieces;
    int menuId() const { return _menu; }

  protected:
    void drawPlate() override;
    void startAct(const std::string& name) override;

  private:
    int _menu = 0;
};

}  // namespace game::cook
