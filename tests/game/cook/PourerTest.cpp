/*
 * Drives pouring tools with simulated presses and moves, one frame at a time, and checks tilt, bar
 * count, sounds, host calls and the exact frame of each report. A test builds a tool, calls init,
 * waits 0.35 s, then tips it until the pour begins. Reports land in the fixture's lists `reports`
 * and `reportFrames`, index by index, so entry 99 is the hundredth progress report and entry 100
 * the done report. Timing checks count from `first`, the frame of the first poured unit. The
 * remaining tests cover release, repress, teardown and the table of kinds.
 */
#include <cmath>
#include <memory>

#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/OilObj.h"
#include "game/cook/material/PowderObj.h"
#include "game/cook/material/PowderSObj.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

constexpr float X = 300, Y = 400;

// Frames from the pouring frame to a report delayed by `seconds`: the frame's own juggler
// step already counts, so a delay of n frames lands n - 1 frames later.
int64_t lag(double seconds) {
    // Rounds rather than truncates, so a product such as 0.3 * 60 cannot drop to 17 through
    // floating-point error. 0.3 s gives 18 frames and a lag of 17; 0.5 s gives 30 and 29; no delay
    // stays at 0 instead of going to -1.
    int n = static_cast<int>(std::lround(seconds * 60));
    return n > 0 ? n - 1 : 0;
}

class PourerTest : public PourerFixture {
  protected:
    // Passes the host and the recording callback first, so it fits only tools whose constructors
    // begin with those two. The shakers take no host and are built by hand further down.
    template <class T, class... Args>
    std::shared_ptr<T> make(Args&&... args) {
        auto tool = std::make_shared<T>(&host, recorder(), std::forward<Args>(args)...);
        root->addChild(tool);
        tool->setPosition(X, Y);
        return tool;
    }
    // Binds the fixture's version to the point where make() places the tool, so the two must keep
    // using the same X and Y.
    void tipFully(TiltPourer& tool, float scale = 1) { PourerFixture::tipFully(tool, X, Y, scale); }
};

TEST_F(PourerTest, OneWholeDegreePerWholeUnitOfUpwardTravel) {
    auto tool = make<LiquidObj>(LiquidObj::WATER);
    tool->init();
    h.wait(0.35);
    EXPECT_TRUE(tool->guideShown());
    press(X, Y);
    EXPECT_FALSE(tool->guideShown());
    EXPECT_EQ(soundCount(manager::SOUND_TOUCH), 1);
    struct Move {
        float dx, dy;
        int distance;
    };
    // The rows run in sequence on one press and `distance` is the running total. Each move is cut
    // to whole units by itself: -3.7 then -0.9 stays at -3, while a carried fraction would reach
    // -4. The last row goes from -3 to -5, so the earlier 8 down is not owed back.
    const Move moves[] = {
        {0, -3.7f, -3},  // the whole part only
        {0, -0.9f, -3},  // under one unit adds nothing
        {0, 8, -3},      // down changes nothing
        {12, 0, -3},     // nor sideways
        {0, -2, -5},
    };
    for (const auto& m : moves) {
        moveBy(m.dx, m.dy);
        EXPECT_EQ(tool->distance(), m.distance);
        EXPECT_NEAR(tool->bodyDegrees(), tool->startAngle() + m.distance, 1e-3);
    }
    EXPECT_FALSE(tool->pourFlag());
    release();
    h.wait(0.1);
    EXPECT_NEAR(tool->bodyDegrees(), tool->startAngle(), 1e-3);
    EXPECT_TRUE(tool->guideShown());
    EXPECT_TRUE(reports.empty());
}

TEST_F(PourerTest, AScaledToolMeasuresTravelInItsOwnUnits) {
    auto tool = make<LiquidObj>(LiquidObj::BOWL_SAUCE, "bowlS");
    tool->setScale(1.2f);
    tool->init(false, LiquidObj::Rgba{1, 1, 0.9f, 1});
    h.wait(0.35);
    press(X, Y);
    moveBy(0, -3.7f * 1.2f);
    EXPECT_EQ(tool->distance(), -3);
    release();
    // 45 degrees of range need 54 px on screen: 53 leave it short.
    press(X, Y);
    moveBy(0, -53);
    EXPECT_EQ(tool->distance(), -44);
    EXPECT_FALSE(tool->pourFlag());
    release();
    press(X, Y);
    moveBy(0, -54);
    EXPECT_TRUE(tool->pourFlag());
    EXPECT_EQ(tool->distance(), -45);
    moveBy(0, -30);
    EXPECT_EQ(tool->distance(), -45);
}

