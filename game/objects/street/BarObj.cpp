/*
 * Shows progress by sliding a clip rectangle over a still picture: init() shows the bar empty,
 * ani() sweeps it full and empties it again, and both move it through setClipX(), which keeps the
 * stored offset and the rectangle in step.
 */
#include "game/objects/street/BarObj.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"

namespace game::objects::street {

using engine::core::Juggler;

BarObj::BarObj() {
    auto atlas = Assets::getStreet();
    barBg = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("popBarBg0000")));
    barSp = addChild(std::make_shared<engine::display::Sprite>());
    barSp->setPosition(3, 3);
    bar = barSp->addChild(std::make_shared<engine::display::Image>(atlas->getFrame("popBar0000")));
    barGloss =
        addChild(std::make_shared<engine::display::Image>(atlas->getFrame("popBarGloss0000")));
    barGloss->setPosition(3, 5);
    setTouchable(false);
    setClipX(-bar->imageWidth());
    setVisible(false);
}

void BarObj::setClipX(float x) {
    _clipX = x;
    barSp->setClipRect(engine::Rect{x, 0, bar->imageWidth(), bar->imageHeight()});
}

// With a width of 200 and an offset of -50 this gives 1 - 0.25 = 0.75. A zero width counts as
// empty, which avoids the division.
float BarObj::fill() const {
    float w = bar->imageWidth();
    return w > 0 ? 1.0f + _clipX / w : 0.0f;
}

void BarObj::init() {
    setVisible(true);
    Juggler::main().removeByTarget(this);
    setClipX(-bar->imageWidth());
}

// Step 0 sweeps from empty to full in 1 second and at 1.2 seconds calls step 1, which just empties
// the bar.
void BarObj::ani(int step) {
    setClipX(-bar->imageWidth());
    if (step != 0) return;
    engine::core::Property clip{[this] { return _clipX; }, [this](float v) { setClipX(v); }, this,
                                1};
    engine::display::tween(Juggler::main(), *this, SWEEP_TIME).to(clip, 0);
    engine::display::delayedCall(Juggler::main(), *this, RESET_DELAY, [this] { ani(1); });
}

void BarObj::dispose() {
    // The sweep and the delayed reset hold a raw pointer to this object, so they must be gone
    // before it is.
    Juggler::main().removeByTarget(this);
    Sprite::dispose();
}

}  // namespace game::objects::street
