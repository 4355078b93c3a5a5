#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/PivotJoint.h"
#include "engine/physics/Space.h"

using engine::Point;
using engine::Rect;
using engine::physics::Body;
using engine::physics::PivotJoint;
using engine::physics::Space;

namespace {

// A room whose roof is two overlapping triangles meeting in a peak only 8 px thick (430 to
// 438 at x 240), the thinnest wall a pan has, and whose floor is a 16 px slab at 572.
void buildRoom(Space& space) {
    space.addStaticTriangle({110, 430}, {260, 430}, {110, 490});
    space.addStaticTriangle({370, 430}, {220, 430}, {370, 490});
    space.addStaticRect({100, 430, 50, 150});
    space.addStaticRect({330, 430, 50, 150});
    space.addStaticRect({100, 572, 280, 16});
}

struct PullCase {
    const char* name;
    double radius;
    double mass;
    float aimY;       // where the pivot pulls (far beyond a wall)
    double maxForce;  // 0: the joint's default
};

const PullCase PULL_CASES[] = {
    {"paddle_up_into_peak", 25, 20, -3000, 0},
    {"paddle_down_through_slab", 25, 20, 5000, 0},
    {"paddle_ten_times_default_force", 25, 20, -3000, 3e6},
    {"small_piece", 6, 1, -3000, 0},
    {"small_piece_ten_times_default_force", 6, 1, -3000, 1.5e5},
};

class PulledThroughWall : public ::testing::TestWithParam<PullCase> {};

TEST_P(PulledThroughWall, StaysInside) {
    const PullCase& c = GetParam();
    Space space;
    space.setLinearDrag(7);
    space.setAngularDrag(7);
    buildRoom(space);
    Body& body = space.createBody();
    body.setCircle(c.radius);
    body.setMass(c.mass);
    body.setPosition(240, 505);
    space.addBody(body);
    PivotJoint& pivot = space.createPivot();
    if (c.maxForce > 0) pivot.setMaxForce(c.maxForce);
    pivot.attach(body, {240, 505});
    pivot.setWorldAnchor({240, c.aimY});
    float minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 300; ++i) {
        space.step();
        minY = std::min(minY, body.position().y);
        maxY = std::max(maxY, body.position().y);
        // Swing the aim sideways too, as a finger does.
        pivot.setWorldAnchor({i % 20 < 10 ? 0.f : 480.f, c.aimY});
    }
    EXPECT_GT(minY, 438) << c.name;
    EXPECT_LT(maxY, 572) << c.name;
    EXPECT_GT(body.position().x, 150);
    EXPECT_LT(body.position().x, 330);
}

