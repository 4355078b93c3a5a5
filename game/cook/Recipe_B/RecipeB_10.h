#pragma once

#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/MenuPickAction.h"
#include "game/cook/kit/PieceDropAction.h"

namespace game::cook {

// The toppings: six cards of the menu's toppings, picked once each in any order; a pick drops
// that topping's pieces on the pizza one every 0.1 s, behind the pieces still waiting. The
// step ends 1.5 s after the last piece of the sixth pick has dropped. Each card's pieces stack over
// the earlier cards' and under the later ones', so the topped pizza looks the same whatever order
// the cards were picked in: the baked, cut and plated pizzas of the later steps are drawn in card
// order.
class RecipeB_10 : public kit::KitStep {
  public:
    static constexpr int CARDS = 6;
    static constexpr double DROP_EVERY = 0.1;
    using Piece = kit::PieceDropAction::Piece;
    // The card frame of card `card` in `menu` (6 menu + card), and its pieces in drop order;
    // a menu or card out of range reads as menu or card 0.
    static int cardFrame(int menu, int card);
    static std::vector<Piece> pieces(int menu, int card);

    explicit RecipeB_10(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> board, dough, sauce, cheese;
    std::shared_ptr<engine::display::Sprite> matSp;
    std::shared_ptr<kit::MenuPickAction> menu;
    std::shared_ptr<kit::PieceDropAction> drops;
    size_t waiting() const { return drops ? drops->waiting() : 0; }

  protected:
    void drawScene() override;

  private:
    void pick(int card);
    int _menu = 0;
};

}  // namespace game::cook
