#include "game/cook/kit/CardMenu.h"

namespace game::cook::kit {

CardMenu::CardMenu(CookObj& cookObj, std::vector<engine::render::Frame> pictures,
                   MatMenuObj::Options options)
    : _pictures(std::move(pictures)), _options(std::move(options)) {
    _menu = addChild(std::make_shared<MatMenuObj>(cookObj));
}

ChoiceMenu::Maker CardMenu::maker(std::vector<engine::render::Frame> pictures,
                                  MatMenuObj::Options options) {
    return [pictures, options](CookObj& c) -> std::shared_ptr<ChoiceMenu> {
        return std::make_shared<CardMenu>(c, pictures, options);
    };
}

void CardMenu::open(std::function<void(int)> pick) {
    _menu->init(Act([pick](int index, double) { pick(index); }, token()), _pictures, _options);
}

void CardMenu::hideMenu(bool fade) {
    _menu->hideMenu(fade);
}

void CardMenu::destroy() {
    _menu->destroy();
}

}  // namespace game::cook::kit
