#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/LidAction.h"
#include "game/cook/kit/MachineAction.h"
#include "game/cook/kit/PourAction.h"

namespace game::cook {

// The blender: the menu's fruit and the ingredient every menu shares dragged in, the milk
// mixture poured (rising inside the jar's mask), the lid put on, the blender run for 3 s and
// slowed to a stop on the menu's mixture.
class RecipeI_7 : public kit::KitStep {
  public:
    static constexpr int ITEMS = 6;
    static constexpr int SHARED_ITEM = 5;
    static constexpr double RUN_TIME = 3;
    static constexpr engine::Point ITEM_START{400, 250};
    // Where each item's picture lies in the jar.
    static engine::Point jarAt(int item);
    // The items a menu drags in, in order (empty for an unknown menu).
    static std::vector<int> itemsOf(int menu);

    explicit RecipeI_7(CookObj& cookObj);
    void destroy() override;

    std::shared_ptr<engine::display::Image> back, front, lid, milk;
    std::vector<std::shared_ptr<engine::display::Image>> inJar;
    std::shared_ptr<engine::display::Sprite> jar;
    std::vector<std::shared_ptr<engine::display::MovieClip>> mixtures, items;
    std::shared_ptr<engine::display::MovieClip> button;
    std::shared_ptr<kit::DragInAction> addMat;
    std::shared_ptr<kit::PourAction> pour;
    std::shared_ptr<kit::LidAction> cover;
    std::shared_ptr<kit::MachineAction> turnOn;
    int menu() const { return _menu; }
    engine::display::MovieClip* mixture() const;

  protected:
    void drawScene() override;
    void startAct(const std::string& name) override;
    void startOwnAct(const std::string& name) override;

  private:
    std::deque<int> _matArr;
    int _menu = 0;
    int _now = -1;
    bool _milkShown = false;
};

}  // namespace game::cook