TEST_F(PourerTest, OilCountsAndReportsAtTheFrameThenDoneBeforeItsSelfDestruction) {
    auto tool = make<OilObj>();
    tool->init();
    h.wait(0.35);
    tipFully(*tool);
    int64_t first = h.frame() - 1;
    // Must stay under 128: the last unit falls at first + 99 and the done report 29 frames later,
    // at first + 128. At 120 frames the pour is over but the list still holds progress reports
    // only.
    h.frames(120);  // held longer than the pour
    EXPECT_EQ(bar->count(), 100);
    std::vector<std::string> want = progress(1, 100);
    ASSERT_EQ(reports, want);
    EXPECT_EQ(reportFrames.front(), first);
    EXPECT_EQ(reportFrames.back(), first + 99);
    h.wait(0.5);
    want.push_back(report(1, 0));
    EXPECT_EQ(reports, want);
    EXPECT_EQ(reportFrames.back(), first + 99 + lag(0.5));
    EXPECT_TRUE(tool->destroyed());
    // The whole list is compared, so both the order and the absence of further host calls count.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"playSound SOUND_OIL_START 999", "showClear 0",
                                                    "stopSound"}));
    EXPECT_EQ(soundCount(manager::SOUND_OIL_END), 1);
}

TEST_F(PourerTest, LiquidReportsLagByTheKindsDelay) {
    struct Case {
        const char* kind;
        double delay;
    };
    for (Case c : {Case{LiquidObj::WATER, 0}, Case{LiquidObj::CREAM, 0.3}}) {
        SCOPED_TRACE(c.kind);
        // Both kinds run in one test on the same lists, so the first kind's reports would
        // otherwise shift every index of the second.
        reports.clear();
        reportFrames.clear();
        auto tool = make<LiquidObj>(c.kind);
        tool->init();
        h.wait(0.35);
        tipFully(*tool);
        int64_t first = h.frame() - 1;
        // The frame `first` already poured one unit, so 99 more make 100.
        h.frames(99);
        EXPECT_EQ(bar->count(), 100);  // the bar counts at the frame
        h.wait(2);
        std::vector<std::string> want = progress(1, 100);
        want.push_back(report(1, 0));
        ASSERT_EQ(reports, want);
        EXPECT_EQ(reportFrames.front(), first + lag(c.delay));
        EXPECT_EQ(reportFrames[99], first + 99 + lag(c.delay));
        // The two delays are added before the conversion. For cream, lag(0.8) is 47, whereas
        // lag(0.5) + lag(0.3) would give 46 because each call takes off its own frame.
        EXPECT_EQ(reportFrames[100], first + 99 + lag(0.5 + c.delay));
        release();
        tool->destroy();
    }
}

TEST_F(PourerTest, PowderTrailsThePourByNineTenthsOfASecond) {
    auto tool = make<PowderObj>("wheat");
    tool->init();
    h.wait(0.35);
    tipFully(*tool);
    int64_t first = h.frame() - 1;
    // Stops one frame short of the first report. With a lag of 0.9 s, lag() is 53, so 52 frames
    // pass in silence and the next one reports. The bar waits with the report here, unlike the
    // liquids, whose bar counts at the pouring frame.
    h.frames(lag(PowderObj::LAG) - 1);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(bar->count(), 0);
    h.frames(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reportFrames.front(), first + lag(PowderObj::LAG));
    EXPECT_EQ(bar->count(), 1);
    h.wait(3);
    std::vector<std::string> want = progress(1, 100);
    want.push_back(report(1, 0));
    ASSERT_EQ(reports, want);
    // The done report follows the last progress report in the same frame.
    EXPECT_EQ(reportFrames[100], reportFrames[99]);
    EXPECT_EQ(reportFrames[99], first + 99 + lag(PowderObj::LAG));
    EXPECT_TRUE(tool->destroyed());
}

// Tilt and progress live apart: release puts the tilt back to zero but keeps the 40 units already
// poured. After the repress, 30 units of travel are too little to pour and 60 are enough, and the
// next report is 0.41 rather than 0.01.
TEST_F(PourerTest, ARepressStartsFromNoTiltAndTheReportsGoOn) {
    auto tool = make<OilObj>();
    tool->init();
    h.wait(0.35);
    tipFully(*tool);
    h.frames(39);
    release();
    EXPECT_EQ(reports.size(), 40u);
    EXPECT_EQ(bar->count(), 40);
    EXPECT_EQ(soundCount(manager::SOUND_OIL_END), 1);
    EXPECT_EQ(host.count("stopSound"), 1);
    h.wait(0.2);
    press(X, Y);
    EXPECT_EQ(tool->distance(), 0);
    moveBy(0, -30);
    EXPECT_FALSE(tool->pourFlag());
    h.frames(10);
    EXPECT_EQ(reports.size(), 40u);
    moveBy(0, -30);
    EXPECT_TRUE(tool->pourFlag());
    EXPECT_EQ(reports[40], report(0, 0.41));
}

