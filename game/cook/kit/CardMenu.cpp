/*
 * Adapts a MatMenuObj to the ChoiceMenu calls. The constructor stores the pictures and options and
 * adds the menu as a child; open hands them over together with a wrapper around the caller's pick.
 * Hiding, showing again and destroying are passed on to the same menu object.
 */
#include "game/cook/kit/CardMenu.h"

#include "game/cook/menu/MenuObj.h"

namespace game::cook::kit {

CardMenu::CardMenu(CookObj& cookObj, std::vector<engine::render::Frame> pictures,
                   MatMenuObj::Options options, bool singlePick, bool keepShown)
    : _pictures(std::move(pictures)),
      _options(std::move(options)),
      _singlePick(singlePick),
      _keepShown(keepShown) {
    _menu = addChild(std::make_shared<MatMenuObj>(cookObj));
}

ChoiceMenu::Maker CardMenu::maker(std::vector<engine::render::Frame> pictures,
                                  MatMenuObj::Options options, bool singlePick, bool keepShown) {
    // Captures copies, so the maker does not depend on the caller's vector and can build a fresh
    // menu at each call.
    return [pictures, options, singlePick, keepShown](CookObj& c) -> std::shared_ptr<ChoiceMenu> {
        return std::make_shared<CardMenu>(c, pictures, options, singlePick, keepShown);
    };
}

MatMenuObj::Options CardMenu::sixCards(bool tick) {
    MatMenuObj::Options o;
    o.count = 6;
    o.appear = MatMenuObj::SAMETIME;
    o.check = tick;
    o.inactive = !tick;
    return o;
}

void CardMenu::open(std::function<void(int)> pick) {
    _menu->init(Act(
                    [this, pick = std::move(pick)](int code, double) {
                        // Runs before pick, so the other cards are already dead when the caller
                        // reacts to the first one.
                        if (_singlePick)
                            for (auto& c : _menu->cards()) {
                                c->setAnswering(false);
                                c->setTouchable(false);
                            }
                        if (pick) pick(code);
                    },
                    token()),
                _pictures, _options);
}

void CardMenu::hideMenu(bool fade) {
    // A menu that is kept shown drops the fade: hideMenu(true) reaches the inner menu as false.
    _menu->hideMenu(fade && !_keepShown);
}

void CardMenu::showAgain() {
    _menu->showMenu();
}

void CardMenu::destroy() {
    _menu->destroy();
}

}  // namespace game::cook::kit
