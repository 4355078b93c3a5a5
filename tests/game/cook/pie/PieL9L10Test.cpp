// The pie baked with the oven timer, finished by menu and cut with four knife strokes; and
// leaving the cooking screen during any of the top, baking and finishing steps.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "game/Assets.h"
#include "game/cook/kit/ToolAction.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/Sight.h"
#include "tests/game/cook/pie/PieFixture.h"

namespace game::testing {

using engine::Point;
using engine::display::TouchPhase;

class PieOvenTest : public PieFixture {
  protected:
    void tap(Point p) {
        touch(TouchPhase::Began, p);
        lift(p);
    }
    static constexpr Point PLUS{430, 350}, MINUS{270, 350}, START{350, 420}, DOOR{240, 500};
};

TEST_F(PieOvenTest, TheDoorTheTimerAndTheCountDownKeepTheirRules) {
    cookPie(2, {"L_9", "L_10"});
    auto& l9 = step<cook::RecipeL_9>("L_9");
    EXPECT_EQ(l9.pie->startCopy()->currentFrame(), 2);
    EXPECT_EQ(l9.pie->endCopy()->currentFrame(), 8);
    wait(0.6);
    ASSERT_EQ(l9.nowAct(), "close");
    // Down, or up by exactly 2 px, leaves the door open.
    stroke(DOOR, {0, 6}, 3);
    lift({240, 518});
    stroke(DOOR, {0, -2}, 3);
    lift({240, 494});
    EXPECT_EQ(l9.nowAct(), "close");
    stroke(DOOR, {0, -3}, 1);
    lift({240, 497});
    EXPECT_EQ(bar().count(), 1);
    ASSERT_TRUE(until([&] { return l9.nowAct() == "timer"; }, 1));
    EXPECT_EQ(l9.timeText->text(), "00:00");
    tap(MINUS);
    EXPECT_EQ(l9.time(), 0);
    // One short tap a minute; 05:00 less one is 04:00, and one more is 05:00 again.
    for (int i = 0; i < 5; ++i) tap(PLUS);
    EXPECT_EQ(l9.timeText->text(), "05:00");
    tap(MINUS);
    EXPECT_EQ(l9.timeText->text(), "04:00");
    tap(PLUS);
    EXPECT_EQ(l9.timeText->text(), "05:00");
    EXPECT_FALSE(l9.startBtn->visible());
    // Held down it runs up to 15:00 and only then shows the start button.
    touch(TouchPhase::Began, PLUS);
    wait(1.5);
    lift(PLUS);
    EXPECT_EQ(l9.timeText->text(), "15:00");
    EXPECT_TRUE(l9.startBtn->visible());
    tap(MINUS);
    EXPECT_EQ(l9.time(), cook::RecipeL_9::TIME_FULL);
    // The count down: one readout a frame in steps of 3 s; the baked look in over 3 s.
    std::vector<std::string> seen;
    auto note = [&] {
        if (seen.empty() || seen.back() != l9.timeText->text()) seen.push_back(l9.timeText->text());
    };
    // A push button: the press starts nothing, the release over it starts the bake.
    touch(TouchPhase::Began, START);
    note();
    EXPECT_TRUE(l9.startBtn->visible());
    EXPECT_NE(l9.door->currentFrame(), 4);
    lift(START);
    note();
    EXPECT_FALSE(l9.startBtn->visible());
    EXPECT_EQ(l9.door->currentFrame(), 4);
    for (int f = 0; f < 400 && l9.panel->visible(); ++f) {
        frames(1);
        note();
    }
    EXPECT_FALSE(l9.panel->visible());
    // 14:57 at the release's frame (15:00 before it), then 3 s less each frame down to 00:00.
    ASSERT_GE(seen.size(), 3u);
    auto secs = [](const std::string& t) {
        return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(3));
    };
    EXPECT_GE(secs(seen[0]), 897);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(secs(seen[i - 1]) - secs(seen[i]), 3) << i;
    EXPECT_EQ(seen.back(), "00:00");
    EXPECT_NEAR(l9.pie->endAlpha(), 1, 1e-6);
    ASSERT_TRUE(until([&] { return l9.nowAct() == "open"; }, 1));
    EXPECT_EQ(l9.door->currentFrame(), 3);
    stroke(DOOR, {0, -6}, 2);
    lift({240, 488});
    EXPECT_EQ(l9.nowAct(), "open");
    stroke(DOOR, {0, 3}, 1);
    lift({240, 503});
    EXPECT_EQ(bar().count(), cook::RecipeL_9::TOTAL_PROCESS);
    EXPECT_TRUE(l9.steam->visible());
    EXPECT_TRUE(until([&] { return running("L_10"); }, 4));
}

