/*
 * Draws the finished burger from the values earlier steps left in tmpObj: the "deco" list, the
 * "sauce" frame and the "side" frame. Pictures are added from the bottom up: tray, lower bun,
 * layers, sauce, upper bun. The base step then gets them through plated and dish, before _actArr
 * names its two actions.
 */
#include "game/cook/Recipe_E/RecipeE_12.h"

#include <cmath>

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_E/BurgerLayers.h"

namespace game::cook {

RecipeE_12::RecipeE_12(CookObj& cookObj) : FinalPlatingStep(cookObj, "E_12") {}

void RecipeE_12::drawPlate() {
    auto atlas = Assets::getAtlasCook(cook().shopId());
    auto tray = picture(atlas, "tray0000", 240, 530);
    auto breadB = picture(atlas, "breadB0000", 180, 560);
    matSp = addChild(std::make_shared<engine::display::Sprite>());
    // Moving the sprite moves the layers inside it, which keep their stack coordinates: a layer at
    // x 240 shows at 240 - 60 = 180, the x of both buns.
    matSp->setPosition(SHIFT_X, SHIFT_Y);
    matSp->setTouchable(false);
    auto& tmp = cook().tmpObj();
    for (const auto& p : BurgerLayers::stack(cook().mMat(), tmp.getList("deco"))) {
        auto pic = picture(atlas, BurgerLayers::texture(p.id), p.x, p.y, matSp.get());
        pic->setScaleX(p.scaleX);
        pic->setScaleY(p.scaleY);
        // The stack gives degrees and setRotation gets radians: 90 becomes about 1.57.
        pic->setRotation(static_cast<float>(p.deg * M_PI / 180));
    }
    auto clip = [&](const std::string& prefix, float x, float y, int frame) {
        auto c = addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames(prefix)));
        c->alignPivotCenter();
        c->setPosition(x, y);
        c->setTouchable(false);
        c->gotoAndStop(frame);
        return c;
    };
    sauce = clip("sauce0", 180, 445, tmp.getInt("sauce"));
    auto breadT = picture(atlas, "breadT0000", 180, 425);
    side = clip("side0", 345, 520, tmp.getInt("side"));
    side->setVisible(false);
    dish = side;
    plated = {tray, breadB, matSp, sauce, breadT, side};
    showBarFull();
    _actArr = {"showDish", "showBtn"};
}

}  // namespace game::cook
