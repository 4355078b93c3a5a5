#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/MixingBowlStep.h"
#include "game/cook/kit/StirAction.h"

namespace game::cook {

// The side salad of the fish cutlet (corn, onion, two paprikas: the corn mix) and of the cheese
// roll (onion, cucumber, egg: the onion mix): the pieces dragged into the bowl, mayonnaise
// squeezed over them, 200 paddle ticks of a directional stir.
class RecipeH_8 : public kit::MixingBowlStep {
  public:
    static constexpr int TOTAL_BAR = 200;
    static constexpr int ITEMS = 7;
    // An item: its drag frames, its picture in the bowl and place, the menu it serves.
    struct Item {
        const char* clip;
        const char* inBowl;
        float x, y;
        int menu;
    };
    static const std::array<Item, ITEMS>& items();
    // The items a menu drags, in order (menus 2 and 3; any other takes menu 2's).
    static std::vector<int> matArr(int menu);

    explicit RecipeH_8(CookObj& cookObj);

    std::array<std::shared_ptr<engine::display::Image>, ITEMS> inBowl{};
    std::shared_ptr<engine::display::Image> mayo, cornMix, onionMix;
    std::array<std::shared_ptr<engine::display::MovieClip>, ITEMS> vMat{};
    std::shared_ptr<kit::DragInAction> addMat;
    std::shared_ptr<kit::StirAction> mix;

  protected:
    void drawLayers() override;
    void drawTools() override;
    void startAct(const std::string& name) override;

  private:
    std::vector<int> _matArr;
};

}  // namespace game::cook
