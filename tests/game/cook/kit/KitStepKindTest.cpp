#include "engine/anim/WorldClock.h"
#include "engine/core/Juggler.h"
#include "game/cook/GuidePlayer.h"
#include "game/cook/Particles.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/ani/LoopAni.h"
#include "game/cook/kit/LoopAniProp.h"
#include "tests/game/cook/kit/KitFixture.h"
#include "tests/game/shell/FakeVideo.h"

namespace game::testing::kit {

using engine::display::TouchPhase;
using State = cook::CookObj::State;

class KitStepKindTest : public KitFixture {
  protected:
    void SetUp() override {
        KitFixture::SetUp();
        manager::AdMgr::setNetworks(nullptr, &video);
    }
    void TearDown() override {
        cook::Particles::forceHardware(std::nullopt);
        manager::AdMgr::setNetworks(nullptr, nullptr);
        KitFixture::TearDown();
    }
    FakeVideo video;
};

// Every kind, cooked by the player that follows only the guides, from init to the reward.
struct PlayerCase {
    std::vector<std::string> steps;
    // The bowl's actions: all its kind has that the player can read.
    std::vector<std::string> bowl = {"addMat", "oil", "salt", "egg", "butter", "plainMix"};
};
class KitGuidePlayerTest : public KitFixture, public ::testing::WithParamInterface<PlayerCase> {};

TEST_P(KitGuidePlayerTest, FinishesTheStepFromItsGuidesAlone) {
    TestBowl::list().assign(GetParam().bowl.begin(), GetParam().bowl.end());
    start(GetParam().steps);
    EXPECT_TRUE(playUntil([this] { return cook().rewardPaid(); }, 400));
}

// The last case: a full stir and the rolling pin show their arrow only until the first move;
// the player goes on with the same gesture while the bar still moves.
INSTANTIATE_TEST_SUITE_P(Kinds, KitGuidePlayerTest,
                         ::testing::Values(PlayerCase{{"A_1"}}, PlayerCase{{"A_2"}},
                                           PlayerCase{{"A_3"}}, PlayerCase{{"A_4"}},
                                           PlayerCase{{"A_5"}}, PlayerCase{{"A_6"}},
                                           PlayerCase{{"A_7"}}, PlayerCase{{"A_8"}},
                                           PlayerCase{{"A_10"}}, PlayerCase{{"A_11"}},
                                           PlayerCase{{"A_1", "A_9", "A_10"}, {"mix"}}));

// Leaving the cooking screen at any moment of a step cancels all it scheduled.
TEST_F(KitStepKindTest, TearDownAtAnyMomentLeavesNothingPending) {
    TestBowl::list() = {"addMat", "oil", "mix"};
    for (const char* name :
         {"A_1", "A_2", "A_3", "A_4", "A_5", "A_6", "A_7", "A_8", "A_9", "A_10", "A_11"}) {
        for (double at : {0.2, 0.6, 1.0, 2.5}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(at));
            frames(1);
            int before = engine::core::Juggler::main().size();
            start({name});
            wait(at);
            harness().down(420, 400);  // a touch in flight
            cook().disposeTemporarily();
            frames(2);
            harness().up(420, 400);
            wait(3.0);
            EXPECT_LE(engine::core::Juggler::main().size(), before);
            EXPECT_FALSE(cook().rewardPaid());
            EXPECT_EQ(cook().state(), State::TornDown);
        }
    }
}

TEST_F(KitStepKindTest, OvenTimerHoldsPlusToFifteenMinutesAndCountsDown) {
    run("A_7");
    wait(0.5);
    auto& oven = step<TestOven>("A_7");
    EXPECT_TRUE(cook().dirGuide()->visible());
    drag(240, 530, 240, 450, 0.2);  // up on the door
    EXPECT_EQ(bar().count(), 1);
    wait(0.2);
    EXPECT_EQ(oven.door->currentFrame(), 3);
    wait(0.3);
    EXPECT_TRUE(oven.panel->visible());
    EXPECT_EQ(oven.timeText->text(), "00:00");
    harness().down(430, 350);  // plus, held
    EXPECT_EQ(oven.time(), 60);
    wait(0.5);
    harness().up(430, 350);
    int t = oven.time();
    EXPECT_EQ(t, 360);
    EXPECT_TRUE(cook().touchGuide()->visible());
    harness().down(270, 350);  // minus, tapped
    harness().up(270, 350);
    EXPECT_EQ(oven.time(), t - 60);
    harness().down(430, 350);
    wait(2.0);
    EXPECT_EQ(oven.time(), 900);
    EXPECT_EQ(oven.timeText->text(), "15:00");
    EXPECT_TRUE(oven.startBtn->visible());
    harness().up(430, 350);
    harness().tap(350, 420);
    EXPECT_EQ(oven.door->currentFrame(), 4);
    EXPECT_EQ(KitLog::events(), std::vector<std::string>{"bake"});
    wait(6.0);
    EXPECT_EQ(oven.time(), 0);
    EXPECT_FALSE(oven.panel->visible());
    EXPECT_EQ(bar().count(), 2);
    drag(240, 410, 240, 500, 0.2);  // down on the door
    EXPECT_EQ(bar().count(), 3);
    EXPECT_EQ(KitLog::events().back(), "steam");
    wait(1.0);
    EXPECT_EQ(cook().state(), State::Rewarding);
}

