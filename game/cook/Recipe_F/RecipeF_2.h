#pragma once

#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/DragOutAction.h"
#include "game/cook/kit/MixingBowlStep.h"

namespace game::cook {

// The snack shop's bowl. Menu 0 mixes the red pepper-paste sauce (the jar, soy, pepper powder
// dragged in, sugar, then a paddle stirred 100 times over the bowl); menu 1 dips five pieces in
// the batter one after the other and takes each out again to the left.
class RecipeF_2 : public kit::MixingBowlStep {
  public:
    static constexpr int TOTAL_MIX = 100;
    // The dip windows of menu 1: the drag clip, the window's top-left corner.
    struct Window {
        int clip;
        float x, y;
    };
    static const std::vector<Window>& windows();
    // The drag clips a menu offers, in order, and its actions.
    static std::vector<int> clipsOf(int menu);
    static std::vector<std::string> actionsOf(int menu);

    explicit RecipeF_2(CookObj& cookObj);

    std::shared_ptr<engine::display::Image> batter, gochujang, soy, pepper, sugar, mixed;
    std::vector<std::shared_ptr<engine::display::MovieClip>> vMat;  // the six drag clips
    std::vector<std::shared_ptr<engine::display::MovieClip>> vDip;  // the five window clips
    std::shared_ptr<kit::DragInAction> addMat;
    std::shared_ptr<kit::DragOutAction> removeMat;

  protected:
    void drawLayers() override;
    void drawTools() override;

  private:
    void dip(int window);
    int _menu = 0;
    std::vector<int> _clips;
    size_t _next = 0;  // the next drag clip of _clips
    int _now = -1;     // the drag clip on offer
};

}  // namespace game::cook
