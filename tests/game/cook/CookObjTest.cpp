/*
 * Drives the cooking controller through whole dishes frame by frame, checking its states, timing,
 * rewards and clean-up, and then checks the step registries of the twelve shops. In the controller
 * tests start() sets the step list and opens the screen, each step's init and destroy land in log,
 * and finish() ends the running step, whose clearScene or nextScene follows half a second later.
 * Waits add up within a test, so an expectation depends on all the time spent before it. The steps
 * map is filled as makers run, so a name may be used only after its step has been made.
 */
#include "game/cook/BubbleObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/ani/ChangeAni.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/cut/CuttingBoardStep.h"
#include "tests/game/cook/CookRunFixture.h"

namespace game::testing {

using cook::CookObj;
using State = CookObj::State;

class CookObjTest : public CookRunFixture {};

TEST_F(CookObjTest, EachStepStartsBehindHalfASecondOfCover) {
    start({"A_1", "A_2"});
    EXPECT_TRUE(cook().visible());
    EXPECT_TRUE(cook().changeObj()->visible());
    EXPECT_EQ(cook().state(), State::Changing);
    // At 60 frames a second the half-second cover lasts 30 frames: after 29 the log is still
    // empty, and the 30th brings the init.
    frames(29);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"init A_1"});
    EXPECT_EQ(cook().state(), State::Running);
    EXPECT_FALSE(cook().changeObj()->visible());
    EXPECT_TRUE(traced("step A_1"));
    // The chrome every step starts with.
    EXPECT_FALSE(cook().bubbleObj()->visible());
    EXPECT_FALSE(cook().dirGuide()->visible());
    EXPECT_FALSE(cook().touchGuide()->visible());
    EXPECT_TRUE(cook().backBtn()->visible());
    EXPECT_EQ(cook().table()->currentFrame(), 0);
}

TEST_F(CookObjTest, ClearSceneWaitsTwoSecondsNextSceneDoesNot) {
    start({"A_1", "A_2", "A_3"});
    wait(0.5);
    steps["A_1"]->finish();  // clearScene 0.5 s later
    wait(0.5);
    EXPECT_EQ(cook().state(), State::Clearing);
    EXPECT_FALSE(cook().backBtn()->visible());
    wait(2.0);  // the clear pause: A_1 destroyed, then the cover
    EXPECT_EQ(log.back(), "destroy A_1");
    EXPECT_TRUE(cook().changeObj()->visible());
    // The cover adds its own half second, so A_2 starts 3 s after A_1's finish() (0.5 + 2 + 0.5),
    // while the nextScene path below takes 1 s (0.5 + 0.5).
    wait(0.5);
    EXPECT_EQ(log.back(), "init A_2");

    steps["A_2"]->finish(true);  // nextScene 0.5 s later, no clear effect
    wait(0.5);
    EXPECT_EQ(log.back(), "destroy A_2");
    EXPECT_EQ(cook().state(), State::Changing);
    wait(0.5);
    EXPECT_EQ(log.back(), "init A_3");
}

TEST_F(CookObjTest, AddRecipeRunsTheInsertedStepsNext) {
    start({"A_1", "A_4"});
    wait(0.5);
    // A_1 is running and has already left the list, so the new names go in front of A_4. The empty
    // insert that follows changes nothing.
    cook().addRecipe({"A_2", "A_3"});
    cook().addRecipe({});
    EXPECT_EQ(std::vector<std::string>(cook().stepArr().begin(), cook().stepArr().end()),
              (std::vector<std::string>{"A_2", "A_3", "A_4"}));
    // A round lasts 1 s, half for the delayed nextScene and half for the cover, so the next name
    // is already running when the loop comes to it.
    for (const char* name : {"A_1", "A_2", "A_3"}) {
        steps[name]->finish(true);
        wait(1.0);
    }
    EXPECT_EQ(log.back(), "init A_4");
}

