/*
 * Shows a hand guide by keeping one armature on the shared animation clock while the guide is
 * visible. The armature is built once, on being added to the display list or on first use,
 * whichever comes first. Hiding only takes it off the clock, so ani can show it again; after
 * destroyAll, build and ani do nothing.
 */
#include "game/cook/ani/GuideAni.h"

#include "engine/anim/ArmatureDisplay.h"
#include "engine/anim/WorldClock.h"
#include "game/cook/OnAdded.h"
#include "game/cook/ani/CookArmature.h"

namespace game::cook {

using engine::anim::WorldClock;

GuideAni::GuideAni(std::string type) : _type(std::move(type)) {
    setVisible(false);
    setTouchable(false);
    OnAdded::call(*this, [this] { build(); });
}

GuideAni::~GuideAni() {
    if (_armature) _armature->dispose();
}

void GuideAni::build() {
    if (_built || _ended) return;
    // Set before the build, so a type without skeleton data is not tried again.
    _built = true;
    _armature = CookArmature::build(_type);
    if (_armature) addChild(_armature->display());
}

engine::anim::Armature* GuideAni::armature() {
    build();
    return _armature.get();
}

void GuideAni::init() {
    ani(1);
}

void GuideAni::ani(int n) {
    if (_ended) return;
    build();
    setVisible(true);
    if (!_armature) return;
    if (!WorldClock::shared().contains(_armature.get())) WorldClock::shared().add(_armature);
    _armature->animation().gotoAndPlay("a" + std::to_string(n));
}

bool GuideAni::running() const {
    return _armature && visible() && WorldClock::shared().contains(_armature.get());
}

void GuideAni::destroy() {
    setVisible(false);
    if (_armature) WorldClock::shared().remove(_armature.get());
}

void GuideAni::destroyAll() {
    destroy();
    _ended = true;
    if (_armature) {
        removeChildren(0, -1, true);
        _armature->dispose();
        _armature.reset();
    }
}

void GuideAni::dispose() {
    destroyAll();
    Sprite::dispose();
}

}  // namespace game::cook
