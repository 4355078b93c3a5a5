/*
 * Drops cut pieces into a walled physics world and keeps a picture on each body. The world is
 * built once, through OnAdded or by the first init, whichever comes first. init gives a piece to
 * the body at the front of the pool, and step moves the pictures along every frame. destroy
 * empties the bodies but keeps world and pool, so init can start again.
 */
#include "game/objects/cook/PhisicsCut.h"

#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/display/Tweens.h"
#include "engine/physics/Body.h"
#include "engine/physics/PivotJoint.h"
#include "game/cook/OnAdded.h"

namespace game::objects::cook {

using engine::core::Juggler;
using engine::physics::Body;

PhisicsCut::PhisicsCut() {
    setTouchable(false);
    game::cook::OnAdded::call(*this, [this] { build(); });
}

PhisicsCut::~PhisicsCut() {
    // The pending call uses this object, so it must not outlive it.
    if (_pinRelease) Juggler::main().remove(_pinRelease);
}

void PhisicsCut::build() {
    if (_space) return;
    _space = std::make_unique<engine::physics::Space>();
    _space->setGravity(0, GRAVITY);
    _space->setLinearDrag(DRAG);
    _space->setAngularDrag(DRAG);
    // The four blocks lie just outside the W by H area, so their inner faces are its edges.
    _space->addStaticRect({0, -BLOCK_SIZE, W, BLOCK_SIZE});
    _space->addStaticRect({-BLOCK_SIZE, 0, BLOCK_SIZE, H});
    _space->addStaticRect({W, 0, BLOCK_SIZE, H});
    _space->addStaticRect({0, H, W, BLOCK_SIZE});
    _pin = &_space->createPivot();
    _pin->setActive(false);
    for (int i = 0; i < POOL_SIZE; ++i) _pool.push_back(&_space->createBody());
    setVisible(false);
}

engine::display::Image* PhisicsCut::pictureOf(const Body* b) const {
    auto it = _pictures.find(b);
    return it == _pictures.end() ? nullptr : it->second.get();
}

// Also works on an idle body, which lets destroy run it over the whole pool.
void PhisicsCut::release(Body& b) {
    if (b.inWorld()) _space->removeBody(b);
    b.clearShape();
    if (auto it = _pictures.find(&b); it != _pictures.end()) {
        it->second->setVisible(false);
        it->second->removeFromParent(true);
        _pictures.erase(it);
    }
}

void PhisicsCut::init(const engine::render::Frame& texture, int size, int x, int y, double rotation,
                      bool allowRotation) {
    // The first build hides the sprite, so it has to come before setVisible.
    build();
    setVisible(true);
    auto& rnd = engine::core::Random::game();
    // Bodies are taken from the front and put back at the end, so the one reused is the one given
    // a piece longest ago.
    Body& b = *_pool.front();
    _pool.pop_front();
    // A body still holding a piece (more than a pool's worth without a clearing) gives it up
    // first, so it never carries two shapes or an orphaned picture.
    if (_pin->body() == &b) _pin->setActive(false);
    release(b);
    double r1 = rnd.random(), r2 = rnd.random();
    // Pieces dropped at one point are spread by up to 5 across and 10 down: x 100 with a roll of
    // 0.5 gives 102.5.
    b.setPosition(x + 5 * r1, y + 10 * r2);
    b.setVelocity(0, 0);
    b.setAngularVelocity(0);
    b.setRegularPolygon(6, size);
    _space->addBody(b);
    b.setRotationLocked(!allowRotation);
    _pool.push_back(&b);

    auto pic = std::make_shared<engine::display::Image>(texture);
    pic->setTouchable(false);
    pic->setPivot(pic->imageWidth() / 2, pic->imageHeight() / 2);
    pic->setRotation(static_cast<float>(rotation));
    b.setAngle(rotation);
    auto pos = b.position();
    pic->setPosition(pos.x, pos.y);
    addChild(pic);
    _pictures[&b] = pic;

    // The single pin holds the newest piece at its start until PIN_TIME has passed; an earlier
    // piece still pinned is let go.
    _pin->attach(b, {0, 0}, pos);
    // Left running, the previous piece's timer would free this one too early.
    if (_pinRelease) Juggler::main().remove(_pinRelease);
    _pinRelease = engine::display::delayedCall(Juggler::main(), *this, PIN_TIME, [this] {
        // The call has fired, so its id is forgotten before anything tries to remove it.
        _pinRelease = 0;
        if (_pin) _pin->setActive(false);
    });
    // One listener serves all pieces; a second would step the world twice per frame.
    if (!_stepListener)
        _stepListener = addEventListener(
            engine::core::Event::ENTER_FRAME, [this](engine::core::Event&) { step(); }, this);
}

void PhisicsCut::step() {
    if (!_space) return;
    _space->step(engine::physics::Space::FRAME_STEP);
    // Bodies at rest are passed over, as their pictures already stand where they stopped.
    for (Body* b : _space->movingBodies()) {
        if (auto* pic = pictureOf(b)) {
            auto p = b->position();
            pic->setPosition(p.x, p.y);
            pic->setRotation(static_cast<float>(b->angle()));
        }
    }
}

void PhisicsCut::destroy() {
    setVisible(false);
    if (_space)
        for (Body* b : _pool) release(*b);
    if (_stepListener) removeEventListener(_stepListener);
    _stepListener = 0;
}

}  // namespace game::objects::cook