// The cheese grater rubs over the pie, its top under the progress bar, not over it.
TEST_F(PieOvenTest, TheGraterRubsBelowTheProgressBar) {
    cookPie(5, {"L_10", "L_17"});
    auto& l10 = step<cook::RecipeL_10>("L_10");
    play();
    auto* grater = dynamic_cast<cook::kit::ToolAction*>(l10.action("grater"));
    ASSERT_NE(grater, nullptr);
    ASSERT_TRUE(until(
        [&] {
            auto* g = grater->tool();
            return l10.nowAct() == "grater" && g && g->x() == 240 && g->y() == 430;
        },
        30));
    stopPlayer();
    const auto g = grater->tool()->getBounds(nullptr);
    const auto b = bar().getBounds(nullptr);
    EXPECT_GE(g.y, b.y + b.height);
    EXPECT_TRUE(g.intersects(l10.pie->getBounds(nullptr)));
}

// Each stroke slides the knife tip first along its cut, as a knife cuts: from its dark handle to
// its steel tip the picture points the way the stroke slides it (rightward, down-right, down,
// down-left), never handle first nor, for the downward stroke, standing tip up on the pie.
TEST_F(PieOvenTest, TheKnifeSlidesTipFirstAlongEachStroke) {
    cookPie(1, {"L_10", "L_17"});
    auto& l10 = step<cook::RecipeL_10>("L_10");
    engine::Point handle{}, blade{};
    float nh = 0, nb = 0;
    ASSERT_TRUE(pixels::eachPixel(
        *Assets::getAtlasCook(12), l10.knife->frame(), [&](float x, float y, uint32_t rgba) {
            if ((rgba & 0xff) <= 128) return;
            const int luma = static_cast<int>(((rgba >> 24) & 0xff) + ((rgba >> 16) & 0xff) +
                                              ((rgba >> 8) & 0xff)) /
                             3;
            if (luma < 90) handle = {handle.x + x, handle.y + y}, ++nh;
            if (luma > 150) blade = {blade.x + x, blade.y + y}, ++nb;
        }));
    ASSERT_GT(nh, 0);
    ASSERT_GT(nb, 0);
    handle = {handle.x / nh, handle.y / nh};
    blade = {blade.x / nb, blade.y / nb};
    const Point slides[] = {{300, 0}, {200, 200}, {0, 270}, {-200, 200}};
    const Point moves[] = {{4, 0}, {4, 4}, {0, 4}, {-4, 4}};
    const Point pie{240, 520};
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(until([&] { return l10.nowAct() == "cut" + std::to_string(k); }, 30));
        stroke(pie, moves[k], 1);
        lift(pie);
        ASSERT_EQ(l10.idx(), k + 1);
        const auto h = l10.knife->localToGlobal(handle), b = l10.knife->localToGlobal(blade);
        const float dx = b.x - h.x, dy = b.y - h.y, len = std::hypot(dx, dy);
        const float sl = std::hypot(slides[k].x, slides[k].y);
        ASSERT_GT(len, 0);
        // Strokes 1 and 3 slide the unturned knife at 45 degrees to its length.
        EXPECT_GT((dx * slides[k].x + dy * slides[k].y) / (len * sl), 0.65f)
            << "stroke " << k << ": handle to tip (" << dx << "," << dy << ")";
    }
}

