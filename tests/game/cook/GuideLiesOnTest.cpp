// Guides that lay beside what they move: the peeler taken from under the potato's arrow (K_6)
// and the fork beside the crust's (L_3), the piping circle that filled only a ring (C_4), the
// roast circle left at the pan's middle once the patty was pushed aside (E_1); and the guide
// check over all steps, which names the step when a guide is moved off its tool.
#include <cmath>

#include "game/cook/LookChecks.h"
#include "game/cook/Recipe_C/RecipeC_4.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/cut/CuttingBoardStep.h"
#include "game/cook/cut/Peeler.h"
#include "game/cook/kit/FireButtonAction.h"
#include "game/cook/kit/PaintAction.h"
#include "game/cook/kit/PhysicsRoastAction.h"
#include "game/cook/kit/SwipeAction.h"
#include "tests/game/cook/RealStepFixture.h"

namespace game::testing {

using engine::display::TouchPhase;

class GuideLiesOnTest : public RealStepFixture {
  protected:
    // Plays the player until `met`, then stops it (false: never met).
    bool playUntil(const std::function<bool()>& met, double seconds = 120) {
        play(true);
        const bool ok = runUntil(met, seconds);
        play(false);
        return ok;
    }
    // Plays until the running action is an A whose tool is in and takes touches (it publishes
    // its stroke), then stops the player (null: never).
    template <class A>
    A* playUntilArmed() {
        A* a = nullptr;
        const bool ok = playUntil([&] {
            a = dynamic_cast<A*>(running());
            return a && a->hint();
        });
        return ok ? a : nullptr;
    }
    // A finger on `from`, moved in even steps through each point, lifted at the last.
    void stroke(engine::Point from, const std::vector<engine::Point>& to, int perLeg = 12) {
        auto& app = harness().app();
        app.touch(TouchPhase::Began, from.x, from.y);
        frames(1);
        engine::Point at = from;
        for (const auto& p : to) {
            for (int i = 1; i <= perLeg; ++i) {
                const float f = static_cast<float>(i) / static_cast<float>(perLeg);
                app.touch(TouchPhase::Moved, at.x + (p.x - at.x) * f, at.y + (p.y - at.y) * f);
                frames(1);
            }
            at = p;
        }
        app.touch(TouchPhase::Ended, at.x, at.y);
        frames(1);
    }
    static engine::Point middleOf(const engine::Rect& r) {
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    static engine::Point stagePos(const engine::display::DisplayObject& o) {
        return cook::kit::KitStep::stagePos(o);
    }
};

// The potato for dicing waits for its peeler: the arrow lies on the skin where the strokes go,
// and the tap hand on the peeler, which the stroke must start on. A swipe along the arrow alone
// peels nothing, as the peeler is not under it.
TEST_F(GuideLiesOnTest, K6TheTapHandLiesOnThePeelerTheStrokeStartsOn) {
    ASSERT_TRUE(cookUpTo("K_6")) << _result;
    cook::cut::Peeler* potato = nullptr;
    ASSERT_TRUE(playUntil([&] {
        auto* board = dynamic_cast<cook::cut::CuttingBoardStep*>(cook()->nowScene());
        auto* stage = board ? board->stage() : nullptr;
        if (!stage || stage->nowType() != cook::cut::CutTemplete::POTATO_CHOP) return false;
        potato = dynamic_cast<cook::cut::Peeler*>(stage->ingredient(stage->nowType()));
        return potato && potato->peeling() && potato->listening();
    })) << _result;
    wait(1);  // the peeler has slid in
    auto* hand = cook::cut::CutTemplete::touchGuide;
    ASSERT_TRUE(hand && hand->visible());
    const auto handAt = hand->parent()->localToGlobal({hand->x(), hand->y()});
    EXPECT_TRUE(potato->peelerImage()->getBounds(nullptr).contains(handAt))
        << handAt.x << "," << handAt.y;
    EXPECT_EQ(cook::LookChecks::guideFault(*cook()), "");
    auto* arrow = cook::cut::CutTemplete::dirArrow;
    ASSERT_TRUE(arrow && arrow->visible());
    const auto a = stagePos(*arrow);
    stroke({a.x, a.y - 50}, {{a.x, a.y + 50}});
    EXPECT_EQ(potato->touchedCells(), 0);
    // The hand and the arrow stay for the stroke that does start on the peeler.
    EXPECT_TRUE(hand->visible());
    EXPECT_TRUE(finishStep("K_6")) << _why;
}

// The fork's double arrow lies on the crust it pricks; the tap hand on the fork, which the
// pricks must start on.
TEST_F(GuideLiesOnTest, L3TheTapHandLiesOnTheForkThePricksStartOn) {
    ASSERT_TRUE(cookUpTo("L_3")) << _result;
    auto* prick = playUntilArmed<cook::kit::SwipeAction>();
    ASSERT_NE(prick, nullptr) << _result;
    wait(0.2);
    auto* hand = cook()->touchGuide();
    ASSERT_TRUE(hand->visible());
    EXPECT_TRUE(prick->tool->getBounds(nullptr).contains(stagePos(*hand)));
    EXPECT_EQ(cook::LookChecks::guideFault(*cook()), "");
    EXPECT_TRUE(finishStep("L_3")) << _why;
}

// The circle over the cream is the piping's way: the bag's nozzle carried onto the drawn ring
// and turned round it, as a player follows it, covers the cream (60 of its 64 cells).
TEST_F(GuideLiesOnTest, C4PipingRoundTheDrawnCircleCoversTheCream) {
    ASSERT_TRUE(cookUpTo("C_4")) << _result;
    ASSERT_NE(playUntilArmed<cook::kit::PaintAction>(), nullptr) << _result;
    auto* step = dynamic_cast<cook::RecipeC_4*>(cook()->nowScene());
    ASSERT_NE(step, nullptr);
    // Held: the dish frees an ended step once the next one shows, and the cream is read after.
    const auto held = step->shared_from_this();
    auto* rot = cook()->rotGuide();
    ASSERT_TRUE(rot->visible());
    EXPECT_EQ(cook::LookChecks::guideFault(*cook()), "");
    // The ring drawn: the middle of the arrow's stroke, a little inside its picture's edge.
    const engine::Point c = stagePos(*rot);
    const float r = rot->getBounds(nullptr).width * 0.42f;
    const engine::Point grip = middleOf(step->tong->getBounds(nullptr));
    const engine::Point nozzle = stagePos(*step->tong);
    const engine::Point off{grip.x - nozzle.x, grip.y - nozzle.y};
    std::vector<engine::Point> path{{c.x + r + off.x, c.y + off.y}};
    for (int turn = 0; turn < 3; ++turn)
        for (int i = 1; i <= 36; ++i) {
            const double t = 2 * 3.14159265358979323846 * i / 36;
            path.push_back({c.x + off.x + r * static_cast<float>(std::cos(t)),
                            c.y + off.y + r * static_cast<float>(std::sin(t))});
        }
    stroke(grip, path, 3);
    wait(0.2);
    EXPECT_TRUE(step->cream->visible()) << "the circle left cells of the cream unpainted";
}

// The roast circle goes where the turner pushed the patty, and the player following it still
// finishes the griddle.
TEST_F(GuideLiesOnTest, E1TheRoastCircleFollowsThePattyPushedAside) {
    ASSERT_TRUE(cookUpTo("E_1")) << _result;
    auto* roast = playUntilArmed<cook::kit::PhysicsRoastAction>();
    ASSERT_NE(roast, nullptr) << _result;
    auto* patty = roast->pieces.front();
    const engine::Point start = stagePos(*patty);
    // The turner's tip carried left of the patty, then pushing it to the right.
    const engine::Point grip = middleOf(roast->turner->getBounds(nullptr));
    const engine::Point tip = stagePos(*roast->turner);
    const engine::Point off{grip.x - tip.x, grip.y - tip.y};
    auto at = [&](float x, float y) { return engine::Point{x + off.x, y + off.y}; };
    stroke(grip, {at(start.x - 90, start.y), at(start.x + 60, start.y), at(start.x + 140, start.y)},
           20);
    wait(0.5);
    const engine::Point now = stagePos(*patty);
    ASSERT_GT(std::abs(now.x - start.x), 40) << "the patty was not pushed aside";
    auto* rot = cook()->rotGuide();
    ASSERT_TRUE(rot->visible());
    EXPECT_TRUE(patty->getBounds(nullptr).contains(stagePos(*rot)))
        << "the circle at " << rot->x() << "," << rot->y() << ", the patty at " << now.x << ","
        << now.y;
    EXPECT_EQ(cook::LookChecks::guideFault(*cook()), "");
    EXPECT_TRUE(finishStep("E_1")) << _why;
}

// The check over all steps finds a guide moved off what it moves, naming the step and action.
TEST_F(GuideLiesOnTest, AGuideMovedOffItsButtonIsFoundNamingTheStep) {
    ASSERT_TRUE(cookUpTo("K_7")) << _result;
    ASSERT_TRUE(runUntil([&] { return cook()->touchGuide()->visible(); }, 5));
    EXPECT_EQ(cook::LookChecks::guideFault(*cook()), "");
    auto* hand = cook()->touchGuide();
    hand->setX(hand->x() - 200);
    const std::string f = cook::LookChecks::guideFault(*cook());
    EXPECT_EQ(f.rfind("K_7 fire: the tap hand", 0), 0u) << f;
}

}  // namespace game::testing
