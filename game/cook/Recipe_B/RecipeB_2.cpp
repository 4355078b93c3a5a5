/*
 * Builds a scene of two acts, sauce painted with the tongs and then cheese grated over it. The
 * finished sauce and cheese pictures lie hidden over the sheet from the start, and the acts'
 * callbacks reveal them: the sauce at once when the painting is done, the cheese by degrees with
 * the grater's value.
 */
#include "game/cook/Recipe_B/RecipeB_2.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/DrawSurface.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/GraterObj.h"

namespace game::cook {

namespace {
constexpr double DEG = 3.14159265358979323846 / 180;
}

RecipeB_2::RecipeB_2(CookObj& cookObj) : KitStep(cookObj, "B_2") {}

void RecipeB_2::drawScene() {
    auto atlas = shopAtlas();
    board = picture(Assets::getAtlasToolR(), "woodBoard0000", 240, 545);
    dough = picture(atlas, "spreadDough0001", 240, 530);
    sauce = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("boardSauce0000")));
    sauce->setPosition(110, 418);
    sauce->setTouchable(false);
    sauce->setVisible(false);
    cheese = picture(atlas, "boardCheese0000", 240, 532);
    cheese->setVisible(false);
    sauceTong = addChild(
        std::make_shared<engine::display::Image>(Assets::getAtlasToolS()->getFrame("pizza0000")));
    sauceTong->setPivot(sauceTong->width() / 2, 30);
    // The rotation is in radians, so -160 degrees becomes about -2.79.
    sauceTong->setRotation(static_cast<float>(-160 * DEG));
    sauceTong->setVisible(false);

    drawSauce = add<kit::PaintAction>("drawSauce");
    drawSauce->maker = kit::DrawSurface::maker(atlas->getFrame("boardSauce0000"),
                                               Assets::getAtlasPng()->getFrame("drawer20000"));
    // The same spot as the sauce picture, so that when onDone shows the picture it covers what was
    // painted without a jump; move one and the other must follow.
    drawSauce->surfacePlace = {110, 418};
    drawSauce->tool = sauceTong;
    drawSauce->place = {260, 450};
    drawSauce->area = sauce.get();
    drawSauce->spare = SPARE_CELLS;
    drawSauce->guide = {240, 500};
    drawSauce->guideDelay = 0.3;  // with the tongs' first touches
    drawSauce->onDone = [this] { sauce->setVisible(true); };

    kit::GraterTool::Drag drag;
    drag.target = dough;
    drag.rubAt = {240, 350};
    drag.missAt = engine::Point{380, 380};
    // The drag hand stands on the grater, pointing at the sheet, where a finger must go down.
    grater = add<kit::ToolAction>("grater");
    grater->maker = kit::KitParts::grater(GraterObj::CHEESE, drag);
    grater->place = {380, 400};
    // The share is used directly as alpha, so 0.5 leaves the cheese half transparent. The cheese
    // starts hidden, and alpha alone would not show it.
    grater->onValue = [this](double share) {
        cheese->setVisible(true);
        cheese->setAlpha(static_cast<float>(share));
    };
    _actArr = {"drawSauce", "grater"};
}

}  // namespace game::cook
