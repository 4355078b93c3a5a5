#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/FinalPlatingStep.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/SprinkleAction.h"

namespace game::cook {

// The smoothie served: poured from the menu's blender jug into the cup, syrup squeezed over
// the strawberry one, the menu's fruit topping and straw dragged on; then the finish and
// video buttons.
class RecipeI_8 : public kit::FinalPlatingStep {
  public:
    static constexpr int ITEMS = 9;
    static constexpr int GRAPEFRUIT = 4;  // the topping that lies above the cup front
    static constexpr engine::Point ITEM_START{400, 350};
    // Where each item's picture lies on the cup.
    static engine::Point cupAt(int item);
    // The items a menu drags on, in order, and its actions (empty for an unknown menu).
    static std::vector<int> itemsOf(int menu);
    static std::vector<std::string> actionsOf(int menu);

    explicit RecipeI_8(CookObj& cookObj);

    std::shared_ptr<engine::display::MovieClip> cupB, drink, cupF;
    std::shared_ptr<engine::display::Image> syrup;
    std::vector<std::shared_ptr<engine::display::Image>> onCup;
    std::vector<std::shared_ptr<engine::display::MovieClip>> items;
    std::shared_ptr<kit::PourAction> kettle;
    std::shared_ptr<kit::SprinkleAction> sauce;
    std::shared_ptr<kit::DragInAction> addMat;

  protected:
    void drawPlate() override;
    void startAct(const std::string& name) override;

  private:
    std::deque<int> _matArr;
    int _now = -1;
    bool _drinkShown = false, _syrupShown = false;
};

}  // namespace game::cook
