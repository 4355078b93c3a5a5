/*
 * Sets up the deep fryer around the kit's own oil, drag and fry actions. Each menu gets two
 * objects from the same frames: a ChangeObj lying in the oil, which cooks, and a MovieClip, which
 * the player drags. The hit on addMat brings up the ChangeObj, each fry tick blends it further,
 * and removeMat gets both, the ChangeObj as its piece and the clip as its item. _menu picks the
 * pair and is set at the start of drawContents(), before frying() is first used.
 */
#include "game/cook/Recipe_H/RecipeH_5.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"

namespace game::cook {

using engine::core::Juggler;
namespace props = engine::display::props;

RecipeH_5::RecipeH_5(CookObj& cookObj) : DeepFryStep(cookObj, "H_5", look()) {}

std::string RecipeH_5::bubble(const std::string& lang) {
    if (lang == "ko") return "바삭바삭\n맛있게\n튀겨보자.";
    if (lang == "ja") return "カリカリに揚げてみよう.";
    return "Let's fry it.";
}

// Static, so that the constructor can hand the result to the base before this class's own members
// exist.
kit::DeepFryStep::Look RecipeH_5::look() {
    Look l;
    l.oil.at = {240, 490};
    l.boilAt = {240, 470};
    l.pieceAt = {240, 500};
    l.oilAt = {340, 350};
    l.fryTotal = TOTAL_BAR;
    l.limitX = 120;
    return l;
}

// Valid only once drawContents() has filled fryMats, as the pointer isn't checked.
ChangeObj& RecipeH_5::frying() const {
    return *fryMats[static_cast<size_t>(_menu)];
}

void RecipeH_5::drawContents() {
    _menu = cook().mMat() < 0 || cook().mMat() >= MENUS ? 0 : cook().mMat();
    auto atlas = shopAtlas();
    // The pieces lie in the oil, under its surface (which is thin enough to show them).
    const int under = getChildIndex(oil.get());
    for (int m = 0; m < MENUS; ++m) {
        auto frames = atlas->getFrames("panFMat" + std::to_string(m));
        auto p = addChildAt(
            std::make_shared<ChangeObj>(std::vector<std::vector<engine::render::Frame>>{frames}),
            under + m);
        p->setPosition(look().pieceAt.x, look().pieceAt.y);
        p->setTouchable(false);
        p->setVisible(false);
        fryMats[static_cast<size_t>(m)] = p;
        auto item = addChild(std::make_shared<engine::display::MovieClip>(frames));
        item->stop();
        item->alignPivotCenter();
        item->setVisible(false);
        item->setTouchable(false);
        vMat[static_cast<size_t>(m)] = item;
    }
    cook().showBubble(bubble(Main::LANG));

    // The oil rises as it is poured: shown at scale 0, each share a 0.2 s grow.
    oil->setAlpha(1);
    oil->setVisible(false);
    oilPour->maker = kit::KitParts::oil();
    oilPour->onValue = [this](double v) {
        if (!oil->visible()) {
            oil->setVisible(true);
            oil->setScale(0);
        }
        // Drops the grow still under way, or two tweens would drive the same scale. If a share of
        // 0.5 arrives during the grow to 0.25, the oil carries on from the size it has reached.
        Juggler::main().removeTweens(oil.get());
        engine::display::tween(Juggler::main(), *oil, 0.2)
            .to(props::scale(*oil), static_cast<float>(v));
    };

    auto item = vMat[static_cast<size_t>(_menu)];
    addMat->item = item;
    addMat->onStart = [item] { item->setCurrentFrame(0); };
    // The base's own handler is copied before it is replaced and is run first on a hit, so its
    // effects are kept; it may be empty, hence the check.
    auto kindHit = addMat->onHit;
    addMat->onHit = [this, kindHit] {
        if (kindHit) kindHit();
        auto& p = frying();
        p.init(0, 1);
        p.setPosition(look().pieceAt.x, look().pieceAt.y);
        dropIn(p, 50, 0.2);
    };
    // 100 ticks of 1/100 each add up to the full change.
    fryMat->onTick = [this](double) { frying().overlap(1.0 / TOTAL_BAR); };
    // The action's name in this shop's list.
    addAction("fryfMat", fryMat);

    removeMat->item = item;
    removeMat->piece = &frying();
    removeMat->outTo = engine::Point{70, 354};
    removeMat->outTime = 0.2;
    removeMat->fadeDelay = 0.2;
    removeMat->fadeTime = 0.5;
    removeMat->onStart = [item] { item->setCurrentFrame(1); };
    _actArr = {"oil", "fire", "addMat", "fryfMat", "removeMat"};
}

// Slots are still null if drawContents() never ran, so each is checked.
void RecipeH_5::destroy() {
    for (auto& p : fryMats)
        if (p) p->destroy();
    DeepFryStep::destroy();
}

}  // namespace game::cook
