/*
 * Raises one masked picture through two pours in turn. Both actions come from the same local
 * helper and differ in liquid and height formula; _shown is common to them, so the contents are
 * revealed only once.
 */
#include "game/cook/Recipe_I/RecipeI_5.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/LiquidObj.h"

namespace game::cook {

RecipeI_5::RecipeI_5(CookObj& cookObj) : KitStep(cookObj, "I_5") {}

void RecipeI_5::drawScene() {
    _shown = false;
    cook().setTable(1);
    auto atlas = Assets::getAtlasCook(cook().shopId());
    bowlB = picture(atlas, "bowlB0000", 240, 530);  // the shop's own bowl
    masked = addChild(std::make_shared<engine::display::Sprite>());
    masked->setPosition(148, 498);
    masked->setTouchable(false);
    // The mask has the contents' own shape and stays still, so whatever is moved below it is
    // hidden.
    masked->setMask(std::make_shared<engine::display::Image>(atlas->getFrame("bowlMat0000")));
    contents =
        masked->addChild(std::make_shared<engine::display::Image>(atlas->getFrame("bowlMat0000")));
    contents->setTouchable(false);
    contents->setVisible(false);
    bowlF = picture(atlas, "bowlF0000", 240, 540);

    auto pourer = [this](const char* name, const char* type, auto y) {
        auto a = add<kit::PourAction>(name);
        kit::KitParts::Liquid how;
        how.splash = false;
        how.lifespan = 0.5;
        a->maker = kit::KitParts::liquid(type, "", how);
        a->place = {350, 390};
        a->onValue = [this, y](double v) {
            // With a height of 100 the milk moves y from 100 through 60 to 20, and the cream goes
            // on from 20 through 10 to 0. The second pour starts where the first ended, so the
            // surface does not jump.
            float h = contents->height();
            if (!_shown) {
                _shown = true;
                contents->setVisible(true);
                contents->setY(h);
            }
            contents->setY(y(h, v));
        };
        return a;
    };
    milk = pourer("milk", LiquidObj::MILK, &milkY);
    cream = pourer("cream", LiquidObj::YOGOURMET, &creamY);
    _actArr = {"milk", "cream"};
}

}  // namespace game::cook
