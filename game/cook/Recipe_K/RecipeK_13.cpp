/*
 * Deep-fries eight pieces of meat that go in and come out as one batch. The step takes the actions
 * DeepFryStep already has and attaches this pan's pictures and sounds to them, while the pieces in
 * the oil are separate FryObj clips under a common holder. The sound follows the state of the pan:
 * one loop once the oil is in, another when the meat drops, and none while the finished batch is
 * held. destroy() releases the pieces before the base.
 */
#include "game/cook/Recipe_K/RecipeK_13.h"

#include <cmath>

#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/LoopProp.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

namespace {
kit::DeepFryStep::Look fryPan() {
    kit::DeepFryStep::Look l;
    l.oil.at = {240, 520};
    l.boilAt = {240, 470};
    // The pieces stand at their stage places.
    l.pieceAt = {0, 0};
    l.oilAt = {340, 350};
    l.fryTotal = RecipeK_13::TOTAL_BAR;
    l.limitX = 120;
    return l;
}
}  // namespace

// Stage x and y with a tilt in degrees. The table is built once, on the first call, and returned
// by reference.
const std::array<RecipeK_13::Place, RecipeK_13::PIECES>& RecipeK_13::places() {
    static const std::array<Place, PIECES> p{{{218, 429, -24},
                                              {159, 499, -13},
                                              {177, 458, 6},
                                              {301, 527, -13},
                                              {246, 490, 5},
                                              {307, 438, -9},
                                              {324, 475, 23},
                                              {202, 535, 28}}};
    return p;
}

std::string RecipeK_13::bubble(const std::string& lang) {
    if (lang == "ko") return "바삭바삭\n맛있게\n튀겨보자.";
    if (lang == "ja") return "カリカリに揚げてみよう.";
    return "Let's fry it.";
}

RecipeK_13::RecipeK_13(CookObj& cookObj) : DeepFryStep(cookObj, "K_13", fryPan()) {}

void RecipeK_13::drawContents() {
    auto atlas = shopAtlas();
    // The oil stands by a pivot at half its width and 70 % of its height, enlarged.
    oil->setPivot(std::floor(oil->width() / 2), std::floor(oil->height() * 0.7f));
    oil->setPosition(240, 520);
    oil->setAlpha(1);
    oil->setScale(OIL_SCALE);
    oil->setVisible(false);
    // The pieces lie over the oil, under the bubbling.
    setChildIndex(piece.get(), getChildIndex(oil.get()) + 1);
    if (boil) setChildIndex(boil.get(), getChildIndex(piece.get()) + 1);
    for (int i = 0; i < PIECES; ++i) {
        const auto& p = places()[static_cast<size_t>(i)];
        // Each piece gets two sets of frames, the meat and the oil's animation around it.
        auto f = piece->addChild(
            std::make_shared<FryObj>(std::vector<std::vector<engine::render::Frame>>{
                atlas->getFrames("panFMeat"), atlas->getFrames("oilAni")}));
        f->setPosition(p.x, p.y);
        // Rotation is in radians, so the table's -24 degrees becomes about -0.419.
        f->setRotation(static_cast<float>(p.deg * 3.14159265358979323846 / 180.0));
        f->setTouchable(false);
        f->setVisible(false);
        vFryMeat[static_cast<size_t>(i)] = f;
    }
    // A single clip stands for the whole batch in both drags: addMat sets frame 0 and removeMat
    // frame 1 as they start, since the clip keeps whatever frame it was last given.
    batch = addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames("panMatA11")));
    batch->stop();
    batch->alignPivotCenter();
    batch->setVisible(false);
    batch->setTouchable(false);
    cook().showBubble(bubble(Main::LANG));

    // Lit, then 1.5 s to the oil; nothing boils on the fire alone.
    fire->boiling = false;
    fire->plainNext = 1.5;

    oilPour->maker = kit::KitParts::oil();
    oilPour->onValue = [this](double v) {
        oil->setVisible(true);
        // The share is taken of the enlarged size, so 0.5 gives half of OIL_SCALE and 1 ends at
        // the resting scale set above.
        oil->setScale(OIL_SCALE * static_cast<float>(v));
    };
    oilPour->onDone = [this] {
        cook().playSound(manager::SOUND_POT_OIL0, 999);
        if (steam) steam->start();
        if (boil) boil->start();
    };

    addMat->item = batch;
    addMat->onStart = [this] { batch->setCurrentFrame(0); };
    addMat->onHit = [this] {
        // The holder is shown and the pieces are set up together, so the meat appears in the oil
        // the moment the batch is dropped.
        piece->setVisible(true);
        for (auto& f : vFryMeat) f->init();
        cook().playSound(manager::SOUND_POT_OIL1, 999);
    };

    fryMat->onStart = [this] {
        for (auto& f : vFryMeat) f->fry(2);
    };
    // Registers the base's frying action under "roast", the name by which the list below calls it.
    addAction("roast", fryMat);

    removeMat->item = batch;
    removeMat->outTo = engine::Point{70, 354};
    removeMat->outTime = 0.2;
    removeMat->fadeDelay = 0.2;
    removeMat->fadeTime = 0.5;
    removeMat->onStart = [this] { batch->setCurrentFrame(1); };
    // Only the frying stops while the batch is held; a miss starts it again.
    removeMat->onGrab = [this] { cook().stopSound(); };
    // The same loop that addMat started, so after a missed drop the pan sounds as it did before
    // the grab.
    removeMat->onBack = [this] { cook().playSound(manager::SOUND_POT_OIL1, 999); };
    _actArr = {"fire", "oil", "addMat", "roast", "removeMat"};
}

void RecipeK_13::destroy() {
    // The entries are empty until drawContents has run, hence the check on each one.
    for (auto& f : vFryMeat)
        if (f) f->destroy();
    DeepFryStep::destroy();
}

}  // namespace game::cook
