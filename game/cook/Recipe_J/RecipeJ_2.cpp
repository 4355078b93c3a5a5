/*
 * Draws the menu's tin and pours the bowl into it, scaling the filling with the pour's reported
 * value. The tin is built by a static helper that takes any step and holder, so the oven step can
 * draw the same one. The menu decides whether batter or ice cream is the part that grows.
 */
#include "game/cook/Recipe_J/RecipeJ_2.h"

#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/LiquidObj.h"
#include "game/custom/ColorConst.h"

namespace game::cook {

// Menus 0 to 2 and 3 to 5 share their pictures: menu 5 gives tin 2 and batter 4. Raw batter takes
// the even frames because the oven step shows the frame after it as baked. The ice-cream menu must
// be caught first, or it would get batter 2.
RecipeJ_2::Frames RecipeJ_2::framesOf(int menu) {
    if (menu == ICECREAM_MENU) return {1, -1};
    if (menu < 0 || menu > 5) menu = 0;
    return {menu % 3, 2 * (menu % 3)};
}

RecipeJ_2::Tin RecipeJ_2::drawTin(kit::KitStep& step, engine::display::Sprite& holder, int menu,
                                  float rimY) {
    auto atlas = step.shopAtlas();
    const Frames f = framesOf(menu);
    auto clip = [&](const std::string& prefix, int frame, float y) {
        auto c = holder.addChild(
            std::make_shared<engine::display::MovieClip>(atlas->getFrames(prefix), 0));
        c->alignPivotCenter();
        c->setPosition(0, y);
        c->setTouchable(false);
        // The ice-cream menu's batter frame is -1, which is no frame, so its batter clip rests on
        // frame 0 and stays hidden.
        c->setCurrentFrame(std::max(0, frame));
        return c;
    };
    Tin t;
    // The rim is added last so that it covers the front of whatever fills the tin.
    t.back = clip("ironBowl", f.tin, 0);
    t.dough = clip("ironBowlDough", f.batter, 0);
    t.dough->setVisible(false);
    t.iceCream = step.picture(atlas, "ironBowlIceCream0000", 0, 0, &holder);
    t.iceCream->setVisible(false);
    t.rim = clip("ironBowlC", f.tin, rimY);
    return t;
}

RecipeJ_2::RecipeJ_2(CookObj& cookObj) : KitStep(cookObj, "J_2") {}

engine::display::DisplayObject* RecipeJ_2::filling() const {
    if (framesOf(_cookObj.mMat()).batter < 0) return iceCream.get();
    return dough.get();
}

void RecipeJ_2::drawScene() {
    holder = addChild(std::make_shared<engine::display::Sprite>());
    holder->setPosition(240, 530);
    holder->setScale(10.f / 7.f);
    holder->setTouchable(false);
    auto t = drawTin(*this, *holder, cook().mMat(), 22);
    tin = t.back;
    dough = t.dough;
    iceCream = t.iceCream;
    rim = t.rim;

    kit::KitParts::Liquid how;
    how.splash = false;
    how.tint = custom::ColorConst::IVORY;
    how.scale = 1.2f;
    bowl = add<kit::PourAction>("bowl");
    bowl->maker = kit::KitParts::liquid(LiquidObj::BOWL_SAUCE, "bowlS", how);
    bowl->place = {385, 390};
    bowl->nextDelay = 0;  // the step ends 0.5 s after the bowl's last report
    // A report of 0.5 shows the filling at half size; it is made visible here because drawTin
    // leaves it hidden.
    bowl->onValue = [this](double r) {
        auto* l = filling();
        l->setVisible(true);
        l->setScale(static_cast<float>(r));
    };
    _actArr = {"bowl"};
}

}  // namespace game::cook
