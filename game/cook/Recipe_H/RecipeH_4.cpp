/*
 * Coats the cutlet in crumbs by tapping: each tap moves the piece's change on by one share of
 * TOTAL_BAR and sets off a puff from the particle system, if there is one. The progress bar and
 * the tap action take their total from the same constant, so they fill together.
 */
#include "game/cook/Recipe_H/RecipeH_4.h"

#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/Particles.h"
#include "game/cook/ProgressObj.h"

namespace game::cook {

RecipeH_4::RecipeH_4(CookObj& cookObj) : KitStep(cookObj, "H_4") {}

std::string RecipeH_4::bubble(const std::string& lang) {
    if (lang == "ko") return "빵가루를\n입히자!";
    if (lang == "ja") return "パン粉を入れてみましょう.";
    return "Let's put bread crumbs in it.";
}

void RecipeH_4::drawScene() {
    tray.drawTray(*this);
    crumbs = picture(shopAtlas(), "trayPowder0000", CutletTray::X, CutletTray::Y);
    tray.drawPieces(*this);
    fog = Particles::create("ParticleConfigWideFog", "eatPs0000");
    // Without a particle system the step still plays, which is why each later use of fog checks it
    // too.
    if (fog) {
        fog->setEmitterPosition(240, 520);
        addChild(fog);
        Particles::start(fog.get());
    }
    cook().showBubble(bubble(Main::LANG));
    if (auto* b = bar()) b->initBar(TOTAL_BAR);
    auto& piece = tray.piece(cook().mMat());
    piece.init(1, 2);
    piece.setVisible(true);
    // The taps land on the cutlet's own pictures.
    for (auto* c : {piece.startCopy(), piece.endCopy()})
        if (c) c->setTouchable(true);

    tap = add<kit::TapAction>("tap");
    tap->target = &piece;
    tap->taps = TOTAL_BAR;
    tap->guide = {240, 450};
    tap->onTap = [this, &piece](int) {
        if (fog) fog->start(1.0);
        piece.replace(1.0 / TOTAL_BAR);
    };
    tap->onDone = [this, &piece] {
        piece.setTouchable(false);
        if (auto* b = bar()) b->clearEff();
    };
    _actArr = {"tap"};
}

// The particles are stopped and released before the tray and the base step are torn down.
void RecipeH_4::destroy() {
    if (fog) Particles::stop(fog.get(), true);
    fog.reset();
    tray.destroy();
    KitStep::destroy();
}

}  // namespace game::cook
