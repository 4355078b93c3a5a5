/*
 * Plays a numbered series of armature movements and calls back when the last one ends. init()
 * attaches the listeners, puts the armature on the shared clock and starts the first movement
 * through ani(). The second follows by itself; from then on onComplete() sets touchFlag and a
 * touch-down starts the next one. n is the number of the movement being played, and the handlers
 * decide by it.
 */
#include "game/cook/cut/MeatAni.h"

#include "engine/anim/ArmatureDisplay.h"
#include "engine/anim/Bone.h"
#include "engine/anim/WorldClock.h"
#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/cook/OnAdded.h"
#include "game/cook/ani/CookArmature.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::cut {

using engine::anim::AnimationEvent;
using engine::anim::WorldClock;

namespace {
constexpr const char* SOUND_DROP = "SOUND_ppok_LOW";
constexpr const char* SOUND_KNIFE = "SOUND_ppong_low";
constexpr const char* ARMATURE = "meatAni";
}  // namespace

MeatAni::MeatAni(std::function<void()> callback) : _callBackFunc(std::move(callback)) {
    OnAdded::call(*this, [this] { build(); });
}

MeatAni::~MeatAni() {
    if (aData) aData->dispose();
}

bool MeatAni::available() {
    // Availability is tested by really building the armature, so the trial copy has to be disposed
    // of again.
    auto a = CookArmature::build(ARMATURE);
    if (!a) return false;
    a->dispose();
    return true;
}

void MeatAni::build() {
    // Both the added-to-parent hook and init() come here; the flag keeps the armature from being
    // built twice.
    if (_built) return;
    _built = true;
    aData = CookArmature::build(ARMATURE);
    if (aData) addChild(aData->display());
    setVisible(false);
}

void MeatAni::init() {
    build();
    setVisible(true);
    if (!aData) return;
    // Drops the listeners of an earlier init(), which would otherwise answer each event a second
    // time.
    destroyEvent();
    // The meat moves in game time even where nothing else advances the shared clock; a second
    // advance in one frame adds nothing.
    _enterListener = addEventListener(
        engine::core::Event::ENTER_FRAME,
        [](engine::core::Event&) { WorldClock::shared().advanceElapsed(); }, this);
    _touchListener = addEventListener(
        engine::display::TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            const auto& t = static_cast<engine::display::TouchEvent&>(e).touch();
            if (t.phase() != engine::display::TouchPhase::Began || !touchFlag) return;
            // Cleared at once, so further touches are ignored until the next movement has ended.
            touchFlag = false;
            // A tap within the half second before the guide appears cancels it, so no arrow pops
            // up over the running movement.
            if (_guideCall) engine::core::Juggler::main().remove(_guideCall);
            _guideCall = 0;
            hideArrow();
            ani();
        },
        this);
    aData->addEventListener(
        AnimationEvent::Type::Change,
        [this](const AnimationEvent&) {
            // Only the first movement waits for a child animation; changes to later movements pass
            // through here without effect.
            if (n != 1) return;
            // The child's own "a1" decides when the second movement starts.
            child = aData->getBone("body") ? aData->getBone("body")->childArmature() : nullptr;
            if (!child) return;
            child->animation().gotoAndPlay("a1", 1);
            child->addEventListener(
                AnimationEvent::Type::Complete,
                [this](const AnimationEvent&) {
                    // Once: the listening ends with it.
                    if (child) child->removeEventListeners(AnimationEvent::Type::Complete);
                    if (n == 1) ani();
                },
                token());
        },
        token());
    aData->addEventListener(
        AnimationEvent::Type::Complete, [this](const AnimationEvent& e) { onComplete(e); },
        token());
    aData->addEventListener(
        AnimationEvent::Type::FrameLabel,
        [](const AnimationEvent& e) {
            if (e.label == "drop") manager::SoundMgr::getInstance().playSound(SOUND_DROP);
            if (e.label == "knife") manager::SoundMgr::getInstance().playSound(SOUND_KNIFE);
        },
        token());
    if (!WorldClock::shared().contains(aData.get())) WorldClock::shared().add(aData);
    touchFlag = false;
    n = 0;
    ani();
}

void MeatAni::ani() {
    if (!aData || n >= MOVES) return;
    // Raised before playback starts, so the handlers see the number of the new movement. The first
    // call plays "a1".
    ++n;
    aData->animation().gotoAndPlay("a" + std::to_string(n), 1);
}

void MeatAni::onComplete(const AnimationEvent& e) {
    // An event that names another armature, such as the child, must not count as the end of a
    // movement here.
    if (e.armature && e.armature != aData.get()) return;
    if (n == MOVES) {
        // Listeners and clock entry go first and the callback comes last, so nothing here runs
        // after the owner has been told.
        destroyEvent();
        WorldClock::shared().remove(aData.get());
        if (_callBackFunc) _callBackFunc();
    } else if (n >= 2) {
        touchFlag = true;
        // The arrow comes only if the player has not tapped for 0.5 s, though taps already count
        // from now on.
        _guideCall =
            engine::display::delayedCall(engine::core::Juggler::main(), *this, 0.5, [this] {
                _guideCall = 0;
                showArrow(DIR_TOUCH, GUIDE_X, GUIDE_Y);
            });
    } else if (n == 1 && !child) {
        // Data without the child animation: the first movement's own end moves on.
        ani();
    }
}

void MeatAni::destroyEvent() {
    if (_touchListener) removeEventListener(_touchListener);
    if (_enterListener) removeEventListener(_enterListener);
    // Zeroed ids and the null checks allow repeated calls, as when destroy() follows a finished
    // series.
    _touchListener = _enterListener = 0;
    if (aData) aData->removeAllEventListeners();
    if (child) child->removeEventListeners(AnimationEvent::Type::Complete);
    child = nullptr;
}

void MeatAni::destroy() {
    setVisible(false);
    // Cancels the pending guide call, which holds this object's pointer.
    engine::core::Juggler::main().removeByTarget(this);
    _guideCall = 0;
    touchFlag = false;
    if (aData) {
        destroyEvent();
        WorldClock::shared().remove(aData.get());
        aData->dispose();
        // Left null, so the destructor does not dispose of the armature a second time.
        aData.reset();
    }
    removeChildren(0, -1, true);
}

}  // namespace game::cook::cut
