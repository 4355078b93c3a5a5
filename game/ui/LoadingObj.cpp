/*
 * Holds two hidden covers that callers switch on and off: a loading picture timed by the main
 * juggler, and a shade with an arrow turned by a frame listener.
 */
#include "game/ui/LoadingObj.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/SoundMgr.h"

namespace game::ui {

using engine::core::Juggler;
namespace props = engine::display::props;

LoadingObj::LoadingObj() {
    setName("loadingObj");
    auto atlas = Assets::getAtlas();
    _picture = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("interLoad0000")));
    _picture->setVisible(false);
    _shade = addChild(std::make_shared<engine::display::Quad>(480, 800, 0x000000));
    _shade->setAlpha(0.1f);
    _shade->setVisible(false);
    _arrow =
        addChild(std::make_shared<engine::display::Image>(atlas->getFrame("loadingArrow0000")));
    // The arrow turns about this point, 4 units left of its middle.
    _arrow->setPivot(_arrow->imageWidth() / 2 - 4, _arrow->imageHeight() / 2);
    _arrow->setPosition(240, 400);
    _arrow->setTouchable(false);
    _arrow->setVisible(false);
}

void LoadingObj::showInterload() {
    Juggler& j = Juggler::main();
    // Drops what an earlier showing left scheduled; its late hide would otherwise cut this one
    // short.
    j.removeByTarget(_picture.get());
    _picture->setVisible(true);
    _picture->setAlpha(0);
    engine::display::tween(j, *_picture, FADE_IN).to(props::alpha(*_picture), 1);
    auto pic = _picture.get();
    // Scheduled under the picture as target, so hideInterload can cancel it. The fade out takes
    // the 0.1 s from 1.2 to 1.3.
    engine::display::delayedCall(j, *_picture, FADE_OUT_AT, [pic] {
        engine::display::tween(Juggler::main(), *pic, GONE_AT - FADE_OUT_AT)
            .to(props::alpha(*pic), 0);
    });
    engine::display::delayedCall(j, *_picture, GONE_AT, [pic] { pic->setVisible(false); });
    // Silence comes first, or it would stop the loading sound too.
    manager::SoundMgr::getInstance().stopAll();
    manager::SoundMgr::getInstance().playSound(manager::SOUND_LOADING);
}

void LoadingObj::hideInterload() {
    Juggler::main().removeByTarget(_picture.get());
    _picture->setVisible(false);
}

void LoadingObj::showMk() {
    _shade->setVisible(true);
    _arrow->setVisible(true);
    // A second listener would double the turning speed, and its id would overwrite the first.
    if (_turnListener) return;
    auto arrow = _arrow.get();
    _turnListener = addEventListener(
        engine::core::Event::ENTER_FRAME,
        [arrow](engine::core::Event&) { arrow->setRotation(arrow->rotation() + ARROW_TURN); },
        this);
}

void LoadingObj::hideMk() {
    _shade->setVisible(false);
    _arrow->setVisible(false);
    if (_turnListener) removeEventListener(_turnListener);
    // Zero means no listener, letting the next showMk add one.
    _turnListener = 0;
}

}  // namespace game::ui