// The pot's take-out: only a release left of 100 between 200 and 550 takes the food out.
TEST_F(KitStepKindTest, DragOutTakesTheFoodOutOnlyInsideTheBand) {
    const std::vector<std::tuple<float, float, bool>> cases = {
        {90, 300, true},  {99, 200, true},  {60, 550, true},   {100, 300, false},
        {90, 199, false}, {90, 551, false}, {300, 300, false},
    };
    cook::Particles::forceHardware(true);  // the splash is a burst of particles
    for (auto [x, y, out] : cases) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        TestPot::list() = {"removeMat"};
        start({"A_3", "A_2"});  // a dish that goes on: no reward between the cases
        wait(1.0);
        auto& pot = step<TestPot>("A_3");
        ASSERT_TRUE(cook().dragGuide()->visible());
        pot.noodles->setVisible(true);
        harness().down(240, 470);
        EXPECT_TRUE(pot.out->item->visible());
        EXPECT_FALSE(pot.noodles->visible());
        EXPECT_FALSE(cook().dragGuide()->visible());
        harness().move(x, y);
        harness().up(x, y);
        ASSERT_NE(pot.splashPs, nullptr);
        EXPECT_EQ(pot.splashPs->isEmitting(), !out);
        EXPECT_EQ(pot.noodles->visible(), !out);
        frames(6);
        EXPECT_EQ(cook().dragGuide()->visible(), !out);  // again 0.1 s after a miss
        wait(1.0);
        EXPECT_EQ(cook().state(), out ? State::Clearing : State::Running);
        cook().disposeTemporarily();
        frames(1);
    }
}

TEST_F(KitStepKindTest, FireButtonLightsTheBurnerAndAutoCookTicksAHundredTimes) {
    run("A_2");
    auto& stove = step<TestStove>("A_2");
    wait(0.5);
    EXPECT_TRUE(stove.fireBtn->visible());
    harness().tap(420, 400);  // not yet taking taps
    EXPECT_FALSE(stove.flame->started());
    wait(0.3);
    harness().tap(420, 400);
    EXPECT_TRUE(stove.flame->started());
    EXPECT_FALSE(stove.fireBtn->touchable());
    EXPECT_FALSE(stove.boil->started());
    wait(1.0);
    EXPECT_TRUE(stove.boil->started());
    EXPECT_TRUE(stove.steam->started());
    EXPECT_EQ(cook().soundClass(), manager::SOUND_POT_BOIL);
    auto* boil = dynamic_cast<AutoCookAction*>(stove.action("boil"));
    ASSERT_NE(boil, nullptr);
    for (int i = 0; i < 60 && boil->ticks() == 0; ++i) frames(1);
    EXPECT_EQ(boil->ticks(), 1);  // at once, then one a frame
    EXPECT_EQ(bar().total(), 100);
    frames(98);
    EXPECT_EQ(boil->ticks(), 99);
    frames(1);
    EXPECT_EQ(boil->ticks(), 100);
    EXPECT_FLOAT_EQ(stove.vessel->alpha(), 1.f);
    frames(10);
    EXPECT_EQ(boil->ticks(), 100);  // nothing after the full bar
    wait(1.0);
    EXPECT_EQ(cook().state(), State::Rewarding);
}

