/*
 * Shows the menu's cutlet on the tray and links each seasoning tool to what it changes. The
 * shakers pass their progress to addSubMat() on the piece, while the powder bag raises the alpha
 * of powderLayer, hidden until the first pour value arrives.
 */
#include "game/cook/Recipe_H/RecipeH_2.h"

#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/PowderSObj.h"

namespace game::cook {

RecipeH_2::RecipeH_2(CookObj& cookObj) : KitStep(cookObj, "H_2") {}

std::string RecipeH_2::bubble(const std::string& lang) {
    if (lang == "ko") return "튀김가루를\n입히자!";
    if (lang == "ja") return "天ぷら粉を\nつけましょう.";
    return "Let's add\n the frying powder.";
}

void RecipeH_2::drawScene() {
    const int menu = cook().mMat();
    tray.drawTray(*this);
    tray.drawPieces(*this);
    powderLayer = picture(shopAtlas(), "trayPowder0000", CutletTray::X, CutletTray::Y);
    powderLayer->setVisible(false);
    cook().showBubble(bubble(Main::LANG));
    auto& piece = tray.piece(menu);
    piece.init(0, 1);
    piece.setVisible(true);

    int overlay = 0;
    // Salt becomes overlay 0 and pepper overlay 1. The number is captured by value, so each shaker
    // keeps its own after the loop moves on; piece is captured by reference and must outlive both
    // actions.
    for (auto* a : {&salt, &pepper}) {
        *a = add<kit::SprinkleAction>(overlay == 0 ? "salt" : "pepper");
        (*a)->maker = kit::KitParts::shaker(overlay == 0 ? PowderSObj::SALT : PowderSObj::PEPPER);
        (*a)->place = {370, 370};
        (*a)->onValue = [&piece, overlay](double v) { piece.addSubMat(overlay, v); };
        ++overlay;
    }
    powder = add<kit::PourAction>("powder");
    powder->maker = kit::KitParts::powder("fryingPowder");
    powder->place = {370, 370};
    // At v = 0.5 the alpha is 0.7 * 0.5 = 0.35.
    powder->onValue = [this](double v) {
        powderLayer->setVisible(true);
        powderLayer->setAlpha(POWDER_ALPHA * static_cast<float>(v));
    };
    if (menu == 3)
        _actArr = {"powder"};
    else
        _actArr = {"salt", "pepper", "powder"};
}

void RecipeH_2::destroy() {
    tray.destroy();
    KitStep::destroy();
}

}  // namespace game::cook
