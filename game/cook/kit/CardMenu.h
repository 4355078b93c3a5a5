#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "game/cook/kit/ChoiceMenu.h"
#include "game/cook/menu/MatMenuObj.h"

namespace game::cook::kit {

// The cooking screen's choice cards (MatMenuObj) as the pick action sees them: the cards of
// `pictures` with `options`, each pick reported while the menu lives.
class CardMenu : public ChoiceMenu {
  public:
    CardMenu(CookObj& cookObj, std::vector<engine::render::Frame> pictures,
             MatMenuObj::Options options);
    static Maker maker(std::vector<engine::render::Frame> pictures, MatMenuObj::Options options);

    void open(std::function<void(int)> pick) override;
    void hideMenu(bool fade = false) override;
    void destroy() override;
    MatMenuObj* cards() const { return _menu.get(); }

  private:
    std::shared_ptr<MatMenuObj> _menu;
    std::vector<engine::render::Frame> _pictures;
    MatMenuObj::Options _options;
};

}  // namespace game::cook::kit
