#include <cstdlib>
#include <filesystem>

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

}  // namespace game::testing::kit
