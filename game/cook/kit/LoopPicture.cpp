/*
 * Shows one centred atlas picture that stays hidden until start(), then pulses in height without
 * end. The tweens run on the main juggler with this object as their target, so start() and stop()
 * both clear them there.
 */
#include "game/cook/kit/LoopPicture.h"

#include "engine/core/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"

namespace game::cook::kit {

namespace props = engine::display::props;
using engine::core::Juggler;

LoopPicture::LoopPicture(const std::string& frame, bool fadeIn) : _fadeIn(fadeIn) {
    auto img = addChild(
        std::make_shared<engine::display::Image>(Assets::getAtlasToolR()->getFrame(frame)));
    img->alignPivotCenter();
    setTouchable(false);
    setVisible(false);
}

void LoopPicture::start() {
    _started = true;
    setVisible(true);
    Juggler::main().removeTweens(this);
    // A pulse cut short can leave the height anywhere from 1 to 1.08, so a restart goes back to 1.
    setScale(1);
    setAlpha(_fadeIn ? 0.f : 1.f);
    if (_fadeIn) engine::display::tween(Juggler::main(), *this, 1.0).to(props::alpha(*this), 1);
    engine::display::tween(Juggler::main(), *this, 0.4, engine::core::Ease::InOutSine)
        .to(props::scaleY(*this), 1.08f)
        .repeat(-1)
        .yoyo();
}

void LoopPicture::stop() {
    _started = false;
    Juggler::main().removeTweens(this);
    setVisible(false);
}

}  // namespace game::cook::kit
