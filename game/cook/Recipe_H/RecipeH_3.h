#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/DragOutAction.h"
#include "game/cook/kit/EggCrackAction.h"
#include "game/cook/kit/MixingBowlStep.h"
#include "game/cook/kit/StirAction.h"

namespace game::cook {

// The egg dip: three eggs cracked into the bowl, whisked (100 ticks of a directional stir),
// the menu's cutlet dragged in, dipped, and lifted out to the left.
class RecipeH_3 : public kit::MixingBowlStep {
  public:
    static constexpr int TOTAL_MIX = 100;
    static constexpr int EGG_TOTAL = 3;
    static constexpr int MENUS = 4;
    static constexpr float REMOVE_LIMIT = 150;
    // The top-left corner of the menu's dip window (menus out of range take the first).
    static engine::Point dipCorner(int menu);
    static std::string bubble(const std::string& lang);

    explicit RecipeH_3(CookObj& cookObj);

    std::array<std::shared_ptr<engine::display::Image>, EGG_TOTAL> eggs{};
    std::shared_ptr<engine::display::Image> eggMix;
    // Each window clips its menu's "bowlFryMat" clip.
    std::array<std::shared_ptr<engine::display::Sprite>, MENUS> dipWindows{};
    std::array<std::shared_ptr<engine::display::MovieClip>, MENUS> dipClips{}, vMat{};
    std::shared_ptr<kit::EggCrackAction> egg;
    std::shared_ptr<kit::StirAction> eggMixAct;
    std::shared_ptr<kit::DragInAction> addMat;
    std::shared_ptr<kit::DragOutAction> removeMat;

  protected:
    void drawLayers() override;
    void drawTools() override;

  private:
    void dip(int menu);
};

}  // namespace game::cook
