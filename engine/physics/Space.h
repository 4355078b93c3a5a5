#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Geom.h"

struct cpSpace;
struct cpShape;

namespace engine::physics {

class Body;
class PivotJoint;

// A 2D physics world in pixel units. Velocities decay under drag: each step multiplies the
// linear velocity by exp(-linearDrag * dt) and the angular one by exp(-angularDrag * dt), the
// exact solution of dv/dt = -drag * v, so the decay per second is the same whatever the step
// and a strong drag never flips a velocity.
class Space {
  public:
    static constexpr double FRAME_STEP = 1.0 / 60.0;
    // Bodies never move faster than this, so that one sub-step is far shorter than the thinnest
    // wall and the smallest body: nothing tunnels.
    static constexpr double DEFAULT_MAX_SPEED = 1500;
    static constexpr int DEFAULT_SUB_STEPS = 4;
    // A body slower than this for SLEEP_TIME seconds stops being listed as moving.
    static constexpr double IDLE_SPEED = 1.0;
    static constexpr double SLEEP_TIME = 0.5;

    Space();
    ~Space();
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    void setGravity(double gx, double gy);
    // Drag per second, 0 or more (anything else counts as none).
    void setLinearDrag(double drag) { _linearDrag = drag > 0 && drag < INFINITY ? drag : 0; }
    void setAngularDrag(double drag) { _angularDrag = drag > 0 && drag < INFINITY ? drag : 0; }
    double linearDrag() const { return _linearDrag; }
    double angularDrag() const { return _angularDrag; }
    void setMaxSpeed(double speed) { _maxSpeed = speed; }
    double maxSpeed() const { return _maxSpeed; }
    void setSubSteps(int count) { _subSteps = count < 1 ? 1 : count; }
    int subSteps() const { return _subSteps; }

    // Walls on the world's static body (which sits at the origin). Corners of a convex polygon.
    void addStaticPolygon(const std::vector<Point>& corners);
    void addStaticTriangle(Point a, Point b, Point c) { addStaticPolygon({a, b, c}); }
    void addStaticRect(const Rect& rect);
    int staticShapeCount() const { return static_cast<int>(_staticShapes.size()); }

    // A new dynamic body: no shape, mass 1, outside the world. Owned by the space.
    Body& createBody();
    int bodyCount() const { return static_cast<int>(_bodies.size()); }
    Body& body(int index) { return *_bodies.at(index); }

    void addBody(Body& body);
    void removeBody(Body& body);

    // A new soft pivot from the world, inactive. Owned by the space.
    PivotJoint& createPivot();

    // Advances the world by dt (one frame unless told), in sub-steps.
    void step(double dt = FRAME_STEP);

    // Bodies in the world that are awake, in pool order. Valid until the next call.
    const std::vector<Body*>& movingBodies();

  private:
    friend class Body;
    friend class PivotJoint;

    cpSpace* _space;
    std::vector<cpShape*> _staticShapes;
    std::vector<std::unique_ptr<Body>> _bodies;
    std::vector<std::unique_ptr<PivotJoint>> _joints;
    std::vector<Body*> _moving;
    double _linearDrag = 0;
    double _angularDrag = 0;
    double _maxSpeed = DEFAULT_MAX_SPEED;
    int _subSteps = DEFAULT_SUB_STEPS;
};

}  // namespace engine::physics
