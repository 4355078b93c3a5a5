#pragma once

#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "game/cook/Recipe_H/CutletTray.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/TapAction.h"

namespace game::cook {

// The bread crumbs: three taps on the egged cutlet, each turning a third of it crumbed (with
// a puff of crumbs where the renderer draws particles).
class RecipeH_4 : public kit::KitStep {
  public:
    static constexpr int TOTAL_BAR = 3;
    explicit RecipeH_4(CookObj& cookObj);
    static std::string bubble(const std::string& lang);

    CutletTray tray;
    std::shared_ptr<engine::display::Image> crumbs;
    engine::anim::ParticleSystemPtr fog;
    std::shared_ptr<kit::TapAction> tap;

    void destroy() override;

  protected:
    void drawScene() override;
};

}  // namespace game::cook
