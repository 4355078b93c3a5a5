// The Chinese restaurant's menus and its two-dish plating: each menu's step list and its two
// dishes, plated left then mirrored right, and a finish that ends the dish once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/Assets.h"
#include "game/cook/Recipe_K/RecipeK_15.h"
#include "game/cook/ani/GuideAni.h"
#include "game/manager/ShopMgr.h"
#include "game/ui/PopMsg.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/chinese/NoodleBowlPlateFixture.h"

namespace game::testing {

using cook::RecipeK_15;
using State = cook::CookObj::State;

// The shop's menus, typed here by hand: English name and step list.
struct Menu {
    int id;
    const char* name;
    std::vector<std::string> steps;
    int left, right;  // the two dish kinds on the plate
};
const Menu MENUS[] = {
    {0, "Jjamppong & Jajangmyeon", {"K_1", "K_2", "K_3", "K_4", "K_5", "K_6", "K_7", "K_15"}, 1, 0},
    {1,
     "Fried rice & Jajangmyeon",
     {"K_8", "K_9", "K_10", "K_1", "K_2", "K_3", "K_6", "K_7", "K_15"},
     3,
     0},
    {2,
     "sweet and sour pork & Jajangmyeon",
     {"K_11", "K_12", "K_13", "K_14", "K_1", "K_2", "K_3", "K_6", "K_7", "K_15"},
     2,
     0},
    {3,
     "Fried rice & Jjamppong",
     {"K_8", "K_9", "K_10", "K_1", "K_2", "K_3", "K_4", "K_5", "K_15"},
     3,
     1},
    {4,
     "sweet and sour pork & Jjamppong",
     {"K_11", "K_12", "K_13", "K_14", "K_1", "K_2", "K_3", "K_4", "K_5", "K_15"},
     2,
     1},
    {5,
     "sweet and sour pork & Fried rice",
     {"K_11", "K_12", "K_13", "K_14", "K_8", "K_9", "K_10", "K_15"},
     2,
     3},
};
// What plating each dish kind takes: the ladle's frame, the items in order.
struct KindCase {
    int ladle;
    std::vector<int> items;
};
const KindCase KINDS[] = {{0, {0, 1, 2, 3}}, {1, {0}}, {2, {4}}, {0, {5}}};

TEST(ChineseMenus, EachMenuRunsItsBlocksInOrderAndPlatesItsTwoDishes) {
    for (const auto& m : MENUS) {
        EXPECT_EQ(manager::ShopMgr::getInstance().getRecipeByMenu(10, m.id), m.steps) << m.id;
        const auto two = RecipeK_15::dishes(m.id);
        EXPECT_EQ(two[0], m.left) << m.id;
        EXPECT_EQ(two[1], m.right) << m.id;
    }
    for (int k = 0; k < 4; ++k) {
        const auto& kind = RecipeK_15::kind(k);
        EXPECT_EQ(kind.ladleFrame, KINDS[k].ladle) << k;
        EXPECT_EQ(kind.items, KINDS[k].items) << k;
        // One "addMat" per item, the ladle second.
        ASSERT_EQ(kind.actions.size(), KINDS[k].items.size() + 1) << k;
        EXPECT_EQ(kind.actions[1], "ladle") << k;
        EXPECT_EQ(std::count(kind.actions.begin(), kind.actions.end(), "addMat"),
                  static_cast<long>(KINDS[k].items.size()));
    }
    // Unknown ids read as the first.
    EXPECT_EQ(RecipeK_15::dishes(9), RecipeK_15::dishes(0));
    EXPECT_EQ(&RecipeK_15::kind(-1), &RecipeK_15::kind(0));
}

class TwoDishPlatingTest : public NoodleBowlPlateFixture {
  protected:
    RecipeK_15& plating() { return step<RecipeK_15>("K_15"); }
    void cookPlate(int menu) { cookChinese(menu, {"K_15"}); }
    // Which item, or "ladle N" with its frame, each drag of the step offered.
    std::vector<std::string> offered;
    // Each drag as it starts: a new action, or a new item of "addMat".
    void watch() {
        auto& k = plating();
        std::pair<std::string, const void*> last;
        _watch = [&k, this, last]() mutable {
            const auto a = nowAct();
            const void* item = a == "addMat" ? k.addMat->item.get() : nullptr;
            if (a.empty() || std::make_pair(a, item) == last) return;
            last = {a, item};
            std::string now = a;
            if (a == "addMat") {
                for (int i = 0; i < RecipeK_15::ITEMS; ++i)
                    if (item == k.items[static_cast<size_t>(i)].get())
                        now = (k.isFirst() ? "L item " : "R item ") + std::to_string(i);
            } else if (a == "ladle") {
                now = (k.isFirst() ? "L ladle " : "R ladle ") +
                      std::to_string(k.ladleObj->currentFrame());
            }
            offered.push_back(now);
        };
    }
    bool untilWatched(const std::function<bool()>& done, double s) {
        return until(
            [&] {
                if (_watch && now()) _watch();
                return done();
            },
            s);
    }

