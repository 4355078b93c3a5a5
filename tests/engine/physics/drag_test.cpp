/*
 * Checks that drag slows bodies exponentially and that speed is capped. Each test builds its own
 * space, adds one circle, gives it a velocity, steps whole frames and compares the result with a
 * computed value, a second run or a bound. No other body or force is added, so drag and the speed
 * cap alone change the motion.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Body.h"
#include "engine/physics/Space.h"

using engine::physics::Body;
using engine::physics::Space;

namespace {

struct DragCase {
    double worldLinear;
    double worldAngular;
    double bodyLinear;  // < 0: the body follows the world
    double bodyAngular;
    int steps;
    // For drag 7 over 10 frames this is 600 * exp(-70 / 60) = 186.84.
    double vx;  // expected after `steps` frames, from 600 px/s
    double w;   // expected after `steps` frames, from 3 rad/s
};

// v(N) = v0 * exp(-drag * N / 60), whatever the sub-steps.
const DragCase DRAG_CASES[] = {
    {0, 0, -1, -1, 30, 600.0, 3.0},
    {7, 7, -1, -1, 1, 533.92906, 2.6696453},  // one frame keeps 89 %
    {7, 7, -1, -1, 10, 186.84193, 0.93420967},
    {7, 7, -1, -1, 60, 0.54712918, 0.0027356459},
    {7, 2, -1, -1, 30, 18.118430, 1.1036383},      // linear and angular drag are separate
    {100, 100, -1, -1, 1, 113.32536, 0.56662681},  // strong drag damps, never reverses
    {100, 100, -1, -1, 5, 0.14422169, 0.00072110843},
    {7, 7, 100, 100, 1, 113.32536, 0.56662681},  // the body's own drag wins over the world's
};

class DragTable : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragTable, VelocityAfterSteps) {
    const DragCase& c = GetParam();
    Space space;
    space.setLinearDrag(c.worldLinear);
    space.setAngularDrag(c.worldAngular);
    Body& body = space.createBody();
    body.setCircle(10);
    body.setMass(1);
    // The sign of bodyLinear alone decides whether both of the body's own drags are set.
    if (c.bodyLinear >= 0) body.setDrag(c.bodyLinear, c.bodyAngular);
    body.setPosition(0, 0);
    space.addBody(body);
    body.setVelocity(600, 0);
    body.setAngularVelocity(3);
    for (int i = 0; i < c.steps; ++i) space.step();
    // The tolerance is relative, since the expected speeds run from 600 down to about 0.14; the
    // small constant keeps it above zero.
    EXPECT_NEAR(body.velocity().x, c.vx, std::abs(c.vx) * 1e-5 + 1e-7);
    EXPECT_NEAR(body.velocity().y, 0, 1e-9);
    EXPECT_NEAR(body.angularVelocity(), c.w, std::abs(c.w) * 1e-5 + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Physics, DragTable, ::testing::ValuesIn(DRAG_CASES));

TEST(PhysicsDrag, SameDecayWhateverTheSubSteps) {
    double result[2];
    for (int k = 0; k < 2; ++k) {
        Space space;
        // One sub-step against eight: both runs should end near 900 * exp(-140 / 60), about 87.3
        // px/s.
        space.setSubSteps(k == 0 ? 1 : 8);
        space.setLinearDrag(7);
        Body& body = space.createBody();
        body.setCircle(10);
        space.addBody(body);
        body.setVelocity(900, 0);
        for (int i = 0; i < 20; ++i) space.step();
        result[k] = body.velocity().x;
    }
    EXPECT_NEAR(result[0], result[1], 1e-3);
}

TEST(PhysicsDrag, SpeedIsClampedSoNothingOutrunsAStep) {
    Space space;
    Body& body = space.createBody();
    body.setCircle(5);
    space.addBody(body);
    body.setVelocity(0, 20000);
    space.step();
    // The bound is one frame of travel at the top speed; the next check makes sure the body still
    // moves.
    EXPECT_LE(body.position().y, Space::DEFAULT_MAX_SPEED * Space::FRAME_STEP + 1e-3);
    EXPECT_GT(body.position().y, 0);
}

}  // namespace