INSTANTIATE_TEST_SUITE_P(Physics, PulledThroughWall, ::testing::ValuesIn(PULL_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsTunnel, FlungPieceAndShovedPieceStayInside) {
    Space space;
    space.setLinearDrag(7);
    space.setAngularDrag(7);
    buildRoom(space);
    Body& flung = space.createBody();
    flung.setEllipsePolygon(16, 8, 6);
    flung.setMass(2);
    flung.setPosition(200, 520);
    space.addBody(flung);
    flung.setVelocity(0, -50000);

    // The heavy paddle shoves a light piece into the slab.
    Body& piece = space.createBody();
    piece.setEllipsePolygon(16, 12, 10);
    piece.setMass(1);
    piece.setPosition(280, 540);
    space.addBody(piece);
    Body& paddle = space.createBody();
    paddle.setCircle(25);
    paddle.setMass(20);
    paddle.setPosition(280, 490);
    space.addBody(paddle);
    PivotJoint& pivot = space.createPivot();
    pivot.attach(paddle, {280, 490});
    pivot.setWorldAnchor({280, 3000});
    for (int i = 0; i < 240; ++i) {
        space.step();
        ASSERT_GT(flung.position().y, 438) << i;
        ASSERT_LT(piece.position().y, 572) << i;
        ASSERT_GT(piece.position().y, 438) << i;
    }
}

// A pan full of pieces stirred by a finger that sweeps far outside the pan and back.
TEST(PhysicsTunnel, StirredPanKeepsEveryPiece) {
    Space space;
    space.setLinearDrag(7);
    space.setAngularDrag(7);
    buildRoom(space);
    std::vector<Body*> pieces;
    for (int i = 0; i < 20; ++i) {
        Body& b = space.createBody();
        b.setEllipsePolygon(16, 12, 12);
        b.setMass(2);
        b.setPosition(240 + (i % 5) * 3, 490 + (i / 5) * 3);
        space.addBody(b);
        pieces.push_back(&b);
    }
    Body& paddle = space.createBody();
    paddle.setCircle(25);
    paddle.setMass(20);
    paddle.setPosition(240, 470);
    space.addBody(paddle);
    PivotJoint& pivot = space.createPivot();
    pivot.attach(paddle, {240, 470});
    for (int i = 0; i < 900; ++i) {
        double a = i * 0.21;
        float r = (i / 60) % 2 ? 400.f : 80.f;
        pivot.setWorldAnchor(
            {240 + r * static_cast<float>(std::cos(a)), 505 + r * static_cast<float>(std::sin(a))});
        space.step();
        for (Body* b : pieces) {
            Point p = b->position();
            ASSERT_TRUE(p.x > 100 && p.x < 380 && p.y > 430 && p.y < 588)
                << "piece " << b->index() << " at " << p.x << "," << p.y << " frame " << i;
        }
    }
}

TEST(PhysicsBody, ShapeMassAndRotationLock) {
    Space space;
    Body& a = space.createBody();
    EXPECT_EQ(a.index(), 0);
    EXPECT_EQ(space.createBody().index(), 1);
    a.setCircle(10);
    a.setMass(2);
    EXPECT_DOUBLE_EQ(a.mass(), 2);
    EXPECT_NEAR(a.moment(), 0.5 * 2 * 100, 1e-9);  // a disc
    // A new shape replaces the old one; the moment follows it, the mass stays.
    a.setRegularPolygon(4, 10);
    EXPECT_DOUBLE_EQ(a.mass(), 2);
    EXPECT_NEAR(a.moment(), 2 * (200.0) / 6, 1e-6);  // square of side sqrt(200)
    a.setRotationLocked(true);
    EXPECT_TRUE(std::isinf(a.moment()));
    a.setRotationLocked(false);
    EXPECT_NEAR(a.moment(), 2 * (200.0) / 6, 1e-6);
    a.clearShape();
    EXPECT_FALSE(a.hasShape());
    EXPECT_THROW(a.setMass(0), std::invalid_argument);
    EXPECT_THROW(a.setEllipsePolygon(2, 5, 5), std::invalid_argument);
    EXPECT_THROW(space.addStaticTriangle({0, 0}, {NAN, 1}, {1, 0}), std::invalid_argument);
    // Non-finite motion is ignored rather than poisoning the world.
    a.setPosition(10, 20);
    a.setPosition(NAN, 0);
    a.setVelocity(INFINITY, 0);
    space.addBody(a);
    space.step();
    EXPECT_EQ(a.position(), (Point{10, 20}));
}

TEST(PhysicsBody, LockedBodyNeverTurnsWhenHitOffCentre) {
    Space space;
    space.setLinearDrag(7);
    Body& bread = space.createBody();
    bread.setEllipsePolygon(16, 55, 70);
    bread.setRotationLocked(true);
    bread.setAngle(0.25);
    bread.setPosition(240, 500);
    space.addBody(bread);
    Body& hit = space.createBody();
    hit.setCircle(25);
    hit.setMass(20);
    hit.setPosition(140, 450);
    space.addBody(hit);
    hit.setVelocity(1200, 0);
    for (int i = 0; i < 60; ++i) space.step();
    EXPECT_GT(bread.position().x, 241);  // it was hit
    EXPECT_DOUBLE_EQ(bread.angle(), 0.25);
}

TEST(PhysicsSpace, MovingBodiesListsAwakeBodiesInTheWorldInPoolOrder) {
    Space space;
    space.setLinearDrag(7);
    Body& a = space.createBody();
    Body& b = space.createBody();
    Body& c = space.createBody();
    for (Body* x : {&a, &b, &c}) x->setCircle(10);
    a.setPosition(0, 0);
    b.setPosition(100, 0);
    c.setPosition(200, 0);
    space.addBody(c);
    space.addBody(a);
    EXPECT_EQ(space.movingBodies(), (std::vector<Body*>{&a, &c}));
    // At rest long enough, they fall asleep and are no longer listed.
    for (int i = 0; i < 60; ++i) space.step();
    EXPECT_TRUE(space.movingBodies().empty());
    EXPECT_TRUE(a.sleeping());
    // A push wakes a body up.
    a.setVelocity(50, 0);
    EXPECT_EQ(space.movingBodies(), (std::vector<Body*>{&a}));
    space.removeBody(a);
    EXPECT_TRUE(space.movingBodies().empty());
    EXPECT_FALSE(a.inWorld());
    // A sleeping body taken over for a new piece: new shape, new place, awake, and it pushes.
    EXPECT_TRUE(c.sleeping());
    c.setEllipsePolygon(16, 30, 20);
    c.setPosition(100, 5);
    EXPECT_FALSE(c.sleeping());
    space.addBody(b);
    for (int i = 0; i < 60; ++i) space.step();
    EXPECT_GT((b.position() - c.position()).length(), 25);  // pushed apart from 5
}

}  // namespace
