/*
 * Drives a PowderSObj with scripted touches and checks which motions count as a shake, what is
 * reported for each, and how the shaker ends or goes home. A test starts a shaker, presses at its
 * position, since moves are relative to that press, and plays a list of moves. It then compares
 * compCnt() with the fixture's `reports`. Timing is counted in frames, so the idle frames between
 * moves are part of the input.
 */
#include <memory>

#include "game/cook/material/PowderSObj.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

constexpr float X = 300, Y = 400;

class ShakerTest : public CookFixture {
  protected:
    std::shared_ptr<PowderSObj> start(int kind = PowderSObj::SALT) {
        auto s = std::make_shared<PowderSObj>(kind, recorder());
        root->addChild(s);
        s->setPosition(X, Y);
        s->init();
        h.wait(0.35);
        return s;
    }
    // One move event per entry (dy > 0 is down), each in a frame of its own; `idle` frames
    // without a move after it.
    struct Move {
        float dx, dy;
        int idle = 0;
    };
    void play(const std::vector<Move>& moves) {
        for (const auto& m : moves) {
            moveBy(m.dx, m.dy);
            if (m.idle) h.frames(m.idle);
        }
    }
};

TEST_F(ShakerTest, AShakeIsAFlickDownAndAMoveWithNoDownwardPartWithin14Frames) {
    struct Case {
        const char* name;
        std::vector<Move> moves;
        int shakes;
    };
    // The flick threshold is pinned from both sides: a step of 5 down never arms a shake, a step
    // of 6 does. For the window, 13 idle frames put the upward move on the 14th frame, which
    // counts; 14 idle frames put it on the 15th, which does not. The small downward moves of 3
    // neither complete the flick nor renew its window.
    const Case cases[] = {
        {"slow moves never flick", {{0, 5}, {0, 5}, {0, -10}, {0, 4}, {0, -10}}, 0},
        {"flick then up", {{0, 6}, {0, -6}}, 1},
        {"flick then sideways", {{0, 12}, {10, 0}}, 1},
        {"flick then a slight downward move", {{0, 12}, {0, 2}}, 0},
        {"flick, small downward moves past the window, then up",
         {{0, 12}, {0, 3, 0}, {0, 3, 12}, {0, 3}, {0, 3}, {0, -8}},
         0},
        {"flick, up on the 14th frame after", {{0, 12, 13}, {0, -8}}, 1},
        {"flick, up on the 15th frame after: expired", {{0, 12, 14}, {0, -8}}, 0},
        {"two shakes", {{0, 12}, {0, -12}, {0, 12}, {0, -12}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so reports left from an earlier case would be added to this
        // one's count.
        reports.clear();
        auto s = start();
        press(X, Y);
        play(c.moves);
        EXPECT_EQ(s->compCnt(), c.shakes);
        EXPECT_EQ(static_cast<int>(reports.size()), c.shakes);
        release();
        s->destroy();
        h.frames(20);  // no frame handler after destroy
        EXPECT_EQ(static_cast<int>(reports.size()), c.shakes);
    }
}

TEST_F(ShakerTest, AFlickStoredAtReleaseCountsWithTheNextTouchsFirstUpwardMove) {
    auto s = start();
    press(X, Y);
    moveBy(0, 12);
    release();
    EXPECT_EQ(s->stored().y, 12);  // survives the release and the next press
    press(X, Y);
    EXPECT_EQ(s->compCnt(), 0);
    moveBy(0, -6);
    EXPECT_EQ(s->compCnt(), 1);
}

TEST_F(ShakerTest, SixShakesReportInTheFrameOfTheSixthThenItFadesAndEnds) {
    auto s = start(PowderSObj::PEPPER);
    EXPECT_TRUE(s->guideShown());
    press(X, Y);
    EXPECT_FALSE(s->guideShown());
    h.frames(12);  // upside down by now
    EXPECT_NEAR(s->body()->rotation(), -3.14159f, 1e-3);
    // Each pair nets zero movement, so the finger is back where it was pressed after every shake.
    for (int i = 0; i < 6; ++i) play({{0, 12}, {0, -12}});
    // Six shakes give seven entries: progress in sixths, then the sixth shake's second report, the
    // end. Indexes 5 and 6 below are those two.
    EXPECT_EQ(reports, (std::vector<std::string>{"(0, 0.17)", "(0, 0.33)", "(0, 0.50)", "(0, 0.67)",
                                                 "(0, 0.83)", "(0, 1.00)", "(1, 0.00)"}));
    EXPECT_EQ(reportFrames[5], reportFrames[6]);
    EXPECT_EQ(bar->count(), 6);
    EXPECT_EQ(host.count("showClear 0"), 1);
    // A seventh shake while fading sprinkles and sounds without a report.
    play({{0, 12}, {0, -12}});
    // Still the seven entries from six shakes, while the seven sounds below are one per shake.
    EXPECT_EQ(reports.size(), 7u);
    EXPECT_EQ(soundCount(manager::SOUND_POWDER_DROP), 7);
    EXPECT_FALSE(s->guideShown());
    h.wait(0.5);
    EXPECT_TRUE(s->destroyed());
    release();
    s->destroy();  // the step's own destroy: no further effect
}

TEST_F(ShakerTest, TheShakerFollowsTheFingerAnywhereAndGoesHomeOnRelease) {
    auto s = start(PowderSObj::CHEESE);
    press(X, Y);
    // The first move also goes down by 200, yet two downward moves followed by one upward move
    // make a single shake.
    play({{-150, 200}, {0, 12}, {0, -12}});
    EXPECT_EQ(s->compCnt(), 1);
    // The body's x is an offset from the shaker's own position, so home is 0 and not X.
    EXPECT_NEAR(s->body()->x(), -150, 1e-3);
    release();
    h.wait(0.25);
    EXPECT_NEAR(s->body()->x(), 0, 1e-3);
    EXPECT_NEAR(s->body()->y(), 0, 1e-3);
    EXPECT_NEAR(s->body()->rotation(), 0, 1e-3);
}

}  // namespace
}  // namespace game::cook::testing
