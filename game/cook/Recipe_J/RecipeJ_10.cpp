#include "game/cook/Recipe_J/RecipeJ_10.h"

#include "game/Assets.h"

namespace game::cook {

engine::Point RecipeJ_10::pieceAt(int i) {
    return {-95.f + 95.f * static_cast<float>(i % 3), -60.f + 95.f * static_cast<float>(i / 3)};
}

RecipeJ_10::RecipeJ_10(CookObj& cookObj) : OvenWithSteam(cookObj, "J_10") {
    bakedAtOpen = true;
    holderIn = {240, 500};
}

namespace {
// How far inside the door's rectangle the board is cut, so the shut door's rounded corners
// (a radius of 43 px on the stage) leave none of it showing.
constexpr float DOOR_CORNER_INSET = 14;
}  // namespace

void RecipeJ_10::drawScene() {
    OvenWithSteam::drawScene();
    auto r = door->getBounds(holder.get());
    holder->setClipRect(engine::Rect{r.x + DOOR_CORNER_INSET, r.y + DOOR_CORNER_INSET,
                                     r.width - 2 * DOOR_CORNER_INSET,
                                     r.height - 2 * DOOR_CORNER_INSET});
}

void RecipeJ_10::drawContents() {
    auto board = picture(Assets::getAtlasToolR(), "woodBoard0000", 0, 0, holder.get());
    board->setScale(0.75f);
    auto frames = shopAtlas()->getFrames("boardSPotato");
    for (int i = 0; i < PIECES; ++i) {
        auto p = holder->addChild(std::make_shared<engine::display::MovieClip>(frames, 0));
        p->alignPivotCenter();
        auto at = pieceAt(i);
        p->setPosition(at.x, at.y);
        p->setTouchable(false);
        p->setCurrentFrame(0);
        potatoes[static_cast<size_t>(i)] = p;
    }
    onBaked = [this] {
        for (auto& p : potatoes) p->setCurrentFrame(1);
    };
    showBakeBubble();
}

}  // namespace game::cook
