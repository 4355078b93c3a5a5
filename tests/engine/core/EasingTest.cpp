/*
 * Checks the easing curves in two ways: rules that hold for the whole list from allEases(), and
 * known values of single curves. A new curve in that list is covered by the first test without any
 * change here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Easing.h"

using engine::core::allEases;
using engine::core::ease;
using engine::core::Ease;
using engine::core::easeName;

TEST(Easing, EveryEasingIsExactlyZeroAtZeroAndOneAtOne) {
    for (Ease e : allEases()) {
        SCOPED_TRACE(std::string(easeName(e)));
        EXPECT_EQ(ease(e, 0.0f), 0.0f);
        // Compared exactly: a curve whose formula misses 1 by a rounding error fails here.
        EXPECT_EQ(ease(e, 1.0f), 1.0f);
        // Clamped outside the range.
        EXPECT_EQ(ease(e, -0.5f), 0.0f);
        EXPECT_EQ(ease(e, 2.0f), 1.0f);
        // Finite everywhere in between, and close to the ends near them.
        for (int i = 1; i < 100; ++i) EXPECT_TRUE(std::isfinite(ease(e, i / 100.0f)));
        EXPECT_NEAR(ease(e, 0.99999f), 1.0f, 0.01f);
        EXPECT_NEAR(ease(e, 0.00001f), 0.0f, 0.01f);
    }
}

TEST(Easing, KnownShapes) {
    // Worked values: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutCirc at 0.5 is the root
    // of 1 - 0.25.
    struct Case {
        Ease e;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(easeName(c.e)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(ease(c.e, c.t), c.expected, 1e-5f);
    }
    // Back overshoots past the end before settling; in-back dips below zero first.
    EXPECT_GT(ease(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(ease(Ease::InBack, 0.3f), 0.0f);
    // The elastic curve is already past its end value a tenth of the way in.
    EXPECT_GT(ease(Ease::OutElastic, 0.1f), 1.0f);
}
