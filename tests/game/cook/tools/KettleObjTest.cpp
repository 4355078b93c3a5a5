/*
 * Drives a KettleObj with scripted pointer moves and counted frames, then compares its reports,
 * the bar and the host calls with exact expected lists. A case builds the tool with make, starts
 * it with init, waits for it to settle and, where the finger pours, tips it with tipFully. The
 * recorder callback fills reports and reportFrames, so both the values and their timing are
 * checked. Two cases pass an empty callback instead, to cover the automatic pour and a tilt that
 * must do nothing.
 */
#include <cmath>
#include <memory>

#include "game/cook/material/KettleObj.h"
#include "game/custom/ColorConst.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

using custom::ColorConst;
constexpr float X = 260, Y = 380;

class KettleObjTest : public CookFixture {
  protected:
    std::shared_ptr<KettleObj> make(bool withCallback = true) {
        auto tool = std::make_shared<KettleObj>(&host, withCallback ? recorder() : Act{});
        root->addChild(tool);
        tool->setPosition(X, Y);
        return tool;
    }
    // Presses at the tool's own position and moves 46 up.
    // AShortReleaseShowsTheGuideAgainAndKeepsTheUnits moves 44 and gets no pour, so the threshold
    // lies above 44 and at or below 46.
    void tipFully() {
        press(X, Y);
        moveBy(0, -46);
    }
};

TEST_F(KettleObjTest, FiftyUnitsInTheirFramesThenDoneHalfASecondLater) {
    auto tool = make();
    tool->init(2, ColorConst::PINK);
    EXPECT_EQ(tool->liquid()->currentFrame(), 2);
    EXPECT_EQ(tool->particleColor(), ColorConst::PINK);
    h.wait(0.2);  // it slides in over 0.15 s
    ASSERT_TRUE(tool->guideShown());
    tipFully();
    ASSERT_TRUE(tool->pourFlag());
    // The first unit is reported during the move that completes the tilt, one frame before the
    // current count. The 49 frames that follow therefore bring the total to 50 reports.
    int64_t first = h.frame() - 1;
    h.frames(49);
    std::vector<std::string> want;
    for (int n = 1; n <= 50; ++n) want.push_back(report(0, n / 50.0));
    ASSERT_EQ(reports, want);
    EXPECT_EQ(reportFrames.front(), first);
    EXPECT_EQ(reportFrames.back(), first + 49);  // (0, 1) with the bar filling
    EXPECT_EQ(bar->count(), 50);
    h.wait(0.5);
    want.push_back(report(1, 0));
    EXPECT_EQ(reports, want);
    // Half a second is 30 frames at 60 per second, and the done report lands 29 frames after the
    // fiftieth unit.
    EXPECT_EQ(reportFrames.back(), first + 49 + 29);
    EXPECT_TRUE(tool->destroyed());
    // Comparing the whole list also fixes the order, with the sound stopping after the clear, and
    // rules out extra calls.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"playSound SOUND_WATER_POUR 1", "showClear 0",
                                                    "stopSound"}));
}

TEST_F(KettleObjTest, AShortReleaseShowsTheGuideAgainAndKeepsTheUnits) {
    auto tool = make();
    tool->init();
    h.wait(0.2);
    press(X, Y);
    moveBy(0, -44);
    EXPECT_FALSE(tool->pourFlag());
    release();
    EXPECT_TRUE(tool->guideShown());
    h.wait(0.1);
    EXPECT_NEAR(tool->bodyDegrees(), 0, 1e-3);
    tipFully();
    // One unit comes with the tilt itself and 19 with these frames, which makes the 20 expected
    // after the release.
    h.frames(19);
    release();
    EXPECT_EQ(reports.size(), 20u);
    EXPECT_TRUE(tool->guideShown());
    tipFully();
    h.frames(1);
    // The second pour goes on from the kept units, so the next value is 21 / 50 = 0.42 and not 1 /
    // 50.
    EXPECT_EQ(reports[20], report(0, 21 / 50.0));
}

TEST_F(KettleObjTest, WithoutTheEffectTheBarFillsQuietly) {
    auto tool = make();
    tool->init(0, std::nullopt, true, false);
    h.wait(0.2);
    tipFully();
    h.frames(80);
    EXPECT_EQ(bar->count(), 50);
    EXPECT_EQ(host.count("showClear 0"), 0);
    // Fifty units and the done report make 51, so leaving out the effect must not leave out the
    // end.
    EXPECT_EQ(reports.size(), 51u);
}

TEST_F(KettleObjTest, AnAutoPourTurnsPoursAndFadesByItself) {
    auto tool = make(false);
    tool->init(1, ColorConst::PINK, false, true, true);
    EXPECT_TRUE(tool->visible());
    h.wait(0.25);
    EXPECT_NEAR(tool->bodyDegrees(), -45, 1e-3);
    // The turn to -45 degrees is finished here, but the sound must not have begun; it is expected
    // only after the next tenth of a second.
    EXPECT_TRUE(host.calls.empty());
    h.wait(0.1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"playSound SOUND_WATER_POUR 1"}));
    h.wait(0.7);
    EXPECT_EQ(host.count("stopSound"), 1);
    h.wait(0.4);
    EXPECT_NEAR(tool->bodySp()->alpha(), 0, 1e-3);
    press(X, Y);
    moveBy(0, -60);
    h.frames(60);
    EXPECT_EQ(bar->count(), 0);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(tool->destroyed());  // until the step destroys it
    tool->destroy();
}

TEST_F(KettleObjTest, WithoutACallbackTheTiltModeDoesNothing) {
    auto tool = make(false);
    tool->init(0, ColorConst::PINK);
    h.wait(0.3);
    EXPECT_FALSE(tool->visible());
    press(X, Y);
    moveBy(0, -60);
    h.frames(60);
    EXPECT_EQ(bar->count(), 0);
    // Built and destroyed without a start, twice.
    auto idle = make();
    idle->destroy();
    idle->destroy();
    EXPECT_FALSE(idle->visible());
    EXPECT_EQ(idle->numChildren(), 0);
}

TEST_F(KettleObjTest, LeavingMidPourCallsNothing) {
    auto tool = make();
    tool->init(0, ColorConst::PINK, true);
    h.wait(0.2);
    tipFully();
    h.frames(49);
    ASSERT_EQ(reports.size(), 50u);
    // The fiftieth unit is in and the done report is still half a second away. Cancelling the
    // step's calls before destroying the tool must keep that report from arriving.
    step.cancelOwned();
    tool->destroy();
    h.wait(1);
    EXPECT_EQ(reports.size(), 50u);
}

}  // namespace
}  // namespace game::cook::testing
