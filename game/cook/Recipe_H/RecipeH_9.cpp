/*
 * Runs a queue of eight acts over a clipped sprite that holds the mat and all that lies on it.
 * Taps, shakers and drags are kit actions set up in drawScene, with startAct choosing the clip for
 * each "addMat"; the two roll acts have no action object and go through startOwnAct, which listens
 * to the stage and passes moves to rollMove. The roll's y drives the clip of the mat, and endRoll
 * closes either gesture and lets the queue go on.
 */
#include "game/cook/Recipe_H/RecipeH_9.h"

#include <cmath>

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/Recipe_H/CutletParts.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/PowderSObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::display::Touch;
using engine::display::TouchPhase;

RecipeH_9::RecipeH_9(CookObj& cookObj) : KitStep(cookObj, "H_9") {}

void RecipeH_9::drawScene() {
    auto atlas = shopAtlas();
    board = picture(Assets::getAtlasToolR(), "woodBoard0000", 240, 500);
    // Everything on the mat is a child of this sprite, so one clip rectangle cuts it all. The roll
    // is added to the scene instead and is not cut.
    matSp = addChild(std::make_shared<engine::display::Sprite>());
    matSp->setPosition(MAT_X, MAT_Y);
    matSp->setTouchable(false);
    auto put = [&](const char* frame, float x, float y) {
        auto img = picture(atlas, frame, 0, 0, matSp.get());
        img->setPivot(0, 0);
        img->setPosition(x, y);
        return img;
    };
    bamboo = put("bamboo0000", 0, 0);
    pork = picture(atlas, "boardPork0000", 207, 125, matSp.get());
    porkW = put("boardPorkW0000", 45, 5);
    salt = put("boardSalt0000", 80, 45);
    pepper = put("boardPepper0000", 70, 35);
    paprikaG = put("boardPaprikaG0000", 45, 80);
    paprikaR = put("boardPaprikaR0000", 45, 80);
    cheeseL = put("boardCheese0000", 40, 110);
    cheeseR = put("boardCheese0000", 205, 110);
    cutlet = put("boardCutlet0000", 40, 80);
    // The full size is taken before the first clip is set, because setClipTop derives each later
    // height from it.
    _matW = matSp->width();
    _matH = matSp->height();
    setClipTop(0);
    for (auto* p : {porkW.get(), salt.get(), pepper.get(), paprikaG.get(), paprikaR.get(),
                    cheeseL.get(), cheeseR.get(), cutlet.get()})
        p->setVisible(false);
    roll = picture(atlas, "bambooRoll0000", 0, 0);
    roll->setPivot(0, 0);
    roll->setVisible(false);
    for (int i = 0; i < 3; ++i) {
        auto c = CutletParts::itemClip(*this, "boardMat" + std::to_string(i));
        vMat[static_cast<size_t>(i)] = c;
    }
    _soundCnt = 0;
    _idx = 0;

    spread = add<kit::TapAction>("spread");
    spread->anywhere = true;
    spread->taps = TOTAL_BAR;
    spread->guide = {240, 400};
    spread->guideEachTap = true;
    spread->guideAgain = 0.5;
    spread->onTap = [this](int before) {
        sfx(manager::SOUND_SAUCE_WRING_SHORT);
        if (before == 0) {
            porkW->setVisible(true);
            porkW->setAlpha(0);
        }
        // The three taps bring before = 0, 1, 2: the pork grows to 1.1, 1.2 and 1.3 while the
        // flattened picture's alpha goes to 1/3, 2/3 and 1.
        pork->setScale(1.f + 0.1f * static_cast<float>(before + 1));
        porkW->setAlpha(static_cast<float>(before + 1) / TOTAL_BAR);
    };
    for (auto [name, kind, at, pic] :
         {std::tuple{"salt", PowderSObj::SALT, engine::Point{350, 400}, salt.get()},
          std::tuple{"pepper", PowderSObj::PEPPER, engine::Point{350, 350}, pepper.get()}}) {
        auto s = add<kit::SprinkleAction>(name);
        s->maker = kit::KitParts::shaker(kind);
        s->place = at;
        s->onValue = [pic](double v) {
            pic->setVisible(true);
            pic->setAlpha(static_cast<float>(v));
        };
    }
    addMat = add<kit::DragInAction>("addMat");
    addMat->from = {400, 380};
    addMat->rule = kit::DragInAction::Rule::NearPoint;
    addMat->point = {240, 450};
    // NearPoint takes the radius itself; the mat takes only what lies strictly nearer.
    addMat->radius = std::nextafter(DROP_RADIUS, 0.f);
    _actArr = {"spread", "salt", "pepper", "addMat", "addMat", "addMat", "rollUp", "rollDown"};
}

