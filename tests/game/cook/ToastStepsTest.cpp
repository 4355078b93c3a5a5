// The toast shop's step scenes run by the real controller: the rules that tell them apart.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Juggler.h"
#include "game/Assets.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Recipe_A/RecipeA.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/kit/PanRoastStep.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/menu/MatMenuObj.h"
#include "game/manager/SoundMgr.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/CookRunFixture.h"
#include "tests/game/cook/Sight.h"

namespace game::testing {

using State = cook::CookObj::State;
using cook::kit::PhysicsRoastAction;

// A roast alone: a turner and two overlapping pieces, as the pan and the toaster have them.
class RoastOnly : public cook::kit::KitStep {
  public:
    static inline bool autoTicks = true;
    static inline int soundEvery = 20;
    explicit RoastOnly(cook::CookObj& c) : KitStep(c, "A_1") {}
    std::shared_ptr<PhysicsRoastAction> roast;
    std::shared_ptr<engine::display::Image> turner, a, b;

  protected:
    void drawScene() override {
        auto atlas = Assets::getAtlasToolR();
        a = picture(atlas, "woodDough0000", 240, 490);
        b = picture(atlas, "woodDough0000", 250, 500);
        turner = picture(Assets::getAtlasToolS(), "turner0000", 0, 0);
        turner->setPivot(40, 210);
        turner->setVisible(false);
        roast = add<PhysicsRoastAction>("roastMat");
        roast->turner = turner;
        roast->pieces = {a.get(), b.get()};
        roast->autoTicks = autoTicks;
        roast->soundEvery = soundEvery;
        _actArr = {"roastMat"};
    }
};

class ToastStepsTest : public CookRunFixture {
  protected:
    void SetUp() override {
        CookRunFixture::SetUp();
        manager::SoundMgr::getInstance().clearLog();
    }
    void TearDown() override {
        RoastOnly::autoTicks = true;
        RoastOnly::soundEvery = 20;
        CookRunFixture::TearDown();
    }
    // The shop's own registry, a dish of the given steps of shop 0, menu `menu`.
    void runReal(std::vector<std::string> names, int menu = 0) {
        cook::CookObj::sources().registry = nullptr;
        list = std::move(names);
        manager::ShopMgr::getInstance().nowShopId = 0;
        manager::ShopMgr::getInstance().nowMenuId = menu;
        screen().initialize();
        wait(cook::CookObj::CHANGE_TIME);
    }
    RoastOnly& runRoast() {
        cook::CookObj::sources().registry = [this](cook::CookObj& c, int) {
            std::map<int, cook::RecipeRegistry::Maker> makers;
            makers[1] = [this](cook::CookObj& cc, const std::string&) {
                auto s = std::make_shared<RoastOnly>(cc);
                roastStep = s.get();
                return s;
            };
            makers[2] = [this](cook::CookObj& cc, const std::string& n) {
                return std::make_shared<ScriptedStep>(cc, n, log);
            };
            return std::make_shared<cook::RecipeRegistry>(c, 'A', 2, std::move(makers));
        };
        start({"A_1", "A_2"});
        wait(cook::CookObj::CHANGE_TIME + 0.5);
        return *roastStep;
    }
    int whisks() const {
        int n = 0;
        for (const auto& l : manager::SoundMgr::getInstance().log())
            n += l.find("SOUND_HOOK_") != std::string::npos;
        return n;
    }
    template <class T>
    T& now() {
        return *dynamic_cast<T*>(cook().nowScene());
    }
    cook::ProgressObj& bar() { return *cook::ProgressObj::current(); }
    RoastOnly* roastStep = nullptr;
};

// However automatic ticks and turner hits interleave, a roast counts exactly its total, one
// tick a move, and sounds on the ticks 1 more than a multiple of 20 (30 on the toaster).
TEST_F(ToastStepsTest, RoastCountsExactlyAHundredTicksFromBothSources) {
    struct Case {
        const char* what;
        bool autoTicks;
        int soundEvery;
        int movesPerFrame;  // turner moves over the pieces each frame
        int sounds;
    };
    const std::vector<Case> cases = {
        {"left alone", true, 20, 0, 5},
        {"helped by the turner", true, 20, 1, 5},
        {"hurried by the turner", true, 20, 3, 5},
        {"the toaster: hits only", false, 30, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RoastOnly::autoTicks = c.autoTicks;
        RoastOnly::soundEvery = c.soundEvery;
        manager::SoundMgr::getInstance().clearLog();
        auto& s = runRoast();
        auto& roast = *s.roast;
        wait(0.3);
        // The point of the turner lies on both pieces: one tick a move all the same (exactly
        // seen where no automatic tick comes between).
        harness().down(300, 420);
        int before = roast.count();
        harness().move(290, 480);
        if (!c.autoTicks) {
            EXPECT_EQ(roast.count(), before + 1);
        }
        harness().move(420, 300);  // off the pieces
        if (!c.autoTicks) {
            EXPECT_EQ(roast.count(), before + 1);
        }
        harness().move(290, 480);
        float x = 290;
        for (int f = 0; f < 2000 && cook().state() == State::Running; ++f) {
            for (int m = 0; m < c.movesPerFrame; ++m) {
                x = x == 290 ? 230 : 290;
                harness().move(x, 480);
                ASSERT_LE(roast.count(), 100);
            }
            if (c.movesPerFrame == 0) frames(1);
            ASSERT_LE(roast.count(), 100);
            ASSERT_LE(bar().count(), 100);
        }
        harness().up(x, 480);
        wait(2.0);
        EXPECT_EQ(roast.count(), 100);
        EXPECT_EQ(bar().count(), 100);
        EXPECT_EQ(bar().done(), 1);
        std::string heard;
        for (const auto& l : manager::SoundMgr::getInstance().log())
            if (l.find("HOOK") != std::string::npos) heard += l + ";";
        EXPECT_EQ(whisks(), c.sounds) << "HEARD " << heard;
        EXPECT_FALSE(s.turner->touchable());
        cook().disposeTemporarily();
        frames(1);
    }
}

// Left alone, the 100th automatic tick comes 9.9 s after the start.
TEST_F(ToastStepsTest, RoastLeftAloneEndsOnTheHundredthAutomaticTick) {
    auto& roast = *runRoast().roast;
    EXPECT_EQ(roast.count(), 1);
    wait(9.8);
    EXPECT_EQ(roast.count(), 99);
    wait(0.1);
    EXPECT_EQ(roast.count(), 100);
    wait(1.0);
    EXPECT_EQ(roast.count(), 100);
}

// The egg dip's take-out is judged by the slice's corner: x < 100 and 200 <= y <= 550.
TEST_F(ToastStepsTest, EggDipTakeOutBand) {
    const std::vector<std::tuple<float, float, bool>> cases = {
        {99, 300, true},  {100, 300, false}, {40, 200, true},   {40, 550, true},
        {40, 199, false}, {40, 551, false},  {250, 300, false},
    };
    for (auto [x, y, out] : cases) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        runReal({"A_3", "A_1"});
        auto& dip = now<cook::RecipeA_3>();
        wait(0.5 + 0.3);
        ASSERT_TRUE(dip.bread->touchable());
        dip.act(0);  // dropped on the bowl
        wait(2.8);
        ASSERT_TRUE(dip.bread->touchable());
        ASSERT_EQ(dip.breadClip->currentFrame(), 1);
        EXPECT_EQ(engine::Point(dip.bread->x(), dip.bread->y()), engine::Point(175, 430));
        harness().down(240, 480);
        harness().move(240 + (x - 175), 480 + (y - 430));
        harness().up(240 + (x - 175), 480 + (y - 430));
        EXPECT_EQ(bar().done(), out ? 1 : 0);
        wait(0.2);
        if (!out) {
            EXPECT_EQ(engine::Point(dip.bread->x(), dip.bread->y()), engine::Point(175, 430));
            EXPECT_TRUE(cook().dragGuide()->visible());
        }
        cook().disposeTemporarily();
        frames(1);
    }
}

// While the slice lies in the egg (sinking, soaking, rising, and risen until the finger takes it)
// the mask ends it at the bowl front's top, so nothing of it hangs over the front; taken out, put
// back (behind the front again), taken out, and for the next slice, it shows whole.
TEST_F(ToastStepsTest, EggDipSliceStaysBehindTheRimWhileInTheEgg) {
    runReal({"A_3", "A_1"});
    auto& dip = now<cook::RecipeA_3>();
    wait(0.8);
    dip.act(0);
    wait(0.2);  // the dip itself starts (code 1)
    auto atlas = Assets::getAtlasCook(0);
    const auto masks = atlas->getFrames("breadMask");
    ASSERT_FALSE(masks.empty());
    auto shownHeight = [&] {
        const auto i = static_cast<size_t>(dip.mask->currentFrame());
        const auto box = pixels::opaqueBox(*atlas, masks[std::min(i, masks.size() - 1)]);
        return box.y + box.height;
    };
    const float rim = dip.bowlF->getBounds(nullptr).y;
    const float whole = dip.breadClip->getBounds(dip.bread.get()).height;
    int looked = 0;
    for (int f = 0; f < 60 * 22 / 10; ++f) {
        frames(1);
        if (f < 4 || f > 60 * 22 / 10 - 4) continue;  // the frames where the slice goes under
        ++looked;
        EXPECT_LE(dip.bread->y() + shownHeight(), rim + 1)
            << "frame " << f << " of the dip: the slice hangs over the bowl's front";
    }
    EXPECT_GT(looked, 100);
    wait(0.5);
    ASSERT_TRUE(dip.bread->touchable());
    EXPECT_LE(dip.bread->y() + shownHeight(), rim + 1) << "the risen slice hangs over the front";
    // Taken and let go inside the bowl: whole while held, behind the front once back.
    harness().down(240, 480);
    EXPECT_GE(shownHeight(), whole) << "the slice taken out is still cut";
    harness().move(250, 470);
    harness().up(250, 470);
    wait(0.2);
    EXPECT_LE(dip.bread->y() + shownHeight(), rim + 1) << "the slice put back hangs over the front";
    // Taken out to the left: whole, and so is the next slice sliding in.
    harness().down(240, 480);
    harness().move(60, 480);
    harness().up(60, 480);
    EXPECT_GE(shownHeight(), whole) << "the slice taken out is still cut";
    wait(1.5);
    EXPECT_GE(shownHeight(), whole) << "the next slice is cut";
}

// The egg dip's drop is judged by the finger on the bowl, wherever the slice hangs.
TEST_F(ToastStepsTest, EggDipDropIsJudgedByTheFinger) {
    runReal({"A_3", "A_1"});
    auto& dip = now<cook::RecipeA_3>();
    wait(0.8);
    harness().down(420, 360);
    harness().move(300, 360);  // the finger above the bowl, not on it
    harness().up(300, 360);
    wait(0.2);
    EXPECT_EQ(engine::Point(dip.bread->x(), dip.bread->y()), engine::Point(350, 280));
    harness().down(420, 360);
    harness().move(240, 500);
    harness().up(240, 500);
    EXPECT_FALSE(dip.bread->touchable());
    wait(2.7);
    EXPECT_TRUE(dip.bread->touchable());
    EXPECT_EQ(dip.breadClip->currentFrame(), 1);
}

// The pan's take-out: the cooked food's centre at x 99 is out, at 100 back in the pan.
TEST_F(ToastStepsTest, PanTakeOutAtNinetyNineButNotAHundred) {
    for (auto [x, out] : std::vector<std::pair<float, bool>>{{99, true}, {100, false}}) {
        SCOPED_TRACE(x);
        runReal({"A_9", "A_1"});
        auto& pan = now<cook::RecipeA_9>();
        pan.actions() = {"removeMat"};
        pan.addRoast({pan.chicken}, 2, 70, 40, 16);
        cook().stopSound(true);
        wait(0.6);
        ASSERT_TRUE(cook().dragGuide()->visible());
        harness().down(240, 495);
        EXPECT_FALSE(pan.chicken->visible());
        harness().move(x, 300);
        harness().up(x, 300);
        EXPECT_EQ(pan.chicken->visible(), !out);
        EXPECT_EQ(pan.roasting.empty(), out);
        wait(1.2);
        EXPECT_EQ(cook().state(), out ? State::Clearing : State::Running);
        cook().disposeTemporarily();
        frames(1);
    }
}

// Picking all six cards drops every piece of the menu's table once; the reward is paid once.
class ToastPlatingTest : public ToastStepsTest, public ::testing::WithParamInterface<int> {
  protected:
    // The plating of `menu` with its six cards picked in the order they stand, each tapped
    // `taps` times.
    cook::RecipeA_11& plateWithEveryCard(int menu, int taps) {
        runReal({"A_11"}, menu);
        auto& plate = now<cook::RecipeA_11>();
        wait(0.9);
        for (int c = 0; c < 6; ++c) {
            auto p = cook::MatMenuObj::position(cook::MatMenuObj::SAMETIME, 6, c);
            for (int t = 0; t < taps; ++t) harness().tap(p.x, p.y);
        }
        return plate;
    }
};

TEST_P(ToastPlatingTest, DropsEveryPieceOfTheMenuOnceAndPaysOnce) {
    const int pieces[6] = {13, 14, 15, 16, 14, 28};
    const int menu = GetParam();
    int sum = 0;
    for (int c = 0; c < 6; ++c) sum += static_cast<int>(cook::RecipeA_11::piecesOf(menu, c).size());
    EXPECT_EQ(sum, pieces[menu]);
    EXPECT_EQ(static_cast<int>(cook::RecipeA_11::infoArr(menu).size()), pieces[menu]);
    auto& plate = plateWithEveryCard(menu, 2);  // a card is picked once
    EXPECT_EQ(bar().count(), 6);
    wait(3.5);
    EXPECT_EQ(plate.matSp->numChildren(), pieces[menu]);
    EXPECT_TRUE(plate.breadT->visible());
    ASSERT_TRUE(plate.comBtn->visible());
    harness().tap(420, 700);
    harness().tap(420, 700);
    wait(4);
    EXPECT_EQ(dishLines(), 1);
    EXPECT_EQ(manager::ShopMgr::getInstance().getMadeMenuNum(0, menu), 1);
}

// The filling each menu cooked or cut before the plating (its first card, the bacon egg
// toast's first two, the strawberry toast's fourth) lies on the toast with no more than half of
// it under the toppings of the cards picked after it, in the order the cards stand.
TEST_P(ToastPlatingTest, TheMenusOwnFillingStaysInSightUnderTheLaterToppings) {
    // menu: the frames of its own filling (bacon and egg; shrimp; ham and cheese; tuna;
    // chicken; the halved strawberries).
    const std::vector<std::string> own[6] = {{"mat0000", "mat0001"},
                                             {"mat0002"},
                                             {"mat0003", "mat0004"},
                                             {"mat0005"},
                                             {"mat0006"},
                                             {"mat0021"}};
    const int menu = GetParam();
    auto& plate = plateWithEveryCard(menu, 1);
    ASSERT_TRUE([&] {
        for (int f = 0; f < 600 && plate.waiting() > 0; ++f) frames(1);
        return plate.waiting() == 0;
    }());
    wait(0.4);  // the last piece has landed
    for (const auto& frame : own[menu]) {
        int n = 0;
        for (int i = 0; i < plate.matSp->numChildren(); ++i)
            if (auto* img = dynamic_cast<engine::display::Image*>(plate.matSp->getChildAt(i));
                img && img->frame().name == frame)
                ++n;
        EXPECT_GT(n, 0) << frame;
        EXPECT_LE(sight::shareCoveredByLater(*plate.matSp, frame), 0.5f) << frame;
    }
}
INSTANTIATE_TEST_SUITE_P(Menus, ToastPlatingTest, ::testing::Range(0, 6));

// Every piece lies on the bottom slice where the table drops it: no column of its paint reaches
// up over the slice's back edge, and none of it lies off the slice past its sides or front, by
// more than the edge's outline (the strawberry halves at (244,451) stood 22 px over the back edge
// until the top slice hid them; the lettuce at (194,450) hung over two edges at once).
TEST_F(ToastStepsTest, TheMenusOwnFillingLiesOnTheToastNotOverItsBackEdge) {
    constexpr int OUTLINE = 4;  // px
    constexpr int FAR = 40;     // px: how far off the slice a piece's paint is looked for
    constexpr float BREAD_X = 240, BREAD_Y = 515;
    auto atlas = Assets::getAtlasCook(0);
    const pixels::FramePixels bread(*atlas, atlas->getFrame("bread0000"));
    const float bx = BREAD_X - static_cast<float>(bread.w) / 2,
                by = BREAD_Y - static_cast<float>(bread.h) / 2;
    auto onBread = [&](int sx, int sy) {
        return bread.alphaAt(
                   {static_cast<float>(sx) + 0.5f - bx, static_cast<float>(sy) + 0.5f - by}) > 128;
    };
    // The slice's back edge: the first painted row of each stage column (none beside the slice,
    // where the off-slice check below takes over).
    auto backEdge = [&](int x) {
        for (int y = 0; y < bread.h; ++y)
            if (bread.alphaAt({static_cast<float>(x) + 0.5f - bx, static_cast<float>(y)}) > 128)
                return by + static_cast<float>(y);
        return -1e9f;
    };
    // How far a stage pixel lies off the slice: the side of the smallest square round it that
    // holds a pixel of the slice (FAR when none does).
    auto offBread = [&](int sx, int sy) {
        for (int r = 0; r < FAR; ++r)
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if ((std::abs(dx) == r || std::abs(dy) == r) && onBread(sx + dx, sy + dy))
                        return r;
        return FAR;
    };
    for (int menu = 0; menu < 6; ++menu)
        for (const auto& row : cook::RecipeA_11::infoArr(menu)) {
            char name[16];
            std::snprintf(name, sizeof name, "mat%04d", row.id);
            const pixels::FramePixels piece(*atlas, atlas->getFrame(name));
            const float px = row.x - static_cast<float>(piece.w) / 2,
                        py = row.y - static_cast<float>(piece.h) / 2;
            float back = 0;
            int off = 0;
            for (int y = 0; y < piece.h; ++y)
                for (int x = 0; x < piece.w; ++x) {
                    if (piece.alphaAt({static_cast<float>(x), static_cast<float>(y)}) <= 128)
                        continue;
                    const int sx = static_cast<int>(px) + x, sy = static_cast<int>(py) + y;
                    back = std::max(back, backEdge(sx) - static_cast<float>(sy));
                    if (!onBread(sx, sy)) off = std::max(off, offBread(sx, sy));
                }
            EXPECT_LE(back, OUTLINE)
                << "menu " << menu << ": " << name << " at (" << row.x << "," << row.y
                << ") reaches " << back << " px over the toast's back edge";
            EXPECT_LE(off, OUTLINE) << "menu " << menu << ": " << name << " at (" << row.x << ","
                                    << row.y << ") hangs " << off << " px off the toast";
        }
}

// Picks faster than the drops queue behind the waiting pieces: in menu 5 the nine pieces and,
// 0.35 s later, the six drop at 0, 0.1, 0.2, 0.3, 0.35, 0.45 s and so on.
TEST_F(ToastStepsTest, PlatingDropTimingWithOverlappingPicks) {
    runReal({"A_11"}, 5);
    auto& plate = now<cook::RecipeA_11>();
    wait(0.9);
    auto p1 = cook::MatMenuObj::position(cook::MatMenuObj::SAMETIME, 6, 1);  // topping 19: 9
    auto p4 = cook::MatMenuObj::position(cook::MatMenuObj::SAMETIME, 6, 4);  // topping 22: 6
    std::vector<int> counts;
    for (int f = 0; f <= 27; ++f) {
        if (f == 0)
            harness().down(p1.x, p1.y);
        else if (f == 1)
            harness().up(p1.x, p1.y);
        else if (f == 21)
            harness().down(p4.x, p4.y);
        else if (f == 22)
            harness().up(p4.x, p4.y);
        else
            frames(1);
        counts.push_back(plate.matSp->numChildren());
    }
    // Frame 0 is the pick: one piece; the chain's 0.1 s runs from the pick's own frame (its
    // clock advance follows the touches), so the next at 5, then every 6 frames; the second
    // pick drops one at once (frame 21, 0.35 s) and the chain goes on from there.
    SCOPED_TRACE(::testing::PrintToString(counts));
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[4], 1);
    EXPECT_EQ(counts[5], 2);
    EXPECT_EQ(counts[11], 3);
    EXPECT_EQ(counts[20], 4);
    EXPECT_EQ(counts[21], 5);
    EXPECT_EQ(counts[25], 5);
    EXPECT_EQ(counts[26], 6);
    wait(2.0);
    EXPECT_EQ(plate.matSp->numChildren(), 15);
    EXPECT_EQ(plate.waiting(), 0u);
}

// Leaving the cooking screen at several moments of each scene calls nothing on it later.
TEST_F(ToastStepsTest, LeavingAtAnyMomentLeavesNothingPending) {
    for (const char* name : {"A_2", "A_3", "A_4", "A_5", "A_8", "A_9", "A_11"}) {
        for (double at : {0.1, 0.5, 0.9, 2.0, 4.0}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(at));
            frames(1);
            int before = engine::core::Juggler::main().size();
            runReal({name});
            wait(at);
            harness().down(350, 450);  // a touch in flight
            harness().move(300, 480);
            cook().disposeTemporarily();
            frames(2);
            harness().up(300, 480);
            wait(3.0);
            EXPECT_LE(engine::core::Juggler::main().size(), before);
            EXPECT_FALSE(cook().rewardPaid());
            EXPECT_EQ(cook().state(), State::TornDown);
        }
    }
}

}  // namespace game::testing
