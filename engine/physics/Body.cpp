/*
 * Wraps one Chipmunk body and keeps shape, mass, moment and drag consistent while it enters and
 * leaves its space's world. The shape setters go through replaceShape, which ends in updateMoment,
 * as do changes of mass and of the rotation lock. During a step Chipmunk calls the two callbacks
 * below, which find the wrapper through the user data and apply drag and the speed limit. The
 * space moves the body in and out of the world; _inWorld tells this code whether its shape is
 * registered there too.
 */
#include "engine/physics/Body.h"

#include <chipmunk.h>
#include <chipmunk_structs.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/physics/PivotJoint.h"
#include "engine/physics/Space.h"

namespace engine::physics {

namespace {

// Runs once per sub-step. With drag 2 and sub-steps of 1/240 s the factor is exp(-2/240), about
// 0.9917; four of them make exp(-2/60), about 0.967, the same as one whole 1/60 s step.
void velocityFunc(cpBody* body, cpVect gravity, cpFloat /*damping*/, cpFloat dt) {
    Body* self = static_cast<Body*>(body->userData);
    // Written to the fields directly: the setters would wake the body every step.
    body->v = cpvmult(body->v, std::exp(-self->linearDrag() * dt));
    body->w *= std::exp(-self->angularDrag() * dt);
    // Damping is 1.0 because the decay has already been applied; any other factor would slow the
    // body a second time.
    cpBodyUpdateVelocity(body, gravity, 1.0, dt);
}

void positionFunc(cpBody* body, cpFloat dt) {
    Body* self = static_cast<Body*>(body->userData);
    double limit = self->space().maxSpeed();
    double speed = cpvlength(body->v);
    // Clamped before the velocity turns into movement: with limit 1500 a speed of 3000 is halved,
    // its direction kept, and a 1/240 s sub-step covers at most 6.25 px. A limit of 0 or less
    // turns the cap off.
    if (limit > 0 && speed > limit) body->v = cpvmult(body->v, limit / speed);
    cpBodyUpdatePosition(body, dt);
}

}  // namespace

Body::Body(Space& space, int index) : _space(space), _index(index) {
    _body = cpBodyNew(_mass, _mass);
    cpBodySetUserData(_body, this);
    cpBodySetVelocityUpdateFunc(_body, velocityFunc);
    cpBodySetPositionUpdateFunc(_body, positionFunc);
}

Body::~Body() {
    // Leaving the world first takes out the joints and the shape, so clearShape only has to free
    // the shape.
    if (_inWorld) _space.removeBody(*this);
    clearShape();
    cpBodyFree(_body);
}

void Body::replaceShape(cpShape* shape) {
    if (_shape) {
        // The space must let go of a shape before it is freed, or it would keep a dangling
        // pointer.
        if (_inWorld) cpSpaceRemoveShape(_space._space, _shape);
        cpShapeFree(_shape);
    }
    _shape = shape;
    if (_shape && _inWorld) cpSpaceAddShape(_space._space, _shape);
    updateMoment();
}

void Body::setCircle(double radius) {
    if (!(radius > 0) || std::isinf(radius))
        throw std::invalid_argument("circle radius must be positive");
    // Kind and radius are set before replaceShape, because updateMoment computes from them.
    _kind = Kind::CIRCLE;
    _radius = radius;
    replaceShape(cpCircleShapeNew(_body, radius, cpvzero));
}

void Body::setRegularPolygon(int corners, double radius) {
    setEllipsePolygon(corners, radius, radius);
}

void Body::setEllipsePolygon(int corners, double rx, double ry) {
    if (corners < 3 || corners > 64 || !(rx > 0) || !(ry > 0) || std::isinf(rx) || std::isinf(ry)) {
        throw std::invalid_argument("a polygon needs three corners and a positive size");
    }
    std::vector<cpVect> verts(corners);
    for (int i = 0; i < corners; ++i) {
        // Four corners with rx 20 and ry 10 give (20, 0), (0, 10), (-20, 0) and (0, -10).
        double a = 2 * M_PI * i / corners;
        verts[i] = cpv(rx * std::cos(a), ry * std::sin(a));
    }
    _kind = Kind::POLYGON;
    replaceShape(cpPolyShapeNew(_body, corners, verts.data(), cpTransformIdentity, 0));
}

void Body::clearShape() {
    _kind = Kind::NONE;
    replaceShape(nullptr);
}

void Body::setMass(double mass) {
    if (!(mass > 0) || std::isinf(mass)) throw std::invalid_argument("mass must be positive");
    _mass = mass;
    cpBodySetMass(_body, mass);
    updateMoment();
}

double Body::moment() const {
    return cpBodyGetMoment(_body);
}

void Body::updateMoment() {
    double moment = _mass;
    if (_rotationLocked) {
        // The inverse of an infinite moment is zero, so no torque can turn the body.
        moment = INFINITY;
    } else if (_kind == Kind::CIRCLE) {
        // Mass 2 and radius 10 give 2 * 10 * 10 / 2 = 100.
        moment = cpMomentForCircle(_mass, 0, _radius, cpvzero);
    } else if (_kind == Kind::POLYGON) {
        int n = cpPolyShapeGetCount(_shape);
        std::vector<cpVect> verts(n);
        for (int i = 0; i < n; ++i) verts[i] = cpPolyShapeGetVert(_shape, i);
        moment = cpMomentForPoly(_mass, n, verts.data(), cpvzero, 0);
    }
    cpBodySetMoment(_body, moment);
}

void Body::setRotationLocked(bool locked) {
    _rotationLocked = locked;
    // An infinite moment blocks new spin but does not stop spin already there.
    if (locked) cpBodySetAngularVelocity(_body, 0);
    updateMoment();
}

// Non-finite values would poison the solver; they are ignored.
void Body::setPosition(double x, double y) {
    if (std::isfinite(x) && std::isfinite(y)) cpBodySetPosition(_body, cpv(x, y));
}

Point Body::position() const {
    cpVect p = cpBodyGetPosition(_body);
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

void Body::setAngle(double radians) {
    if (std::isfinite(radians)) cpBodySetAngle(_body, radians);
}
double Body::angle() const {
    return cpBodyGetAngle(_body);
}

void Body::setVelocity(double vx, double vy) {
    if (std::isfinite(vx) && std::isfinite(vy)) cpBodySetVelocity(_body, cpv(vx, vy));
}

Point Body::velocity() const {
    cpVect v = cpBodyGetVelocity(_body);
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

void Body::setAngularVelocity(double w) {
    if (!_rotationLocked && std::isfinite(w)) cpBodySetAngularVelocity(_body, w);
}
double Body::angularVelocity() const {
    return cpBodyGetAngularVelocity(_body);
}

void Body::setDrag(double linear, double angular) {
    // Negative, infinite or NaN drag is stored as 0, which still overrides the world's drag; only
    // useWorldDrag empties the optional.
    _linearDrag = linear > 0 && linear < INFINITY ? linear : 0;
    _angularDrag = angular > 0 && angular < INFINITY ? angular : 0;
}

void Body::useWorldDrag() {
    _linearDrag.reset();
    _angularDrag.reset();
}

double Body::linearDrag() const {
    return _linearDrag.value_or(_space.linearDrag());
}
double Body::angularDrag() const {
    return _angularDrag.value_or(_space.angularDrag());
}

bool Body::sleeping() const {
    return _inWorld && cpBodyIsSleeping(_body);
}

}  // namespace engine::physics
