/*
 * Shows a black 480 by 800 rectangle for a set time, then hides it again.
 */
#include "game/cook/ani/ChangeAni.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"

namespace game::cook {

using engine::core::Juggler;

ChangeAni::ChangeAni() {
    _cover = addChild(std::make_shared<engine::display::Quad>(480, 800, 0x000000));
    setVisible(false);
}

ChangeAni::~ChangeAni() = default;

void ChangeAni::init() {
    if (!_cover) return;
    // Drops the hide still pending from an earlier init(). Without this, a cover started again
    // after 0.4 s would vanish 0.1 s later.
    Juggler::main().removeByTarget(this);
    setAlpha(1);
    setVisible(true);
    engine::display::delayedCall(Juggler::main(), *this, SHOW_TIME, [this] { setVisible(false); });
}

void ChangeAni::destroy() {
    Juggler::main().removeByTarget(this);
    setVisible(false);
    removeChildren(0, -1, true);
    _cover.reset();
}

void ChangeAni::dispose() {
    destroy();
    Sprite::dispose();
}

}  // namespace game::cook
