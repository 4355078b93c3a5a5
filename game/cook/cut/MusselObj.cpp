/*
 * Fades the upper shell picture away, rub by rub, to show the one drawn beneath it. start() slides
 * the sponge in from 300 to the right and listens on it only after those 0.3 seconds, when
 * touchHandler() begins to drag it and count rubs. The bar and the fade advance together, so both
 * run out at TOTAL.
 */
#include "game/cook/cut/MusselObj.h"

#include "engine/display/Tweens.h"

namespace game::cook::cut {

namespace props = engine::display::props;

void MusselObj::drawScreen() {
    body = addChild(picture(1));
    body2 = addChild(picture(0));
    sponge = std::make_shared<engine::display::Image>(tex(2));
    sponge->alignPivotCenter();
    addChild(sponge);
}

void MusselObj::start() {
    setTouchable(true);
    initBar(TOTAL);
    body2->setAlpha(1);
    sponge->setAlpha(1);
    sponge->setTouchable(true);
    sponge->setPosition(180 + 300, 0);
    tweenOf(*sponge, 0.3).to(props::x(*sponge), 180);
    later(0.3, [this] {
        showArrow(DIR_SHAKE, 240, 560);
        // The scrub starts on the sponge, beside the shell the arrow lies on.
        handOn(*sponge, {180, 0});
        listenOn(*sponge);
    });
}

void MusselObj::touchHandler(const engine::display::Touch& t) {
    if (!_done && began(t)) hideHand();
    if (_done || !moved(t)) return;
    auto mv = move(t);
    sponge->setPosition(sponge->x() + mv.x, sponge->y() + mv.y);
    // The sponge's own position is tested, not the finger's, so a drag off the dirty picture still
    // moves the sponge but counts nothing.
    if (!onPicture(localToGlobal({sponge->x(), sponge->y()}), body2.get())) return;
    int n = ++_cutCnt;
    if (n == 1) hideArrow();
    body2->setAlpha(1.f - static_cast<float>(n) / TOTAL);
    // The sound comes on rubs 1, 21, 41 and so on, not on every move.
    if (n % 20 == 1) setSoundEffect(SND_RUB);
    if (incBar()) {
        finish();
        sponge->setTouchable(false);
        tweenOf(*sponge, 0.5).to(props::alpha(*sponge), 0);
    }
}

void MusselObj::addGuides(CutGuides& g) const {
    CutIngredient::addGuides(g);
    if (_done || !listening()) return;
    // The double arrow only says "scrub": the sponge has to be taken to the shell.
    auto s = localToGlobal({sponge->x(), sponge->y()});
    auto r = body2->getBounds(nullptr);
    auto i = [](float v) { return std::to_string(static_cast<int>(v)); };
    // The rubbing area is the shell's bounds drawn in by 15 at the sides and 10 at top and bottom.
    g.hint = "rub " + i(s.x) + " " + i(s.y) + " " + i(r.x + 15) + " " + i(r.y + 10) + " " +
             i(r.width - 30) + " " + i(r.height - 20);
    g.shakeArrow.reset();
}

}  // namespace game::cook::cut
