/*
 * Draws the tin with its pricked crust and lays the menu's filling in it through a single action.
 * fillOf maps the menu to a row, and that row decides which filling picture is revealed, which
 * item is dragged and which action is run. drawScene builds the pictures and the four actions
 * whatever the menu, then puts one name in _actArr. The chosen picture starts hidden, and the
 * action's callback makes it visible.
 */
#include "game/cook/Recipe_L/RecipeL_6.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_L/RecipeL_3.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/custom/ColorConst.h"

namespace game::cook {

using kit::KitParts;

RecipeL_6::Fill RecipeL_6::fillOf(int menu) {
    static constexpr std::array<Fill, MENUS> FILLS = {{
        {"addMat", 0, APPLE},
        {"walnut", -1, WALNUT},
        {"cherry", -1, CHERRY},
        {"lemon", -1, LEMON},
        {"addMat", 1, PUMPKIN},
        {"addMat", 2, MEAT},
    }};
    // Both ends are checked before the cast, so -1 or 6 falls back to row 0 and the apple filling;
    // menu 4 gives addMat with item 1 and the pumpkin.
    return FILLS[static_cast<size_t>(menu >= 0 && menu < MENUS ? menu : 0)];
}

RecipeL_6::RecipeL_6(CookObj& cookObj) : KitStep(cookObj, "L_6") {}

void RecipeL_6::drawScene() {
    auto pie = Assets::getAtlasCook(cook().shopId() + 1);
    frameB = picture(pie, "frameB0000", 240, 530);
    crust = picture(pie, "frameDough20000", 240, 524);
    for (int i = 0; i < HOLES; ++i) {
        const auto p = RecipeL_3::holeTable()[static_cast<size_t>(i)];
        vWhole[static_cast<size_t>(i)] = picture(pie, "frameWhole0000", p.x, p.y);
    }
    struct At {
        const char* frame;
        float y;
    };
    static constexpr std::array<At, FILLINGS> AT = {{{"frameApple0000", 530},
                                                     {"frameWalnut0000", 530},
                                                     {"frameCherry0000", 540},
                                                     {"frameLemonL0000", 530},
                                                     {"framePumpkin0000", 540},
                                                     {"frameMeat0000", 540}}};
    // Every filling starts hidden, so the crust looks empty until the action's callback shows one.
    for (int f = 0; f < FILLINGS; ++f) {
        auto& l = fillings[static_cast<size_t>(f)];
        l = picture(pie, AT[static_cast<size_t>(f)].frame, 240, AT[static_cast<size_t>(f)].y);
        l->setVisible(false);
    }
    frameF = picture(pie, "frameF0000", 240, 619);
    rim = picture(pie, "frameDough30000", 240, 523);
    for (int i = 0; i < 3; ++i)
        vMat[static_cast<size_t>(i)] = clip(pie, "frameMat" + std::to_string(i + 1));

    const Fill fill = fillOf(cook().mMat());
    // The callbacks below hold this raw pointer, so the picture must stay in fillings as long as
    // they can run.
    auto* shown = fillings[static_cast<size_t>(fill.filling)].get();
    addMat = add<kit::DragInAction>("addMat");
    // A pouring row has item -1, which would index outside the array; it takes item 0 here, and
    // its addMat is not listed in _actArr.
    addMat->item = vMat[static_cast<size_t>(fill.item >= 0 ? fill.item : 0)];
    addMat->from = {400, 380};
    addMat->touchDelay = 0.5;
    addMat->target = frameB.get();
    addMat->hintFromItem = true;
    addMat->onHit = [shown] { shown->setVisible(true); };

    auto pour = [this, shown](const char* name, std::array<float, 4> color, int container,
                              const char* bowl, const char* liquid, int frame) {
        KitParts::Bowl b;
        b.color = color;
        b.container = container;
        b.containerName = bowl;
        b.matName = liquid;
        b.matFrame = frame;
        auto a = add<kit::PourAction>(name);
        a->maker = KitParts::liquidBowl(b);
        a->place = {360, 360};
        // The pointer is copied into the closure, since pour and its captures are gone once
        // drawScene returns. The value is used as the alpha, so 0.5 shows the filling half
        // transparent.
        a->onValue = [shown](double v) {
            shown->setVisible(true);
            shown->setAlpha(static_cast<float>(v));
        };
        return a;
    };
    walnut = pour("walnut", custom::ColorConst::BROWN, LiquidBowlObj::C_BOWL, "walnutBowl",
                  "walnutLiquid", 0);
    cherry =
        pour("cherry", custom::ColorConst::RED, LiquidBowlObj::C_POT, "potBowl", "potLiquid", 0);
    lemon =
        pour("lemon", custom::ColorConst::YELLOW, LiquidBowlObj::C_POT, "potBowl", "potLiquid", 1);
    _actArr = {fill.action};
}

}  // namespace game::cook
