#pragma once

#include <optional>

#include "engine/core/Geom.h"

struct cpBody;
struct cpShape;

namespace engine::physics {

class Space;

// A dynamic body of a space's pool. Made once by its space and reused: it is given a shape,
// placed and put into the world as often as needed, and carries at most one shape at a time.
// Units are pixels, seconds and radians.
class Body {
  public:
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    // Position in the space's pool.
    int index() const { return _index; }

    // Each shape setter replaces the body's earlier shape.
    void setCircle(double radius);
    // A regular polygon of circumradius `radius`, first corner along +x.
    void setRegularPolygon(int corners, double radius);
    // A convex polygon of `corners` points spaced evenly in angle on the ellipse of half-width
    // rx and half-height ry, first corner along +x.
    void setEllipsePolygon(int corners, double rx, double ry);
    void clearShape();
    bool hasShape() const { return _shape != nullptr; }

    // The mass is set, not derived from the shape's area; the moment follows from mass and shape.
    void setMass(double mass);
    double mass() const { return _mass; }
    double moment() const;

    // A locked body never turns, whatever pushes it; its angle stays as it is.
    void setRotationLocked(bool locked);
    bool rotationLocked() const { return _rotationLocked; }

    void setPosition(double x, double y);
    Point position() const;
    void setAngle(double radians);
    double angle() const;
    void setVelocity(double vx, double vy);
    Point velocity() const;
    void setAngularVelocity(double w);
    double angularVelocity() const;

    // Drag of this body instead of the world's (per second; see Space::setLinearDrag).
    void setDrag(double linear, double angular);
    void useWorldDrag();
    double linearDrag() const;
    double angularDrag() const;

    bool inWorld() const { return _inWorld; }
    bool sleeping() const;
    Space& space() const { return _space; }

  private:
    friend class Space;
    friend class PivotJoint;
    Body(Space& space, int index);

    void replaceShape(cpShape* shape);
    void updateMoment();

    Space& _space;
    int _index;
    cpBody* _body = nullptr;
    cpShape* _shape = nullptr;
    enum class Kind { NONE, CIRCLE, POLYGON } _kind = Kind::NONE;
    double _radius = 0;
    double _mass = 1;
    bool _rotationLocked = false;
    bool _inWorld = false;
    std::optional<double> _linearDrag;
    std::optional<double> _angularDrag;
};

}  // namespace engine::physics