// The range's flame, boil and steam are the cooking set's looping armatures: made fresh at
// each start, released at each stop, none left on the clock once the step is gone. A kind the
// set has no armature for shows its picture instead.
TEST_F(KitStepKindTest, HeatPropsAreTheSetsLoopingArmatures) {
    run("A_2");
    auto& stove = step<TestStove>("A_2");
    auto* flame = dynamic_cast<LoopAniProp*>(stove.flame.get());
    auto* steam = dynamic_cast<LoopAniProp*>(stove.steam.get());
    ASSERT_NE(flame, nullptr);
    ASSERT_NE(steam, nullptr);
    EXPECT_EQ(flame->ani(), nullptr);
    wait(0.8);
    harness().tap(420, 400);
    ASSERT_NE(flame->ani(), nullptr);
    EXPECT_TRUE(flame->ani()->running());
    EXPECT_EQ(flame->ani()->type(), "fireC");
    wait(1.2);
    ASSERT_NE(steam->ani(), nullptr);
    EXPECT_EQ(steam->ani()->type(), "fog");
    // Held here, so the stopped flame cannot be freed and its place taken by the next one.
    auto firstFlame = flame->ani()->shared_from_this();
    auto* first = dynamic_cast<cook::LoopAni*>(firstFlame.get());
    ASSERT_NE(first, nullptr);
    flame->stop();
    EXPECT_EQ(flame->ani(), nullptr);
    EXPECT_FALSE(flame->started());
    EXPECT_TRUE(first->destroyed());
    EXPECT_EQ(first->armature(), nullptr) << "the stopped flame lets its armature go";
    flame->start();
    ASSERT_NE(flame->ani(), nullptr);
    EXPECT_NE(flame->ani(), first);
    EXPECT_FALSE(flame->ani()->destroyed());
    EXPECT_TRUE(flame->ani()->running());
    auto& clock = engine::anim::WorldClock::shared();
    EXPECT_TRUE(clock.contains(flame->ani()->armature()));
    EXPECT_TRUE(clock.contains(steam->ani()->armature()));
    // Held past the step: tearing the step down stops them, which releases their armatures
    // (and takes them off the clock).
    auto flameProp = std::dynamic_pointer_cast<LoopAniProp>(stove.flame);
    auto steamProp = std::dynamic_pointer_cast<LoopAniProp>(stove.steam);
    cook().disposeTemporarily();
    frames(2);
    EXPECT_FALSE(flameProp->started());
    EXPECT_EQ(flameProp->ani(), nullptr);
    EXPECT_EQ(steamProp->ani(), nullptr);

    auto unknown = std::make_shared<LoopAniProp>("noSuchKind", GasRangeStep::loopPicture("fog"));
    unknown->start();
    EXPECT_TRUE(unknown->started());
    EXPECT_EQ(unknown->ani(), nullptr);
    unknown->stop();
    EXPECT_FALSE(unknown->started());
}

// Ticks longer than a frame but shorter than two keep their phase: 100 ticks 0.02 s apart
// take 2 s (120 frames), not one every second frame; leaving mid-way leaves nothing to call.
TEST_F(KitStepKindTest, AutoCookTicksKeepTheirIntervalAcrossFrames) {
    for (bool leave : {false, true}) {
        run("A_2");
        auto& stove = step<TestStove>("A_2");
        auto* boil = dynamic_cast<AutoCookAction*>(stove.action("boil"));
        ASSERT_NE(boil, nullptr);
        boil->interval = 0.02;
        wait(0.8);
        harness().tap(420, 400);  // the burner
        for (int i = 0; i < 120 && boil->ticks() == 0; ++i) frames(1);
        ASSERT_EQ(boil->ticks(), 1);
        frames(60);
        EXPECT_NEAR(boil->ticks(), 1 + 50, 1);  // 1 s: fifty more
        if (leave) {
            cook().disposeTemporarily();
            frames(120);  // the repeating tick died with the step
            continue;
        }
        frames(60);
        EXPECT_EQ(boil->ticks(), 100);
        EXPECT_EQ(bar().count(), 100);
        frames(30);
        EXPECT_EQ(boil->ticks(), 100);  // nothing after the full bar
        cook().disposeTemporarily();
        frames(1);
    }
}

TEST_F(KitStepKindTest, TimerTextTable) {
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {897, "14:57"}, {900, "15:00"}, {-3, "00:00"}};
    for (auto [s, text] : cases) EXPECT_EQ(OvenTimerStep::timeText2(s), text) << s;
}

