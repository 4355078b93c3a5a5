/*
 * Manages one Chipmunk pivot constraint between the space's static body and a target body.
 * Attaching builds the constraint or updates its anchors, applyParameters turns the stored limits
 * into solver values, and sync alone decides when the constraint enters the world. The space calls
 * sync too, whenever the target is added or removed, so an active joint comes back with its body.
 */
#include "engine/physics/PivotJoint.h"

#include <chipmunk.h>

#include <cmath>

#include "engine/physics/Body.h"
#include "engine/physics/Space.h"

namespace engine::physics {

PivotJoint::PivotJoint(Space& space) : _space(space) {}

PivotJoint::~PivotJoint() {
    if (_constraint) {
        if (_inSpace) cpSpaceRemoveConstraint(_space._space, _constraint);
        cpConstraintFree(_constraint);
    }
}

void PivotJoint::attach(Body& body, Point worldAnchor) {
    // For an unrotated body at (100, 50), the world anchor (110, 50) becomes the local anchor (10,
    // 0).
    cpVect local = cpBodyWorldToLocal(body._body, cpv(worldAnchor.x, worldAnchor.y));
    attach(body, {static_cast<float>(local.x), static_cast<float>(local.y)}, worldAnchor);
}

void PivotJoint::attach(Body& body, Point bodyAnchor, Point worldAnchor) {
    if (!std::isfinite(worldAnchor.x) || !std::isfinite(worldAnchor.y) ||
        !std::isfinite(bodyAnchor.x) || !std::isfinite(bodyAnchor.y)) {
        // Returns before any field changes, so the earlier hook stays as it was.
        return;
    }
    _worldAnchor = worldAnchor;
    _bodyAnchor = bodyAnchor;
    // A constraint is bound to its two bodies when made, so a new target needs a new one. For the
    // same target it already exists, since the target is only set together with rebuild.
    if (_target != &body) {
        _target = &body;
        rebuild();
    } else {
        cpPivotJointSetAnchorA(_constraint, cpv(worldAnchor.x, worldAnchor.y));
        cpPivotJointSetAnchorB(_constraint, cpv(bodyAnchor.x, bodyAnchor.y));
    }
    _active = true;
    applyParameters();
    sync();
}

void PivotJoint::rebuild() {
    if (_constraint) {
        if (_inSpace) cpSpaceRemoveConstraint(_space._space, _constraint);
        cpConstraintFree(_constraint);
        _constraint = nullptr;
        _inSpace = false;
    }
    if (!_target) return;
    // The static body sits at the origin, so its local anchor is the world point.
    _constraint =
        cpPivotJointNew2(cpSpaceGetStaticBody(_space._space), _target->_body,
                         cpv(_worldAnchor.x, _worldAnchor.y), cpv(_bodyAnchor.x, _bodyAnchor.y));
}

void PivotJoint::setWorldAnchor(Point worldAnchor) {
    if (!std::isfinite(worldAnchor.x) || !std::isfinite(worldAnchor.y)) return;
    _worldAnchor = worldAnchor;
    if (_constraint) cpPivotJointSetAnchorA(_constraint, cpv(worldAnchor.x, worldAnchor.y));
}

void PivotJoint::setActive(bool active) {
    _active = active;
    sync();
}

void PivotJoint::setMaxForce(double force) {
    _maxForce = force > 0 ? force : 0;
    applyParameters();
}

void PivotJoint::setErrorBias(double errorBias) {
    _errorBias = errorBias;
    applyParameters();
}

void PivotJoint::setMaxBias(double speed) {
    _maxBias = speed > 0 ? speed : 0;
    applyParameters();
}

void PivotJoint::applyParameters() {
    if (!_constraint || !_target) return;
    // By default a body of mass 2 is pulled with at most 2 * 15000 = 30000.
    double force = _maxForce > 0 ? _maxForce : _target->mass() * DEFAULT_MAX_ACCELERATION;
    double bias = _maxBias > 0 ? _maxBias : _space.maxSpeed();
    cpConstraintSetMaxForce(_constraint, force);
    cpConstraintSetErrorBias(_constraint, _errorBias);
    cpConstraintSetMaxBias(_constraint, bias > 0 ? bias : INFINITY);
}

void PivotJoint::sync() {
    bool want = _active && _constraint && _target && _target->inWorld();
    // Chipmunk does not accept adding a constraint twice or removing an absent one, so only a
    // change of state goes through.
    if (want == _inSpace) return;
    if (want) {
        // Computed again on entry, since the body's mass or the space's speed limit may have
        // changed while the joint was out.
        applyParameters();
        cpSpaceAddConstraint(_space._space, _constraint);
    } else {
        cpSpaceRemoveConstraint(_space._space, _constraint);
    }
    _inSpace = want;
}

}  // namespace engine::physics
