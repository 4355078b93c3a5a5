// The cutlet steps' placement tables against fixtures copied from the tables that give
// them: every placed piece, item and salad layer.
#include <gtest/gtest.h>

#include "game/cook/Recipe_H/RecipeH_13.h"
#include "game/cook/Recipe_H/RecipeH_8.h"
#include "tests/game/rules/TableFixture.h"

namespace game::testing {

TEST(CutletTables, ThePlatingPiecesStandWhereTheirFixturePutsThemAndShowOnTheirDrop) {
    const auto rows = tableFixture("cutlet_plating.txt");
    const auto& t = cook::RecipeH_13::pieceTable();
    // This check is fatal because the loop indexes the table by fixture row and would read past
    // its end if the fixture were longer.
    ASSERT_EQ(t.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& p = t[i];
        // The fixture marks a piece shown by the sauce with -1, so SAUCE is mapped to that and
        // other values are compared as they are.
        const int shownBy = p.shownBy == cook::RecipeH_13::SAUCE ? -1 : p.shownBy;
        // Positions lose their fraction before the comparison, so 120.6 in the table matches 120
        // in the fixture.
        EXPECT_EQ((FixtureRow{p.menu, p.k, static_cast<int>(p.x), static_cast<int>(p.y), shownBy}),
                  rows[i])
            << "row " << i;
    }
}

TEST(CutletTables, EachPlatingMenuDragsItsItemsAndTakesItsLadleFrame) {
    const auto rows = tableFixture("cutlet_plating_menus.txt");
    // The loop runs over the fixture's rows, so without this check an empty fixture would pass
    // with nothing compared.
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& r : rows) {
        const auto& items = cook::RecipeH_13::matArr(r[0]);
        EXPECT_EQ(
            (FixtureRow{r[0], items[0], items[1], items[2], cook::RecipeH_13::ladleFrame(r[0])}),
            r);
    }
}

TEST(CutletTables, TheSaladItemsServeTheirMenuAndLandOnTheirPlace) {
    const auto rows = tableFixture("cutlet_salad.txt");
    const auto& t = cook::RecipeH_8::items();
    ASSERT_EQ(t.size(), rows.size());
    std::vector<int> menu2, menu3;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& it = t[i];
        EXPECT_EQ((FixtureRow{static_cast<int>(i), it.menu, static_cast<int>(it.x),
                              static_cast<int>(it.y)}),
                  rows[i])
            << "item " << i;
        (rows[i][1] == 2 ? menu2 : menu3).push_back(rows[i][0]);
    }
    // A menu drags its items in table order.
    EXPECT_EQ(cook::RecipeH_8::matArr(2), menu2);
    // Rows with a menu other than 2 were all collected in menu3, so a third menu number in the
    // fixture would show up here as extra items.
    EXPECT_EQ(cook::RecipeH_8::matArr(3), menu3);
}

}  // namespace game::testing
