/*
 * Owns one armature through its life: built once, put on and off the shared clock, released once.
 * build runs on being added to the display list, or earlier if a subclass asks, and its result
 * tells the subclass whether there is anything to start.
 */
#include "game/cook/ani/PropAni.h"

#include "engine/anim/ArmatureDisplay.h"
#include "engine/anim/WorldClock.h"
#include "engine/core/Juggler.h"
#include "game/cook/OnAdded.h"
#include "game/cook/ani/CookArmature.h"

namespace game::cook {

using engine::anim::WorldClock;

PropAni::PropAni(std::string name) : _name(std::move(name)) {
    setVisible(false);
    OnAdded::call(*this, [this] { build(); });
}

PropAni::~PropAni() {
    if (_armature) _armature->dispose();
}

bool PropAni::build() {
    if (_destroyed) return false;
    if (!_built) {
        // Set first, so missing data is not looked up again and onBuilt runs only once.
        _built = true;
        _armature = CookArmature::build(_name);
        if (_armature) addChild(_armature->display());
        onBuilt();
    }
    return static_cast<bool>(_armature);
}

void PropAni::putOnClock(bool stepNow) {
    if (!_armature) return;
    if (!WorldClock::shared().contains(_armature.get())) WorldClock::shared().add(_armature);
    if (stepNow) WorldClock::shared().advanceElapsed();
}

void PropAni::takeOffClock() {
    if (_armature) WorldClock::shared().remove(_armature.get());
}

void PropAni::destroy() {
    if (_destroyed) return;
    _destroyed = true;
    setVisible(false);
    setTouchable(false);
    // Runs while the armature still exists, so an override can reach it; _destroyed is already
    // set, so a nested destroy returns at once.
    onDestroy();
    takeOffClock();
    if (_armature) _armature->removeAllEventListeners();
    engine::core::Juggler::main().removeByTarget(this);
    cancelOwned();
    removeChildren(0, -1, true);
    if (_armature) _armature->dispose();
    _armature.reset();
}

void PropAni::dispose() {
    destroy();
    Sprite::dispose();
}

}  // namespace game::cook
