/*
 * Plays the bubbles once for each init and hides the prop again at the end, keeping the armature
 * built so that a later init can reuse it.
 */
#include "game/cook/ani/FallBubbleAni.h"

namespace game::cook {

using engine::anim::AnimationEvent;

FallBubbleAni::FallBubbleAni() : PropAni("fallBubble") {
    setTouchable(false);
}

void FallBubbleAni::init() {
    if (!build()) return;
    setVisible(true);
    // Restarting mid-play would otherwise leave two listeners, both calling destroyEvent.
    if (_listener) _armature->removeEventListener(_listener);
    _listener = _armature->addEventListener(
        AnimationEvent::Type::Complete, [this](const AnimationEvent&) { destroyEvent(); }, token());
    putOnClock(true);
    _playing = true;
    _armature->animation().gotoAndPlay("a1");
}

void FallBubbleAni::destroyEvent() {
    _playing = false;
    setVisible(false);
    takeOffClock();
    if (_armature && _listener) _armature->removeEventListener(_listener);
    _listener = 0;
}

void FallBubbleAni::onDestroy() {
    _playing = false;
    _listener = 0;
}

}  // namespace game::cook
