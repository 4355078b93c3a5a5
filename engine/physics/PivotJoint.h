#pragma once

#include "engine/core/Geom.h"

struct cpConstraint;

namespace engine::physics {

class Body;
class Space;

// A soft pivot from a fixed point of the world to one body. It pulls the body's anchor toward
// the world anchor with a bounded force and corrects only part of the error each step, so the
// body follows smoothly and gives way to walls. It acts only while active and while its body
// is in the world.
class PivotJoint {
  public:
    // Share of the error left after one second: 15 % of it is corrected every 1/60 s.
    static constexpr double DEFAULT_ERROR_BIAS = 5.822849199347174e-05;  // pow(0.85, 60)
    // Without an explicit maximum force the force allowed is mass times this.
    static constexpr double DEFAULT_MAX_ACCELERATION = 15000;

    PivotJoint(const PivotJoint&) = delete;
    PivotJoint& operator=(const PivotJoint&) = delete;
    ~PivotJoint();

    // Hooks the body: its anchor is the body-local point under `worldAnchor`; activates.
    void attach(Body& body, Point worldAnchor);
    // Hooks the body with an explicit body-local anchor; activates.
    void attach(Body& body, Point bodyAnchor, Point worldAnchor);
    // Moves the world anchor (the point the body is pulled toward).
    void setWorldAnchor(Point worldAnchor);
    Point worldAnchor() const { return _worldAnchor; }
    Point bodyAnchor() const { return _bodyAnchor; }

    void setActive(bool active);
    bool active() const { return _active; }
    Body* body() const { return _target; }

    // Absolute maximum force; 0 restores the default (mass times DEFAULT_MAX_ACCELERATION).
    void setMaxForce(double force);
    void setErrorBias(double errorBias);
    // Fastest speed at which the error is corrected (px/s); 0 means the space's speed limit.
    void setMaxBias(double speed);

  private:
    friend class Space;
    explicit PivotJoint(Space& space);

    void rebuild();
    void applyParameters();
    // Puts the constraint into the world or takes it out, following active and body state.
    void sync();

    Space& _space;
    Body* _target = nullptr;
    cpConstraint* _constraint = nullptr;
    bool _inSpace = false;
    bool _active = false;
    Point _worldAnchor;
    Point _bodyAnchor;
    double _maxForce = 0;
    double _errorBias = DEFAULT_ERROR_BIAS;
    double _maxBias = 0;
};

}  // namespace engine::physics
