// The smoothie shop's step scenes run by the real controller: the rules that tell them apart.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/Assets.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/ani/GuideAni.h"
#include "game/ui/PopBase.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/Sight.h"
#include "tests/game/cook/smoothie/SmoothieFixture.h"

namespace game::testing {

using cook::RecipeI_1;
using cook::RecipeI_6;
using cook::RecipeI_7;
using cook::RecipeI_8;

class SmoothieStepsTest : public SmoothieFixture {
  protected:
    double dragGuideDeg() {
        auto* g = cook().dragGuide();
        double d = g->rotation() * 180 / 3.14159265358979323846;
        return d < 0 ? d + 360 : d;
    }
};

// The bowl: a drop at exactly 200 units misses; 200 rubs wash the fruit, however long the
// finger keeps moving; out at x exactly 120 it goes back into the sink.
TEST_F(SmoothieStepsTest, WashingCountsItsRubsAndTheBowlsLimits) {
    cookSmoothie(0, {"I_1", "I_3"});
    auto& s = step<RecipeI_1>("I_1");
    ASSERT_TRUE(reach("addMat"));
    ASSERT_TRUE(s.bowl->visible());
    // Centre moved to (440,530): exactly 200 from the sink's point.
    harness().down(420, 350);
    harness().move(440, 530);
    harness().up(440, 530);
    EXPECT_EQ(s.addMat->misses(), 1);
    EXPECT_EQ(s.bowl->x(), 420);
    EXPECT_EQ(s.bowl->y(), 350);
    EXPECT_EQ(s.bowl->parent(), &s);
    harness().down(420, 350);
    harness().move(430, 520);
    harness().up(430, 520);
    EXPECT_EQ(s.bowl->parent(), s.sinkSp.get());
    EXPECT_EQ(s.sinkSp->getChildIndex(s.bowl.get()), s.sinkSp->getChildIndex(s.sink.get()) + 1);
    EXPECT_EQ(s.bowl->x(), 240);

    ASSERT_TRUE(reach("wash"));
    EXPECT_EQ(bar().total(), RecipeI_1::TOTAL_BAR);
    manager::SoundMgr::getInstance().clearLog();
    harness().down(240, 530);
    for (int i = 0; i < 260; ++i) harness().move(i % 2 ? 240.f : 300.f, 530);
    harness().up(240, 530);
    EXPECT_EQ(s.spinCnt(), RecipeI_1::TOTAL_BAR);
    EXPECT_EQ(bar().count(), RecipeI_1::TOTAL_BAR);
    EXPECT_EQ(sounds("SOUND_HOOK_"), 6);
    EXPECT_EQ(sounds("SOUND_WASH_WATER_END"), 1);
    for (auto& piece : s.groups[0]) EXPECT_DOUBLE_EQ(piece->endAlpha(), 1);
    for (auto& piece : s.groups[1]) EXPECT_FALSE(piece->visible());
    EXPECT_EQ(s.bowl->x(), 240);

    ASSERT_TRUE(reach("removeMat"));
    EXPECT_NEAR(dragGuideDeg(), 205, 0.01);
    harness().down(240, 530);
    EXPECT_EQ(s.bowl->parent(), &s);  // lifted out of the sink's clip
    harness().move(120, 530);
    harness().up(120, 530);
    EXPECT_EQ(s.bowl->parent(), s.sinkSp.get());
    EXPECT_EQ(s.bowl->x(), 240);
    EXPECT_NEAR(dragGuideDeg(), 210, 0.01);
    EXPECT_TRUE(cook().dragGuide()->visible());
    harness().down(240, 530);
    harness().move(119, 530);
    harness().up(119, 530);
    EXPECT_TRUE(until([&] { return ended("I_1"); }, 5));
}

// The ice tray's milk rises in every cell, and the step goes on without the clear pause.
TEST_F(SmoothieStepsTest, IceTrayEndsWithTheSceneChange) {
    cookSmoothie(0, {"I_3", "I_4"});
    auto& s = step<cook::RecipeI_3>("I_3");
    EXPECT_EQ(s.ending(), cook::RecipeStep::Ending::NextScene);
    for (auto& m : s.milk) EXPECT_FALSE(m->visible());
    play();
    ASSERT_TRUE(until([&] { return bar().count() == 100; }, 30));
    for (auto& m : s.milk) {
        EXPECT_TRUE(m->visible());
        EXPECT_FLOAT_EQ(m->y(), 10);
    }
    ASSERT_TRUE(until([&] { return running("I_4"); }, 5));
    EXPECT_EQ(playerResult, "");
}

// The cooler: five bar units, the countdown from 15:00 to 00:00, the tray in and out.
TEST_F(SmoothieStepsTest, CoolerFreezesTheTrayInFiveUnits) {
    cookSmoothie(0, {"I_4", "I_5"});
    auto& s = step<cook::RecipeI_4>("I_4");
    EXPECT_EQ(bar().total(), cook::RecipeI_4::TOTAL_BAR);
    EXPECT_EQ(s.holder->y(), 360);
    play();
    ASSERT_TRUE(until([&] { return nowAct() == "open"; }, 60));
    EXPECT_EQ(s.timeText->text(), "00:00");
    EXPECT_EQ(bar().count(), 3);
    ASSERT_TRUE(until([&] { return nowAct() == "putOut"; }, 20));
    EXPECT_EQ(s.holder->y(), 510);
    ASSERT_TRUE(until([&] { return running("I_5"); }, 20));
    EXPECT_EQ(playerResult, "");
}

// The cooler's countdown: from 15:00 in steps of 3 s, one a frame, down to "00:00" and no
// further; then the bar's third unit and the end sound, once, and the panel goes.
TEST_F(SmoothieStepsTest, TheCoolerCountsDownToZeroAndNoFurther) {
    cookSmoothie(0, {"I_4", "I_5"});
    auto& s = step<cook::RecipeI_4>("I_4");
    play();
    ASSERT_TRUE(until([&] { return s.timeText->text() == "14:57"; }, 60))
        << ::testing::PrintToString(playerLog());
    stopPlayer();
    std::vector<int> shown{900, 897};
    int frames = 0;
    while (s.panel->visible() && frames < 400) {
        this->frames(1);
        ++frames;
        const auto& t = s.timeText->text();
        ASSERT_EQ(t.size(), 5u) << t;
        const int secs = std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(3, 2));
        if (secs != shown.back()) shown.push_back(secs);
        EXPECT_GE(s.time(), 0);
    }
    ASSERT_EQ(shown.size(), 301u);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], 900 - 3 * static_cast<int>(i));
    EXPECT_EQ(s.timeText->text(), "00:00");
    EXPECT_EQ(bar().count(), 3);
    EXPECT_EQ(sounds(manager::SOUND_OVEN_END), 1);
    // Left waiting at the door: nothing more counts down, rises or sounds.
    wait(3);
    EXPECT_EQ(nowAct(), "open");
    EXPECT_EQ(s.time(), 0);
    EXPECT_EQ(s.timeText->text(), "00:00");
    EXPECT_FALSE(s.panel->visible());
    EXPECT_EQ(bar().count(), 3);
    EXPECT_EQ(sounds(manager::SOUND_OVEN_END), 1);
}

