/*
 * Tests the vessel kinds of kitchen step: where a look puts the pictures, what totals and actions
 * it gives, how layers stack, and how the wok's ladle counts to its total. A look is changed
 * through lookOf before the step is started, and the built step is then read back. The two
 * parametrised suites hold their looks as functions, so these run inside the test and not when the
 * table is built. Elsewhere playUntil brings a step to the wanted action, and the wok tests then
 * go on with touches of their own.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Juggler.h"
#include "engine/physics/Body.h"
#include "tests/game/cook/kit/KitFixture.h"

namespace game::testing::kit {

class VesselKindTest : public KitFixture {
  protected:
    // A move queued for the next frame (the harness's own move steps a frame).
    void move(engine::Point at) {
        harness().app().touch(engine::display::TouchPhase::Moved, at.x, at.y);
    }
    const std::string& nowAct(const std::string& step) {
        // Throws when the step is not registered or is no KitStep, so the waiting conditions test
        // kitSteps.count first.
        return dynamic_cast<cook::kit::KitStep&>(*kitSteps.at(step)).nowAct();
    }
};

// What a kind built with a look shows: each picture's frame and place.
struct Seen {
    std::string frame;
    float x, y;
    // The floats are compared exactly, so an expected place must be the very value the look sets;
    // 239.5f works because a float holds it without rounding.
    bool operator==(const Seen&) const = default;
};
// Lets a failed comparison print readable entries, such as bowlB0000@(240,500).
std::ostream& operator<<(std::ostream& o, const Seen& s) {
    return o << s.frame << "@(" << s.x << "," << s.y << ")";
}
Seen seen(const engine::display::Image* i) {
    // A missing picture becomes an entry of its own, so a case can expect its absence, as
    // PotDefault does for the lid.
    if (!i) return {"none", 0, 0};
    return {i->frame().name, i->x(), i->y()};
}

struct LookCase {
    const char* name;
    const char* step;
    // May be null, which keeps the kind's defaults; the test body checks before calling it.
    std::function<void()> setLook;
    // Takes the base fixture because VesselLookTest is declared only after this struct. Each case
    // casts back to it, which holds since the test body passes itself.
    std::function<std::vector<Seen>(KitFixture&)> pictures;
    // Typed from the settings' descriptions.
    std::vector<Seen> expected;
};

class VesselLookTest : public VesselKindTest, public ::testing::WithParamInterface<LookCase> {
  public:
    // The cases' lambdas are not members of the fixture, so they reach its step lookup through
    // this public template.
    template <class T>
    T& get(const std::string& name) {
        return step<T>(name);
    }
};

// The kinds' defaults and their members' other vessels: every picture of the look stands where
// the look puts it, with its frame.
TEST_P(VesselLookTest, ShowsTheLooksPicturesInTheirPlaces) {
    const auto& c = GetParam();
    if (c.setLook) c.setLook();
    TestBowl::list() = {"oil"};
    run(c.step);
    EXPECT_EQ(c.pictures(*this), c.expected);
    cook().disposeTemporarily();
    frames(1);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, VesselLookTest,
    ::testing::Values(
        LookCase{"BowlDefault",
                 "A_1",
                 nullptr,
                 [](KitFixture& f) {
                     // The pictures give their frame and place, while contents gives only its
                     // place under a label written by hand. The same is done below for boil, food,
                     // steam and flame.
                     auto& s = static_cast<VesselLookTest&>(f).get<TestBowl>("A_1");
                     return std::vector<Seen>{seen(s.bowlB.get()),
                                              seen(s.bowlF.get()),
                                              {"contents", s.contents->x(), s.contents->y()}};
                 },
                 {{"bowlB0000", 240, 500}, {"bowlF0000", 240, 582}, {"contents", 240, 520}}},
        LookCase{"BowlOtherFrames",
                 "A_1",
                 [] {
                     // Against BowlDefault the pictures change their frames but stay at 500 and
                     // 582, and the contents move from 520 to 545, so the frames and the contents'
                     // place are shown to be set independently.
                     auto& l = lookOf<MixingBowlStep::Look>();
                     l.back = {"potB0000", {240, 500}};
                     l.front = {"potF0000", {240, 582}};
                     l.contentsAt = {240, 545};
                 },
                 [](KitFixture& f) {
                     auto& s = static_cast<VesselLookTest&>(f).get<TestBowl>("A_1");
                     return std::vector<Seen>{seen(s.bowlB.get()),
                                              seen(s.bowlF.get()),
                                              {"contents", s.contents->x(), s.contents->y()}};
                 },
                 {{"potB0000", 240, 500}, {"potF0000", 240, 582}, {"contents", 240, 545}}},
        LookCase{
            "PotDefault",
            "A_3",
            nullptr,
            [](KitFixture& f) {
                // The default pot has no lid, so its pointer is null and the entry reads none at
                // 0, 0. The next case names a lid and expects a real frame there.
                auto& s = static_cast<VesselLookTest&>(f).get<TestPot>("A_3");
                return std::vector<Seen>{seen(s.potB.get()), seen(s.potF.get()), seen(s.lid.get())};
            },
            {{"potB0000", 240, 470}, {"potF0000", 240, 540}, {"none", 0, 0}}},
        LookCase{"PotOfThePastaShop",
                 "A_3",
                 [] {
                     auto& l = lookOf<PotBoilStep::Look>();
                     l.back = {"potB0000", {240, 425}};
                     l.front = {"potF0000", {238, 515}};
                     l.boilAt = {240, 430};
                     l.lid = {"pot0000", {237, 433}};
                 },
                 [](KitFixture& f) {
                     auto& s = static_cast<VesselLookTest&>(f).get<TestPot>("A_3");
                     return std::vector<Seen>{seen(s.potB.get()),
                                              seen(s.potF.get()),
                                              seen(s.lid.get()),
                                              {"boil", s.boil->x(), s.boil->y()}};
                 },
                 {{"potB0000", 240, 425},
                  {"potF0000", 238, 515},
                  {"pot0000", 237, 433},
                  {"boil", 240, 430}}},
        LookCase{"SteamerOfThePie",
                 "A_5",
                 [] {
                     auto& l = lookOf<SteamerStep::Look>();
                     l.vessel = {"steam0000", {240, 475}};
                     l.foodAt = {240, 450};
                     l.lid = {"steamerLid0000", {240, 440}};
                     l.range.steamAt = {240, 355};
                 },
                 [](KitFixture& f) {
                     auto& s = static_cast<VesselLookTest&>(f).get<TestSteamer>("A_5");
                     return std::vector<Seen>{seen(s.steamer.get()),
                                              seen(s.lid.get()),
                                              {"food", s.food->x(), s.food->y()},
                                              {"steam", s.steam->x(), s.steam->y()}};
                 },
                 {{"steam0000", 240, 475},
                  {"steamerLid0000", 240, 440},
                  {"food", 240, 450},
                  {"steam", 240, 355}}},
        LookCase{"RiceRange",
                 "A_5",
                 [] {
                     // Places inside the nested range part are set one by one, and the front is a
                     // picture of the vessel itself. The range picture's frame is not set here, so
                     // gasRange0000 comes from the defaults.
                     auto& l = lookOf<SteamerStep::Look>();
                     l.range.rangeAt = {240, 620};
                     l.range.flameAt = {236, 570};
                     l.range.steamAt = {250, 270};
                     l.front = {"potF0000", {239.5f, 522}};
                 },
                 [](KitFixture& f) {
                     auto& s = static_cast<VesselLookTest&>(f).get<TestSteamer>("A_5");
                     return std::vector<Seen>{seen(s.range.get()),
                                              seen(s.front.get()),
                                              {"flame", s.flame->x(), s.flame->y()},
                                              {"steam", s.steam->x(), s.steam->y()}};
                 },
                 {{"gasRange0000", 240, 620},
                  {"potF0000", 239.5f, 522},
                  {"flame", 236, 570},
                  {"steam", 250, 270}}},
        LookCase{"FryerOfTheSnackShop",
                 "A_4",
                 [] {
                     // Only the oil is set, with its atlas named as well. The other three expected
                     // entries are the fryer's defaults and show that changing one picture leaves
                     // its neighbours where they were.
                     auto& l = lookOf<DeepFryStep::Look>();
                     l.oil = {"panOil0000", {240, 490}, Pic::Atlas::Shop};
                 },
                 [](KitFixture& f) {
                     auto& s = static_cast<VesselLookTest&>(f).get<TestFry>("A_4");
                     return std::vector<Seen>{seen(s.fryer.get()), seen(s.oil.get()),
                                              seen(s.front.get()), seen(s.handle.get())};
                 },
                 {{"panB0000", 240, 460},
                  {"panOil0000", 240, 490},
                  {"panF0000", 240, 559},
                  {"panH0000", 240, 690}}},
        LookCase{"PanDefault",
                 "A_6",
                 nullptr,
                 [](KitFixture& f) {
                     auto& s = static_cast<VesselLookTest&>(f).get<TestPan>("A_6");
                     return std::vector<Seen>{seen(s.pan.get()), seen(s.oil.get()),
                                              seen(s.rim.get()), seen(s.handle.get())};
                 },
                 {{"frypan0000", 240, 495},
                  {"frypanOil0000", 240, 500},
                  {"frypanF0000", 240, 555},
                  {"frypanH0000", 240, 695}}},
        LookCase{"Wok",
                 "A_11",
                 nullptr,
                 [](KitFixture& f) {
                     auto& s = static_cast<VesselLookTest&>(f).get<TestWok>("A_11");
                     return std::vector<Seen>{seen(s.vessel.get()),
                                              seen(s.front.get()),
                                              seen(s.handle.get()),
                                              {"contents", s.contents->x(), s.contents->y()}};
                 },
                 {{"panB0000", 240, 460},
                  {"panF0000", 240, 559},
                  {"panH0000", 240, 690},
                  {"contents", 240, 505}}}),
    [](const ::testing::TestParamInfo<LookCase>& i) { return std::string(i.param.name); });

// A look's totals and optional actions, cooked to the reward by the guide-following player.
struct FlowCase {
    const char* name;
    const char* step;
    // Called without a check, unlike the one in LookCase, so a case that keeps the defaults passes
    // an empty lambda; a null function would throw.
    std::function<void()> setLook;
    // The action that runs the total, and the bar total it sets.
    const char* counted;
    int total;
    // Names of actions that this look leaves out; looking each one up on the step must give null.
    std::vector<std::string> absent;
};
class VesselFlowTest : public VesselKindTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(VesselFlowTest, RunsItsTotalAndItsActionsToTheReward) {
    const auto& c = GetParam();
    c.setLook();
    start({c.step});
    // Holds the last total read while the counted action ran. It stays 0 if that action never came
    // up, which fails every case, as all their totals are above 0.
    int seenTotal = 0;
    // The condition also takes the reading. The bar is shared and a later action may start it
    // again, so its total is read only while the counted action is the current one, and no more
    // once the reward is paid.
    EXPECT_TRUE(playUntil([&] {
        if (!cook().rewardPaid() && kitSteps.count(c.step) && nowAct(c.step) == c.counted)
            seenTotal = bar().total();
        return cook().rewardPaid();
    }));
    EXPECT_EQ(seenTotal, c.total);
    auto* s = dynamic_cast<KitStep*>(kitSteps.at(c.step));
    ASSERT_NE(s, nullptr);
    for (const auto& a : c.absent) EXPECT_EQ(s->action(a), nullptr) << a;
    // The count is taken four seconds after the reward, so a second line added in that time would
    // fail the test.
    wait(4.0);
    EXPECT_EQ(dishLines(), 1);
}

INSTANTIATE_TEST_SUITE_P(Flows, VesselFlowTest,
                         ::testing::Values(
                             // The rice pot: 400 boiling ticks and no take-out.
                             FlowCase{"SteamerRicePot",
                                      "A_5",
                                      [] {
                                          // The one case that changes both a total and an action:
                                          // the bar must show 400 where SteamerDefault shows 100,
                                          // and removeMat must be gone from the step.
                                          auto& l = lookOf<SteamerStep::Look>();
                                          l.roastTotal = 400;
                                          l.takeOut = false;
                                      },
                                      "roast",
                                      400,
                                      {"removeMat"}},
                             FlowCase{"SteamerDefault", "A_5", [] {}, "roast", 100, {}},
                             // A fryer whose oil is in from the start.
                             FlowCase{"FryerWithoutOil",
                                      "A_4",
                                      [] {
                                          auto& l = lookOf<DeepFryStep::Look>();
                                          l.oilPour = false;
                                          l.fryTotal = 150;
                                      },
                                      "fryMat",
                                      150,
                                      {"oil"}},
                             FlowCase{"PotBoilsLonger",
                                      "A_3",
                                      [] { lookOf<PotBoilStep::Look>().boilTotal = 250; },
                                      "roast",
                                      250,
                                      {}},
                             FlowCase{"PanRoastsLonger",
                                      "A_6",
                                      [] { lookOf<PanRoastStep::Look>().roastTotal = 60; },
                                      "roastMat",
                                      60,
                                      {}}),
                         [](const ::testing::TestParamInfo<FlowCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(VesselKindTest, FryerWithoutOilPourStartsWithTheOilIn) {
    lookOf<DeepFryStep::Look>().oilPour = false;
    run("A_4");
    auto& s = step<TestFry>("A_4");
    // Read straight after run, before any player has acted, so the oil's full alpha comes from how
    // the step was built and not from a pour.
    EXPECT_FLOAT_EQ(s.oil->alpha(), 1.f);
    EXPECT_EQ(s.oilPour, nullptr);
}

// With raiseOnShow a layer goes on top of the contents when it first shows, so the layers stack
// in the order the player added them; without, they keep the order they were made in.
TEST_F(VesselKindTest, LayersStackInTheOrderTheyFirstShowWhenRaised) {
    for (bool raise : {false, true}) {
        SCOPED_TRACE(raise);
        // Set in both passes, so neither relies on what the other left in the look.
        lookOf<MixingBowlStep::Look>().raiseOnShow = raise;
        TestBowl::list() = {"salt", "oil"};  // the oil's layer was made first
        // Steps are found by name, so without this the second pass would find the first pass's A_1
        // and could stop waiting at once on a step already disposed of.
        kitSteps.clear();
        start({"A_1", "A_2"});
        // The step is registered when made, its layers only when drawn.
        ASSERT_TRUE(playUntil([&] {
            if (!kitSteps.count("A_1")) return false;
            auto& b = step<TestBowl>("A_1");
            return b.oilL && b.saltL && b.oilL->visible() && b.saltL->visible();
        }));
        auto& b = step<TestBowl>("A_1");
        // A higher child index is drawn later and so lies on top. Salt is added first and oil
        // second: raised, the oil ends over the salt; not raised, the oil's layer stays below
        // because it was made first. The answer therefore equals raise.
        bool oilOver =
            b.contents->getChildIndex(b.oilL.get()) > b.contents->getChildIndex(b.saltL.get());
        EXPECT_EQ(oilOver, raise);
        cook().disposeTemporarily();
        frames(1);
    }
}

// A stove step's layering: the pieces in the wok under its front, the steam and the fire button
// over the vessel, the tools the member carries in over all of the range.
TEST_F(VesselKindTest, WokPiecesLieUnderItsFrontAndItsToolsOverTheRange) {
    run("A_11");
    auto& w = step<TestWok>("A_11");
    // Every index is asked of the step itself, so the pieces, the vessel's parts and the tool are
    // compared on one scale, where a larger index is drawn over a smaller one.
    auto depth = [&](const std::shared_ptr<engine::display::DisplayObject>& o) {
        return w.getChildIndex(o.get());
    };
    for (auto& p : w.group) EXPECT_LT(depth(p), depth(w.front));
    EXPECT_LT(depth(w.front), depth(w.handle));
    EXPECT_LT(depth(w.handle), depth(w.steam));
    EXPECT_LT(depth(w.steam), depth(w.fireBtn));
    // The fire button is the highest link of the chain checked above, so a turner over it is over
    // the pieces, front, handle and steam as well.
    EXPECT_GT(depth(w.ladle->turner), depth(w.fireBtn));
    cook().disposeTemporarily();
    frames(1);
}

// The wok of a stove step: the dropped pieces are bodies of the wok's physics pan, the ladle's
// moves and the automatic ticks share one count that stops at the total, and the pan is let go
// with the step.
TEST_F(VesselKindTest, WokPiecesRoastInThePhysicsPanOfAStoveStep) {
    GasRangeStep::physicsMaker() = nullptr;  // the kitchen's own physics pan
    start({"A_11"});
    // The player stops as soon as roastMat is the current action. The pieces are in the wok by
    // then, and the touches from here on are the test's own.
    ASSERT_TRUE(playUntil([&] { return kitSteps.count("A_11") && nowAct("A_11") == "roastMat"; }));
    auto& wok = step<TestWok>("A_11");
    ASSERT_NE(wok.whisk, nullptr);
    EXPECT_TRUE(wok.whisk->built());
    // Both sides are brought to the same base type, so equal pointers mean that the ladle pushes
    // in the very pan that holds the pieces.
    EXPECT_EQ(static_cast<PaddleWorld*>(wok.ladle->world),
              dynamic_cast<PaddleWorld*>(wok.whisk.get()));
    ASSERT_EQ(wok.roasting.size(), 6u);
    for (auto& p : wok.roasting) {
        int bodies = 0;
        // The pool may hold bodies that are not in the world, so a body counts only when it is in
        // the world and stands for this piece. Each of the six pieces must have exactly one.
        for (auto* b : wok.whisk->pool()) bodies += b->inWorld() && wok.whisk->itemOf(b) == p.get();
        EXPECT_EQ(bodies, 1);
    }
    EXPECT_EQ(wok.ladle->pieces.size(), 6u);
    EXPECT_EQ(bar().total(), 100);
    wait(0.4);  // the ladle takes touches
    // Sweep the ladle over the pieces while the automatic ticks run.
    auto at = KitStep::stagePos(*wok.ladle->turner);
    harness().down(at.x, at.y);
    // The direction turns every 20 passes: 20 steps of 6 carry the ladle 120 to the right, the
    // next 20 bring it back, so it keeps sweeping one stretch of the wok. The limit of 600 passes
    // ends the loop if the count sticks, and the expectation after it then fails.
    for (int i = 0; i < 600 && wok.ladle->count() < 100; ++i) {
        at.x += (i / 20) % 2 ? -6.f : 6.f;
        harness().move(at.x, at.y);
        frames(1);
    }
    EXPECT_EQ(wok.ladle->count(), 100);
    EXPECT_EQ(bar().count(), 100);
    // Moves after the total count for nothing (within the 0.5 s before the next action, which
    // starts the bar again).
    for (int i = 0; i < 20; ++i) {  // a move steps a frame
        at.x += (i % 2 ? -8.f : 8.f);
        harness().move(at.x, at.y);
    }
    harness().up(at.x, at.y);
    EXPECT_EQ(wok.ladle->count(), 100);
    EXPECT_EQ(bar().count(), 100);
    for (auto& p : wok.roasting) EXPECT_NEAR(p->endAlpha(), 1.0, 1e-6);
    // The end of the roast is logged once; the extra moves made after the total must not have
    // logged it again.
    EXPECT_EQ(std::count(KitLog::events().begin(), KitLog::events().end(), "roasted"), 1);
    // Keeps a share of the pan, so that it can still be asked whether it is stepping after the
    // step that made it has been disposed of.
    auto whisk = wok.whisk;
    ASSERT_TRUE(playUntil([&] { return cook().rewardPaid(); }));
    EXPECT_TRUE(whisk->stepping());  // the pieces stay in the wok to the end of the step
    cook().disposeTemporarily();
    frames(2);
    EXPECT_FALSE(whisk->stepping());
}

// Automatic and manual ticks through the one routine: whatever their mix, the roast counts to
// its total once, and a second run of the action counts again from 0.
TEST_F(VesselKindTest, RoastCountsToItsTotalOnceWhateverTheMixOfTicks) {
    struct Case {
        double interval;  // the automatic tick
        int movesPerFrame;
    };
    // From automatic ticks alone to nearly manual. At 0.1 s the ticks need 10 s for the 100 counts
    // without any move; at 5 s they give only a few in the time allowed, so the moves must supply
    // the rest.
    const std::vector<Case> cases = {{0.1, 0}, {0.1, 1}, {0.1, 4}, {1.0 / 60, 3}, {5.0, 2}};
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.interval) + " " + std::to_string(c.movesPerFrame));
        kitSteps.clear();
        start({"A_11", "A_2"});
        ASSERT_TRUE(
            playUntil([&] { return kitSteps.count("A_11") && nowAct("A_11") == "roastMat"; }));
        auto& wok = step<TestWok>("A_11");
        // Changed on the live ladle once roastMat is running, so the step itself is started in the
        // same way for every case.
        wok.ladle->interval = c.interval;
        // Pieces under the ladle's point wherever it goes.
        for (auto& p : wok.roasting) p->setScale(4);
        wait(0.4);
        auto at = KitStep::stagePos(*wok.ladle->turner);
        harness().down(at.x, at.y);
        // Allows 12 s at 60 frames a second, enough for the slowest case without moves, which
        // needs about 10 s.
        for (int f = 0; f < 60 * 12 && wok.ladle->count() < 100; ++f) {
            for (int m = 0; m < c.movesPerFrame; ++m) {
                // Moves alternate by 3 right and left. An even number per frame ends where it
                // began, while an odd number drifts: three moves give +3, -3, +3, so the ladle
                // goes 3 to the right each frame. The enlarged pieces keep it over them all the
                // same.
                at.x += (m % 2 ? -3.f : 3.f);
                // Uses the queued move because the harness's own would step a frame each time, and
                // several moves could then never fall into one frame.
                move(at);
            }
            frames(1);
        }
        EXPECT_EQ(bar().count(), 100);
        for (int f = 0; f < 20; ++f) {
            // At least one move is made per frame, so the case without manual moves is also tried
            // with touches after its total is reached.
            for (int m = 0; m < std::max(c.movesPerFrame, 1); ++m)
                move({at.x + (m % 2 ? 3.f : -3.f), at.y});
            frames(1);
        }
        harness().up(at.x, at.y);
        EXPECT_EQ(wok.ladle->count(), 100);
        EXPECT_EQ(bar().count(), 100);
        EXPECT_EQ(std::count(KitLog::events().begin(), KitLog::events().end(), "roasted"), 1);
        // Together with the 20 frames above, this goes past the 0.5 s pause before the next
        // action, so salt must be the current one by now.
        wait(0.6);
        EXPECT_EQ(nowAct("A_11"), "salt");
        cook().disposeTemporarily();
        frames(1);
        // The log is shared by all the cases, so an entry left here would make the next case count
        // two.
        KitLog::events().clear();
    }
}

}  // namespace game::testing::kit
