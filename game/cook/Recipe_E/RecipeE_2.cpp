/*
 * Runs one grill item, chosen by the menu, through lighting, laying on, seasoning, timed grilling
 * and removal. Each item exists twice: a clip in vMat that is dragged on and off, and a ChangeObj
 * in vRoastMat that lies on the bars and changes while it grills. Both lists are indexed by _idx,
 * which drawScene sets before it wires the actions. The grilling act is started by hand in
 * startOwnAct, which also makes the piece movable.
 */
#include "game/cook/Recipe_E/RecipeE_2.h"

#include <algorithm>

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ani/FireAni.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/SprinkleAction.h"
#include "game/cook/material/PowderSObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::display::Touch;
using engine::display::TouchPhase;

RecipeE_2::RecipeE_2(CookObj& cookObj) : GasRangeStep(cookObj, "E_2") {}

// Menu 1 gives item 1, menu 4 gives item 2, and menus such as 0, 2 or 3 give item 0.
int RecipeE_2::itemOf(int menu) {
    return menu == 1 ? 1 : menu == 4 ? 2 : 0;
}

void RecipeE_2::drawScene() {
    auto atlas = Assets::getAtlasCook(cook().shopId());
    _idx = itemOf(cook().mMat());
    drawRange(FireAni::GRIDIRON);
    flame->setPosition(236, 548);
    gridiron = picture(atlas, "gridiron0000", 240, 495);
    vRoastMat.clear();
    vMat.clear();
    for (int i = 0; i < 3; ++i) {
        std::string clip = "gridironMat" + std::to_string(i);
        std::vector<std::vector<engine::render::Frame>> textures{atlas->getFrames(clip)};
        // Items 0 and 1 carry salt and pepper as extra textures, in the order the shakers below
        // number them; item 2 has none.
        if (i < 2) {
            textures.push_back({atlas->getFrame("gridironSalt0000")});
            textures.push_back({atlas->getFrame("gridironPepper0000")});
        }
        auto piece = addChild(std::make_shared<ChangeObj>(textures));
        piece->setPosition(240, 480);
        piece->setTouchable(false);
        piece->setVisible(false);
        vRoastMat.push_back(piece);
    }
    drawTop(false);
    // These clips are added after drawTop, so the dragged item is drawn above what that call adds.
    for (int i = 0; i < 3; ++i) {
        auto c = addChild(std::make_shared<engine::display::MovieClip>(
            atlas->getFrames("gridironMat" + std::to_string(i))));
        c->alignPivotCenter();
        c->setVisible(false);
        c->setTouchable(false);
        vMat.push_back(c);
    }
    // The steam stays above the food.
    setChildIndex(steam.get(), numChildren() - 1);
    // The tap hand over the fire button, so a new player sees where to start.
    if (fire && fireBtn) fire->guide = engine::Point{fireBtn->x(), fireBtn->y()};

    addMat = add<kit::DragInAction>("addMat");
    addMat->item = vMat[static_cast<size_t>(_idx)];
    addMat->from = {430, 360};
    addMat->target = gridiron.get();
    addMat->rule = kit::DragInAction::Rule::TouchInTarget;
    addMat->hitSound.clear();
    // The hit resets the piece, sets both seasonings to 0 and puts it on the bars. The sizzle
    // begins here and runs on until removeMat stops it in onOut.
    addMat->onHit = [this] {
        item()->init();
        item()->addSubMat(0, 0);
        item()->addSubMat(1, 0);
        item()->setPosition(240, 480);
        if (steam) steam->start();
        cook().playSound(manager::SOUND_FRYPAN_OIL1, 999);
    };
    int overlay = 0;
    for (auto [name, kind] :
         {std::pair{"salt", PowderSObj::SALT}, {"pepper", PowderSObj::PEPPER}}) {
        auto s = add<kit::SprinkleAction>(name);
        s->maker = kit::KitParts::shaker(kind);
        s->place = {400, 400};
        // The overlay number is captured by value, so salt keeps 0 and pepper keeps 1 after the
        // counter moves on.
        s->onValue = [this, overlay](double v) { item()->addSubMat(overlay, v); };
        ++overlay;
    }
    grill = add<kit::AutoCookAction>("grill");
    grill->total = ROAST_TOTAL;
    grill->interval = TICK;
    // Each tick adds 1/100 of the change, so 100 ticks complete it, in about 100 x 0.02 = 2
    // seconds.
    grill->onTick = [this](double) { item()->overlap(1.0 / ROAST_TOTAL); };
    // Undoes what startOwnAct switched on, so the piece can no longer be pushed once it is done.
    grill->onDone = [this] {
        unlisten(*item());
        item()->setTouchable(false);
        for (auto* copy : {item()->startCopy(), item()->endCopy()})
            if (copy) copy->setTouchable(false);
    };
    removeMat = add<kit::DragOutAction>("removeMat");
    removeMat->vessel = gridiron.get();
    removeMat->item = vMat[static_cast<size_t>(_idx)];
    removeMat->piece = item();
    removeMat->setLeftBand(0.2);
    removeMat->nextDelay = 0.8;
    removeMat->onStart = [this] { vMat[static_cast<size_t>(_idx)]->gotoAndStop(1); };
    removeMat->onOut = [this] { cook().stopSound(); };

    // Item 2 skips the shakers, as its piece has no seasoning textures.
    if (_idx == 2)
        _actArr = {"fire", "addMat", "roastMat", "removeMat"};
    else
        _actArr = {"fire", "addMat", "salt", "pepper", "roastMat", "removeMat"};
}

// The act is listed as "roastMat" while the timer is registered as "grill", so the timer is
// started from here. Other names that arrive are finished at once, which keeps the sequence going.
void RecipeE_2::startOwnAct(const std::string& name) {
    if (name != "roastMat") {
        actionDone();
        return;
    }
    // Pushing the item about while it grills neither adds nor takes ticks.
    item()->setTouchable(true);
    for (auto* copy : {item()->startCopy(), item()->endCopy()})
        if (copy) copy->setTouchable(true);
    listen(*item(), [this](const Touch& t) { push(t); });
    grill->start(*this);
}

void RecipeE_2::push(const Touch& t) {
    auto* it = item();
    if (t.phase() == TouchPhase::Began) {
        sfx(manager::SOUND_TOUCH);
    } else if (t.phase() == TouchPhase::Moved) {
        auto m = t.getMovement(it->parent());
        // Each axis is limited on its own, so a piece at the edge still slides along it: from x
        // 340, a move of 25 stops at 350.
        it->setPosition(std::clamp(it->x() + m.x, MIN_X, MAX_X),
                        std::clamp(it->y() + m.y, MIN_Y, MAX_Y));
    }
}

}  // namespace game::cook
