// The pie shop's tables checked against fixtures kept apart from the code that uses them.
#include <gtest/gtest.h>

#include "game/cook/Recipe_L/RecipeL_17.h"
#include "game/cook/Recipe_L/RecipeL_3.h"
#include "game/cook/Recipe_L/RecipeL_7.h"
#include "game/cook/Recipe_L/RecipeL_8.h"
#include "tests/game/rules/TableFixture.h"

namespace game::testing {

// A fixture row holds the hole's number, x and y. Numbers start at 1 while holeTable() starts at
// 0, so the row at index 0 must carry number 1.
TEST(PieTables, TheCrustHolesFollowTheirFixture) {
    auto rows = tableFixture("pie_holes.txt");
    // This asserts rather than expects, because the loop below indexes holeTable() by fixture row
    // and must not run past HOLES.
    ASSERT_EQ(rows.size(), static_cast<size_t>(cook::RecipeL_3::HOLES));
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 3u);
        EXPECT_EQ(rows[i][0], static_cast<int>(i) + 1);
        EXPECT_EQ(cook::RecipeL_3::holeTable()[i].x, rows[i][1]) << i;
        EXPECT_EQ(cook::RecipeL_3::holeTable()[i].y, rows[i][2]) << i;
    }
}

// Strip pieces, face parts, both slit tables of the top crust and the lattice strips.
TEST(PieTables, TheTopCrustPlacesFollowTheirFixture) {
    // Rows read kind, index, x, y, degrees; the tally per kind is compared with the table sizes
    // after the loop.
    size_t count[5] = {};
    for (const auto& r : tableFixture("pie_top_crust.txt")) {
        ASSERT_EQ(r.size(), 5u);
        const auto kind = static_cast<size_t>(r[0]), i = static_cast<size_t>(r[1]);
        ++count[kind];
        engine::Point p;
        // Only the slit tables carry an angle. For kinds 0, 1 and 4 this stays 0, so their fifth
        // column must be 0 too.
        float deg = 0;
        if (kind == 0) p = cook::RecipeL_7::stripTable().at(i);
        if (kind == 1) p = cook::RecipeL_7::faceTable().at(i);
        if (kind == 2 || kind == 3) {
            auto row = (kind == 2 ? cook::RecipeL_7::linePos() : cook::RecipeL_7::linePos2()).at(i);
            p = {row.x, row.y};
            deg = row.deg;
        }
        if (kind == 4) p = cook::RecipeL_8::stripTable().at(i);
        EXPECT_EQ(p.x, r[2]) << kind << "," << i;
        EXPECT_EQ(p.y, r[3]) << kind << "," << i;
        EXPECT_EQ(deg, r[4]) << kind << "," << i;
    }
    // The loop only visits entries the fixture lists, so an entry added to a table without a
    // fixture row shows up here, as a size above its count.
    EXPECT_EQ(count[0], cook::RecipeL_7::stripTable().size());
    EXPECT_EQ(count[1], cook::RecipeL_7::faceTable().size());
    EXPECT_EQ(count[2], cook::RecipeL_7::linePos().size());
    EXPECT_EQ(count[3], cook::RecipeL_7::linePos2().size());
    EXPECT_EQ(count[4], cook::RecipeL_8::stripTable().size());
}

// Rows read menu, item, x, y. A negative item means the menu has no topping: topping() must then
// return nothing, and the row's x and y are not compared.
TEST(PieTables, ThePlatingToppingsFollowTheirFixture) {
    auto rows = tableFixture("pie_plating.txt");
    ASSERT_EQ(rows.size(), static_cast<size_t>(cook::RecipeL_17::MENUS));
    for (const auto& r : rows) {
        auto t = cook::RecipeL_17::topping(r[0]);
        ASSERT_EQ(t.has_value(), r[1] >= 0) << r[0];
        if (!t) continue;
        EXPECT_EQ(t->item, r[1]);
        EXPECT_EQ(t->at.x, r[2]);
        EXPECT_EQ(t->at.y, r[3]);
    }
    // Menus just outside 0 to 5 must give no topping on either side.
    EXPECT_FALSE(cook::RecipeL_17::topping(-1));
    EXPECT_FALSE(cook::RecipeL_17::topping(6));
}

// Which menus cut a top crust, and how; which lay strips, drag a top or stay open.
TEST(PieTables, MenusPickTheirCutAndTheirTop) {
    using F = cook::RecipeL_7::Form;
    // Indexed by menu: 2 and 5 share the slits, while 1 and 3 cut nothing.
    const F forms[] = {F::Strips, F::None, F::Slits, F::None, F::Face, F::Slits};
    for (int m = 0; m < 6; ++m) EXPECT_EQ(cook::RecipeL_7::form(m), forms[m]) << m;
    EXPECT_EQ(cook::RecipeL_7::form(6), F::None);
    const std::vector<std::vector<std::string>> acts = {{"dough", "sauce"},  {"sauce"},
                                                        {"addMat", "sauce"}, {"addMat", "sauce"},
                                                        {"addMat", "sauce"}, {"addMat", "sauce"}};
    // The item is -1 for the menus without an "addMat" action; the rest count up from 0, so menu 4
    // expects item 2.
    const int items[] = {-1, -1, 0, 1, 2, 3};
    for (int m = 0; m < 6; ++m) {
        auto row = cook::RecipeL_8::menu(m);
        ASSERT_TRUE(row) << m;
        EXPECT_EQ(row->actions, acts[static_cast<size_t>(m)]) << m;
        EXPECT_EQ(row->item, items[m]) << m;
    }
    EXPECT_FALSE(cook::RecipeL_8::menu(6));
}

}  // namespace game::testing
