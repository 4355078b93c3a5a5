// A gesture cut off in its middle (the same finger coming down elsewhere, an ad over the game,
// a message, the window losing the input) ends as a release: what the finger held lets go, the
// player touches nothing through what covers the game, and the step can still be finished.
#include "engine/device/OverlayHost.h"
#include "engine/device/OverlayView.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/MachineAction.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/SprinkleAction.h"
#include "game/cook/kit/StirAction.h"
#include "game/cook/kit/SwipeAction.h"
#include "game/ui/PopMsg.h"
#include "tests/game/cook/RealStepFixture.h"

namespace game::testing {

using engine::display::TouchPhase;
namespace kit = cook::kit;

struct Cut {
    const char* kind;
    const char* step;
    std::function<bool(kit::KitAction*)> is;
};

inline void PrintTo(const Cut& c, std::ostream* os) {
    *os << c.kind;
}

const Cut CUTS[] = {
    {"Hold", "L_15",
     [](kit::KitAction* a) {
         auto* m = dynamic_cast<kit::MachineAction*>(a);
         return m && m->form == kit::MachineAction::Form::Hold;
     }},
    {"Machine", "K_2",
     [](kit::KitAction* a) {
         auto* m = dynamic_cast<kit::MachineAction*>(a);
         return m && m->form == kit::MachineAction::Form::Grant;
     }},
    {"Pour", "H_2", [](kit::KitAction* a) { return dynamic_cast<kit::PourAction*>(a); }},
    {"Shake", "H_2", [](kit::KitAction* a) { return dynamic_cast<kit::SprinkleAction*>(a); }},
    {"Stir", "C_1", [](kit::KitAction* a) { return dynamic_cast<kit::StirAction*>(a); }},
    {"Drag", "E_1", [](kit::KitAction* a) { return dynamic_cast<kit::DragInAction*>(a); }},
    {"Swipe", "B_12", [](kit::KitAction* a) { return dynamic_cast<kit::SwipeAction*>(a); }},
};

class InterruptTest : public RealStepFixture, public ::testing::WithParamInterface<Cut> {
  protected:
    void SetUp() override {
        RealStepFixture::SetUp();
        overlays.setStageWidth(480);
        view = engine::device::OverlayView::create(overlays);
        harness().stage().addChild(view);
        harness().stage().addEventListener(
            engine::display::TouchEvent::TOUCH, [this](engine::core::Event& e) {
                const auto& t = static_cast<engine::display::TouchEvent&>(e).touch();
                if (t.phase() == TouchPhase::Began) ++downs;
            });
    }
    void TearDown() override {
        view->removeFromParent(true);
        view.reset();
        RealStepFixture::TearDown();
    }
    // Covers the game for half a second in one of the four ways; false when a touch began
    // meanwhile (the player touched through the cover).
    bool cutOff(int way) {
        auto& app = harness().app();
        const int before = downs;
        switch (way % 4) {
            case 0:  // the same finger comes down elsewhere, as a script's tap does
                app.touch(TouchPhase::Began, 240, 600);
                frames(1);
                app.touch(TouchPhase::Ended, 240, 600);
                frames(1);
                return true;
            case 1: {
                auto ad = overlays.open(engine::device::OverlayKind::Interstitial, "", nullptr);
                EXPECT_TRUE(harness().stage().activeTouches().empty()) << "a finger still holds";
                wait(0.5);
                overlays.close(ad);
                break;
            }
            case 2:
                ui::PopMsg::init("noAuto");
                EXPECT_TRUE(harness().stage().activeTouches().empty()) << "a finger still holds";
                wait(0.5);
                ui::PopMsg::getInstance().tapOk();
                break;
            case 3:  // nothing covers the game: a touch meanwhile is the player's own
                app.setActive(false);
                EXPECT_TRUE(harness().stage().activeTouches().empty()) << "a finger still holds";
                wait(0.5);
                app.setActive(true);
                return true;
        }
        return downs == before;
    }
    engine::device::OverlayHost overlays;
    std::shared_ptr<engine::device::OverlayView> view;
    int downs = 0;
};

TEST_P(InterruptTest, TheGestureEndsAsAReleaseAndTheStepIsFinished) {
    const Cut& c = GetParam();
    ASSERT_TRUE(cookUpTo(c.step)) << c.step << " never came: " << _result;
    play(true);
    auto& stage = harness().stage();
    int cuts = 0;
    for (int way = 0; way < 4; ++way) {
        SCOPED_TRACE(way);
        // The player's gesture of this kind, some frames after its touch-down.
        int held = 0;
        const bool mid = runUntil(
            [&] {
                held = stage.activeTouches().empty() ? 0 : held + 1;
                return nowStep() != c.step || (c.is(running()) && held >= 4);
            },
            60);
        if (!mid || nowStep() != c.step) break;
        EXPECT_TRUE(cutOff(way)) << "the player touched through what covered the game";
        ++cuts;
    }
    EXPECT_GE(cuts, 1) << "no " << c.kind << " gesture was cut";
    EXPECT_TRUE(finishStep(c.step, 120, false)) << c.step << ": " << _why;
    EXPECT_EQ(_result, "");
}

INSTANTIATE_TEST_SUITE_P(Gestures, InterruptTest, ::testing::ValuesIn(CUTS),
                         [](const auto& i) { return std::string(i.param.kind); });

}  // namespace game::testing