  private:
    std::function<void()> _watch;
};

class TwoDishMenuTest : public TwoDishPlatingTest, public ::testing::WithParamInterface<int> {};

TEST_P(TwoDishMenuTest, PlatesTheLeftDishThenTheMirroredRightOne) {
    const auto& m = MENUS[GetParam()];
    cookPlate(m.id);
    auto& k = plating();
    watch();
    play();
    ASSERT_TRUE(untilWatched([&] { return nowAct() == "showBtn"; }, 60))
        << ::testing::PrintToString(playerLog());
    std::vector<std::string> expected;
    for (int side = 0; side < 2; ++side) {
        const auto& kind = KINDS[side == 0 ? m.left : m.right];
        const std::string s = side == 0 ? "L " : "R ";
        expected.push_back(s + "item " + std::to_string(kind.items[0]));
        expected.push_back(s + "ladle " + std::to_string(kind.ladle));
        for (size_t i = 1; i < kind.items.size(); ++i)
            expected.push_back(s + "item " + std::to_string(kind.items[i]));
    }
    expected.push_back("showBtn");
    EXPECT_EQ(offered, expected);
    for (int kind = 0; kind < 4; ++kind) {
        auto& l = *k.leftFood[static_cast<size_t>(kind)];
        auto& r = *k.rightFood[static_cast<size_t>(kind)];
        EXPECT_EQ(l.visible(), kind == m.left) << kind;
        EXPECT_EQ(r.visible(), kind == m.right) << kind;
        EXPECT_FLOAT_EQ(r.x(), 315);
        EXPECT_FLOAT_EQ(r.scaleX(), -1);
        EXPECT_FLOAT_EQ(l.scaleX(), 1);
    }
    // Every item and the ladle built its dish: the last frame of each.
    const auto last = [](int kind) { return kind == 0 ? 4 : 1; };
    EXPECT_EQ(k.leftFood[static_cast<size_t>(m.left)]->currentFrame(), last(m.left));
    EXPECT_EQ(k.rightFood[static_cast<size_t>(m.right)]->currentFrame(), last(m.right));
    EXPECT_EQ(bar().drawn(), 1);
    EXPECT_EQ(bar().total(), 1);
    ASSERT_TRUE(until([&] { return dishLines() == 1; }, 10));
}

INSTANTIATE_TEST_SUITE_P(Menus, TwoDishMenuTest, ::testing::Values(0, 1, 2, 3, 4, 5));

// Where each kind's food stands on the plate: the left clips at their places, the mirrored
// right ones at x 315 and the same heights.
TEST_F(TwoDishPlatingTest, EachFoodStandsAtItsPlaceOnEitherSide) {
    const float left[RecipeK_15::KINDS][2] = {{168, 505}, {168, 495}, {167, 499}, {168, 498}};
    cookPlate(0);
    auto& k = plating();
    for (int kind = 0; kind < RecipeK_15::KINDS; ++kind) {
        SCOPED_TRACE(kind);
        const auto& l = *k.leftFood[static_cast<size_t>(kind)];
        const auto& r = *k.rightFood[static_cast<size_t>(kind)];
        EXPECT_FLOAT_EQ(l.x(), left[kind][0]);
        EXPECT_FLOAT_EQ(l.y(), left[kind][1]);
        EXPECT_FLOAT_EQ(r.x(), 315);
        EXPECT_FLOAT_EQ(r.y(), left[kind][1]);
        // Centred: the picture's middle on its place.
        const auto lb = l.getBounds(nullptr), rb = r.getBounds(nullptr);
        EXPECT_NEAR(lb.x + lb.width / 2, left[kind][0], 0.5);
        EXPECT_NEAR(lb.y + lb.height / 2, left[kind][1], 0.5);
        EXPECT_NEAR(rb.x + rb.width / 2, 315, 0.5);
        EXPECT_NEAR(rb.y + rb.height / 2, left[kind][1], 0.5);
    }
}

// Each dish's bowl stands on the tray before anything is put in it: the first item's food
// picture changes the tray only where the food lies, not a whole bowl popping in round it.
TEST_F(TwoDishPlatingTest, TheBowlIsOnTheTrayBeforeTheFirstItemLands) {
    cookPlate(0);
    auto& k = plating();
    auto atlas = Assets::getAtlasCook(10);
    const auto& tf = k.plate->frame();
    const int tw = static_cast<int>(tf.width()), th = static_cast<int>(tf.height());
    std::vector<uint32_t> tray(static_cast<size_t>(tw * th), 0);
    ASSERT_TRUE(pixels::eachPixel(*atlas, tf, [&](float x, float y, uint32_t rgba) {
        tray[static_cast<size_t>(static_cast<int>(y) * tw + static_cast<int>(x))] = rgba;
    }));
    auto painted = [&](const engine::render::Frame& f) {
        int n = 0;
        pixels::eachPixel(*atlas, f, [&](float, float, uint32_t rgba) { n += (rgba & 0xff) > 64; });
        return n;
    };
    for (int kind = 0; kind < RecipeK_15::KINDS; ++kind) {
        const int item =
            painted(k.items[static_cast<size_t>(KINDS[kind].items.front())]->frames()[0]);
        for (const bool left : {true, false}) {
            SCOPED_TRACE(std::string(left ? "left" : "right") + " kind " + std::to_string(kind));
            const auto& food = left ? *k.leftFood[static_cast<size_t>(kind)]
                                    : *k.rightFood[static_cast<size_t>(kind)];
            // Pixels of the first food picture unlike the tray under them.
            int changed = 0;
            pixels::eachPixel(*atlas, food.frames()[0], [&](float x, float y, uint32_t rgba) {
                if ((rgba & 0xff) <= 64) return;
                const auto p = k.plate->globalToLocal(food.localToGlobal({x + 0.5f, y + 0.5f}));
                const int tx = static_cast<int>(std::floor(p.x)),
                          ty = static_cast<int>(std::floor(p.y));
                uint32_t under = 0;
                if (tx >= 0 && ty >= 0 && tx < tw && ty < th)
                    under = tray[static_cast<size_t>(ty * tw + tx)];
                int diff = (under & 0xff) > 64 ? 0 : 255;
                for (int sh = 8; sh <= 24; sh += 8)
                    diff = std::max(diff, std::abs(static_cast<int>((rgba >> sh) & 0xff) -
                                                   static_cast<int>((under >> sh) & 0xff)));
                changed += diff > 8;
            });
            EXPECT_LE(changed, 2 * item) << "the item paints " << item << " px";
        }
    }
}

TEST_F(TwoDishPlatingTest, LeftItemsComeFromTheLeftAndWaitHalfASecondForTouches) {
    cookPlate(2);  // pork on the left
    auto& k = plating();
    ASSERT_TRUE(untilAct("addMat", 1));
    auto& item = *k.items[4];
    EXPECT_LT(item.x(), 0.f);  // 300 px left of (80,380)
    wait(0.32);
    ASSERT_TRUE(cook().dragGuide()->visible());
    // Its stroke runs from the item onto the left dish.
    const auto food = cook::RecipeK_15::foodAt(cook::RecipeK_15::dishes(2)[0], true);
    EXPECT_NEAR(cook().dragGuide()->rotation(), std::atan2(food.y - 380, food.x - 80), 1e-4);
    drag(80, 380, 240, 530, 0.1);  // 0.4 s in: not yet taking touches
    EXPECT_TRUE(item.visible());
    EXPECT_FLOAT_EQ(item.x(), 80);
    wait(0.2);
    drag(80, 380, 330, 520, 0.1);  // the right half of the plate builds the left dish
    EXPECT_FALSE(item.visible());
    EXPECT_TRUE(k.leftFood[2]->visible());
    EXPECT_EQ(k.leftFood[2]->currentFrame(), 0);
    // A miss on the ladle goes back to the side's start.
    ASSERT_TRUE(untilAct("ladle", 1));
    wait(0.6);
    auto p = cook::kit::KitStep::stagePos(*k.ladleObj);
    drag(p.x, p.y, p.x, 200, 0.1);
    EXPECT_FLOAT_EQ(k.ladleObj->x(), 80);
    EXPECT_FLOAT_EQ(k.ladleObj->y(), 380);
}

// The ladle held at its start, carried onto the plate and tipped over each dish stays under the
// progress bar: none of its painted pixels rises above the bar's bottom, on either side.
TEST_F(TwoDishPlatingTest, TheLadleStaysUnderTheBarWhileItPours) {
    cookPlate(2);  // pork on the left, then the noodles on the right
    auto& k = plating();
    const auto b = bar().getBounds(nullptr);
    const float barBottom = b.y + b.height;
    auto highest = [&] {
        float top = 1e9f;
        pixels::eachPixel(*Assets::getAtlasCook(10), k.ladleObj->frame(),
                          [&](float x, float y, uint32_t rgba) {
                              if ((rgba & 0xff) > 64)
                                  top = std::min(top, k.ladleObj->localToGlobal({x, y}).y);
                          });
        return top;
    };
    for (const float startX : {80.f, 400.f}) {
        SCOPED_TRACE(startX == 80 ? "left" : "right");
        ASSERT_TRUE(untilAct("addMat", 2));
        wait(0.6);
        drag(startX, 380, 240, 530, 0.1);
        ASSERT_TRUE(untilAct("ladle", 2));
        wait(0.6);
        EXPECT_GE(highest(), barBottom) << "held at its start";
        const auto p = cook::kit::KitStep::stagePos(*k.ladleObj);
        drag(p.x, p.y, 240, 530, 0.1);
        for (int f = 0; f < 70 && k.ladleObj->alpha() > 0; ++f) {
            EXPECT_GE(highest(), barBottom) << "frame " << f << " of the pour";
            frames(1);
        }
    }
}

TEST_F(TwoDishPlatingTest, TheVideoButtonShowsOnlyWhenAVideoIsReady) {
    for (bool ready : {false, true}) {
        video.ready = ready;
        cookPlate(5);
        auto& k = plating();
        play();
        ASSERT_TRUE(untilAct("showBtn", 60));
        stopPlayer();
        wait(0.4);
        EXPECT_TRUE(k.comBtn->visible());
        EXPECT_EQ(k.videoBtn->visible(), ready);
        screen().disposeTemporarily();
        frames(1);
    }
}

// The finish runs once, whichever of the finish button, a second tap or a late video report
// comes: the buttons hide once and nothing of a dish is plated again.
TEST_F(TwoDishPlatingTest, FinishingEndsTheDishOnceWhateverTapsFollow) {
    video.ready = true;
    ui::MsgData pending;
    int videos = 0;
    ui::PopMsg::hooks().showVideoAd = [&](const std::string&, const ui::MsgData& d) {
        ++videos;
        pending = d;
    };
    cookPlate(0);
    auto& k = plating();
    play();
    ASSERT_TRUE(untilAct("showBtn", 60));
    stopPlayer();
    wait(0.4);
    ASSERT_TRUE(k.videoBtn->visible());
    const int leftFrame = k.leftFood[1]->currentFrame(),
              rightFrame = k.rightFood[0]->currentFrame();
    harness().tap(60, 700);
    ASSERT_TRUE(msg().showing());
    msg().tapYes();
    EXPECT_EQ(videos, 1);
    pending.call();  // watched to the end: the step finishes
    EXPECT_FALSE(k.comBtn->enabled());
    EXPECT_FALSE(k.comBtn->touchable());
    pending.call();  // a second report
    harness().tap(420, 700);
    harness().tap(420, 700);
    wait(0.7);
    EXPECT_GT(k.comBtn->alpha(), 0.f);  // one fade, 0.5 s after the finish
    EXPECT_LT(k.comBtn->alpha(), 1.f);
    wait(0.5);
    EXPECT_FLOAT_EQ(k.comBtn->alpha(), 0.f);
    EXPECT_FLOAT_EQ(k.videoBtn->alpha(), 0.f);
    EXPECT_FALSE(k.isFirst());
    EXPECT_TRUE(k.actions().empty());
    for (auto& i : k.items) EXPECT_FALSE(i->visible());
    EXPECT_EQ(k.leftFood[1]->currentFrame(), leftFrame);
    EXPECT_EQ(k.rightFood[0]->currentFrame(), rightFrame);
    ASSERT_TRUE(until([&] { return dishLines() > 0; }, 6));
    wait(4);
    EXPECT_EQ(dishLines(), 1);
}

}  // namespace game::testing
