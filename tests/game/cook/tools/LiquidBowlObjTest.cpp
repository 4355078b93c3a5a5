/*
 * Tests the tilting bowl from finger travel to the last report. Upward travel becomes whole units
 * of tilt, reaching the container's pour angle sets pourFlag, and each pouring frame then adds one
 * of 100 units. Reports may trail the pour by the delay given to init, so the tests track the pour
 * frame and the report frame separately. The remaining cases cover interrupted pours, the
 * automatic pour, teardown and the container and picture pairs in use.
 */
#include <cmath>
#include <memory>

#include "game/cook/material/LiquidBowlObj.h"
#include "game/custom/ColorConst.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

using custom::ColorConst;
constexpr float X = 240, Y = 420;

// Turns a delay into the number of frames by which a report is expected to trail. At 60 frames per
// second 0.5 s rounds to 30 and gives 29, while 0 stays 0 instead of becoming -1.
int64_t lag(double seconds) {
    int n = static_cast<int>(std::lround(seconds * 60));
    return n > 0 ? n - 1 : 0;
}

class LiquidBowlObjTest : public PourerFixture {
  protected:
    std::shared_ptr<LiquidBowlObj> make(int type = LiquidBowlObj::C_BOWL,
                                        const char* container = "walnutBowl",
                                        const char* mat = "walnutLiquid", bool autoPour = false) {
        auto tool = std::make_shared<LiquidBowlObj>(&host, recorder(), ColorConst::BROWN, type,
                                                    container, mat, autoPour);
        root->addChild(tool);
        tool->setPosition(X, Y);
        return tool;
    }
    // The base method has to be named in full, because this declaration hides the base's tipFully
    // inside the class.
    void tipFully(TiltPourer& tool, float scale = 1) { PourerFixture::tipFully(tool, X, Y, scale); }
};

TEST_F(LiquidBowlObjTest, TheTiltGathersWholeUpwardUnitsOnly) {
    auto tool = make();
    tool->init(0, manager::SOUND_DOUGH_MIX_HIGH);
    h.wait(0.35);
    ASSERT_TRUE(tool->guideShown());
    press(X, Y);
    EXPECT_FALSE(tool->guideShown());
    struct Move {
        float dx, dy;
        int distance;
    };
    // Each move is truncated on its own and its fraction is dropped. The first two moves add up to
    // -4.3, yet the distance is -3 and not -4. Later -10.2 adds -10 to reach -13, and the -100 is
    // cut off at -60.
    const Move moves[] = {
        {0, -0.6f, 0},                     // under one unit: no tilt at all
        {0, -3.7f, -3},                    // truncated toward zero
        {0, 9, -3},                        // down never lowers it
        {15, 0, -3},                       // nor sideways
        {3, -10.2f, -13}, {0, -100, -60},  // stops at the pour angle
    };
    for (const auto& m : moves) {
        moveBy(m.dx, m.dy);
        EXPECT_EQ(tool->distance(), m.distance) << m.dy;
        EXPECT_NEAR(tool->bodyDegrees(), tool->startAngle() + m.distance, 1e-3);
    }
    EXPECT_TRUE(tool->pourFlag());
    release();
    h.wait(0.1);
    EXPECT_NEAR(tool->bodyDegrees(), 0, 1e-3);
    EXPECT_FALSE(tool->guideShown());  // it shows once, before the first touch
}

TEST_F(LiquidBowlObjTest, AScaledToolNeedsTheTravelInItsOwnUnits) {
    auto tool = make(LiquidBowlObj::C_STARCH, "starchBowl", "starchLiquid");
    tool->setScale(1.2f);
    tool->init(0, manager::SOUND_WATER_POUR);
    h.wait(0.35);
    press(X, Y);
    moveBy(0, -35);  // 29.2 units of the 30 the starch bowl needs
    EXPECT_EQ(tool->distance(), -29);
    EXPECT_FALSE(tool->pourFlag());
    // At scale 1.2 a move of 1.2 on the stage is one unit of the tool, which takes the distance
    // from -29 to the required -30.
    moveBy(0, -1.2f);
    EXPECT_TRUE(tool->pourFlag());
}

