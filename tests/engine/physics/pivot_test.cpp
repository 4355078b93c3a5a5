/*
 * Checks a soft joint that pulls a body towards a point in the world, as when a piece is dragged.
 * attach ties the joint to a body at a world point, setWorldAnchor then moves the target, and the
 * pull happens only while the space steps. The tests run many frames and compare positions within
 * a tolerance, because the body approaches its target gradually.
 */
#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "engine/physics/PivotJoint.h"
#include "engine/physics/Space.h"

using engine::Point;
using engine::physics::Body;
using engine::physics::PivotJoint;
using engine::physics::Space;

namespace {

float distance(Point a, Point b) {
    return (a - b).length();
}

class PivotTest : public ::testing::Test {
  protected:
    PivotTest() : paddle(space.createBody()), pivot(space.createPivot()) {
        space.setLinearDrag(7);
        space.setAngularDrag(7);
        paddle.setCircle(25);
        paddle.setMass(20);
        paddle.setPosition(100, 100);
        space.addBody(paddle);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) space.step();
    }
    // Must stay declared before the two references: members are initialised in this order, and
    // both references come from this space.
    Space space;
    Body& paddle;
    PivotJoint& pivot;
};

TEST_F(PivotTest, PullsTheBodyToTheAimedPointAndFollowsReAims) {
    pivot.attach(paddle, {100, 100});
    // The attach point is the paddle's own centre, so the anchor in body coordinates is zero and
    // the centre itself is drawn to the target.
    EXPECT_EQ(pivot.bodyAnchor(), (Point{0, 0}));
    pivot.setWorldAnchor({300, 250});
    // The target is 250 px away, so more than 50 px must be left after two frames.
    run(2);
    // Soft: it is on its way, not there at once.
    EXPECT_GT(distance(paddle.position(), {300, 250}), 50);
    run(118);
    EXPECT_LT(distance(paddle.position(), {300, 250}), 1.0f);

    pivot.setWorldAnchor({50, 400});
    run(120);
    EXPECT_LT(distance(paddle.position(), {50, 400}), 1.0f);
}

TEST_F(PivotTest, InactiveOrBodyOutOfWorldPullsNothing) {
    pivot.attach(paddle, {100, 100});
    pivot.setWorldAnchor({300, 100});
    pivot.setActive(false);
    run(60);
    EXPECT_LT(distance(paddle.position(), {100, 100}), 1e-3f);

    // Let go mid-way: the body coasts a little under the drag and comes to rest.
    pivot.setActive(true);
    run(5);
    pivot.setActive(false);
    Point released = paddle.position();
    run(120);
    Point rest = paddle.position();
    EXPECT_GT(rest.x, released.x);
    // Stopping short of the target shows that the joint no longer pulls once it is inactive.
    EXPECT_LT(rest.x, 300);
    run(60);
    EXPECT_LT(distance(paddle.position(), rest), 0.05f);

    // Taken out of the world, the body keeps its joint but is not pulled; back in, it is.
    pivot.setActive(true);
    space.removeBody(paddle);
    run(30);
    // Compared exactly: outside the space the body is not stepped at all.
    EXPECT_EQ(paddle.position(), rest);
    EXPECT_TRUE(pivot.active());
    space.addBody(paddle);
    run(120);
    EXPECT_LT(distance(paddle.position(), {300, 100}), 1.0f);
}

TEST_F(PivotTest, TakingOverMovesTheJointToTheNewBody) {
    Body& other = space.createBody();
    other.setCircle(10);
    other.setPosition(400, 400);
    space.addBody(other);
    pivot.attach(paddle, {100, 100});
    pivot.attach(other, {400, 400});
    EXPECT_EQ(pivot.body(), &other);
    pivot.setWorldAnchor({400, 300});
    run(120);
    EXPECT_LT(distance(other.position(), {400, 300}), 1.0f);
    // Had the first attachment survived, the paddle would have been pulled towards the new target
    // too.
    EXPECT_LT(distance(paddle.position(), {100, 100}), 1e-3f);
}

TEST_F(PivotTest, HeldBodyPushesOverlappingBodiesAway) {
    // Pieces dropped on one point: the held one stays, the others are pushed out of it.
    space.setLinearDrag(100);
    // At drag 100 a body keeps about 19 % of its speed per frame, so pieces hardly drift once
    // contacts stop pushing.
    space.setAngularDrag(100);
    Body* pieces[3];
    for (int i = 0; i < 3; ++i) {
        pieces[i] = &space.createBody();
        pieces[i]->setRegularPolygon(6, 20);
        // Centres are (200,200), (201,202) and (202,204): nearly full overlap, but no two
        // coincide.
        pieces[i]->setPosition(200 + i, 200 + 2 * i);
        space.addBody(*pieces[i]);
    }
    pivot.attach(*pieces[2], pieces[2]->position());
    run(60);
    EXPECT_LT(distance(pieces[2]->position(), {202, 204}), 3.0f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(distance(pieces[i]->position(), pieces[2]->position()), 30.0f) << i;
    }
    EXPECT_GT(distance(pieces[0]->position(), pieces[1]->position()), 30.0f);
}

}  // namespace