TEST_F(CookObjTest, OneStepListPaysTheRewardOnceAndLeaves) {
    auto& data = manager::DataMgr::getInstance();
    // Experience starts from 0, so the total read later is the reward itself, and either 20 or 30
    // is accepted. Gold is compared with what was held before.
    data.setExp(0);
    int gold = data.getGold();
    start({"A_11"});
    // The frame is changed while the cover is still up, before the step's init, so the check below
    // would catch a start that resets it.
    cook().setTable(1);
    wait(0.5);
    // The last step keeps the table frame it finds.
    EXPECT_EQ(cook().table()->currentFrame(), 1);
    steps["A_11"]->finish();
    wait(0.5);
    EXPECT_EQ(cook().state(), State::Rewarding);
    // Taps and late calls during the reward change nothing.
    cook().clearScene();
    // The wait after this is long enough for a delayed clearScene to fall due, so direct and late
    // calls alike meet a controller that is already paying. The single dish line shows that the
    // reward is not repeated.
    steps["A_11"]->finish();
    wait(0.5);
    cook().clearScene();
    EXPECT_EQ(dishLines(), 1);
    EXPECT_EQ(data.getGold(), gold + manager::HeartMgr::COOK_GOLD);
    EXPECT_TRUE(data.getExp() == 20 || data.getExp() == 30);
    EXPECT_EQ(manager::ShopMgr::getInstance().getMadeMenuNum(0, 0), 1);
    wait(2.5);  // 3 s after the reward the controller leaves
    EXPECT_EQ(cook().state(), State::Leaving);
    wait(0.5);
    EXPECT_TRUE(traced("nav cookToGame"));
    EXPECT_EQ(dishLines(), 1);
}

TEST_F(CookObjTest, EmptyListLeavesAtOnceWithoutReward) {
    int gold = manager::DataMgr::getInstance().getGold();
    start({});
    // No frame has run since start(), so the controller has to reach Leaving within the screen's
    // initialize(), without waiting for a cover.
    EXPECT_EQ(cook().state(), State::Leaving);
    wait(0.5);
    EXPECT_TRUE(traced("nav cookToGame"));
    EXPECT_EQ(dishLines(), 0);
    EXPECT_EQ(manager::DataMgr::getInstance().getGold(), gold);
}

TEST_F(CookObjTest, TearDownMidStepCancelsEverythingAndALateClearIsIgnored) {
    start({"A_1", "A_2"});
    wait(0.5);
    int fired = 0;
    auto* step = steps["A_1"];
    // Two calls are pending when the screen is disposed: this one, due in 1 s, and the clearScene,
    // due in 0.5 s. The five-second wait goes past both, so a zero here and a single init line
    // show that neither outlived the screen.
    step->schedule(1.0, [&] { ++fired; });
    step->finish();  // a pending clearScene
    CookObj* c = &cook();
    screen().disposeTemporarily();
    EXPECT_EQ(screen().cookObj(), nullptr);
    (void)c;
    wait(5);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.rfind("init", 0) == 0; }),
              1);
    EXPECT_EQ(dishLines(), 0);
    EXPECT_EQ(engine::core::Juggler::main().size(), 0);
    EXPECT_EQ(cook::ProgressObj::current(), nullptr);
}

TEST_F(CookObjTest, LeavingDuringAClearStillShowsItsEffectButTheTearDownEndsIt) {
    start({"A_1", "A_2"});
    wait(0.5);
    steps["A_1"]->finish();  // clearScene 0.5 s later
    wait(0.2);
    // The player confirms "end_cook" before the pending clear fires; the screen is torn
    // down 0.4 s later.
    cook().backBtn()->dispatchEventWith(engine::core::Event::TRIGGERED);
    EXPECT_EQ(msg().key(), "end_cook");
    msg().tapYes();
    EXPECT_EQ(cook().state(), State::Leaving);
    // Counted from finish(), the leave is confirmed at 0.2 s, the clear fires at 0.5 s and the
    // tear-down comes at 0.6 s. The checks fall at 0.55 s and 0.65 s, one on each side of the
    // tear-down.
    wait(0.35);  // the clear still comes
    EXPECT_FALSE(cook().backBtn()->visible());
    wait(0.1);
    EXPECT_TRUE(traced("nav cookToGame"));
    EXPECT_EQ(screen().cookObj(), nullptr);
    // Left alone, A_2 would start 3 s after finish(). This wait ends at 3.65 s, so a missing init
    // line means that the chain was cut.
    wait(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "init A_2"), 0);
}