// The sugar heaped in the sieve lies inside the sieve's picture, not sticking out past its rim;
// sifted onto the pie it dusts it: the crust and the lattice stay in sight under it.
TEST_F(PieOvenTest, TheSugarLiesInTheSieveAndDustsThePie) {
    cookPie(0, {"L_10", "L_17"});
    auto& l10 = step<cook::RecipeL_10>("L_10");
    play();
    ASSERT_TRUE(until([&] { return l10.nowAct() == "sieve"; }, 10));
    wait(0.4);
    stopPlayer();
    auto* sieve = sight::find(l10, "sieve0000");
    auto* powder = sight::find(l10, "sievePowder", true);
    ASSERT_TRUE(sieve && powder);
    const pixels::FramePixels heap(*Assets::getAtlasCook(11), powder->frame());
    const pixels::FramePixels mesh(*Assets::getAtlasToolS(), sieve->frame());
    EXPECT_GE(pixels::shareOn(heap, *powder, 64, mesh, *sieve, 129, 255), 0.98f)
        << "the sugar sticks out of the sieve";
    auto atlas = Assets::getAtlasCook(12);
    const pixels::FramePixels pie(*atlas, l10.pie->frame()), sugar(*atlas, l10.sugar->frame());
    // Under a third opaque nearly everywhere: specks, not a sheet.
    EXPECT_LE(pixels::shareOn(pie, *l10.pie, 128, sugar, *l10.sugar, 86, 255), 0.15f)
        << "the sugar washes the pie out";
}

namespace {
// Opaque pixels of a frame by colour, 32 levels a channel: share of the frame's opaque pixels.
std::map<uint32_t, float> colours(const engine::render::TextureAtlas& atlas,
                                  const engine::render::Frame& f) {
    std::map<uint32_t, float> out;
    float n = 0;
    pixels::eachPixel(atlas, f, [&](float, float, uint32_t rgba) {
        if ((rgba & 0xff) < 200) return;
        ++out[(rgba >> 29) << 6 | ((rgba >> 21) & 7) << 3 | ((rgba >> 13) & 7)];
        ++n;
    });
    for (auto& [k, v] : out) v /= n;
    return out;
}
}  // namespace

class PieSliceTest : public PieFixture, public ::testing::WithParamInterface<int> {};