TEST_F(PourerTest, AReleaseAfterCompletionStopsNothingOfTheNextAction) {
    auto tool = make<OilObj>();
    tool->init();
    h.wait(0.35);
    tipFully(*tool);
    // Falls between the last unit, 99 frames after the first, and the tool's end, 128 frames after
    // it. The release therefore meets a tool that has finished but still exists.
    h.frames(110);
    EXPECT_FALSE(tool->pourFlag());
    // Drops the completion's own stopSound, so that a count of 0 below speaks for the release
    // alone. The sound count is not reset, which is why it is still 1.
    host.calls.clear();
    release();  // finger lifted after the pour completed, before the self-destruction
    EXPECT_EQ(host.count("stopSound"), 0);
    EXPECT_EQ(soundCount(manager::SOUND_OIL_END), 1);  // the completion's only
    EXPECT_FALSE(tool->guideShown());
}

TEST_F(PourerTest, NoReportReachesTheStepAfterTheToolIsDestroyed) {
    auto tool = make<LiquidObj>(LiquidObj::CREAM);
    tool->init();
    h.wait(0.35);
    tipFully(*tool);
    // Leaves reports in flight: cream lags 17 frames, so after 30 frames 31 units are poured, 14
    // are reported and 17 are pending. Those 17 must die with the tool.
    h.frames(30);
    size_t seen = reports.size();
    tool->destroy();
    tool->destroy();
    h.wait(2);
    EXPECT_EQ(reports.size(), seen);
    EXPECT_FALSE(tool->visible());
}

TEST_F(PourerTest, TheDoneReportBelongsToTheStep) {
    // Torn down with the step: the done report scheduled with the tool's end is dropped.
    auto tool = make<LiquidObj>(LiquidObj::WATER);
    tool->init();
    h.wait(0.35);
    tipFully(*tool);
    // Past the hundredth unit at 99 frames and before the done report at 128, so that report is
    // still pending when the step cancels what it owns. The tool's own end is not the step's to
    // cancel and still takes place.
    h.frames(101);
    ASSERT_EQ(reports.size(), 100u);
    step.cancelOwned();
    h.wait(2);
    EXPECT_EQ(reports.size(), 100u);
    EXPECT_TRUE(tool->destroyed());
}

TEST_F(PourerTest, EveryKindAStepUsesHasItsPictures) {
    // (kind, picture) pairs of the steps' pouring actions; the fixture fails on a missing frame.
    const std::pair<const char*, const char*> liquids[] = {
        {LiquidObj::WATER, ""},
        {LiquidObj::WATER, "yWater"},
        {LiquidObj::MILK, ""},
        {LiquidObj::CREAM, ""},
        {LiquidObj::YOGOURMET, ""},
        {LiquidObj::OYSTER, ""},
        {LiquidObj::SOY, ""},
        {LiquidObj::WINE_W, ""},
        {LiquidObj::RAWRICE, ""},
        {LiquidObj::CHILI, ""},
        {LiquidObj::STARCHSYRUP, ""},
        {LiquidObj::BOWL_RICE, "bowlM"},
        {LiquidObj::BOWL_SAUCE, "bowlS"},
        {LiquidObj::BOWL_DOUGH, ""},
        {LiquidObj::BOWL_SAUCE, ""},
    };
    for (auto [kind, picture] : liquids) {
        auto tool = make<LiquidObj>(kind, picture);
        tool->init();
        EXPECT_EQ(tool->startAngle(), LiquidObj::kindOf(kind).sRot) << kind;
        tool->destroy();
    }
    for (const char* picture : {"wheat", "fryingPowder", "chickenPowder", "curryPowder"})
        make<PowderObj>(picture)->init();
    make<OilObj>(OilObj::ABOVE_LIQUID)->init();
    for (int kind : {PowderSObj::SUGAR, PowderSObj::SALT, PowderSObj::BAKING, PowderSObj::PEPPER,
                     PowderSObj::PARSLEY, PowderSObj::CHEESE, PowderSObj::SESAME,
                     PowderSObj::HOTPEPPER, PowderSObj::CINNAMON, PowderSObj::BSUGAR}) {
        auto shaker = std::make_shared<PowderSObj>(kind, recorder());
        root->addChild(shaker);
        shaker->init();
    }
    EXPECT_EQ(PowderSObj::kindOf(7).id, PowderSObj::SALT);  // no kind has the id 7
}

// Destroy comes before init here, and the later init must not bring the tool back into view. The
// second tool is never added to a parent and has an empty callback, so destroy can rely on
// neither.
TEST_F(PourerTest, DestroyIsSafeOnAToolNeverStarted) {
    auto never = make<PowderObj>("wheat");
    never->destroy();
    never->destroy();
    never->init();
    EXPECT_FALSE(never->visible());
    LiquidObj offStage(&host, Act{}, "no such kind");
    offStage.destroy();
    EXPECT_EQ(offStage.startAngle(), -45);  // an unknown kind pours like water
}

}  // namespace
}  // namespace game::cook::testing
