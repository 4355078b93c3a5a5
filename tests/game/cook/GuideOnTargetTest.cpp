// The guides of steps a player found pointing at nothing, checked at every frame while the
// guide-following player cooks them: every hand lies on the stage, a fire button shows the tap
// hand on itself, the pizza wheel's arrow lies on the wheel, and the plating hand's stroke ends
// on the food being served.
#include <cmath>

#include "game/cook/Recipe_B/RecipeB_12.h"
#include "game/cook/Recipe_K/RecipeK_15.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/kit/GasRangeStep.h"
#include "tests/game/cook/RealStepFixture.h"

namespace game::testing {

namespace {
constexpr float HAND_STROKE = 140;  // the drag hand's stroke

// More than a quarter of it lies beyond the stage's sides.
bool offStage(const engine::Rect& r) {
    const float out = std::max(0.f, -r.x) + std::max(0.f, r.x + r.width - 480);
    return r.width > 0 && out > r.width / 4;
}
}  // namespace

class GuideOnTargetTest : public RealStepFixture,
                          public ::testing::WithParamInterface<const char*> {
  protected:
    // What is wrong with the guides shown now (empty: nothing).
    std::string fault(const std::string& step) {
        auto* c = cook();
        if (!c || nowStep() != step) return "";
        for (cook::GuideAni* hand : {c->touchGuide(), c->dragGuide(), c->pressGuide()}) {
            if (hand->visible() && hand->isOnStage() && offStage(hand->getBounds(nullptr)))
                return "a hand off the stage";
        }
        auto* range = dynamic_cast<cook::kit::GasRangeStep*>(c->nowScene());
        if (range && range->fireBtn && range->fireBtn->visible() && range->fireBtn->enabled()) {
            auto* hand = c->touchGuide();
            if (!hand->visible() ||
                !range->fireBtn->getBounds(nullptr).contains(hand->x(), hand->y()))
                return "a fire button without the tap hand on it";
        }
        auto* shake = c->shakeGuide();
        if (auto* b12 = dynamic_cast<cook::RecipeB_12*>(c->nowScene()); b12 && shake->visible()) {
            const auto& act = b12->nowAct();
            const int i = act.size() == 4 ? act[3] - '0' : -1;
            if (i >= 0 && i < cook::RecipeB_12::TOTAL_CUT) {
                const auto& wheel = *b12->vCutter[static_cast<size_t>(i)];
                if (!wheel.getBounds(nullptr).contains(shake->x(), shake->y()))
                    return "the cut's arrow beside its wheel";
            }
        }
        auto* drag = c->dragGuide();
        if (auto* k15 = dynamic_cast<cook::RecipeK_15*>(c->nowScene());
            k15 && drag->visible() && k15->curFood()) {
            const double a = drag->rotation();
            const engine::Point end{drag->x() + HAND_STROKE * static_cast<float>(std::cos(a)),
                                    drag->y() + HAND_STROKE * static_cast<float>(std::sin(a))};
            const engine::Point food{k15->curFood()->x(), k15->curFood()->y()};
            if (std::hypot(end.x - food.x, end.y - food.y) > 40)
                return "the hand's stroke ends off the food served";
        }
        return "";
    }
};

TEST_P(GuideOnTargetTest, EachGuideLiesOnWhatItMoves) {
    const std::string step = GetParam();
    ASSERT_TRUE(cookUpTo(step)) << step << " never came: " << _result;
    std::string first;
    auto hook = harness().app().addFrameEndHook([&](bool) {
        if (first.empty()) first = fault(step);
    });
    EXPECT_TRUE(finishStep(step)) << step << ": " << _why;
    harness().app().removeFrameEndHook(hook);
    EXPECT_EQ(first, "") << step;
}

INSTANTIATE_TEST_SUITE_P(Steps, GuideOnTargetTest,
                         ::testing::Values("B_11", "B_12", "C_3", "D_1", "D_3", "D_12", "E_2",
                                           "G_2", "K_3", "K_5", "K_7", "K_15"),
                         [](const auto& i) { return std::string(i.param); });

}  // namespace game::testing