// The slice on the dish is of the pie that was baked and cut: most of it is drawn in the pie's
// own colours, and every colour that marks the pie (its crust, its lattice, its open filling)
// shows on the slice.
TEST_P(PieSliceTest, TheSliceIsOfThePieThatWasMade) {
    const int menu = GetParam();
    cookPie(menu, {"L_10", "L_17"});
    auto& l10 = step<cook::RecipeL_10>("L_10");
    auto& l17 = step<cook::RecipeL_17>("L_17");
    auto atlas = Assets::getAtlasCook(12);
    const auto pie = colours(*atlas, l10.pie->frame());
    play();
    ASSERT_TRUE(until([&] { return l17.nowAct() == "showBtn" || l17.nowAct() == "addMat"; }, 60))
        << playerResult;
    const auto slice = colours(*atlas, l17.piece->frame());
    float inPie = 0;
    for (const auto& [c, share] : slice)
        if (auto it = pie.find(c); it != pie.end() && it->second >= 0.02f) inPie += share;
    EXPECT_GE(inPie, 0.5f) << "the slice is drawn in other colours than the pie";
    for (const auto& [c, share] : pie) {
        if (share < 0.05f) continue;
        auto it = slice.find(c);
        EXPECT_GE(it == slice.end() ? 0.f : it->second, 0.005f)
            << "colour " << std::hex << c << std::dec << " of " << share * 100
            << "% of the pie is not on the slice";
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, PieSliceTest, ::testing::Range(0, 6));

class PieFinishTest : public PieFixture, public ::testing::WithParamInterface<int> {};

TEST_P(PieFinishTest, EachMenuIsFinishedItsWayAndCutInFour) {
    const int menu = GetParam();
    cookPie(menu, {"L_10", "L_17"});
    auto& l10 = step<cook::RecipeL_10>("L_10");
    EXPECT_EQ(l10.pie->currentFrame(), menu);
    const std::vector<std::vector<std::string>> acts = {
        {"sieve", "cut"}, {"cut"},           {"sieve", "cut"},
        {"sieve", "cut"}, {"addMat", "cut"}, {"grater", "parsley", "cut"}};
    EXPECT_EQ(cook::RecipeL_10::actions(menu), acts[static_cast<size_t>(menu)]);
    play();
    ASSERT_TRUE(until([&] { return l10.nowAct() == "cut0"; }, 60))
        << ::testing::PrintToString(playerLog());
    stopPlayer();
    EXPECT_EQ(l10.sugar->visible(), menu == 0 || menu == 2 || menu == 3);
    EXPECT_EQ(l10.star->visible(), menu == 4);
    EXPECT_EQ(l10.cheese->visible(), menu == 5);
    EXPECT_EQ(l10.parsley->visible(), menu == 5);
    if (menu == 5) {
        EXPECT_NEAR(l10.cheese->alpha(), 199.f / 200, 1e-6);
        EXPECT_FLOAT_EQ(l10.parsley->alpha(), 1);
    }
    EXPECT_FALSE(l10.knife->visible());
    const Point pie{240, 520};
    // Stroke 0, rightward: left, or 3 px, count nothing.
    stroke(pie, {-8, 0}, 2);
    stroke(pie, {3, 0}, 2);
    lift(pie);
    EXPECT_EQ(l10.idx(), 0);
    stroke(pie, {4, 0}, 1);
    lift(pie);
    EXPECT_EQ(l10.idx(), 1);
    EXPECT_TRUE(l10.marks[0]->visible());
    // Between strokes the pie counts nothing.
    wait(0.4);
    stroke(pie, {6, 6}, 2);
    lift(pie);
    EXPECT_EQ(l10.idx(), 1);
    ASSERT_TRUE(until([&] { return l10.nowAct() == "cut1"; }, 1));
    EXPECT_TRUE(l10.knife->visible());
    EXPECT_FLOAT_EQ(l10.knife->x(), 210);
    EXPECT_FLOAT_EQ(l10.knife->y(), 310);
    // Stroke 1, down-right: 3 px along one axis is not enough, up-left is the wrong way.
    stroke(pie, {6, 3}, 2);
    stroke(pie, {-6, -6}, 2);
    lift(pie);
    EXPECT_EQ(l10.idx(), 1);
    stroke(pie, {4, 4}, 1);
    lift(pie);
    EXPECT_EQ(l10.idx(), 2);
    ASSERT_TRUE(until([&] { return l10.nowAct() == "cut2"; }, 1));
    stroke(pie, {0, -6}, 2);
    lift(pie);
    EXPECT_EQ(l10.idx(), 2);
    stroke(pie, {0, 4}, 1);
    lift(pie);
    ASSERT_TRUE(until([&] { return l10.nowAct() == "cut3"; }, 1));
    EXPECT_FLOAT_EQ(l10.knife->scaleX(), -1);
    stroke(pie, {4, 4}, 2);
    lift(pie);
    EXPECT_EQ(l10.idx(), 3);
    stroke(pie, {-4, 4}, 1);
    lift(pie);
    EXPECT_EQ(l10.idx(), 4);
    wait(0.9);
    for (auto& m : l10.marks) EXPECT_TRUE(m->visible());
    // Every cut lies on the pie: no mark runs past its rim onto the board.
    auto atlas = Assets::getAtlasCook(12);
    const pixels::FramePixels onPie(*atlas, l10.pie->frame());
    for (size_t k = 0; k < l10.marks.size(); ++k) {
        const pixels::FramePixels mark(*atlas, l10.marks[k]->frame());
        EXPECT_GE(pixels::shareOn(mark, *l10.marks[k], 64, onPie, *l10.pie, 129, 255), 0.99f)
            << "cut " << k << " runs off the pie";
    }
    EXPECT_FLOAT_EQ(l10.knife->alpha(), 0);
    EXPECT_TRUE(running("L_10"));
    // The step ends 1 s after the last stroke and the scene clears 0.5 s later.
    EXPECT_TRUE(until([&] { return running("L_17"); }, 4));
}

INSTANTIATE_TEST_SUITE_P(Menus, PieFinishTest, ::testing::Range(0, 6));

class PiePlatingTest : public PieFixture, public ::testing::WithParamInterface<int> {};

TEST_P(PiePlatingTest, TheBarStandsFullAndTheToppingSitsInItsPlace) {
    const int menu = GetParam();
    cookPie(menu, {"L_17"});
    auto& l17 = step<cook::RecipeL_17>("L_17");
    EXPECT_EQ(bar().drawn(), bar().total());
    EXPECT_EQ(bar().total(), 1);
    EXPECT_EQ(l17.piece->currentFrame(), menu);
    const auto top = cook::RecipeL_17::topping(menu);
    if (!top) {
        // No topping: the buttons come 1 s after the zoom-in starts.
        ASSERT_TRUE(until([&] { return l17.nowAct() == "showFood"; }, 1));
        wait(0.9);
        EXPECT_FALSE(l17.comBtn->visible());
        wait(0.15);
        EXPECT_TRUE(l17.comBtn->visible());
        return;
    }
    auto& item = *l17.vMat[static_cast<size_t>(top->item)];
    ASSERT_TRUE(until([&] { return l17.nowAct() == "addMat" && item.touchable(); }, 3));
    // Dropped anywhere on the dish it goes to its fixed place on the slice.
    stroke({400, 380}, {-22, 20}, 10);
    lift({180, 580});
    wait(0.4);
    EXPECT_TRUE(item.visible());
    EXPECT_FLOAT_EQ(item.x(), top->at.x);
    EXPECT_FLOAT_EQ(item.y(), top->at.y);
    EXPECT_EQ(bar().drawn(), bar().total());
}

INSTANTIATE_TEST_SUITE_P(Menus, PiePlatingTest, ::testing::Range(0, 6));

// Leaving the cooking screen at several moments of the top, baking and finishing steps:
// nothing of the torn-down step runs afterwards (no sound, no next action, no reward; the
// sanitizers watch every call).
struct Leave {
    int menu;
    const char* step;
    double at;
};
class PieLeaveTest : public PieFixture, public ::testing::WithParamInterface<Leave> {};

TEST_P(PieLeaveTest, NothingRunsAfterTheScreenIsLeft) {
    const Leave l = GetParam();
    cookPie(l.menu, {l.step, "L_17"});
    play();
    wait(l.at);
    ASSERT_TRUE(running(l.step));
    cook().disposeTemporarily();
    stopPlayer();
    const auto heard = manager::SoundMgr::getInstance().log().size();
    wait(8);
    EXPECT_EQ(manager::SoundMgr::getInstance().log().size(), heard)
        << manager::SoundMgr::getInstance().log().back();
    EXPECT_FALSE(cook().rewardPaid());
}

INSTANTIATE_TEST_SUITE_P(
    TopBakeFinish, PieLeaveTest,
    ::testing::Values(Leave{0, "L_7", 0.3}, Leave{0, "L_7", 2}, Leave{0, "L_7", 4.5},
                      Leave{2, "L_7", 2.5}, Leave{4, "L_7", 2}, Leave{5, "L_7", 1.5},
                      Leave{0, "L_8", 0.3}, Leave{0, "L_8", 3}, Leave{2, "L_8", 1.2},
                      Leave{1, "L_8", 3}, Leave{1, "L_9", 0.3}, Leave{1, "L_9", 2.5},
                      Leave{1, "L_9", 5}, Leave{1, "L_9", 7.5}, Leave{1, "L_9", 10},
                      Leave{0, "L_10", 1}, Leave{0, "L_10", 3.5}, Leave{4, "L_10", 1.5},
                      Leave{5, "L_10", 2}, Leave{5, "L_10", 9}, Leave{1, "L_10", 2.2},
                      Leave{1, "L_10", 3.6}),
    [](const ::testing::TestParamInfo<Leave>& i) {
        std::string at = std::to_string(static_cast<int>(i.param.at * 10));
        return std::string(i.param.step) + "_menu" + std::to_string(i.param.menu) + "_at" + at;
    });

}  // namespace game::testing
