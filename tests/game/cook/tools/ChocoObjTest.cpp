/*
 * Plays the pot through whole touches, with start() putting it on stage and waiting 0.35 s before
 * press, moveBy and release tilt it. The tilt is read from bodyDegrees(), while the end of the
 * pour shows in the shared reports and in the host's call list.
 */
#include <memory>

#include "engine/anim/Bone.h"
#include "game/cook/material/ChocoObj.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

constexpr float X = 300, Y = 330;

class ChocoObjTest : public CookFixture {
  protected:
    std::shared_ptr<ChocoObj> start(int type = 0) {
        auto c = std::make_shared<ChocoObj>(recorder());
        root->addChild(c);
        c->setPosition(X, Y);
        c->init(type);
        h.wait(0.35);
        return c;
    }
};

TEST_F(ChocoObjTest, ThePotRestsAtMinusFortyAndNeedsThirtyUnitsInOneTouch) {
    auto c = start();
    EXPECT_NEAR(c->bodyDegrees(), -40, 1e-3);
    EXPECT_TRUE(c->guideShown());
    press(X, Y);
    // The fraction is dropped: 20.8 units up count as 20, which turns the pot from -40 to -60
    // degrees.
    moveBy(0, -20.8f);
    EXPECT_EQ(c->distance(), -20);
    moveBy(0, 12);  // down: nothing back
    EXPECT_NEAR(c->bodyDegrees(), -60, 1e-3);
    release();
    h.wait(0.1);
    EXPECT_NEAR(c->bodyDegrees(), -40, 1e-3);
    press(X, Y);  // gathering starts again from 0
    // The 20 units of the first touch are lost on release, so 29 here is still one short of the 30
    // that start the pour.
    moveBy(0, -29);
    EXPECT_FALSE(c->pouring());
    moveBy(0, -1);
    EXPECT_TRUE(c->pouring());
    EXPECT_NEAR(c->bodyDegrees(), -70, 1e-3);
    release();  // the pot keeps its tilt
    h.wait(0.2);
    EXPECT_NEAR(c->bodyDegrees(), -70, 1e-3);
}

TEST_F(ChocoObjTest, ThePourAnimationEndsInOneReportAsThePotGoes) {
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        reports.clear();
        // Both types run in one test body, so what type 0 left behind would spoil the exact counts
        // for type 1.
        manager::SoundMgr::resetInstance();
        host.calls.clear();
        auto c = start(type);
        press(X, Y);
        moveBy(0, -40);
        ASSERT_TRUE(c->pouring());
        auto* drop = c->chocolate()->getBone("choco_17")->childArmature();
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->animation().lastAnimationName(), "t" + std::to_string(type));
        release();
        h.wait(1.5);
        EXPECT_GE(soundCount(manager::SOUND_MAT_PUTDOWN), 1);
        h.wait(2.5);
        EXPECT_EQ(reports, (std::vector<std::string>{report(0, 0)}));
        EXPECT_EQ(host.count("showClear 0"), 1);
        EXPECT_TRUE(c->destroyed());
        c->destroy();
    }
}

TEST_F(ChocoObjTest, LeavingMidPourCallsNothing) {
    auto c = start();
    press(X, Y);
    moveBy(0, -40);
    h.wait(0.5);
    step.cancelOwned();
    c->destroy();
    c->destroy();
    // As long as the 1.5 s and 2.5 s after which a full pour has reported.
    h.wait(4);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(c->numChildren(), 0);
}

}  // namespace
}  // namespace game::cook::testing
