// The street's number tables against fixtures copied from the tables that give them: the walking
// grid cell by cell, the house anchors and the props, so one number changed in the code fails.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/screens/InStreet.h"
#include "tests/game/rules/TableFixture.h"

namespace game::testing {
namespace {

using screens::InStreet;

TEST(StreetTablesTest, TheWalkingGridOpensExactlyTheCellsOfItsFixture) {
    const auto rows = tableFixture("walking_grid.txt");
    // The sizes are asserted first, so a missing or extra row ends the test before any cell is
    // compared.
    ASSERT_EQ(rows.size(), static_cast<size_t>(InStreet::MAP_H));
    ASSERT_EQ(InStreet::MAP_ARR.size(), static_cast<size_t>(InStreet::MAP_H));
    for (const auto& r : rows) {
        const int row = r.at(0);
        const std::set<int> open(r.begin() + 1, r.end());
        const auto& cells = InStreet::MAP_ARR.at(static_cast<size_t>(row));
        // This has to stop the test, because the loop below indexes the cells without a bounds
        // check.
        ASSERT_EQ(cells.size(), static_cast<size_t>(InStreet::MAP_W)) << "row " << row;
        for (int col = 0; col < InStreet::MAP_W; ++col)
            EXPECT_EQ(cells[static_cast<size_t>(col)], open.count(col) ? 0 : 1)
                << "row " << row << " column " << col;
    }
}

// Cell centres: 31 columns from x -56 to 1624 and 22 rows from y 410 to 746, evenly spaced.
TEST(StreetTablesTest, TheCellCentresRunAsTheirTextSpacesThem) {
    ASSERT_EQ(InStreet::MAP_POSX.size(), 31u);
    ASSERT_EQ(InStreet::MAP_POSY.size(), 22u);
    EXPECT_EQ(InStreet::MAP_POSX.front(), -56);
    EXPECT_EQ(InStreet::MAP_POSX.back(), 1624);
    EXPECT_EQ(InStreet::MAP_POSY.front(), 410);
    EXPECT_EQ(InStreet::MAP_POSY.back(), 746);
    // The last step lands on the end checked above: -56 + 56 * 30 = 1624.
    for (int c = 0; c < 31; ++c)
        EXPECT_EQ(InStreet::MAP_POSX[static_cast<size_t>(c)], -56 + 56 * c);
    // Likewise 410 + 16 * 21 = 746.
    for (int r = 0; r < 22; ++r)
        EXPECT_EQ(InStreet::MAP_POSY[static_cast<size_t>(r)], 410 + 16 * r);
}

TEST(StreetTablesTest, TheHousesAndPropsStandWhereTheirFixturePutsThem) {
    const auto houses = tableFixture("shop_positions.txt");
    ASSERT_EQ(houses.size(), InStreet::SHOP_ARR.size());
    for (const auto& r : houses) {
        // The entry is looked up by the line's own shop number, so the order of the fixture's
        // lines does not matter. A number outside the table throws and fails the test.
        const auto& at = InStreet::SHOP_ARR.at(static_cast<size_t>(r.at(0)));
        EXPECT_EQ(at[0], static_cast<float>(r.at(1))) << "shop " << r[0];
        EXPECT_EQ(at[1], static_cast<float>(r.at(2))) << "shop " << r[0];
    }
    const auto props = tableFixture("street_props.txt");
    ASSERT_EQ(props.size(), InStreet::DECO_ARR.size());
    for (const auto& r : props) {
        const auto& d = InStreet::DECO_ARR.at(static_cast<size_t>(r.at(0)));
        // Names the prop in each failure of this pass, so the checks below carry no message of
        // their own.
        SCOPED_TRACE("prop " + std::to_string(r[0]));
        // The fixture holds just the picture's number, so 7 stands for deco7.
        EXPECT_EQ(std::string(d.picture), "deco" + std::to_string(r.at(1)));
        EXPECT_EQ(d.pivotX, static_cast<float>(r.at(2)));
        EXPECT_EQ(d.pivotY, static_cast<float>(r.at(3)));
        EXPECT_EQ(d.x, static_cast<float>(r.at(4)));
        EXPECT_EQ(d.y, static_cast<float>(r.at(5)));
    }
}

}  // namespace
}  // namespace game::testing