TEST_F(KitStepKindTest, PlatingPaysTheRewardOnceWhateverIsTapped) {
    video.ready = true;
    int videos = 0;
    ui::MsgData pending;
    ui::PopMsg::hooks().showVideoAd = [&](const std::string&, const ui::MsgData& d) {
        ++videos;
        pending = d;
    };
    run("A_10");
    auto& plate = step<TestPlate>("A_10");
    frames(1);
    EXPECT_TRUE(plate.dish->visible());  // zooming in at once
    EXPECT_FALSE(plate.comBtn->visible());
    wait(1.3);
    ASSERT_TRUE(plate.comBtn->visible());
    ASSERT_TRUE(plate.videoBtn->visible());
    EXPECT_FLOAT_EQ(plate.comBtn->x(), 420);
    EXPECT_FLOAT_EQ(plate.videoBtn->x(), 60);
    harness().tap(60, 700);  // the video offer: the buttons stay until the video ends
    EXPECT_TRUE(msg().showing());
    EXPECT_TRUE(plate.comBtn->enabled());
    msg().tapYes();
    EXPECT_EQ(videos, 1);
    pending.call();  // the video was watched
    EXPECT_FALSE(plate.comBtn->enabled());
    pending.call();  // twice: nothing more
    harness().tap(420, 700);
    wait(1.0);
    EXPECT_TRUE(cook().rewardPaid());
    wait(4.0);
    EXPECT_EQ(dishLines(), 1);
}

TEST_F(KitStepKindTest, PlatingVideoEndingAfterTheScreenWasLeftDoesNothing) {
    video.ready = true;
    ui::MsgData pending;
    ui::PopMsg::hooks().showVideoAd = [&](const std::string&, const ui::MsgData& d) {
        pending = d;
    };
    run("A_10");
    wait(1.3);
    harness().tap(60, 700);
    msg().tapYes();
    cook().disposeTemporarily();
    pending.call();
    wait(5.0);
    EXPECT_FALSE(cook().rewardPaid());
    EXPECT_EQ(dishLines(), 0);
}

TEST_F(KitStepKindTest, PlatingFinishTappedTwicePaysOnce) {
    video.ready = false;
    run("A_10");
    wait(1.3);
    harness().tap(420, 700);
    harness().tap(420, 700);
    wait(1.0);
    EXPECT_TRUE(cook().rewardPaid());
    wait(4.0);
    EXPECT_EQ(dishLines(), 1);
}

TEST_F(KitStepKindTest, PlatingWithoutAVideoShowsOnlyTheFinishButton) {
    video.ready = false;
    run("A_10");
    wait(1.3);
    auto& plate = step<TestPlate>("A_10");
    EXPECT_TRUE(plate.comBtn->visible());
    EXPECT_FALSE(plate.videoBtn->visible());
    EXPECT_EQ(bar().drawn(), 1);
}

TEST_F(KitStepKindTest, RollingEndsWithNextSceneAfterNinetyMoves) {
    run("A_9");
    auto& roll = step<TestRoll>("A_9");
    wait(0.6);
    harness().down(240, 535);
    frames(3);
    for (int i = 0; i < 45; ++i) {
        harness().move(240, 540);
        harness().move(240, 535);
    }
    EXPECT_EQ(roll.moves(), 90);
    EXPECT_EQ(roll.axis(), 0);
    EXPECT_FLOAT_EQ(roll.doughEnd->alpha(), 1);
    harness().up(240, 535);
    wait(1.0);
    EXPECT_EQ(cook().state(), State::Leaving);  // nextScene with nothing left: no reward
    EXPECT_FALSE(cook().rewardPaid());
}

TEST_F(KitStepKindTest, SteamerRunsItsListInOrder) {
    run("A_5");
    auto& s = step<TestSteamer>("A_5");
    wait(0.9);
    drag(400, 354, 260, 440);
    EXPECT_TRUE(s.food->visible());
    wait(0.5);  // the lid drops by itself
    EXPECT_TRUE(s.lid->visible());
    wait(0.5);
    wait(0.3);
    harness().tap(420, 400);
    EXPECT_TRUE(s.flame->started());
    wait(1.0);
    EXPECT_TRUE(s.steam->started());
    EXPECT_EQ(cook().soundClass(), manager::SOUND_POT_BOIL);
    wait(0.5 + 1.7 + 0.5);  // 100 ticks of 0.01 s: one a frame
    EXPECT_TRUE(cook().dirGuide()->visible());
    drag(240, 460, 240, 456, 0.1);  // 4 px up: nothing
    drag(240, 460, 240, 520, 0.1);  // down: nothing
    EXPECT_FLOAT_EQ(s.lid->alpha(), 1.f);
    drag(240, 460, 240, 380, 0.2);
    wait(0.3);
    EXPECT_FLOAT_EQ(s.lid->alpha(), 0.f);
    wait(0.2);
    drag(140, 430, 40, 400);
    wait(1.0);
    EXPECT_EQ(cook().state(), State::Rewarding);
}

}  // namespace game::testing::kit
