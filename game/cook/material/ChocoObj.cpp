/*
 * Runs a chocolate pot from touch to finish: dragging tilts the body, enough tilt starts the pour
 * animation, and its completion fades the pot and reports to the step. The flags only move
 * forward: `_started` admits one init(), `_pouring` shuts out touches, and `_done` lets the ending
 * run once. draw() runs on the first stage addition or from init(), whichever comes first.
 * destroy() takes the armature off its listeners and the clock before releasing it, and cancels a
 * report still waiting.
 */
#include "game/cook/material/ChocoObj.h"

#include <numbers>
#include <string>

#include "engine/anim/ArmatureDisplay.h"
#include "engine/anim/Bone.h"
#include "engine/anim/WorldClock.h"
#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/OnAdded.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/ani/CookArmature.h"
#include "game/cook/material/TiltPourer.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::anim::AnimationEvent;
using engine::anim::WorldClock;
using engine::core::Juggler;
using engine::display::TouchPhase;
namespace props = engine::display::props;

namespace {
float rad(double deg) {
    return static_cast<float>(deg * std::numbers::pi / 180.0);
}
}  // namespace

ChocoObj::ChocoObj(Act act) : _act(std::move(act)) {
    OnAdded::call(*this, [this] { draw(); });
}

ChocoObj::~ChocoObj() {
    // destroy() resets this pointer, so the armature is disposed here only if destroy() did not
    // get that far.
    if (_choco) _choco->dispose();
}

void ChocoObj::draw() {
    if (_built || destroyed()) return;
    _built = true;
    _choco = CookArmature::build("chocolate");
    if (_choco) {
        auto d = _choco->display();
        d->setPosition(-126, 119);
        // The armature is only a picture here; touches are left to the pot.
        d->setTouchable(false);
        d->setVisible(false);
        addChild(d);
    }
    auto frames = Assets::getAtlasToolS()->getFrames("chocoT");
    // Falls back to a single named frame when the prefix finds none, so the clip has a frame to
    // show.
    if (frames.empty()) frames.push_back(Assets::getAtlasToolS()->getFrame("chocoT0000"));
    auto body = std::make_shared<engine::display::MovieClip>(frames, 0);
    body->gotoAndStop(0);
    body->alignPivotCenter();
    setParts(body,
             std::make_shared<engine::display::Image>(
                 Assets::getAtlasCookUI()->getFrame("dirArrow0000")),
             rad(180), 50, -30);
    addChild(_body);
    addChild(_guide);
    setVisible(false);
}

float ChocoObj::bodyDegrees() const {
    return _body ? static_cast<float>(_body->rotation() * 180.0 / std::numbers::pi) : 0.0f;
}

void ChocoObj::init(int type) {
    draw();
    if (destroyed() || _started) return;
    _started = true;
    _type = type;
    if (_choco) _choco->display()->setVisible(false);
    // The cast holds because draw() made the body a MovieClip. The same `type` later picks the
    // drops' animation, so frames and "t" animations must be numbered alike.
    static_cast<engine::display::MovieClip*>(_body.get())->gotoAndStop(type);
    startTool(rad(S_ROT));
}

void ChocoObj::onTouch(const engine::display::Touch& t) {
    if (_pouring) return;
    auto& j = Juggler::main();
    switch (t.phase()) {
        case TouchPhase::Began:
            _distance = 0;
            _guide->setVisible(false);
            j.removeTweens(_body.get());
            manager::SoundMgr::getInstance().playSound(manager::SOUND_TOUCH);
            break;
        case TouchPhase::Moved:
            // The limit is 30 and upward travel counts as negative: -10 turns the pot to -50
            // degrees, and -30 reaches -70 and pours. Began resets the sum, so two short drags do
            // not add up.
            _distance = TiltPourer::gatherTilt(_distance, t.getMovement(this).y, S_ROT - E_ROT);
            _body->setRotation(rad(S_ROT + _distance));
            if (_distance <= E_ROT - S_ROT) pour();
            break;
        case TouchPhase::Ended:
            // Reached only if the pot did not pour, since `_pouring` returns above; a poured pot
            // therefore stays tipped.
            engine::display::tween(j, *_body, TURN_BACK).to(props::rotation(*_body), rad(S_ROT));
            break;
    }
}

void ChocoObj::pour() {
    _pouring = true;
    // Without the armature there is no Complete event to wait for, so the ending runs at once and
    // the step still gets its report.
    if (!_choco) {
        onPoured();
        return;
    }
    auto tok = token();
    // The listeners go on before gotoAndPlay(), so the start of "a1" is heard too and sets the
    // drops going.
    _choco->addEventListener(
        AnimationEvent::Type::Change,
        [this](const AnimationEvent& e) {
            if (e.animation != "a1") return;
            for (int i = 1; i <= DROPS; ++i) {
                auto* bone = _choco->getBone("choco_" + std::to_string(i));
                // A missing bone or child armature skips that drop only; type 2 plays "t2" on the
                // others.
                if (auto* drop = bone ? bone->childArmature() : nullptr)
                    drop->animation().gotoAndPlay("t" + std::to_string(_type));
            }
        },
        tok);
    _choco->addEventListener(
        AnimationEvent::Type::FrameLabel,
        [](const AnimationEvent& e) {
            if (e.label == "sound")
                manager::SoundMgr::getInstance().playSound(manager::SOUND_MAT_PUTDOWN);
        },
        tok);
    _choco->addEventListener(
        AnimationEvent::Type::Complete, [this](const AnimationEvent&) { onPoured(); }, tok);
    if (!WorldClock::shared().contains(_choco.get())) WorldClock::shared().add(_choco);
    WorldClock::shared().advanceElapsed();
    _choco->display()->setVisible(true);
    _choco->animation().gotoAndPlay("a1");
}

void ChocoObj::onPoured() {
    if (_done || destroyed()) return;
    _done = true;
    if (auto bar = ProgressObj::current()) bar->clearEff();
    setTouchable(false);
    fadeBody();
    auto& j = Juggler::main();
    // The step's report, made as the pot goes; it dies with the step.
    _doneCall = j.delayedCall(
        FADE_OUT, [act = _act] { act(); }, engine::core::Tag{.owner = _act.owner});
    engine::display::delayedCall(j, *this, FADE_OUT, [this] {
        // Cleared before destroy(), which would otherwise cancel a report that is due at this same
        // moment.
        _doneCall = 0;
        destroy();
    });
}

void ChocoObj::destroy() {
    if (destroyed()) return;
    // If the pot is destroyed from outside during the fade, the step's report is dropped with it.
    if (_doneCall) Juggler::main().remove(_doneCall);
    _doneCall = 0;
    if (_choco) {
        _choco->removeAllEventListeners();
        WorldClock::shared().remove(_choco.get());
    }
    endTool();
    if (_choco) _choco->dispose();
    _choco.reset();
}

void ChocoObj::dispose() {
    destroy();
    Sprite::dispose();
}

}  // namespace game::cook
