#include "game/cook/Recipe_J/RecipeJ_7.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_J/CakeParts.h"
#include "game/cook/kit/DrawSurface.h"

namespace game::cook {

RecipeJ_7::RecipeJ_7(CookObj& cookObj) : KitStep(cookObj, "J_7") {}

void RecipeJ_7::drawScene() {
    const int menu = CakeParts::menuOf(*this);
    board = picture(Assets::getAtlasToolR(), "woodBoard0000", 240, 545);
    body = CakeParts::clip(*this, "cakeBody", 250, 500, menu);
    coat = CakeParts::clip(*this, "cakeBodyCream", 80, 327, menu, false);
    body->setScale(SCALE);
    coat->setScale(SCALE);
    coat->setVisible(false);
    spoon = CakeParts::clip(*this, "cakeBodySpoon", 320, 430, menu, false);
    spoon->setVisible(false);

    creamAct = add<kit::PaintAction>("cream");
    auto make =
        kit::DrawSurface::maker(shopAtlas()->getFrame("cakeBodyCream000" + std::to_string(menu)),
                                Assets::getAtlasPng()->getFrame("drawer0000"));
    creamAct->maker = [make](CookObj& c, Act report) {
        auto s = make(c, std::move(report));
        s->setScale(SCALE);
        return s;
    };
    creamAct->surfacePlace = {80, 327};
    creamAct->tool = spoon;
    creamAct->place = {320, 430};
    creamAct->area = body.get();
    creamAct->topLeft = true;
    // The two-tier cakes stand taller.
    creamAct->guide = menu < 3 ? engine::Point{240, 480} : engine::Point{240, 400};
    creamAct->onDone = [this] { coat->setVisible(true); };
    _actArr = {"cream"};
}

}  // namespace game::cook