// The yogurt maker's lid closes only on a move down and right past 5 on both axes; its
// counter runs 05 to 00 in the 3 s run.
TEST_F(SmoothieStepsTest, YogurtMakerLidAndCounter) {
    cookSmoothie(0, {"I_6", "I_7"});
    auto& s = step<RecipeI_6>("I_6");
    ASSERT_TRUE(reach("open"));
    harness().down(300, 300);
    harness().move(300, 295);  // exactly 5 up: nothing
    EXPECT_EQ(nowAct(), "open");
    harness().move(300, 289);
    harness().up(300, 289);
    wait(0.4);
    EXPECT_NEAR(s.lid->rotation(), -3.14159265 / 2, 1e-4);
    ASSERT_TRUE(reach("addMat"));
    harness().down(400, 300);
    harness().move(240, 558);
    harness().up(240, 558);
    ASSERT_TRUE(reach("close"));
    struct Move {
        float dx, dy;
        bool closes;
    };
    const std::vector<Move> moves = {{6, 5, false}, {5, 6, false}, {20, -6, false}, {6, 6, true}};
    float x = 200, y = 300;
    harness().down(x, y);
    for (const auto& m : moves) {
        x += m.dx;
        y += m.dy;
        harness().move(x, y);
        EXPECT_EQ(!s.close->listening(), m.closes) << m.dx << "," << m.dy;
    }
    harness().up(x, y);
    ASSERT_TRUE(reach("turnOn"));
    std::vector<int> shown;
    auto show = s.turnOn->onCounter;
    s.turnOn->onCounter = [&shown, show](int n) {
        shown.push_back(n);
        show(n);
    };
    harness().tap(240, 605);
    EXPECT_EQ(s.button->currentFrame(), 1);
    wait(1.5);
    EXPECT_EQ(s.counter->num(), 2);
    ASSERT_TRUE(until([&] { return nowAct() == "turnOff"; }, 2));
    EXPECT_EQ(s.counter->num(), 0);
    EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(s.button->currentFrame(), 0);
    ASSERT_TRUE(reach("removeMat"));
    EXPECT_NEAR(s.lid->rotation(), -3.14159265 / 2, 1e-4);
    // Out at x 100 is not out.
    harness().down(240, 540);
    harness().move(100, 540);
    harness().up(100, 540);
    EXPECT_TRUE(s.potIn->visible());
    EXPECT_FALSE(s.pot->visible());
    harness().down(240, 540);
    harness().move(99, 540);
    harness().up(99, 540);
    EXPECT_TRUE(until([&] { return ended("I_6"); }, 5));
}

