#include <cstdlib>
#include <filesystem>
#include <functional>

#include "game/cook/kit/KitParts.h"
#include "game/cook/material/GraterObj.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/cook/material/LiquidObj.h"
#include "game/custom/ColorConst.h"
#include "tests/game/cook/GlShots.h"
#include "tests/game/cook/kit/KitFixture.h"

namespace game::testing::kit {

// Pictures of each kind's test scene on the offscreen GL renderer, for looking at; runs only
// when PELIO_KIT_SHOTS names a folder to write them to.
class KitShotTest : public KitFixture {
  protected:
    void SetUp() override {
        const char* dir = std::getenv("PELIO_KIT_SHOTS");
        if (!dir || !*dir) GTEST_SKIP() << "PELIO_KIT_SHOTS is not set";
        _shots = dir;
        KitFixture::SetUp();
        std::string error;
        ASSERT_TRUE(moveToGl(_harness, _game, _shots, &error)) << error;
        // The skeletal clock goes on running on the new stage, so the props animate.
        _clockHook = harness().app().addFrameEndHook(
            [](bool) { engine::anim::WorldClock::shared().advanceElapsed(); });
    }
    std::filesystem::path _shots;
};

TEST_F(KitShotTest, EachKindsScene) {
    struct Shot {
        const char* step;
        double at;
        const char* file;
    };
    TestBowl::list() = {"oil", "mix"};
    const std::vector<Shot> shots = {
        {"A_1", 1.4, "bowl.png"},   {"A_2", 1.4, "stove.png"},   {"A_3", 1.4, "pot.png"},
        {"A_4", 1.4, "fryer.png"},  {"A_5", 1.4, "steamer.png"}, {"A_6", 1.4, "pan.png"},
        {"A_7", 1.4, "oven.png"},   {"A_8", 1.4, "cooler.png"},  {"A_9", 1.4, "roll.png"},
        {"A_10", 1.8, "plate.png"},
    };
    for (const auto& s : shots) {
        start({s.step});
        wait(s.at);
        harness().shot((_shots / s.file).string());
        frames(1);
        cook().disposeTemporarily();
        frames(1);
    }
    // The wok of a stove step with its pieces in the kitchen's physics pan.
    GasRangeStep::physicsMaker() = nullptr;
    start({"A_11"});
    wait(1.0);
    auto& wok = step<TestWok>("A_11");
    wok.oilL->setVisible(true);
    wok.addRoast(wok.group, 2, 20, 20, 16);
    wait(1.0);
    harness().shot((_shots / "wok.png").string());
    frames(1);
    cook().disposeTemporarily();
    frames(1);
    // The pie's steamer: another vessel, its food, lid and steam places.
    auto& look = lookOf<SteamerStep::Look>();
    look.vessel = {"steam0000", {240, 475}};
    look.foodAt = {240, 450};
    look.lid = {"steamerLid0000", {240, 440}};
    look.range.steamAt = {240, 355};
    start({"A_5"});
    wait(1.0);
    step<TestSteamer>("A_5").food->setVisible(true);
    step<TestSteamer>("A_5").lid->setVisible(true);
    harness().shot((_shots / "steamer_look.png").string());
    frames(1);
    cook().disposeTemporarily();
    frames(1);
    // The oven's timer panel, once the door is shut.
    start({"A_7"});
    wait(1.1);
    drag(240, 530, 240, 450, 0.2);
    wait(0.8);
    harness().shot((_shots / "oven_timer.png").string());
    frames(1);
}

// Each kitchen tool in the bowl step once it has slid in, under the guide the player reads: the
// tool's own pixels and the guide's differ from the scene without them.
TEST_F(KitShotTest, EachToolInTheBowl) {
    using game::custom::ColorConst;
    struct Shot {
        const char* action;
        std::function<KitTool::Maker(TestBowl&)> maker;
        double at;
        const char* file;
    };
    const std::vector<Shot> shots = {
        {"oil", [](TestBowl&) { return KitParts::liquid(cook::LiquidObj::WATER); }, 0.4,
         "tool_water.png"},
        {"oil",
         [](TestBowl&) {
             return KitParts::liquid(cook::LiquidObj::BOWL_SAUCE, "bowlS",
                                     {.splash = false, .scale = 1.2f});
         },
         0.4, "tool_bowl.png"},
        {"oil", [](TestBowl&) { return KitParts::powder("wheat"); }, 0.4, "tool_powder.png"},
        {"oil",
         [](TestBowl&) {
             return KitParts::liquidBowl({.color = ColorConst::BROWN,
                                          .container = cook::LiquidBowlObj::C_BOWL,
                                          .containerName = "walnutBowl",
                                          .matName = "walnutLiquid"});
         },
         0.4, "tool_liquid_bowl.png"},
        {"oil", [](TestBowl&) { return KitParts::kettle(0, ColorConst::PINK); }, 0.4,
         "tool_kettle.png"},
        {"oil", [](TestBowl&) { return KitParts::choco(); }, 0.4, "tool_choco.png"},
        {"butter",
         [](TestBowl& b) {
             GraterTool::Drag d;
             d.target = b.bowlB;
             d.rubAt = {240, 420};
             return KitParts::grater(cook::GraterObj::CHEESE, d);
         },
         0.4, "tool_grater.png"},
        {"butter", [](TestBowl&) { return KitParts::sieve(); }, 0.4, "tool_sieve.png"},
        {"butter", [](TestBowl&) { return KitParts::lemon(); }, 2.0, "tool_lemon.png"},
        {"butter", [](TestBowl&) { return KitParts::butter(); }, 2.0, "tool_butter.png"},
        {"butter", [](TestBowl&) { return KitParts::gochujang(); }, 1.6, "tool_jar.png"},
    };
    for (const auto& s : shots) {
        SCOPED_TRACE(s.file);
        TestBowl::list() = {s.action};
        run("A_1");
        auto& bowl = step<TestBowl>("A_1");
        auto* a = dynamic_cast<ToolAction*>(bowl.action(s.action));
        ASSERT_NE(a, nullptr);
        a->maker = s.maker(bowl);
        frames(1);
        auto before = harness().app().capture();
        wait(0.5 + s.at);
        harness().shot((_shots / s.file).string());
        frames(1);
        auto after = harness().app().capture();
        ASSERT_EQ(before.size(), after.size());
        // Around the tool's place the scene changed: the tool and its guide are drawn.
        int changed = 0;
        for (int y = 300; y < 560; ++y)
            for (int x = 260; x < 470; ++x) {
                size_t i = (static_cast<size_t>(y) * 480 + static_cast<size_t>(x)) * 4;
                changed += before[i] != after[i] || before[i + 1] != after[i + 1];
            }
        EXPECT_GT(changed, 2000);
        cook().disposeTemporarily();
        frames(1);
    }
}

}  // namespace game::testing::kit
