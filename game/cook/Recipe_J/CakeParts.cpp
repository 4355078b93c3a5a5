/*
 * Gives the cake steps a bounded menu number, ready-made clips and texts in the current language;
 * spoon builds on clip and only changes the pivot and visibility.
 */
#include "game/cook/Recipe_J/CakeParts.h"

#include "game/Main.h"
#include "game/cook/CookObj.h"

namespace game::cook {

int CakeParts::menuOf(kit::KitStep& step) {
    int m = step.cook().mMat();
    return m < 0 || m >= MENUS ? 0 : m;
}

std::shared_ptr<engine::display::MovieClip> CakeParts::clip(
    kit::KitStep& step, const std::string& prefix, float x, float y, int frame, bool centred,
    engine::display::DisplayObjectContainer* parent) {
    auto c = std::make_shared<engine::display::MovieClip>(step.shopAtlas()->getFrames(prefix));
    c->gotoAndStop(frame);
    if (centred) c->alignPivotCenter();
    c->setPosition(x, y);
    c->setTouchable(false);
    if (parent)
        parent->addChild(c);
    else
        step.addChild(c);
    return c;
}

std::shared_ptr<engine::display::MovieClip> CakeParts::spoon(kit::KitStep& step,
                                                             const std::string& prefix, float x,
                                                             float y, int frame) {
    auto s = clip(step, prefix, x, y, frame, false);
    // Moving the pivot leaves the position alone, so SPOON_AT lands on (x, y): for a spoon at
    // (200, 300) the picture's corner lies at (124, 278).
    s->setPivot(SPOON_AT.x, SPOON_AT.y);
    s->setVisible(false);
    return s;
}

// Returns one of the pointers passed in, so the text must outlive its use.
const char* CakeParts::say(const char* ko, const char* en, const char* ja) {
    return Main::LANG == "ko" ? ko : Main::LANG == "ja" ? ja : en;
}

}  // namespace game::cook
