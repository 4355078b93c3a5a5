/*
 * Puts a sieve under simulated touches and checks when its shake starts, what it reports and when
 * it goes. make() builds one on the fixture's root; the tests that shake it then wait 0.35 s, past
 * the slide-in, before they press and move. Reports gather in the fixture's list through
 * recorder(), and the frame of each is kept beside it for timing.
 */
#include <memory>

#include "game/cook/material/SieveObj.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

constexpr float X = 240, Y = 330;

class SieveObjTest : public CookFixture {
  protected:
    // The sieve gets its parent and place before init. The powder number picks the frame shown, so
    // make(1) gives frame 1.
    std::shared_ptr<SieveObj> make(int powder = 0) {
        auto s = std::make_shared<SieveObj>(&host);
        root->addChild(s);
        s->setPosition(X, Y);
        s->init(recorder(), powder);
        return s;
    }
};

TEST_F(SieveObjTest, OnlyASidewaysMoveOfMoreThanThreeStartsTheShake) {
    struct Case {
        float dx, dy;
        bool starts;
    };
    // Exactly 3 fails and 3.5 passes, so the limit is strict, and {-3, 10} shows that vertical
    // travel is not added in.
    const Case cases[] = {{0, 30, false},  {3, 0, false}, {-3, 10, false},
                          {3.5f, 0, true}, {-4, 0, true}, {5, -20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        reports.clear();
        auto s = make();
        h.wait(0.35);
        press(X, Y);
        moveBy(c.dx, c.dy);
        EXPECT_EQ(s->shaking(), c.starts);
        EXPECT_EQ(reports.size(), c.starts ? 1u : 0u);
        release();
        s->destroy();
    }
}

TEST_F(SieveObjTest, NothingDuringTheSlideIn) {
    auto s = make();
    h.wait(0.2);
    press(X, Y);
    moveBy(20, 0);
    release();
    EXPECT_FALSE(s->shaking());
    EXPECT_FALSE(s->guide()->visible());
}

TEST_F(SieveObjTest, ReportsAtTheStartAndThreeSecondsLaterThenGoes) {
    auto s = make(1);
    EXPECT_EQ(s->powder()->currentFrame(), 1);
    h.wait(0.35);
    EXPECT_TRUE(s->guide()->visible());
    press(X, Y);
    EXPECT_EQ(soundCount(manager::SOUND_TOUCH), 1);
    moveBy(10, 0);
    int64_t start = h.frame();
    // The tolerance leaves room for one frame's decay of 0.3 from the full 60.
    EXPECT_NEAR(s->amplitude(), 60, 0.31);
    moveBy(-20, 0);  // a second swipe does nothing
    release();
    press(X, Y);
    moveBy(20, 0);
    release();
    ASSERT_EQ(reports, (std::vector<std::string>{report(0, 0)}));
    EXPECT_EQ(soundCount(manager::SOUND_SPRAY), 1);
    EXPECT_FALSE(s->guide()->visible());
    float before = s->amplitude();
    h.frames(10);
    EXPECT_NEAR(s->amplitude(), before - 3, 1e-3);  // 0.3 a frame
    h.wait(2.9);
    ASSERT_EQ(reports, (std::vector<std::string>{report(0, 0), report(1, 0)}));
    // Three seconds are 180 frames at 60 a second.
    EXPECT_NEAR(static_cast<double>(reportFrames[1] - start), 180, 2);
    EXPECT_NEAR(s->powder()->scaleX(), 0, 1e-3);
    EXPECT_FALSE(s->destroyed());
    h.wait(0.5);
    EXPECT_TRUE(s->destroyed());  // 3.5 s after the swipe, the swing still going
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(SieveObjTest, LeavingMidShakeCallsNothing) {
    auto s = make();
    h.wait(0.35);
    press(X, Y);
    moveBy(10, 0);
    release();
    h.wait(1);
    s->destroy();
    s->destroy();
    // With the 1 s before, this runs past the 3 s mark where the second report would come.
    h.wait(3);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(s->numChildren(), 0);
}

}  // namespace
}  // namespace game::cook::testing
