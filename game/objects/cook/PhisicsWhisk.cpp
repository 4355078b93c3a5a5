/*
 * Simulates loose pieces as circles or polygons in a physics space and copies their positions to
 * displays that it holds only weakly. The space, walls, body pool and paddle are built once;
 * init() then takes the body at the head of the pool, shapes it for one piece and puts it back at
 * the tail. act() drags the paddle by a joint, while step() runs on ENTER_FRAME, advances the
 * space and moves the displays. destroy() empties the world but keeps the space and the pool, so a
 * later init() starts again without building.
 */
#include "game/objects/cook/PhisicsWhisk.h"

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/PivotJoint.h"

namespace game::objects::cook {

using engine::Point;
using engine::physics::Body;

namespace {
constexpr double PI = 3.14159265358979323846;
}

PhisicsWhisk::PhisicsWhisk(int kind) : _kind(kind) {
    // Either this listener or init() builds the world, whichever comes first; the _space test
    // keeps a second arrival on the stage from building another.
    addEventListener(
        engine::core::Event::ADDED_TO_STAGE,
        [this](engine::core::Event&) {
            if (!_space) build();
        },
        this);
}

PhisicsWhisk::~PhisicsWhisk() = default;

void PhisicsWhisk::build() {
    _space = std::make_unique<engine::physics::Space>();
    _space->setGravity(0, GRAVITY);
    _space->setLinearDrag(DRAG);
    _space->setAngularDrag(DRAG);
    addWalls();
    // Pool bodies are only created here and enter the world in init(). They come before the paddle
    // because init() uses body->index() as an unchecked slot in _items, so their indices must stay
    // below POOL_SIZE.
    for (int i = 0; i < POOL_SIZE; ++i) _pool.push_back(&_space->createBody());
    _items.resize(POOL_SIZE);
    _paddle = &_space->createBody();
    _paddle->setCircle(PADDLE_SIZE);
    _paddle->setMass(PADDLE_MASS);
    _paddle->setPosition(0, 0);
    _space->addBody(*_paddle);
    _joint = &_space->createPivot();
    setVisible(false);
}

// Adds the fixed walls for the kind given to the constructor. The toaster's four blocks, for
// example, leave an opening from x 100 to 375 and y 400 to 590, and the two side blocks of
// TOOL_PAN leave x 150 to 330 between them.
void PhisicsWhisk::addWalls() {
    auto& s = *_space;
    auto tri = [&s](Point a, Point b, Point c) { s.addStaticTriangle(a, b, c); };
    switch (_kind) {
        case TOOL_FRYPAN:
            tri({90, 485}, {145, 390}, {90, 330});
            tri({390, 330}, {90, 330}, {145, 390});
            tri({390, 485}, {390, 330}, {330, 390});
            tri({90, 330}, {330, 390}, {390, 330});
            tri({90, 450}, {90, 610}, {145, 580});
            tri({90, 610}, {145, 580}, {330, 610});
            tri({390, 450}, {335, 580}, {390, 610});
            tri({390, 610}, {335, 580}, {145, 610});
            break;
        case TOOL_TOASTER:
            s.addStaticRect({0, 300, 480, 100});
            s.addStaticRect({0, 300, 100, 390});
            s.addStaticRect({375, 300, 100, 390});
            s.addStaticRect({0, 590, 480, 100});
            break;
        case TOOL_PAN:
            tri({110, 430}, {260, 430}, {110, 490});
            tri({370, 430}, {220, 430}, {370, 490});
            tri({110, 580}, {260, 580}, {110, 520});
            tri({370, 580}, {220, 580}, {370, 520});
            s.addStaticRect({100, 430, BLOCK_SIZE, 150});
            s.addStaticRect({330, 430, BLOCK_SIZE, 150});
            break;
        default:
            break;  // the pot and the grill have no walls of their own
    }
}

void PhisicsWhisk::init(std::shared_ptr<engine::display::DisplayObject> item, int shape, int x,
                        int y, int mass, int diameter, double rx, double ry, int corners,
                        bool rotate) {
    if (!_space) build();
    setVisible(true);
    Body* body = _pool.front();
    _pool.pop_front();
    auto& rnd = engine::core::Random::game();
    // The random offset makes it unlikely that pieces given the same x and y start on exactly the
    // same spot.
    double u = rnd.random() * 5, v = rnd.random() * 5;
    // A body taken again drops its earlier shape and display first.
    body->clearShape();
    if (auto old = _items[static_cast<size_t>(body->index())].lock(); old && old != item)
        _items[static_cast<size_t>(body->index())].reset();
    // A reused body may still be moving from its last piece, so its motion is cleared before it is
    // placed.
    body->setVelocity(0, 0);
    body->setAngularVelocity(0);
    body->setPosition(x + u, y + v);
    // A polygon with fewer than three corners has no area, so it falls back to a circle; a
    // diameter of 50 gives radius 25.
    if (shape == SHAPE_POLYGON && corners >= 3) {
        body->setEllipsePolygon(corners, rx, ry);
    } else {
        body->setCircle(diameter / 2.0);
    }
    body->setMass(mass > 0 ? mass : 1);
    // A body taken over from an older piece is still in the world and must not be added twice.
    if (!body->inWorld()) _space->addBody(*body);
    if (rotate) {
        body->setRotationLocked(false);
        body->setAngle(rnd.random() * 2 * PI);
    } else {
        body->setRotationLocked(true);
    }
    _items[static_cast<size_t>(body->index())] = item;
    if (item) {
        item->setPosition(static_cast<float>(body->position().x),
                          static_cast<float>(body->position().y));
        item->setRotation(static_cast<float>(body->angle()));
        item->setVisible(true);
    }
    // Returning the body to the tail at once, while it is in use, is what makes the hand-out go
    // round.
    _pool.push_back(body);
    if (!_stepping) {
        _stepping = true;
        _frameListener = addEventListener(
            engine::core::Event::ENTER_FRAME, [this](engine::core::Event&) { step(); }, this);
    }
}

// Moves the world on by one fixed step, then copies the results to the displays; a piece whose
// display has gone is skipped.
void PhisicsWhisk::step() {
    if (!_stepping || !_space) return;
    _space->step(engine::physics::Space::FRAME_STEP);
    for (Body* b : _space->movingBodies()) {
        if (b == _paddle) continue;
        auto item = itemOf(b);
        if (!item) continue;
        item->setPosition(static_cast<float>(b->position().x),
                          static_cast<float>(b->position().y));
        item->setRotation(static_cast<float>(b->angle()));
    }
}

engine::display::DisplayObject* PhisicsWhisk::itemOf(const Body* body) const {
    if (!body || body == _paddle) return nullptr;
    auto i = static_cast<size_t>(body->index());
    if (i >= _items.size()) return nullptr;
    return _items[i].lock().get();
}

void PhisicsWhisk::act(int phase, int x, int y) {
    if (!_space) return;
    switch (phase) {
        case BEGAN:
            // destroy() takes the paddle out of the world, so a new touch may have to put it back.
            if (!_paddle->inWorld()) _space->addBody(*_paddle);
            _paddle->setVelocity(0, 0);
            _paddle->setPosition(x, y);
            _joint->attach(*_paddle, {0, 0}, {static_cast<float>(x), static_cast<float>(y)});
            _joint->setActive(true);
            break;
        case MOVED:
            // A move without a running touch finds the joint inactive and is ignored.
            if (_joint->active()) _joint->setWorldAnchor({static_cast<float>(x), static_cast<float>(y)});
            break;
        case ENDED:
            _joint->setActive(false);
            break;
        default:
            break;
    }
}

void PhisicsWhisk::destroy() {
    setVisible(false);
    if (!_space) return;
    _joint->setActive(false);
    if (_paddle->inWorld()) _space->removeBody(*_paddle);
    // Bodies stay in the pool without shape or place in the world, and displays still alive are
    // hidden, not removed from their parents.
    for (Body* b : _pool) {
        b->clearShape();
        if (b->inWorld()) _space->removeBody(*b);
        if (auto item = _items[static_cast<size_t>(b->index())].lock()) item->setVisible(false);
    }
    _stepping = false;
    if (_frameListener) removeEventListener(_frameListener);
    _frameListener = 0;
}

}  // namespace game::objects::cook
