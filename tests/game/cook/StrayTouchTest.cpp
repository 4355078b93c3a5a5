// Stray touches in a real step: taps and drags that do not do the action leave its guide
// shown where the action now is, so the guide-following player still finishes the step.
#include <random>

#include "tests/game/cook/RealStepFixture.h"

namespace game::testing {

using engine::display::TouchPhase;

class StrayTouchTest : public RealStepFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    // Seeded taps and short drags over the step (below the back button and the bar).
    void storm(unsigned seed, int gestures) {
        std::mt19937 rnd(seed);
        std::uniform_real_distribution<float> x(10, 470), y(330, 790), d(-120, 120);
        auto& app = harness().app();
        for (int g = 0; g < gestures; ++g) {
            const float x0 = x(rnd), y0 = y(rnd);
            app.touch(TouchPhase::Began, x0, y0);
            frames(1);
            if (rnd() % 2) {
                const float dx = d(rnd), dy = d(rnd);
                for (int i = 1; i <= 8; ++i) {
                    app.touch(TouchPhase::Moved, x0 + dx * i / 8, y0 + dy * i / 8);
                    frames(1);
                }
                app.touch(TouchPhase::Ended, x0 + dx, y0 + dy);
            } else {
                app.touch(TouchPhase::Ended, x0, y0);
            }
            frames(1 + static_cast<int>(rnd() % 20));
        }
    }
};

TEST_P(StrayTouchTest, ThePlayerStillFinishesTheStep) {
    const std::string step = GetParam();
    ASSERT_TRUE(cookUpTo(step)) << step << " never came: " << _result;
    wait(1);  // its tools are in and take touches
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        if (nowStep() != step) break;  // the storm did the work
        storm(seed, 12);
        wait(1);
    }
    EXPECT_TRUE(finishStep(step)) << step << ": " << _why;
    EXPECT_EQ(_result, "");
}

INSTANTIATE_TEST_SUITE_P(Steps, StrayTouchTest,
                         ::testing::Values("A_4", "C_1", "D_1", "D_5", "E_1", "G_3", "H_2", "I_8",
                                           "J_1", "J_6", "K_10", "K_14"),
                         [](const auto& i) { return std::string(i.param); });

}  // namespace game::testing
