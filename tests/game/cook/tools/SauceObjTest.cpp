/*
 * Shakes a sauce container with scripted moves and checks which of them count. A quick move down
 * arms the detector, and a following move that is not downward counts one shake, with a drop sound
 * and a report. The sixth shake also reports the end and starts a fade, after which shakes still
 * sound but no longer count. Other cases check where the drops leave each type of container and
 * that teardown during the fade stays silent.
 */
#include <memory>

#include "game/cook/Particles.h"
#include "game/cook/material/SauceObj.h"
#include "game/custom/ColorConst.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

using custom::ColorConst;
constexpr float X = 300, Y = 380;

class SauceObjTest : public CookFixture {
  protected:
    // forceHardware changes a setting shared beyond this fixture, so it is cleared after each test
    // to keep a forced value from reaching the next one.
    void TearDown() override {
        Particles::forceHardware(std::nullopt);
        CookFixture::TearDown();
    }
    std::shared_ptr<SauceObj> start(int type = SauceObj::TYPE_TUBE, const char* pic = "mayo") {
        auto s = std::make_shared<SauceObj>(type, pic, recorder());
        root->addChild(s);
        s->setPosition(X, Y);
        s->init(ColorConst::WHITE);
        h.wait(0.35);
        return s;
    }
    // One counted shake: 12 down is enough to arm the detector and the move back up completes it.
    void shake() {
        moveBy(0, 12);
        moveBy(0, -12);
    }
};

TEST_F(SauceObjTest, TheShakeDetectorCountsAFlickDownThenANonDownwardMove) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, int>> moves;  // dy, then idle frames
        int shakes;
    };
    // A move of 5 does not arm the detector but 6 does. Each move takes a frame of its own, so 13
    // idle frames put the upward move on the 14th frame, which still counts, while 15 idle frames
    // let the flick expire. A small downward move does not complete the shake either.
    const Case cases[] = {
        {"five units down never arm it", {{5, 0}, {-9, 0}, {5, 0}, {-9, 0}}, 0},
        {"flick then up", {{6, 0}, {-1, 0}}, 1},
        {"flick then still for 15 frames", {{9, 15}, {-5, 0}}, 0},
        {"flick then only downward moves", {{9, 0}, {1, 0}, {2, 0}, {1, 0}}, 0},
        {"up on the 14th frame after", {{9, 13}, {-5, 0}}, 1},
        {"three shakes", {{9, 0}, {-9, 0}, {9, 0}, {-9, 0}, {9, 0}, {-9, 0}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        auto s = start();
        press(X, Y);
        for (auto [dy, idle] : c.moves) {
            moveBy(0, dy);
            h.frames(idle);
        }
        h.frames(1);
        EXPECT_EQ(s->compCnt(), c.shakes);
        EXPECT_EQ(static_cast<int>(reports.size()), c.shakes);
        EXPECT_EQ(soundCount(manager::SOUND_SAUCE_DROP), c.shakes);
        release();
        s->destroy();
        // The sound count lives in the shared manager. Without a reset, the drops of earlier cases
        // would be added to the next case's expected number.
        manager::SoundMgr::resetInstance();
    }
}

TEST_F(SauceObjTest, SixShakesThenOneAndTheClearInTheSameFrame) {
    auto s = start(SauceObj::TYPE_VINEGAR, "vinegar");
    press(X, Y);
    h.wait(0.2);
    EXPECT_NEAR(s->body()->rotation(), -3.14159f, 1e-3);  // upside down
    for (int i = 0; i < 5; ++i) shake();
    EXPECT_EQ(reports.size(), 5u);
    EXPECT_EQ(host.count("showClear 0"), 0);
    shake();
    // Six progress reports and the done report, the last two in the same frame.
    ASSERT_EQ(reports.size(), 7u);
    EXPECT_EQ(reports[5], report(0, 1));
    EXPECT_EQ(reports[6], report(1, 0));
    EXPECT_EQ(reportFrames[5], reportFrames[6]);
    EXPECT_EQ(host.count("showClear 0"), 1);
    // Fading: it still drips and sounds but counts nothing more.
    shake();
    EXPECT_EQ(reports.size(), 7u);
    EXPECT_EQ(soundCount(manager::SOUND_SAUCE_DROP), 7);
    h.wait(0.5);
    EXPECT_TRUE(s->destroyed());
    s->destroy();
}

TEST_F(SauceObjTest, TheLastMoveOutlivesTheRelease) {
    auto s = start();
    press(X, Y);
    // Arms the detector just before the release. Neither the release nor the new press may disarm
    // it, so the small upward move after them completes the shake.
    moveBy(0, 12);
    release();
    press(X, Y);
    moveBy(0, -3);
    EXPECT_EQ(s->compCnt(), 1);
    release();
    h.wait(0.2);
    EXPECT_NEAR(s->body()->x(), 0, 1e-3);
    EXPECT_NEAR(s->body()->rotation(), 0, 1e-3);
}

TEST_F(SauceObjTest, DropsFallFromTheMouthOfEachType) {
    // Set before the tools are made, because the loop requires particles() to be there.
    Particles::forceHardware(true);
    struct Case {
        int type;
        const char* pic;
        float mx, my;
        bool nozzle;  // a tube drips from its nozzle's end, read off its picture (TubeReachTest)
    };
    const Case cases[] = {{SauceObj::TYPE_TUBE, "ketchup", 0, 0, true},
                          {SauceObj::TYPE_BOTTLE, "teriyaki", 0, 145, false},
                          {SauceObj::TYPE_POT, "sesameOil", 0, 135, false},
                          {SauceObj::TYPE_VINEGAR, "vinegar", 5, 80, false}};
    for (const auto& c : cases) {
        auto s = start(c.type, c.pic);
        ASSERT_NE(s->particles(), nullptr);
        press(X, Y);
        h.wait(0.35);  // upturned, as a player holds it before shaking
        moveBy(0, 20);
        moveBy(0, -2);
        // The mouth is read after the shake, with the body already turned and moved, and the
        // emitter must be at that same point.
        const engine::Point m = s->mouth();
        EXPECT_NEAR(s->particles()->emitterX(), m.x, 1e-3) << c.pic;
        EXPECT_NEAR(s->particles()->emitterY(), m.y, 1e-3) << c.pic;
        if (!c.nozzle) {
            // The offsets are measured from the body's current position: the vinegar's mouth must
            // be 5 to the right of it and 80 below.
            EXPECT_NEAR(m.x, s->body()->x() + c.mx, 1e-3) << c.pic;
            EXPECT_NEAR(m.y, s->body()->y() + c.my, 1e-3) << c.pic;
        }
        release();
        s->destroy();
    }
}

TEST_F(SauceObjTest, LeavingMidFadeCallsNothing) {
    auto s = start();
    press(X, Y);
    for (int i = 0; i < 6; ++i) shake();
    // All seven reports are in and the fade has begun. Cancelling and destroying now must leave
    // the count at seven after the fade would have ended.
    step.cancelOwned();
    s->destroy();
    h.wait(1);
    EXPECT_EQ(reports.size(), 7u);
    EXPECT_EQ(s->numChildren(), 0);
}

}  // namespace
}  // namespace game::cook::testing