TEST_F(CookObjTest, LoopingSoundsPlayOnceUntilStopped) {
    start({"A_1"});
    wait(0.5);
    // Updates the sound manager at the end of each frame, so that the last wait lets the short
    // sound reach its end.
    harness().app().addFrameEndHook([this](bool) { _sound->update(); });
    auto& c = cook();
    for (int i = 0; i < 5; ++i) c.playSound(manager::SOUND_POT_BOIL, 999);
    EXPECT_EQ(c.keptChannels(), 1u);
    EXPECT_EQ(c.soundClass(), manager::SOUND_POT_BOIL);
    c.stopSound();
    EXPECT_EQ(c.soundClass(), "");
    c.playSound(manager::SOUND_POT_BOIL, 999);
    // A plain stopSound() empties the class, which lets the same loop start again, but the earlier
    // channel stays in the count, so 1 becomes 2.
    EXPECT_EQ(c.keptChannels(), 2u);
    // A short sound's end clears the class and cuts a later channel short.
    c.stopSound(true);
    c.playSound(manager::SOUND_HOOK_IN, 1);
    c.playSound(manager::SOUND_POT_BOIL, 999);
    EXPECT_EQ(c.soundClass(), manager::SOUND_POT_BOIL);
    wait(3);
    EXPECT_EQ(c.soundClass(), "");
}

}  // namespace game::testing

namespace game::testing {

// Uses ShellFixture and not CookRunFixture, so no scripted registry is installed and the tests get
// their steps from RecipeRegistry itself.
class RegistryTest : public ShellFixture {};

// Every shop's registry names its own steps, builds them empty and hands out the same object.
TEST_F(RegistryTest, EveryShopResolvesItsStepsAndNoOthers) {
    // Indexed by shop number. The sum, 144, is checked again at the end, so a shop that gains a
    // step needs both numbers changed.
    const int counts[12] = {11, 13, 11, 13, 12, 10, 8, 13, 8, 13, 15, 17};
    Game& game = makeGame();
    (void)game;
    cook::CookObj host(nullptr);
    int total = 0;
    for (int shop = 0; shop < 12; ++shop) {
        auto reg = cook::RecipeRegistry::forShop(host, shop);
        ASSERT_TRUE(reg);
        reg->init();
        char L = cook::RecipeRegistry::letterOf(shop);
        EXPECT_EQ(reg->count(), counts[shop]);
        for (int n = 1; n <= counts[shop]; ++n) {
            std::string name = std::string(1, L) + "_" + std::to_string(n);
            auto* step = reg->getRecipe(name);
            ASSERT_NE(step, nullptr) << name << " has no maker";
            EXPECT_EQ(step->stepName(), name) << "made by another step's maker";
            EXPECT_EQ(step, reg->getRecipe(name));
            EXPECT_FALSE(step->visible());
            EXPECT_EQ(step->numChildren(), 0) << name << " draws before its init";
        }
        // One past the last number must be refused: with letter A and 11 steps, the name asked for
        // is A_12.
        EXPECT_EQ(reg->getRecipe(std::string(1, L) + "_" + std::to_string(counts[shop] + 1)),
                  nullptr);
        // The letter is picked to differ from the shop's own, so a registry that looked only at
        // the number would fail here.
        EXPECT_EQ(reg->getRecipe(std::string(1, static_cast<char>(L == 'A' ? 'B' : 'A')) + "_1"),
                  nullptr);
        // Every name of the shop's menu lists resolves.
        auto& shops = manager::ShopMgr::getInstance();
        for (int m = 0; m < shops.getMenuNumByShop(shop); ++m)
            for (const auto& name : shops.getRecipeByMenu(shop, m))
                EXPECT_NE(reg->getRecipe(name), nullptr) << name;
        total += reg->count();
        reg->destroy();
    }
    EXPECT_EQ(total, 144);
    EXPECT_EQ(cook::RecipeRegistry::forShop(host, 12), nullptr);
}

// A number without a maker, or a cutting board without its table, builds no step at all.
TEST_F(RegistryTest, ANumberWithoutAMakerHasNoStep) {
    Game& game = makeGame();
    (void)game;
    cook::CookObj host(nullptr);
    // The registry covers numbers 1 to 3 but has makers for 1 and 3 only, so A_2 is within range
    // and still cannot be built.
    auto reg = std::make_shared<cook::RecipeRegistry>(
        host, 'A', 3,
        std::map<int, cook::RecipeRegistry::Maker>{{1, cook::cut::CuttingBoardStep::maker()},
                                                   {3, cook::cut::CuttingBoardStep::maker()}});
    reg->init();
    ASSERT_NE(reg->getRecipe("A_1"), nullptr);
    EXPECT_EQ(reg->getRecipe("A_1")->stepName(), "A_1");
    EXPECT_EQ(reg->getRecipe("A_2"), nullptr);
    EXPECT_EQ(reg->getRecipe("A_3"), nullptr);  // A_3 is no cutting board
    // Only A_1 became a child; the two refused names left nothing behind in the registry.
    EXPECT_EQ(reg->numChildren(), 1);
    reg->destroy();
}

}  // namespace game::testing
