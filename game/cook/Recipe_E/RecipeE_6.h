#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/cook/Recipe_E/BurgerLayers.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/MenuPickAction.h"
#include "game/cook/kit/PaintAction.h"
#include "game/cook/kit/PieceDropAction.h"

namespace game::cook {

// The burger stack: six layer cards, each pick dropping its pieces onto the bottom bun 0.1 s
// apart (shifted by the pick order); four sauce cards; the chosen sauce painted on with its
// tong; the top bun. The picks and the sauce are kept as "deco" and "sauce" for the plating.
class RecipeE_6 : public kit::KitStep {
  public:
    static constexpr double DROP_GAP = 0.1;
    explicit RecipeE_6(CookObj& cookObj);

    std::shared_ptr<engine::display::Sprite> matSp;
    std::shared_ptr<engine::display::MovieClip> sauce, creamTong;
    std::shared_ptr<engine::display::Image> breadT;
    std::shared_ptr<kit::MenuPickAction> layers, sauces;
    std::shared_ptr<kit::PaintAction> cream;
    std::shared_ptr<kit::PieceDropAction> pieces;
    int picks() const { return _idx; }
    size_t waiting() const { return pieces ? pieces->waiting() : 0; }

  protected:
    void drawScene() override;
    void startOwnAct(const std::string& name) override;

  private:
    void pickLayer(int card);

    int _idx = 0;
};

}  // namespace game::cook
