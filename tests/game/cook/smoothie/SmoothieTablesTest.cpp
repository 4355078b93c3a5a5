// The smoothie shop's tables checked against their table fixtures.
#include <gtest/gtest.h>

#include "game/cook/Recipe_I/RecipeI_1.h"
#include "game/cook/Recipe_I/RecipeI_3.h"
#include "game/cook/Recipe_I/RecipeI_5.h"
#include "game/cook/Recipe_I/RecipeI_7.h"
#include "game/cook/Recipe_I/RecipeI_8.h"
#include "tests/game/rules/TableFixture.h"

namespace game::testing {

// The wash bowl's fruit pieces, group by group as their fixture gives them.
TEST(SmoothieTables, WashPiecesFollowTheirFixture) {
    auto rows = tableFixture("smoothie_wash.txt");
    ASSERT_EQ(rows.size(), 22u);
    // Counts the rows seen so far for each group, so i is a row's place within its own group: the
    // third row of group 1 is held against pieces(1)[2]. Groups may interleave in the fixture, but
    // order within a group matters, and the group column must stay in 0 to 2.
    size_t at[3] = {0, 0, 0};
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 5u);
        const int g = r[0];
        EXPECT_EQ(cook::RecipeI_1::groupOf(r[1]), g);
        const auto& got = cook::RecipeI_1::pieces(g);
        const size_t i = at[g]++;
        // Fatal on purpose: a fixture row beyond the end of the table ends the test here, before
        // got[i] is read out of range.
        ASSERT_LT(i, got.size()) << g;
        EXPECT_EQ(got[i].x, r[2]) << g << "," << i;
        EXPECT_EQ(got[i].y, r[3]) << g << "," << i;
        EXPECT_EQ(got[i].deg, r[4]) << g << "," << i;
    }
    // The other direction: a table with more pieces than the fixture passes the loop above and
    // only shows up here, where at holds the final row counts.
    for (int g = 0; g < 3; ++g) EXPECT_EQ(cook::RecipeI_1::pieces(g).size(), at[g]) << g;
    EXPECT_TRUE(cook::RecipeI_1::pieces(3).empty());
    // -1 is also what groupOf returns for a menu without a wash, so passing that result on gives
    // an empty list.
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
    // The limit is strict: (440,530) lies exactly 200 away and is out, 439.9 is in. The last pair
    // shows that the area is round: (350,370) is about 194 away, while (420,350) is out at about
    // 255 although neither axis differs by more than 180.
    const std::vector<Case> cases = {{{240, 530}, true},    {{440, 530}, false},
                                     {{439.9f, 530}, true}, {{240, 330}, false},
                                     {{350, 370}, true},    {{420, 350}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(cook::RecipeI_1::inSink(c.at), c.in) << c.at.x << "," << c.at.y;
}

TEST(SmoothieTables, IceTrayCellsAndTheirMilk) {
    const float xs[4] = {54, 149, 244, 339}, ys[2] = {445, 523};
    // Cells run row by row, four to a row: cell 5 is column 1 of row 1, at (149,523). With two
    // rows in ys, CELLS may be at most 8.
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
    // With h at 70 the milk's surface goes from 70 to 14, and the second pour starts at that same
    // 14, so the level doesn't jump between the two. Halfway through it stands at 7.
    EXPECT_FLOAT_EQ(cook::RecipeI_5::milkY(h, 0), h);
    EXPECT_FLOAT_EQ(cook::RecipeI_5::milkY(h, 1), 0.2f * h);
    EXPECT_FLOAT_EQ(cook::RecipeI_5::creamY(h, 0), 0.2f * h);
    EXPECT_FLOAT_EQ(cook::RecipeI_5::creamY(h, 0.5), 0.1f * h);
    EXPECT_FLOAT_EQ(cook::RecipeI_5::creamY(h, 1), 0);
}

// The blender's and the cup's items by menu, and where their pictures lie.
TEST(SmoothieTables, BlenderAndCupFollowTheirFixture) {
    struct Items {
        const char* fixture;
        std::vector<int> (*of)(int);
    };
    for (const auto& t : {Items{"smoothie_blender_menus.txt", &cook::RecipeI_7::itemsOf},
                          Items{"smoothie_cup_menus.txt", &cook::RecipeI_8::itemsOf}}) {
        auto rows = tableFixture(t.fixture);
        ASSERT_EQ(rows.size(), 4u) << t.fixture;
        // A row is the menu followed by its items, so rows may differ in length; comparing whole
        // vectors checks the items' order and number too.
        for (const auto& r : rows)
            EXPECT_EQ(t.of(r[0]), std::vector<int>(r.begin() + 1, r.end()))
                << t.fixture << " menu " << r[0];
        EXPECT_TRUE(t.of(4).empty());
        EXPECT_TRUE(t.of(-1).empty());
    }
    const std::vector<std::vector<std::string>> cupActs = {
        {"kettle", "sauce", "addMat", "addMat", "showBtn"},
        {"kettle", "addMat", "addMat", "showBtn"},
        {"kettle", "addMat", "addMat", "showBtn"},
        {"kettle", "addMat", "addMat", "addMat", "showBtn"},
    };
    for (int m = 0; m < 4; ++m)
        EXPECT_EQ(cook::RecipeI_8::actionsOf(m), cupActs[static_cast<size_t>(m)]) << m;
    struct Places {
        const char* fixture;
        int count;
        engine::Point (*at)(int);
    };
    for (const auto& t :
         {Places{"smoothie_blender.txt", cook::RecipeI_7::ITEMS, &cook::RecipeI_7::jarAt},
          Places{"smoothie_cup.txt", cook::RecipeI_8::ITEMS, &cook::RecipeI_8::cupAt}}) {
        auto rows = tableFixture(t.fixture);
        ASSERT_EQ(static_cast<int>(rows.size()), t.count) << t.fixture;
        // Rows are item, x, y. The item number drives the lookup, so the rows' order is free.
        for (const auto& r : rows) {
            EXPECT_EQ(t.at(r[0]).x, r[1]) << t.fixture << " item " << r[0];
            EXPECT_EQ(t.at(r[0]).y, r[2]) << t.fixture << " item " << r[0];
        }
    }
}

}  // namespace game::testing
