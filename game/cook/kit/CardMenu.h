#pragma once

#include <memory>
#include <vector>

#include "game/cook/kit/ChoiceMenu.h"
#include "game/cook/menu/MatMenuObj.h"

namespace game::cook::kit {

// The kitchen's card menu as the pick action sees it: the cards of `pictures` with the
// menu's options. A single-pick menu stops every card at the first pick; one that is kept
// shown stays in place, untouchable, when the action hides it.
class CardMenu : public ChoiceMenu {
  public:
    CardMenu(CookObj& cookObj, std::vector<engine::render::Frame> pictures,
             MatMenuObj::Options options, bool singlePick = false, bool keepShown = false);
    static Maker maker(std::vector<engine::render::Frame> pictures, MatMenuObj::Options options,
                       bool singlePick = false, bool keepShown = false);
    // Six cards in the two columns (SAMETIME): ticked when picked, or greyed and dead.
    static MatMenuObj::Options sixCards(bool tick);
    void open(std::function<void(int)> pick) override;
    void hideMenu(bool fade = false) override;
    // The same cards slide in again; those picked in an add-all menu stay grey and dead.
    void showAgain() override;
    void destroy() override;
    MatMenuObj* menu() const { return _menu.get(); }

  private:
    std::shared_ptr<MatMenuObj> _menu;
    std::vector<engine::render::Frame> _pictures;
    MatMenuObj::Options _options;
    bool _singlePick, _keepShown;
};

}  // namespace game::cook::kit
