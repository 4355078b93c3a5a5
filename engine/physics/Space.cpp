/*
 * Owns the Chipmunk world with its walls, pooled bodies and pivots, and keeps their registration
 * in step. Bodies and joints are created outside the world; addBody and removeBody move a body
 * together with its shape and then let its joints follow. The pools only grow until the space is
 * destroyed, so references and indices handed out stay valid.
 */
#include "engine/physics/Space.h"

#include <chipmunk.h>
#include <chipmunk_structs.h>

#include <cmath>
#include <stdexcept>

#include "engine/physics/Body.h"
#include "engine/physics/PivotJoint.h"

namespace engine::physics {

Space::Space() : _space(cpSpaceNew()) {
    cpSpaceSetGravity(_space, cpvzero);
    cpSpaceSetIdleSpeedThreshold(_space, IDLE_SPEED);
    // Chipmunk lets no body sleep until a finite time is set here; movingBodies relies on sleep to
    // leave out resting bodies.
    cpSpaceSetSleepTimeThreshold(_space, SLEEP_TIME);
}

Space::~Space() {
    // Joints first: they refer to bodies; bodies take their shapes out of the world.
    _joints.clear();
    // Each body's destructor calls back into removeBody, so the Chipmunk space must still exist
    // here.
    _bodies.clear();
    for (cpShape* s : _staticShapes) {
        cpSpaceRemoveShape(_space, s);
        cpShapeFree(s);
    }
    cpSpaceFree(_space);
}

void Space::setGravity(double gx, double gy) {
    cpSpaceSetGravity(_space, cpv(gx, gy));
}

void Space::addStaticPolygon(const std::vector<Point>& corners) {
    if (corners.size() < 3) throw std::invalid_argument("a wall needs three corners");
    std::vector<cpVect> verts;
    verts.reserve(corners.size());
    for (const Point& p : corners) {
        // Corners are checked before the shape is made, so a throw leaves the world unchanged.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            throw std::invalid_argument("wall corners must be finite");
        }
        verts.push_back(cpv(p.x, p.y));
    }
    cpShape* shape = cpPolyShapeNew(cpSpaceGetStaticBody(_space), static_cast<int>(verts.size()),
                                    verts.data(), cpTransformIdentity, 0);
    cpSpaceAddShape(_space, shape);
    _staticShapes.push_back(shape);
}

void Space::addStaticRect(const Rect& r) {
    addStaticPolygon({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}});
}

Body& Space::createBody() {
    // The size before the push is the new body's index. Holding pointers keeps the address stored
    // in Chipmunk's user data valid when the vector grows.
    _bodies.push_back(std::unique_ptr<Body>(new Body(*this, static_cast<int>(_bodies.size()))));
    return *_bodies.back();
}

void Space::addBody(Body& body) {
    if (body._inWorld) return;
    cpSpaceAddBody(_space, body._body);
    if (body._shape) cpSpaceAddShape(_space, body._shape);
    // Set before the joints sync, because they ask the body whether it is in the world.
    body._inWorld = true;
    for (auto& j : _joints) {
        if (j->_target == &body) j->sync();
    }
}

void Space::removeBody(Body& body) {
    if (!body._inWorld) return;
    // Cleared first, so that sync sees the body as gone and takes the constraint out.
    body._inWorld = false;
    // A joint must leave the world before its body does.
    for (auto& j : _joints) {
        if (j->_target == &body) j->sync();
    }
    if (body._shape) cpSpaceRemoveShape(_space, body._shape);
    cpSpaceRemoveBody(_space, body._body);
}

PivotJoint& Space::createPivot() {
    _joints.push_back(std::unique_ptr<PivotJoint>(new PivotJoint(*this)));
    return *_joints.back();
}

void Space::step(double dt) {
    // The negated test also rejects NaN. With the defaults, 1/60 s splits into four sub-steps of
    // 1/240 s.
    if (!(dt > 0) || std::isinf(dt)) return;
    double sub = dt / _subSteps;
    for (int i = 0; i < _subSteps; ++i) cpSpaceStep(_space, sub);
}

const std::vector<Body*>& Space::movingBodies() {
    _moving.clear();
    for (auto& b : _bodies) {
        if (b->_inWorld && !cpBodyIsSleeping(b->_body)) _moving.push_back(b.get());
    }
    return _moving;
}

}  // namespace engine::physics
