#include <memory>

#include "game/cook/ani/ButterAni.h"
#include "game/cook/ani/EggAni.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

constexpr float EGG_X = 430, EGG_Y = 320;
constexpr float BUTTER_X = 330, BUTTER_Y = 400;
constexpr float BLOCK_X = BUTTER_X - 90;  // the block sits left of and under the prop's origin
constexpr float BLOCK_Y = BUTTER_Y + 40;

class PropGestureTest : public CookFixture {
  protected:
    std::shared_ptr<EggAni> egg() {
        auto e = std::make_shared<EggAni>(&host, recorder());
        root->addChild(e);
        e->setPosition(EGG_X, EGG_Y);
        return e;
    }
    std::shared_ptr<ButterAni> butter() {
        auto b = std::make_shared<ButterAni>(recorder());
        root->addChild(b);
        b->setPosition(BUTTER_X, BUTTER_Y);
        return b;
    }
    // One gesture on the egg where it is held now.
    void gesture(float atX, float atY, float dx, float dy) {
        press(atX, atY);
        moveBy(dx, dy);
        release();
    }
};

TEST_F(PropGestureTest, OnlyADownLeftMoveOfMoreThanFiveKnocksTheEgg) {
    struct Case {
        const char* name;
        float dx, dy;
        bool knocks;
    };
    const Case cases[] = {
        {"down-left", -6, 6, true},      {"five is not more than five", -5, 6, false},
        {"straight down", 0, 12, false}, {"straight left", -12, 0, false},
        {"to the right", 12, 12, false}, {"up-left", -8, -8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = egg();
        e->init();
        h.wait(0.35);
        ASSERT_TRUE(e->listening());
        gesture(EGG_X, EGG_Y, c.dx, c.dy);
        EXPECT_EQ(!e->listening(), c.knocks);
        EXPECT_EQ(bar->count(), 0);  // the unit comes 0.1 s after the knock
        h.wait(0.15);
        EXPECT_EQ(bar->count(), c.knocks ? 1 : 0);
        e->destroy();
        h.wait(1);
    }
}

TEST_F(PropGestureTest, TwoKnocksAndABreakFillTheBarAndTheEggReportsAtItsFall) {
    auto e = egg();
    e->init(0);
    h.wait(0.35);
    EXPECT_EQ(host.calls.back(), "showDirGuide 370 410 45");
    gesture(EGG_X, EGG_Y, -8, 8);
    EXPECT_EQ(host.calls.back(), "hideDirGuide");
    EXPECT_EQ(soundCount(manager::SOUND_EGG_TOUCH), 1);
    gesture(EGG_X, EGG_Y, -8, 8);  // during the swing: ignored
    h.wait(0.5);
    EXPECT_EQ(e->stage(), 1);
    EXPECT_EQ(bar->count(), 1);
    gesture(EGG_X, EGG_Y, 10, 0);  // a right move does nothing before the break stage
    EXPECT_EQ(e->stage(), 1);
    gesture(EGG_X, EGG_Y, -8, 8);
    h.wait(0.75);
    EXPECT_EQ(e->stage(), 2);
    EXPECT_EQ(host.calls.back(), "showDirGuide 310 400 -90");
    // Held upright at drop position 0 now.
    float hx = EGG_X - 190, hy = EGG_Y + 50;
    gesture(hx, hy, -8, 8);  // a knock does nothing at the break stage
    EXPECT_EQ(e->stage(), 2);
    gesture(hx, hy, 8, 0);
    EXPECT_EQ(e->stage(), 3);
    EXPECT_EQ(bar->count(), 3);
    EXPECT_EQ(soundCount(manager::SOUND_EGG_BREAK), 1);
    EXPECT_TRUE(reports.empty());
    h.wait(0.35);  // the label "fall"
    EXPECT_EQ(reports, std::vector<std::string>{"(0, 0.00)"});
    EXPECT_EQ(host.count("showClear 0"), 1);
    EXPECT_TRUE(e->visible());  // "a3" goes on
    // The next egg starts while "a3" may still play, and breaks at drop position 1.
    e->init(1);
    EXPECT_EQ(bar->count(), 0);
    EXPECT_EQ(bar->total(), 3);
    h.wait(0.35);
    gesture(EGG_X, EGG_Y, -8, 8);
    h.wait(0.55);
    gesture(EGG_X, EGG_Y, -8, 8);
    h.wait(0.75);
    EXPECT_EQ(host.calls.back(), "showDirGuide 240 375 -90");
    e->destroy();
    e->destroy();
}

// The step goes on 0.5 s after the egg's report; by then the emptied shell must be gone, or
// its halves hang over the vessel into the next action.
TEST_F(PropGestureTest, TheEmptiedShellIsGoneBeforeTheStepGoesOn) {
    for (int position = 0; position < 3; ++position) {
        SCOPED_TRACE(position);
        reports.clear();
        auto e = egg();
        e->init(position);
        h.wait(0.35);
        gesture(EGG_X, EGG_Y, -8, 8);
        h.wait(0.55);
        gesture(EGG_X, EGG_Y, -8, 8);
        h.wait(0.75);
        ASSERT_EQ(e->stage(), 2);
        gesture(EGG_X + EggAni::DROP[position][0], EGG_Y + EggAni::DROP[position][1], 8, 0);
        ASSERT_EQ(e->stage(), 3);
        int frames = 0;
        while (reports.empty() && frames++ < 60) h.frames(1);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(e->visible());  // the contents are only leaving the shell
        h.wait(0.5 - 1.0 / 60);
        EXPECT_FALSE(e->visible());
        e->destroy();
    }
}

TEST_F(PropGestureTest, ButterSlicesOnlyAfterItCameInAndOnMoreThanFiveDown) {
    auto b = butter();
    b->init();
    h.wait(0.32);
    EXPECT_FALSE(b->canSlice());  // "a1" still playing
    gesture(BLOCK_X, BLOCK_Y, 0, 10);
    EXPECT_EQ(b->aniNum(), 1);
    h.wait(0.3);
    ASSERT_TRUE(b->canSlice());
    EXPECT_TRUE(b->guideShown());
    gesture(BLOCK_X, BLOCK_Y, 0, 5);
    EXPECT_EQ(b->aniNum(), 1);
    gesture(BLOCK_X, BLOCK_Y, 8, -6);
    EXPECT_EQ(b->aniNum(), 1);
    gesture(BLOCK_X, BLOCK_Y, 0, 6);
    EXPECT_EQ(b->aniNum(), 2);
    EXPECT_FALSE(b->guideShown());
    EXPECT_FALSE(b->canSlice());
    h.wait(1.3);  // "a2" ends
    EXPECT_EQ(reports, (std::vector<std::string>{"(0, 0.00)", "(1, 0.00)"}));
    EXPECT_EQ(soundCount(manager::SOUND_HOOK_IN), 1);
    EXPECT_EQ(soundCount(manager::SOUND_MAT_PUTDOWN), 1);
    EXPECT_FALSE(b->destroyed());  // code 1 comes as the fade begins
    EXPECT_GT(b->alpha(), 0);
    h.wait(0.5);
    EXPECT_TRUE(b->destroyed());
    b->destroy();
}

TEST_F(PropGestureTest, APropTornDownWithItsStepReportsNothingLater) {
    auto e = egg();
    e->init();
    h.wait(0.35);
    gesture(EGG_X, EGG_Y, -8, 8);
    step.cancelOwned();  // the step is gone; its callback must not run
    e->destroy();
    h.wait(2);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(bar->count(), 0);  // the pending unit of the knock died with the egg
}

}  // namespace
}  // namespace game::cook::testing
