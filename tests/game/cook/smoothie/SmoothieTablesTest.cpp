// The smoothie shop's tables checked against the text they come from.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "game/cook/Recipe_I/RecipeI_1.h"
#include "game/cook/Recipe_I/RecipeI_3.h"
#include "game/cook/Recipe_I/RecipeI_5.h"
#include "game/cook/Recipe_I/RecipeI_7.h"
#include "game/cook/Recipe_I/RecipeI_8.h"

namespace game::testing {

namespace {
// Every "(a,b,...)" group of a line of text as numbers.
std::vector<std::vector<float>> tuples(const std::string& text) {
    std::vector<std::vector<float>> out;
    std::regex group(R"(\(([-0-9., ]+)\))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), group);
         it != std::sregex_iterator(); ++it) {
        std::vector<float> v;
        std::stringstream ss((*it)[1].str());
        std::string n;
        while (std::getline(ss, n, ',')) v.push_back(std::stof(n));
        out.push_back(v);
    }
    return out;
}
}  // namespace

// The wash bowl's fruit pieces, as the table of the washing step gives them.
TEST(SmoothieTables, WashPiecesFollowTheText) {
    const char* text[3] = {
        "(70,-27,-75), (2,21,-142), (-8,-54,0), (-78,-25,-59), (88,28,-135), (-88,20,23), "
        "(43,81,-59), (-40,93,0)",
        "(35,29,0), (88,3,136), (50,-29,0), (-10,-41,-45), (85,61,83), (15,92,133), "
        "(-27,87,135), (-20,16,81), (-80,-4,-97), (-85,54,135)",
        "(1,-20,0), (83,38,-125), (-65,30,-50), (4,96,-63)",
    };
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        auto want = tuples(text[g]);
        const auto& got = cook::RecipeI_1::pieces(g);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].x, want[i][0]);
            EXPECT_EQ(got[i].y, want[i][1]);
            EXPECT_EQ(got[i].deg, want[i][2]);
        }
    }
    EXPECT_TRUE(cook::RecipeI_1::pieces(3).empty());
    EXPECT_TRUE(cook::RecipeI_1::pieces(-1).empty());
    // Menu 0 strawberry, 2 blueberry, 3 grapefruit; menu 1 never washes.
    const std::vector<std::pair<int, int>> groups = {{0, 0}, {1, -1}, {2, 1}, {3, 2}, {4, -1}};
    for (auto [menu, group] : groups) EXPECT_EQ(cook::RecipeI_1::groupOf(menu), group) << menu;
}

// Dropped in the sink only below 200 units from (240,530).
TEST(SmoothieTables, SinkDropIsBelowTwoHundred) {
    struct Case {
        engine::Point at;
        bool in;
    };
    const std::vector<Case> cases = {{{240, 530}, true},    {{440, 530}, false},
                                     {{439.9f, 530}, true}, {{240, 330}, false},
                                     {{350, 370}, true},    {{420, 350}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(cook::RecipeI_1::inSink(c.at), c.in) << c.at.x << "," << c.at.y;
}

TEST(SmoothieTables, IceTrayCellsAndTheirMilk) {
    const float xs[4] = {54, 149, 244, 339}, ys[2] = {445, 523};
    for (int i = 0; i < cook::RecipeI_3::CELLS; ++i) {
        EXPECT_EQ(cook::RecipeI_3::cellAt(i).x, xs[i % 4]) << i;
        EXPECT_EQ(cook::RecipeI_3::cellAt(i).y, ys[i / 4]) << i;
    }
    EXPECT_FLOAT_EQ(cook::RecipeI_3::milkY(0), 70);
    EXPECT_FLOAT_EQ(cook::RecipeI_3::milkY(0.5), 40);
    EXPECT_FLOAT_EQ(cook::RecipeI_3::milkY(1), 10);
}

// Milk fills the bowl to 80 %, the starter from there to the brim.
TEST(SmoothieTables, YogurtBowlFillsInTwoPours) {
    const float h = 70;
    EXPECT_FLOAT_EQ(cook::RecipeI_5::milkY(h, 0), h);
    EXPECT_FLOAT_EQ(cook::RecipeI_5::milkY(h, 1), 0.2f * h);
    EXPECT_FLOAT_EQ(cook::RecipeI_5::creamY(h, 0), 0.2f * h);
    EXPECT_FLOAT_EQ(cook::RecipeI_5::creamY(h, 0.5), 0.1f * h);
    EXPECT_FLOAT_EQ(cook::RecipeI_5::creamY(h, 1), 0);
}

// The blender's and the cup's items by menu, and where their pictures lie.
TEST(SmoothieTables, BlenderAndCupFollowTheText) {
    const std::vector<std::vector<int>> blender = {{0, 5}, {1, 5}, {2, 5}, {3, 4, 5}};
    const std::vector<std::vector<int>> cup = {{0, 5}, {1, 6}, {2, 7}, {3, 4, 8}};
    const std::vector<std::vector<std::string>> cupActs = {
        {"kettle", "sauce", "addMat", "addMat", "showBtn"},
        {"kettle", "addMat", "addMat", "showBtn"},
        {"kettle", "addMat", "addMat", "showBtn"},
        {"kettle", "addMat", "addMat", "addMat", "showBtn"},
    };
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(cook::RecipeI_7::itemsOf(m), blender[static_cast<size_t>(m)]) << m;
        EXPECT_EQ(cook::RecipeI_8::itemsOf(m), cup[static_cast<size_t>(m)]) << m;
        EXPECT_EQ(cook::RecipeI_8::actionsOf(m), cupActs[static_cast<size_t>(m)]) << m;
    }
    EXPECT_TRUE(cook::RecipeI_7::itemsOf(4).empty());
    EXPECT_TRUE(cook::RecipeI_8::itemsOf(-1).empty());
    auto jar = tuples("(235,500) (235,480) (235,490) (235,480) (235,450) (235,460)");
    for (int i = 0; i < cook::RecipeI_7::ITEMS; ++i) {
        EXPECT_EQ(cook::RecipeI_7::jarAt(i).x, jar[static_cast<size_t>(i)][0]) << i;
        EXPECT_EQ(cook::RecipeI_7::jarAt(i).y, jar[static_cast<size_t>(i)][1]) << i;
    }
    auto onCup = tuples(
        "(240,370) (240,410) (220,420) (240,435) (170,420) (350,370) (265,350) (160,365) "
        "(295,350)");
    for (int i = 0; i < cook::RecipeI_8::ITEMS; ++i) {
        EXPECT_EQ(cook::RecipeI_8::cupAt(i).x, onCup[static_cast<size_t>(i)][0]) << i;
        EXPECT_EQ(cook::RecipeI_8::cupAt(i).y, onCup[static_cast<size_t>(i)][1]) << i;
    }
}

}  // namespace game::testing