TEST_F(LiquidBowlObjTest, StartAndPourAnglesPerContainer) {
    struct Case {
        int type;
        int sRot, eRot;
    };
    const Case cases[] = {
        {LiquidBowlObj::C_BOWL, 0, -60},    {LiquidBowlObj::C_CAN, -45, -105},
        {LiquidBowlObj::C_FRYPAN, 0, -20},  {LiquidBowlObj::C_CHUNJANG, -15, -55},
        {LiquidBowlObj::C_CUSTOM2, 0, -75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto tool = make(c.type);
        tool->init(0, manager::SOUND_WATER_POUR);
        h.wait(0.35);
        EXPECT_NEAR(tool->bodyDegrees(), c.sRot, 1e-3);  // resting turned already
        press(X, Y);
        // Stops one unit short of the pour angle. For C_CAN the range is -105 - (-45) = -60, so
        // this moves -59 and the next move supplies the last unit.
        moveBy(0, static_cast<float>(c.eRot - c.sRot) + 1);
        EXPECT_FALSE(tool->pourFlag());
        moveBy(0, -1);
        EXPECT_TRUE(tool->pourFlag());
        EXPECT_NEAR(tool->bodyDegrees(), c.eRot, 1e-3);
        // Ends the touch while this tool still exists, so that the next case starts with a press
        // of its own.
        release();
        tool->destroy();
    }
}

TEST_F(LiquidBowlObjTest, HundredUnitsThenDoneHalfASecondPlusTheDelayLater) {
    for (double delay : {0.0, 0.5}) {
        SCOPED_TRACE(delay);
        // The fixture's lists outlive one pass of the loop, and the second delay would otherwise
        // be compared with the first pass's entries as well.
        reports.clear();
        reportFrames.clear();
        host.calls.clear();
        auto tool = make(LiquidBowlObj::C_POT, "potBowl", "potLiquid");
        tool->init(delay, manager::SOUND_DOUGH_MIX_HIGH, -1, 1);
        EXPECT_EQ(tool->mat()->currentFrame(), 1);
        h.wait(0.35);
        tipFully(*tool);
        // The frame of the first unit, which falls within the tilt itself. The frame indexes
        // expected below are counted from here.
        int64_t first = h.frame() - 1;
        h.frames(49);
        // Fifty of the 100 units are out, so half the alpha is left. This holds for both delays,
        // because the delay holds back the reports and not the fading.
        EXPECT_NEAR(tool->mat()->alpha(), 0.5, 1e-3);  // the ingredient inside fades at once
        h.frames(50);
        EXPECT_EQ(bar->count(), 100);
        // Long enough for the latest case: with a delay of 0.5 the done report comes a full second
        // after the hundredth unit is poured.
        h.wait(2);
        std::vector<std::string> want = progress(1, 100);
        want.push_back(report(1, 0));
        ASSERT_EQ(reports, want);
        EXPECT_EQ(reportFrames.front(), first + lag(delay));
        // With a delay of 0.5 the first report is at first + 29, the hundredth at first + 128 and
        // the done report at first + 158. With no delay they are at first, first + 99 and first +
        // 128.
        EXPECT_EQ(reportFrames[99], first + 99 + lag(delay));
        EXPECT_EQ(reportFrames[100], first + 99 + lag(0.5 + delay));
        EXPECT_TRUE(tool->destroyed());
        EXPECT_EQ(host.calls, (std::vector<std::string>{"playSound SOUND_DOUGH_MIX_HIGH 1",
                                                        "showClear 0", "stopSound"}));
        release();
    }
}

TEST_F(LiquidBowlObjTest, AReleaseAtFortyContinuesAtFortyOne) {
    auto tool = make();
    tool->init(0, manager::SOUND_DOUGH_MIX_HIGH);
    h.wait(0.35);
    tipFully(*tool);
    // The tilt gives the first unit and these frames give 39 more, so the release falls at forty.
    h.frames(39);
    release();
    ASSERT_EQ(reports.size(), 40u);
    EXPECT_EQ(host.count("stopSound"), 1);
    // Ten idle frames after the release must add nothing, which shows that the pour has halted and
    // not merely gone quiet.
    h.frames(10);
    EXPECT_EQ(reports.size(), 40u);
    tipFully(*tool);
    h.frames(1);
    EXPECT_EQ(reports[40], report(0, 0.41));
    EXPECT_EQ(host.count("playSound SOUND_DOUGH_MIX_HIGH 1"), 2);  // again with each full tilt
}

TEST_F(LiquidBowlObjTest, AnAutoPourRunsToTheEndWithoutTheFinger) {
    auto tool = make(LiquidBowlObj::C_CUSTOM, "milkMixture", "milkMixture", true);
    tool->init(0, manager::SOUND_WATER_POUR, 0.5);
    h.wait(0.35);
    tipFully(*tool);
    h.frames(5);
    release();  // never seen
    h.frames(100);
    EXPECT_EQ(bar->count(), 100);
    // A release that was noticed would have stopped the sound too and made this two, as an
    // ordinary pour stops it on release.
    EXPECT_EQ(host.count("stopSound"), 1);  // the completion's only
}

TEST_F(LiquidBowlObjTest, LeavingMidPourReachesNeitherToolNorStep) {
    auto tool = make();
    tool->init(0.5, manager::SOUND_DOUGH_MIX_HIGH);
    h.wait(0.35);
    tipFully(*tool);
    h.frames(30);
    // Units poured during the last half second are still waiting to be reported here. The count is
    // taken before the cancel, so if one of them got through later the final comparison would
    // fail.
    size_t seen = reports.size();
    step.cancelOwned();  // the step is torn down, then its tools
    tool->destroy();
    tool->destroy();
    h.wait(3);
    EXPECT_EQ(reports.size(), seen);
    EXPECT_FALSE(tool->visible());
    // Built and destroyed without a start.
    auto idle = make(LiquidBowlObj::C_BOWLS, "walnutBowl", "walnutLiquid");
    idle->destroy();
    // Starting a tool that has already been destroyed must not bring it back into view.
    idle->init(0, manager::SOUND_WATER_POUR);
    EXPECT_FALSE(idle->visible());
}

TEST_F(LiquidBowlObjTest, TheDoneReportSurvivesTheToolsOwnEnd) {
    auto tool = make();
    tool->init(1.5, manager::SOUND_DOUGH_MIX_HIGH);  // done at 2 s, the tool gone at 1.5 s
    h.wait(0.35);
    tipFully(*tool);
    h.frames(100);
    // The hundredth unit has just been poured, so the wait of 1.6 s ends between the tool's
    // removal at 1.5 s and the done report at 2 s. The tool's own end must therefore leave that
    // pending call alone.
    h.wait(1.6);
    EXPECT_TRUE(tool->destroyed());
    EXPECT_NE(reports.back(), report(1, 0));
    h.wait(0.5);
    EXPECT_EQ(reports.back(), report(1, 0));
    EXPECT_EQ(reports.size(), 101u);
}

TEST_F(LiquidBowlObjTest, EveryUseOfTheStepsHasItsPictures) {
    struct Use {
        int type;
        const char* container;
        const char* mat;
    };
    const Use uses[] = {
        {LiquidBowlObj::C_BOWL, "walnutBowl", "walnutLiquid"},
        {LiquidBowlObj::C_POT, "potBowl", "potLiquid"},
        {LiquidBowlObj::C_STARCH, "starchBowl", "starch"},
        {LiquidBowlObj::C_STARCH, "starchBowl", "starchLiquid"},
        {LiquidBowlObj::C_CHUNJANG, "chunjangBowl", "chunjang"},
        {LiquidBowlObj::C_CUSTOM, "milkMixture", "milkMixture"},
        {LiquidBowlObj::C_CUSTOM2, "kettle", "kettle"},
    };
    for (const auto& u : uses) {
        auto tool = make(u.type, u.container, u.mat);
        tool->init(0, manager::SOUND_WATER_POUR);
        // Expects the same three children on the body for every pair, so a container or ingredient
        // name that yields fewer fails here, and the trace names the container.
        EXPECT_EQ(tool->bodySp()->numChildren(), 3) << u.container;
        tool->destroy();
    }
}

}  // namespace
}  // namespace game::cook::testing