namespace {
using pixels::FramePixels;
using pixels::shareOn;
}  // namespace

// One jar: the front's glass lies on the back's, not beside it; and the mask that the milk and
// the mixture fill lies on the jar's glass, never on the machine's base below it.
TEST_F(SmoothieStepsTest, TheBlenderIsOneJarAndItsContentsStayInIt) {
    cookSmoothie(0, {"I_7", "I_8"});
    auto& s = step<RecipeI_7>("I_7");
    auto atlas = Assets::getAtlasCook(8);
    const FramePixels back(*atlas, s.back->frame()), front(*atlas, s.front->frame());
    const FramePixels mask(*atlas, atlas->getFrame("mixerMask0000"));
    // The back's glass is see-through; its outline and the machine are opaque.
    EXPECT_GE(shareOn(front, *s.front, 32, back, *s.back, 17, 255), 0.98f)
        << "the front's glass beside the back's";
    EXPECT_GE(shareOn(mask, *s.jar, 128, back, *s.back, 17, 249), 0.97f)
        << "the jar's contents run outside its glass";
    EXPECT_GT(shareOn(back, *s.back, 17, back, *s.back, 17, 255), 0.99f) << "the art unread";
}

class SmoothieMenuTest : public SmoothieFixture, public ::testing::WithParamInterface<int> {};

// Menu by menu: the blender's and the cup's drags, the syrup of menu 0 alone, the drink's
// frame, the grapefruit above the cup front.
TEST_P(SmoothieMenuTest, BlenderAndCup) {
    {
        const int menu = GetParam();
        cookSmoothie(menu, {"I_7", "I_8"});
        play();
        std::vector<std::string> acts;
        ASSERT_TRUE(until(
            [&] {
                std::string a = now() ? now()->stepName() + ":" + nowAct() : "";
                if (!nowAct().empty() && (acts.empty() || acts.back() != a)) acts.push_back(a);
                return running("I_8") && nowAct() == "showBtn";
            },
            120))
            << playerResult << ::testing::PrintToString(acts);
        // Two drags in a row show as one action.
        std::vector<std::string> want;
        for (size_t i = 0; i < RecipeI_7::itemsOf(menu).size(); ++i) want.push_back("I_7:addMat");
        for (const char* a : {"milk", "cover", "turnOn", "turnOff"})
            want.push_back(std::string("I_7:") + a);
        for (const auto& a : RecipeI_8::actionsOf(menu)) want.push_back("I_8:" + a);
        want.erase(std::unique(want.begin(), want.end()), want.end());
        EXPECT_EQ(acts, want);
        auto& c = step<RecipeI_8>("I_8");
        EXPECT_EQ(c.drink->currentFrame(), menu);
        EXPECT_FLOAT_EQ(c.drink->alpha(), 1);
        EXPECT_EQ(c.syrup->visible(), menu == 0);
        for (int item : RecipeI_8::itemsOf(menu))
            EXPECT_TRUE(c.onCup[static_cast<size_t>(item)]->visible()) << item;
        EXPECT_GT(c.getChildIndex(c.onCup[RecipeI_8::GRAPEFRUIT].get()),
                  c.getChildIndex(c.cupF.get()));
        for (int item : {0, 1, 2, 3, 5, 6, 7, 8})
            EXPECT_LT(c.getChildIndex(c.onCup[static_cast<size_t>(item)].get()),
                      c.getChildIndex(c.cupF.get()));
        EXPECT_TRUE(until([&] { return !screen().cookObj() || cook().rewardPaid(); }, 10));
    }
}

