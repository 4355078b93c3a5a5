/*
 * Places the kitchen tools on the fixture's stage, plays touches on them and takes pictures, with
 * a few checks on their state. put() adds a tool to the root and sets its place, after which the
 * test calls the tool's own init. The last test forces particles on before it builds its tools.
 * Two of the tests finish through endWhenAlone, which ends the process from inside the test body.
 */
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/cook/ani/FallBubbleAni.h"
#include "game/cook/ani/LemonAni.h"
#include "game/cook/material/ChocoObj.h"
#include "game/cook/material/GochujangObj.h"
#include "game/cook/material/GraterObj.h"
#include "game/cook/material/KettleObj.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/cook/material/SauceObj.h"
#include "game/cook/material/SieveObj.h"
#include "game/custom/ColorConst.h"
#include "tests/game/cook/CookShotFixture.h"

namespace game::cook::testing {
namespace {

using custom::ColorConst;

// Run alone (as ctest runs each test), a passed run ends at its last line: in some install
// folders the leak checker crashes in its scan of the GL driver's thread-local data at process
// exit, after the test has passed (a fault of the checker, not of this code).
void endWhenAlone(const std::string& name) {
    // The filter equals the full name only when this one test was asked for. A wider pattern such
    // as * does not match, so the tests after it still run.
    if (!::testing::Test::HasFailure() &&
        ::testing::GTEST_FLAG(filter) == "ToolsScreenshotTest." + name) {
        // quick_exit runs no destructors or atexit handlers and need not write out buffered text,
        // so the output is flushed first. The fixture's TearDown does not run either.
        std::fflush(stdout);
        std::quick_exit(0);
    }
}

// The kitchen tools at work on the software renderer (no particles), to be looked at in
// <build>/shots/cook/.
class ToolsScreenshotTest : public CookShotFixture {
  protected:
    // Hands the tool back in its own type, so the caller can go on to the init and accessors of
    // the concrete class.
    template <class T>
    std::shared_ptr<T> put(std::shared_ptr<T> tool, float x, float y) {
        root->addChild(tool);
        tool->setPosition(x, y);
        return tool;
    }
};

TEST_F(ToolsScreenshotTest, PouringTools) {
    auto bowl =
        put(std::make_shared<LiquidBowlObj>(&host, Act{}, ColorConst::BROWN, LiquidBowlObj::C_BOWL,
                                            "walnutBowl", "walnutLiquid"),
            150, 380);
    bowl->init(0, manager::SOUND_DOUGH_MIX_HIGH);
    auto pot = put(std::make_shared<LiquidBowlObj>(&host, Act{}, ColorConst::RED,
                                                   LiquidBowlObj::C_POT, "potBowl", "potLiquid"),
                   150, 640);
    pot->init(0, manager::SOUND_DOUGH_MIX_HIGH, -1, 0);
    auto kettle = put(std::make_shared<KettleObj>(&host, Act([](int, double) {})), 350, 400);
    kettle->init(1, ColorConst::PINK);
    auto jug = put(std::make_shared<LiquidBowlObj>(&host, Act{}, ColorConst::PINK,
                                                   LiquidBowlObj::C_CUSTOM2, "kettle", "kettle"),
                   360, 650);
    jug->init(0.5, manager::SOUND_DOUGH_MIX_LOW);
    h->wait(0.4);
    shoot("tools_pour_rest");
    h->down(150, 380);
    h->move(150, 300);
    h->wait(0.4);  // 24 units poured: the walnut filling fades inside the bowl
    // The bowl is let go before the kettle is pressed, while the kettle is still held when the
    // picture is taken. Its tilt of -45 degrees is therefore checked before the release.
    h->up(150, 300);
    h->down(350, 400);
    h->move(350, 340);
    h->wait(0.2);
    shoot("tools_pour");
    EXPECT_LT(bowl->mat()->alpha(), 1);
    EXPECT_NEAR(kettle->bodyDegrees(), -45, 1e-3);
    h->up(350, 340);
    endWhenAlone("PouringTools");
}

TEST_F(ToolsScreenshotTest, ShakingAndRubbingTools) {
    auto sauce = put(std::make_shared<SauceObj>(SauceObj::TYPE_TUBE, "ketchup", Act{}), 100, 360);
    sauce->init(ColorConst::RED);
    auto oil = put(std::make_shared<SauceObj>(SauceObj::TYPE_POT, "sesameOil", Act{}), 100, 640);
    oil->init(ColorConst::YELLOW);
    auto grater = put(std::make_shared<GraterObj>(&host, Act{}, GraterObj::CHEESE), 180, 360);
    grater->init();
    // The grater is started in two calls, init first and then init2.
    grater->init2();
    auto sieve = put(std::make_shared<SieveObj>(&host), 360, 650);
    sieve->init(Act{});
    h->wait(0.6);
    shoot("tools_shake_rest");
    h->down(100, 360);
    h->move(100, 300);
    h->wait(0.3);
    h->up(100, 300);
    h->down(360, 650);
    h->move(380, 650);
    // The sieve swings on after the release, so the picture 0.2 s later still shows it at work.
    // The sideways move of 20 is well over the 3 that a shake needs.
    h->up(380, 650);
    h->wait(0.2);
    shoot("tools_shake");
    EXPECT_TRUE(sieve->shaking());
}

TEST_F(ToolsScreenshotTest, PotJarLemonAndBubbles) {
    auto choco = put(std::make_shared<ChocoObj>(Act{}), 130, 330);
    choco->init(0);
    // The jar and the lemon have no controller here, so their entrances must run without one.
    auto jar = put(std::make_shared<GochujangObj>(nullptr, Act{}), 380, 330);
    jar->init();
    auto lemon = put(std::make_shared<LemonAni>(nullptr, Act{}), 300, 600);
    lemon->init();
    auto bubbles = put(std::make_shared<FallBubbleAni>(), 110, 700);
    // Long enough for the jar to be loaded, which the guide test expects by 1.55 s.
    h->wait(1.6);
    shoot("tools_props_rest");
    h->down(130, 330);
    h->move(130, 290);
    h->up(130, 290);
    h->tap(300, 600);
    // The bubbles are on the stage from the beginning but start only now, after the picture at
    // rest.
    bubbles->init();
    h->wait(0.5);
    shoot("tools_props");
    EXPECT_TRUE(choco->pouring());
}

TEST_F(ToolsScreenshotTest, StreamsAndDropsWhereTheRendererDrawsParticles) {
    Particles::forceHardware(true);
    auto bowl =
        put(std::make_shared<LiquidBowlObj>(&host, Act{}, ColorConst::BROWN, LiquidBowlObj::C_BOWL,
                                            "walnutBowl", "walnutLiquid"),
            170, 380);
    bowl->init(0, manager::SOUND_DOUGH_MIX_HIGH);
    auto kettle = put(std::make_shared<KettleObj>(&host, Act([](int, double) {})), 380, 600);
    kettle->init(0, ColorConst::PINK, true);
    auto grater = put(std::make_shared<GraterObj>(&host, Act{}, GraterObj::CHOCO), 330, 250);
    grater->init();
    grater->init2();
    h->wait(0.4);
    h->down(170, 380);
    h->move(170, 310);
    h->down(380, 600);
    h->wait(0.1);
    h->up(170, 310);
    // The first press on the kettle came while the bowl was still held. It is pressed again after
    // that release, and this second press is the one the move belongs to.
    h->down(380, 600);
    h->move(380, 550);
    h->wait(0.6);
    shoot("tools_particles");
    // Stops the test when there is no stream, as the next line reads through the pointer.
    ASSERT_NE(kettle->stream(), nullptr);
    EXPECT_GT(kettle->stream()->numParticles(), 0u);
    h->up(380, 550);
    endWhenAlone("StreamsAndDropsWhereTheRendererDrawsParticles");
}

}  // namespace
}  // namespace game::cook::testing
