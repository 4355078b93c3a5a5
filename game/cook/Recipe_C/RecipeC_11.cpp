/*
 * Lays out the cupcake from what earlier steps left behind, then runs two card menus and the
 * finish button. The cream comes from the choice stored in the dish's tmpObj, the fruit and the
 * arrangement cards from the menu number. The first menu sets the topping, the second drops its
 * arrangement's pieces into a sprite of their own. The order in which the pictures are added is
 * their depth.
 */
#include "game/cook/Recipe_C/RecipeC_11.h"

#include <algorithm>

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_C/RecipeC_11Data.h"
#include "game/cook/Recipe_C/RecipeC_4.h"
#include "game/cook/kit/CardMenu.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

std::vector<kit::PieceDropAction::Piece> RecipeC_11::piecesOf(int menu, int card) {
    std::vector<kit::PieceDropAction::Piece> out;
    for (const auto& p : data::CUPCAKE_PIECES)
        if (p.menu == menu && p.card == card)
            out.push_back({p.n, p.x, p.y, p.scaleX, p.scaleY, p.deg});
    return out;
}

int RecipeC_11::creamFrame(int stored, int frames) {
    return stored >= 0 && stored < frames ? stored : 0;
}

RecipeC_11::RecipeC_11(CookObj& cookObj) : FinalPlatingStep(cookObj, "C_11") {}

void RecipeC_11::drawPlate() {
    // The number picks the fruit frame, the card frames and the pieces, so it is brought into 0 to
    // 5 before any of them use it; 9 would become 5.
    _menu = std::clamp(cook().mMat(), 0, MENUS - 1);
    auto atlas = shopAtlas();
    auto clip = [&](const std::string& prefix, int frame) {
        auto c =
            addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames(prefix), 0));
        c->setTouchable(false);
        // The inner max keeps the upper bound from falling to -1 on an empty clip, as std::clamp
        // needs bounds in order.
        c->setCurrentFrame(std::clamp(frame, 0, std::max(0, c->numFrames() - 1)));
        return c;
    };
    picture(atlas, "dish0000", 240, 560);
    picture(atlas, "paperCoverB0000", 240, 505);
    picture(atlas, "bread0001", 240, 505);
    cream = clip("cream", 0);
    // With 20 frames in the clip the limit is still 6, so a stored 7 draws cream 0 and not the
    // clip's frame 7.
    cream->setCurrentFrame(creamFrame(cook().tmpObj().getInt(RecipeC_4::SAUCE, 0),
                                      std::min(RecipeC_4::CREAMS, cream->numFrames())));
    cream->setPosition(160, 385);  // by its top-left corner
    topping = clip("topping", 0);
    topping->alignPivotCenter();
    topping->setPosition(240, 475);
    topping->setVisible(false);
    fruit = clip("fruits", _menu);
    fruit->alignPivotCenter();
    fruit->setPosition(240, 405);
    // Added before the paper's front half, so pieces dropped in much later still lie behind it.
    matSp = addChild(std::make_shared<engine::display::Sprite>());
    matSp->setTouchable(false);
    picture(atlas, "paperCoverF0000", 240, 565);
    showBarFull();

    pieces = add<kit::PieceDropAction>("drop");
    pieces->atlas = atlas;
    pieces->parent = matSp.get();
    pieces->every = DROP_EVERY;

    auto o = kit::CardMenu::sixCards(true);
    menu = add<kit::MenuPickAction>("menu");
    menu->maker = kit::CardMenu::maker(atlas->getFrames("tPic"), o, true);
    menu->onPick = [this](int t) {
        if (t < 0 || t >= topping->numFrames()) return;
        topping->setCurrentFrame(t);
        dropIn(*topping, 100, 0.2);
        sfx(manager::SOUND_DECO_PUTDOWN);
    };
    // Each menu owns a run of six frames in sPic: menu 2 offers frames 12 to 17. The pick still
    // comes back as 0 to 5, which is what piecesOf expects.
    for (int a = 0; a < CARDS; ++a) o.frames.push_back(CARDS * _menu + a);
    menu2 = add<kit::MenuPickAction>("menu2");
    menu2->maker = kit::CardMenu::maker(atlas->getFrames("sPic"), o, true);
    menu2->onPick = [this](int a) { pieces->drop(*this, piecesOf(_menu, a)); };
    _actArr = {"menu", "menu2", "showBtn"};
}

// Acts before the base starts menu2, so the two sets of cards do not lie over each other. The card
// object can be null, hence the test before hiding it.
void RecipeC_11::startAct(const std::string& name) {
    // The topping cards never come back once the arrangements are offered.
    if (name == "menu2" && menu->menu()) menu->menu()->setVisible(false);
    FinalPlatingStep::startAct(name);
}

}  // namespace game::cook
