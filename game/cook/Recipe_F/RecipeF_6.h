#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/FinalPlatingStep.h"
#include "game/cook/kit/LoopProp.h"
#include "game/cook/kit/PieceDropAction.h"

namespace game::cook {

// The snack plating, by menu: the rice cakes get the egg half dragged onto them (0); the fried
// food zooms onto the dish by itself (1); the sliced sundae gets salt, then hot pepper beside
// it (2); five fish-cake skewers drop into the bowl and the parsley is dragged onto them (3).
// Then the finish (and video) button.
class RecipeF_6 : public kit::FinalPlatingStep {
  public:
    static constexpr float HIT_RADIUS = 100;
    // What a menu shows at the start, whether it steams, the garnishes it offers, its actions
    // and the delay before the first of them.
    struct Plating {
        std::vector<std::string> shown;
        bool steam;
        std::vector<int> garnishes;
        std::vector<std::string> actions;
        double firstAfter;
    };
    static Plating platingOf(int menu);
    // The fish cakes of menu 3: their frame index and place, in drop order.
    static const std::vector<kit::PieceDropAction::Piece>& odeng();

    explicit RecipeF_6(CookObj& cookObj);
    void destroy() override;

    std::shared_ptr<engine::display::Image> pic(const std::string& frame) const;
    std::vector<std::shared_ptr<engine::display::MovieClip>> vMat;  // the garnishes to drag
    std::shared_ptr<kit::LoopProp> steam;
    std::shared_ptr<engine::display::Sprite> odengSp;  // the fish cakes, inside the bowl
    std::shared_ptr<kit::DragInAction> addMat;
    std::shared_ptr<kit::PieceDropAction> drops;

  protected:
    void drawPlate() override;
    void startOwnAct(const std::string& name) override;

  private:
    std::vector<std::pair<std::string, std::shared_ptr<engine::display::Image>>> _pics;
    std::vector<int> _garnishes;
    size_t _next = 0;
    int _now = 0;
};

}  // namespace game::cook
