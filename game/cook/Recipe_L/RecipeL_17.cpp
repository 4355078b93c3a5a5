/*
 * Shows the slice of the chosen menu on its dish and, where the topping table has an entry, adds a
 * drag act for it between showing the food and the final button.
 */
#include "game/cook/Recipe_L/RecipeL_17.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"

namespace game::cook {

std::optional<RecipeL_17::Topping> RecipeL_17::topping(int menu) {
    static const std::array<std::optional<Topping>, MENUS> t{{
        Topping{0, {250, 460}},
        Topping{1, {240, 460}},
        Topping{2, {240, 440}},
        std::nullopt,
        Topping{3, {230, 455}},
        std::nullopt,
    }};
    // Menu 4, for instance, gives item 3 at {230, 455}.
    if (menu < 0 || menu >= MENUS) return std::nullopt;
    return t[static_cast<size_t>(menu)];
}

RecipeL_17::RecipeL_17(CookObj& cookObj) : FinalPlatingStep(cookObj, "L_17") {}

void RecipeL_17::drawPlate() {
    auto atlas = Assets::getAtlasCook(cook().shopId() + 1);
    const int menu = cook().mMat();
    dishClip = clip(atlas, "dish");
    dishClip->setPosition(240, 530);
    dishClip->setVisible(true);
    piece = clip(atlas, "piePiece");
    piece->setPosition(240, 500);
    // The slice clip has one frame per menu; a menu outside its frames leaves the clip's frame
    // alone.
    if (menu >= 0 && menu < piece->numFrames()) piece->setCurrentFrame(menu);
    dish = piece;
    for (size_t i = 0; i < vMat.size(); ++i)
        vMat[i] = clip(atlas, "piePieceMat" + std::to_string(i));
    showBarFull();

    auto t = topping(menu);
    // On this path addMat stays null, so code that uses it must check first.
    if (!t) {
        _actArr = {"showFood", "showBtn"};
        return;
    }
    addMat = add<kit::DragInAction>("addMat");
    addMat->item = vMat[static_cast<size_t>(t->item)];
    addMat->from = {400, 380};
    addMat->touchDelay = 0.5;
    addMat->target = dishClip.get();
    // The dragged clip itself becomes the topping, so it has to stay visible.
    addMat->hideOnHit = false;
    const auto at = t->at;
    // The spot is captured by value because t ends with drawPlate, long before the drop.
    addMat->onHit = [this, at] {
        auto& item = *addMat->item;
        item.setPosition(at.x, at.y);
        dropIn(item, 50, 0.3);
    };
    _actArr = {"showFood", "addMat", "showBtn"};
}

void RecipeL_17::startOwnAct(const std::string& name) {
    FinalPlatingStep::startOwnAct(name == "showFood" ? "showDish" : name);
}

}  // namespace game::cook
