#pragma once

#include <array>
#include <vector>

#include "game/cook/kit/FinalPlatingStep.h"
#include "game/cook/kit/MenuPickAction.h"
#include "game/cook/kit/PieceDropAction.h"

namespace game::cook {

// The toast plating: six cards of the menu's toppings; each pick drops every piece of that
// topping on the bottom slice, one every 0.1 s (picks faster than the drops queue behind the
// waiting pieces), the menu's own filling over the rest; after the sixth the top slice falls
// on, then the finish (and video) button.
class RecipeA_11 : public kit::FinalPlatingStep {
  public:
    struct Piece {
        int id;
        float x, y;
    };
    static constexpr int CARDS = 6;
    static constexpr double DROP_EVERY = 0.1;
    // The toppings of each menu in card order, and every piece of each menu in drop order.
    static const std::array<std::array<int, CARDS>, 6>& matArr();
    static const std::vector<Piece>& infoArr(int menu);
    // The pieces one pick of `card` drops in `menu`.
    static std::vector<Piece> piecesOf(int menu, int card);
    // Whether a card is the menu's own filling, laid over the other toppings.
    static bool isFilling(int menu, int card);

    explicit RecipeA_11(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> plate, breadB, breadT;
    std::shared_ptr<engine::display::Sprite> matSp;
    std::shared_ptr<kit::MenuPickAction> menu;
    std::shared_ptr<kit::PieceDropAction> pieces;
    int menuId() const { return _menu; }
    size_t waiting() const { return pieces ? pieces->waiting() : 0; }

  protected:
    void drawPlate() override;
    void startOwnAct(const std::string& name) override;

  private:
    int _menu = 0;
};

}  // namespace game::cook
