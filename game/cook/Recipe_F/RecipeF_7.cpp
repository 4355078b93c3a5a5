#include "game/cook/Recipe_F/RecipeF_7.h"

#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"

namespace game::cook {

namespace {
kit::DeepFryStep::Look fryerLook() {
    kit::DeepFryStep::Look l;
    l.oil.at = {240, 490};
    l.pieceAt = {240, 500};
    return l;
}
}  // namespace

RecipeF_7::RecipeF_7(CookObj& cookObj) : DeepFryStep(cookObj, "F_7", fryerLook()) {}

void RecipeF_7::drawContents() {
    auto atlas = shopAtlas();
    cook().showBubble(Main::LANG == "ko"   ? "바삭바삭\n맛있게\n튀겨보자."
                      : Main::LANG == "ja" ? "カリカリに揚げてみよう."
                                           : "Let's fry it.");
    fMat = piece->addChild(std::make_shared<ChangeObj>(
        std::vector<std::vector<engine::render::Frame>>{atlas->getFrames("panFMat0")}));
    fMat->setTouchable(false);
    // The piece lies in the oil, under its surface (which is thin enough to show it).
    setChildIndex(piece.get(), getChildIndex(oil.get()));
    mat = clip(atlas, "panFMat0");
    // Above the fryer's rim, the steam and the button: the piece is in the hand.
    setChildIndex(mat.get(), numChildren() - 1);

    // The oil spreads with each share poured.
    oil->setAlpha(1);
    oil->setVisible(false);
    oilPour->maker = kit::KitParts::oil();
    oilPour->onValue = [this](double v) { grow(*oil, v, Growth::Scale); };

    addMat->item = mat;
    addMat->onStart = [this] { mat->gotoAndStop(0); };
    auto landed = addMat->onHit;
    addMat->onHit = [this, landed] {
        fMat->init(0, 1);
        landed();
        kit::KitStep::dropIn(*piece, 50, 0.2);
    };
    fryMat->onTick = [this](double) { fMat->overlap(1.0 / _look.fryTotal); };
    removeMat->item = mat;
    removeMat->onStart = [this] { mat->gotoAndStop(1); };
    removeMat->outTo = engine::Point{70, 354};
    removeMat->outTime = 0.2;
    removeMat->fadeDelay = 0.2;
    // The menu's list names the kind's actions its own way.
    addAction("addFMat", addMat);
    addAction("fryfMat", fryMat);
    addAction("removeFMat", removeMat);
    _actArr = {"oil", "fire", "addFMat", "fryfMat", "removeFMat"};
}

}  // namespace game::cook
