/*
 * Builds the clear effects once, hidden, and then shows the one that init asks for. draw makes the
 * two bursts, the text and four fireworks; init hides the text and the firework box, starts the
 * parts of the chosen kind and plays its sound. The bursts end by a delayed call, the finished
 * dish when the text's animation completes, and these ends go through destroy, which keeps the
 * parts for another init. destroyAll releases them, after which init does nothing.
 */
#include "game/cook/ani/SuccessAni.h"

#include "engine/anim/ArmatureDisplay.h"
#include "engine/anim/WorldClock.h"
#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/OnAdded.h"
#include "game/cook/Particles.h"
#include "game/cook/ani/CookArmature.h"
#include "game/manager/Lang.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::anim::AnimationEvent;
using engine::anim::WorldClock;
using engine::core::Juggler;

namespace {
constexpr float BURST_X = 240, BURST_Y = 450;
constexpr float TEXT_X = 240, TEXT_Y = 300;
constexpr float FIREWORK_SCALE = 1.5f;
constexpr float FIREWORK_AT[4][2] = {{100, 120}, {380, 428}, {111, 374}, {343, 179}};
}  // namespace

SuccessAni::SuccessAni() {
    setVisible(false);
    setTouchable(false);
    OnAdded::call(*this, [this] { draw(); });
}

SuccessAni::~SuccessAni() {
    // Finds parts here only when destroyAll has not run, since that empties these pointers.
    if (_text) _text->dispose();
    for (auto& f : _fireworks)
        if (f) f->dispose();
}

engine::anim::Armature* SuccessAni::firework(int i) const {
    return i >= 0 && i < 4 ? _fireworks[static_cast<size_t>(i)].get() : nullptr;
}

bool SuccessAni::textShown() const {
    return visible() && _text && _text->display()->visible();
}

bool SuccessAni::fireworkShown(int i) const {
    auto* f = firework(i);
    return visible() && _fireBox && _fireBox->visible() && f && f->display()->visible();
}

void SuccessAni::draw() {
    // Both being added to the display list and init lead here; whichever comes first builds.
    if (_built || _released) return;
    _built = true;
    _small = Particles::create("ParticleConfigClear", "clearPs0000");
    _large = Particles::create("ParticleConfigClear2", "clearPs0000");
    for (auto& ps : {_small, _large}) {
        if (!ps) continue;
        ps->setEmitterPosition(BURST_X, BURST_Y);
        addChild(ps);
    }
    _text = CookArmature::build("successTxt");
    if (_text) {
        auto d = _text->display();
        d->setPosition(TEXT_X, TEXT_Y);
        d->setVisible(false);
        addChild(d);
        _text->addEventListener(
            AnimationEvent::Type::Complete,
            [this](const AnimationEvent& e) {
                // This is how the finished-dish effect ends; a completion carried by another
                // armature does not count.
                if (e.armature == _text.get()) destroy();
            },
            token());
    }
    _fireBox = addChild(std::make_shared<engine::display::Sprite>());
    _fireBox->setVisible(false);
    for (size_t i = 0; i < 4; ++i) {
        _fireworks[i] = CookArmature::build("fireworkAni");
        if (!_fireworks[i]) continue;
        auto d = _fireworks[i]->display();
        d->setBlendMode(engine::render::BlendMode::Add);
        d->setScale(FIREWORK_SCALE);
        d->setPosition(FIREWORK_AT[i][0], FIREWORK_AT[i][1]);
        d->setVisible(false);
        _fireBox->addChild(d);
    }
}

void SuccessAni::init(int kind) {
    draw();
    if (_released) return;
    setVisible(true);
    // Clears what an earlier finished-dish effect left showing, so a burst does not appear
    // together with its text.
    if (_text) _text->display()->setVisible(false);
    if (_fireBox) _fireBox->setVisible(false);
    auto& sound = manager::SoundMgr::getInstance();
    auto& j = Juggler::main();
    switch (kind) {
        case CLEAR_MAT:
            if (_small) {
                Particles::start(_small.get());
                // Emission stops at 0.1 and the effect ends at 1.0, which leaves sparks already
                // out 0.9 to play.
                _small->start(MAT_EMIT);
            }
            sound.playSound(manager::SOUND_MAT_SUCCESS);
            engine::display::delayedCall(j, *this, MAT_END, [this] { destroy(); });
            break;
        case CLEAR_SCENE:
            if (_large) {
                Particles::start(_large.get());
                // Here 1.5 remain between the end of emission at 1.0 and the hiding at 2.5.
                _large->start(SCENE_EMIT);
            }
            sound.playSound(manager::SOUND_SCENE_CHANGE);
            engine::display::delayedCall(j, *this, SCENE_END, [this] { destroy(); });
            break;
        case CLEAR_FOOD: {
            if (_fireBox) _fireBox->setVisible(true);
            if (_text) {
                _text->display()->setVisible(true);
                _text->animation().gotoAndPlay("a1", 1);
                // The "body" bone can hold a nested armature with animations named by language
                // code, so it is started apart from the text's own "a1".
                if (auto* bone = _text->getBone("body")) {
                    if (auto* child = bone->childArmature())
                        child->animation().gotoAndPlay(
                            manager::LangSetting::code(manager::LangSetting::get()));
                }
                WorldClock::shared().add(_text);
            }
            for (auto& f : _fireworks) {
                if (!f) continue;
                // On the clock at once, but hidden until its own delayed call shows it.
                f->display()->setVisible(false);
                WorldClock::shared().add(f);
            }
            sound.playSound(manager::SOUND_COOK_COMPLETE);
            // The fireworks appear one after another at 0.25, 0.5, 0.75 and 1.0.
            for (int i = 0; i < 4; ++i)
                engine::display::delayedCall(j, *this, FIREWORK_GAP * (i + 1),
                                             [this, i] { showFirework(i); });
            break;
        }
        default:
            break;
    }
}

void SuccessAni::showFirework(int i) {
    auto* f = firework(i);
    // A call still pending when the effect has ended finds the object hidden and shows nothing.
    if (!f || !visible()) return;
    f->display()->setVisible(true);
    f->animation().gotoAndPlay("a1");
}

void SuccessAni::destroy() {
    setVisible(false);
    for (auto* ps : {_small.get(), _large.get()}) Particles::stop(ps, true);
    if (_text) WorldClock::shared().remove(_text.get());
    for (auto& f : _fireworks)
        if (f) WorldClock::shared().remove(f.get());
}

void SuccessAni::destroyAll() {
    // Comes first because it needs the armatures to take them off the clock; the pending calls,
    // which capture this object, are cancelled next, before the parts go.
    destroy();
    Juggler::main().removeByTarget(this);
    cancelOwned();
    _released = true;
    removeChildren(0, -1, true);
    if (_text) _text->dispose();
    for (auto& f : _fireworks)
        if (f) f->dispose();
    _text.reset();
    _fireworks = {};
    _small.reset();
    _large.reset();
    _fireBox.reset();
}

void SuccessAni::dispose() {
    if (!_released) destroyAll();
    Sprite::dispose();
}

}  // namespace game::cook