namespace {
// The stage rectangle of a picture's opaque pixels.
engine::Rect opaqueOnStage(const engine::render::TextureAtlas& atlas,
                           const engine::display::Image& img) {
    const auto b = pixels::opaqueBox(atlas, img.frame());
    const auto a = img.localToGlobal({b.left(), b.top()});
    const auto z = img.localToGlobal({b.right(), b.bottom()});
    return {a.x, a.y, z.x - a.x, z.y - a.y};
}
// The first stage column, going from `from` by `step`, where the picture is drawn (almost)
// opaque on the stage row y: a wall's outline, not the see-through glass.
float firstWall(const FramePixels& px, const engine::display::Image& img, float y, float from,
                float step) {
    for (float x = from; x >= 0 && x <= 480; x += step)
        if (px.alphaAt(img.globalToLocal({x, y})) > 200) return x;
    return -1;
}
// The same along a row of `space`'s own coordinates (a tilting jug), from x 0 or its width.
float firstWallIn(const FramePixels& px, const engine::display::Image& img,
                  const engine::display::Image& space, float y, bool fromLeft) {
    const float w = space.imageWidth();
    for (float k = 0; k <= w; ++k) {
        const float x = fromLeft ? k : w - k;
        if (px.alphaAt(img.globalToLocal(space.localToGlobal({x, y}))) > 200) return x;
    }
    return -1;
}
}  // namespace

// Blended, the mixture covers every fruit and ice cube in the jar; served, the cup's back and
// front draw one glass (their walls on one line) and the drink fills it down to its foot.
TEST_P(SmoothieMenuTest, TheBlendCoversTheFruitAndTheDrinkFillsOneGlass) {
    const int menu = GetParam();
    cookSmoothie(menu, {"I_7", "I_8"});
    auto atlas = Assets::getAtlasCook(8);
    auto& s = step<RecipeI_7>("I_7");
    play();
    ASSERT_TRUE(until(
        [&] {
            auto* m = s.mixture();
            return running("I_7") && nowAct() == "turnOff" && m &&
                   m->currentFrame() == m->numFrames() - 1;
        },
        120))
        << playerResult;
    const auto mix = opaqueOnStage(*atlas, *s.mixture());
    int shown = 0;
    for (auto& p : s.inJar) {
        if (!p->visible()) continue;
        ++shown;
        EXPECT_GE(opaqueOnStage(*atlas, *p).top(), mix.top())
            << p->frame().name << " stands out of the blended mixture";
    }
    EXPECT_EQ(shown, static_cast<int>(RecipeI_7::itemsOf(menu).size()));
    // The jug pouring the drink is one jar: its back's and front's walls on one line, the drink
    // between them.
    engine::display::Image *jugB = nullptr, *jugF = nullptr, *jugDrink = nullptr;
    ASSERT_TRUE(until(
        [&] {
            if (!running("I_8") || nowAct() != "kettle") return false;
            jugB = sight::find(*now(), "kettleB0000");
            jugF = sight::find(*now(), "kettleF0000");
            jugDrink = sight::find(*now(), "kettle000" + std::to_string(menu));
            return jugB && jugF && jugDrink;
        },
        120))
        << playerResult;
    const FramePixels jb(*atlas, jugB->frame()), jf(*atlas, jugF->frame()),
        jd(*atlas, jugDrink->frame());
    // Where both draw the walls (above the front's handle), then low in the jar (the front's
    // walls alone), in the back's own coordinates.
    for (float y : {70.f, 76.f}) {
        EXPECT_NEAR(firstWallIn(jb, *jugB, *jugB, y, true), firstWallIn(jf, *jugF, *jugB, y, true),
                    3)
            << "the jug's left walls";
        EXPECT_NEAR(firstWallIn(jb, *jugB, *jugB, y, false),
                    firstWallIn(jf, *jugF, *jugB, y, false), 3)
            << "the jug's right walls";
    }
    const float low = 170, l = firstWallIn(jf, *jugF, *jugB, low, true),
                r = firstWallIn(jf, *jugF, *jugB, low, false);
    EXPECT_GE(firstWallIn(jd, *jugDrink, *jugB, low, true), l) << "the drink out of the jug";
    EXPECT_LE(firstWallIn(jd, *jugDrink, *jugB, low, false), r) << "the drink out of the jug";
    ASSERT_TRUE(until([&] { return running("I_8") && nowAct() == "showBtn"; }, 120))
        << playerResult;
    auto& c = step<RecipeI_8>("I_8");
    const FramePixels back(*atlas, c.cupB->frame()), front(*atlas, c.cupF->frame());
    for (float y : {450.f, 520.f}) {
        EXPECT_NEAR(firstWall(back, *c.cupB, y, 100, 1), firstWall(front, *c.cupF, y, 100, 1), 3)
            << "the left walls at y " << y;
        EXPECT_NEAR(firstWall(back, *c.cupB, y, 380, -1), firstWall(front, *c.cupF, y, 380, -1), 3)
            << "the right walls at y " << y;
    }
    const auto glass = opaqueOnStage(*atlas, *c.cupF), drink = opaqueOnStage(*atlas, *c.drink);
    EXPECT_GE(drink.bottom(), glass.bottom() - 10) << "the drink floats above the glass's foot";
    EXPECT_GE(drink.left(), glass.left());
    EXPECT_LE(drink.right(), glass.right());
}