void RecipeH_9::startAct(const std::string& name) {
    if (name == "addMat") {
        // Counts the "addMat" acts since drawScene; the cap at 2 keeps the index inside vMat even
        // if the queue held more than three.
        const size_t i = std::min<size_t>(_idx++, 2);
        auto clip = vMat[i];
        addMat->item = clip;
        addMat->onStart = [clip] { clip->setCurrentFrame(0); };
        // The first two drops lay one paprika each, the third lays both cheese pictures from a
        // single drag.
        addMat->onHit = [this, i] {
            if (i == 0) dropIn(*paprikaG, 50, 0.3);
            if (i == 1) dropIn(*paprikaR, 50, 0.3);
            if (i == 2) {
                dropIn(*cheeseL, 50, 0.3);
                dropIn(*cheeseR, 100, 0.3);
            }
        };
    }
    KitStep::startAct(name);
}

void RecipeH_9::startOwnAct(const std::string& name) {
    const bool up = name == "rollUp";
    if (!up && name != "rollDown") {
        // An act with no handling here is finished at once, so the queue does not stall on it.
        actionDone(NEXT_ACT_DELAY);
        return;
    }
    auto guide = [this, up] {
        if (up)
            cook().showDirGuide(240, 520, 180);
        else
            cook().showDirGuide(240, 430);
    };
    guide();
    _stage.listen(*this, [this, up, guide](const Touch& t) {
        // Ignores touches once the act this listener was made for is no longer the current one.
        if (nowAct() != (up ? "rollUp" : "rollDown")) return;
        if (t.phase() == TouchPhase::Began) {
            _prevY = t.globalY();
            sfx(manager::SOUND_TOUCH);
        } else if (t.phase() == TouchPhase::Moved) {
            rollMove(t, up);
        } else if (t.phase() == TouchPhase::Ended) {
            guide();
        }
    });
}

// Only movement in the act's own direction counts. _prevY is updated even for a move the wrong
// way, so turning back takes effect at once without first making up the lost distance.
void RecipeH_9::rollMove(const Touch& t, bool up) {
    const float dy = t.globalY() - _prevY;
    _prevY = t.globalY();
    if (up ? dy >= 0 : dy <= 0) return;
    cook().hideDirGuide();
    // The roll appears with the first upward move, not with the touch, and starts from ROLL_START.
    if (up && !roll->visible()) {
        roll->setVisible(true);
        roll->setPosition(ROLL_X, ROLL_START);
    }
    // Whole units only: a move of -3.7 lifts the roll by 3, and one of -0.6 leaves it where it is.
    roll->setY(roll->y() + std::trunc(dy));
    // The limits are strict, so a roll at exactly 350 is not yet finished; the next whole step up
    // ends the act and is set back to 350.
    if (up && roll->y() < ROLL_TOP) {
        roll->setY(ROLL_TOP);
        endRoll(true);
    } else if (!up && roll->y() > ROLL_END) {
        endRoll(false);
    }
    // The roll's way from its start shortens the mat: at y 440 the top is 440 - 540 = -100, so 100
    // is cut from the bottom. After the downward end the roll is hidden and endRoll has already
    // restored the full mat, so this is skipped.
    if (up || roll->visible()) setClipTop(roll->visible() ? roll->y() - ROLL_START : 0);
    if (++_soundCnt % 10 == 0) cook().soundWhisk();
}

void RecipeH_9::endRoll(bool up) {
    // Cleared before listening stops, so that a touch still under way fails the listener's check.
    _nowAct.clear();
    _stage.stop();
    cook().hideDirGuide();
    // The pieces are swapped for the cutlet while the mat is rolled up, and the downward drag then
    // uncovers it.
    if (up) {
        for (auto* p : {pork.get(), porkW.get(), salt.get(), pepper.get(), paprikaG.get(),
                        paprikaR.get(), cheeseL.get(), cheeseR.get()})
            p->setVisible(false);
        cutlet->setVisible(true);
    } else {
        roll->setVisible(false);
        setClipTop(0);
    }
    actionDone(NEXT_ACT_DELAY);
}

void RecipeH_9::setClipTop(float top) {
    // The mat is cut away from below as the roll rises over it.
    matSp->setClipRect(engine::Rect{0, 0, _matW, std::max(0.f, _matH + top)});
}

void RecipeH_9::destroy() {
    // The listener holds this object, so it is stopped before the base takes the step apart.
    _stage.stop();
    KitStep::destroy();
}

}  // namespace game::cook