INSTANTIATE_TEST_SUITE_P(Menus, SmoothieMenuTest, ::testing::Values(0, 1, 2, 3));

// Leaving the dish at any moment of any step leaves nothing running that calls into it.
TEST_F(SmoothieStepsTest, LeavingAtAnyMomentCallsNothingLater) {
    const std::vector<std::string> names = {"I_1", "I_3", "I_4", "I_5", "I_6", "I_7", "I_8"};
    for (const auto& name : names) {
        for (double at : {0.2, 0.8, 2.0, 4.5, 9.0}) {
            SCOPED_TRACE(name + " at " + std::to_string(at));
            cookSmoothie(3, {name, "I_8"});
            play();
            wait(at);
            stopPlayer();
            cook().disposeTemporarily();
            frames(600);
        }
    }
}

// A session cooks dish after dish: a second smoothie, after the first one's screen was left
// (the dish done, or left in the middle of the blender), cooks through every step of its menu
// as the first did.
TEST_F(SmoothieStepsTest, DishAfterDishInOneRun) {
    struct Dish {
        int menu;
        bool whole;       // the menu's own steps, else the blender and the cup
        bool leaveInI_7;  // left at the blender's second drag
    };
    const std::vector<Dish> dishes = {
        {0, true, false}, {3, true, false}, {2, false, true}, {1, false, false}};
    for (const auto& d : dishes) {
        SCOPED_TRACE(d.menu);
        cookSmoothie(d.menu, d.whole ? manager::ShopMgr::getInstance().getRecipeByMenu(SHOP, d.menu)
                                     : std::vector<std::string>{"I_7", "I_8"});
        play();
        std::vector<std::string> steps;
        auto log = [&] {
            if (now() && (steps.empty() || steps.back() != now()->stepName()))
                steps.push_back(now()->stepName());
        };
        if (d.leaveInI_7) {
            ASSERT_TRUE(until(
                [&] {
                    log();
                    return running("I_7") && step<RecipeI_7>("I_7").addMat->misses() == 0 &&
                           step<RecipeI_7>("I_7").inJar[static_cast<size_t>(d.menu)]->visible();
                },
                60))
                << playerResult;
            stopPlayer();
            screen().disposeTemporarily();
            frames(60);
            continue;
        }
        ASSERT_TRUE(until(
            [&] {
                log();
                return !screen().cookObj() || cook().rewardPaid();
            },
            300))
            << playerResult << " at " << ::testing::PrintToString(steps) << " " << nowAct();
        EXPECT_EQ(steps, list);
        EXPECT_EQ(playerResult, "");
        stopPlayer();
        // The game goes back to the shop by itself; its popups (a quest the dish cleared) are
        // closed there, as the player closes them before the next dish.
        ASSERT_TRUE(until([&] { return !screen().cookObj(); }, 20));
        for (int round = 0; round < 3; ++round) {
            wait(1);
            for (int i = 0; i < _game->numChildren(); ++i) {
                auto* pop = dynamic_cast<ui::PopBase*>(_game->getChildAt(i));
                if (pop && pop->visible() && pop->touchable()) pop->close();
            }
        }
    }
}

}  // namespace game::testing
