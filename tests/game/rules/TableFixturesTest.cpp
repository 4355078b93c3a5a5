// The game's number tables against fixtures that copy the tables giving them, written by
// tools/tables/table_fixtures.py with readers of its own: every number of every row, so a
// price, a place or a depth changed by hand in the code fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/cook/Recipe_A/RecipeA_11.h"
#include "game/cook/Recipe_E/BurgerLayers.h"
#include "game/cook/Recipe_J/RecipeJ_13.h"
#include "game/manager/DecoMgr.h"
#include "game/rules/DecoCatalogue.h"
#include "tests/game/rules/TableFixture.h"

namespace game::testing {
namespace {

using Row = FixtureRow;

std::vector<Row> fixture(const std::string& name) {
    return tableFixture(name);
}

TEST(TableFixturesTest, TheCatalogueHoldsEveryPriceAndLevelOfItsFixture) {
    const auto rows = fixture("deco_catalogue.txt");
    // The number is written out so that a fixture and a catalogue that had both lost a row could
    // not agree with each other.
    ASSERT_EQ(rows.size(), 467u);
    const auto catalogue = rules::decoCatalogue();
    ASSERT_EQ(catalogue.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const auto& c = catalogue[i];
        // Compared by position, so the order of the catalogue is checked along with its values.
        EXPECT_EQ((Row{c.cate, c.frm, c.kind, c.price, c.lv}), r) << "row " << i;
        // The lookup by category and frame must lead to the same record as the position does.
        const auto* found = rules::decoItem(r[0], r[1]);
        ASSERT_NE(found, nullptr) << r[0] << "/" << r[1];
        EXPECT_EQ(found->price, r[3]) << r[0] << "/" << r[1];
    }
    // Counted from the fixture and not from the catalogue, so the frame counts are held against an
    // independent source.
    std::vector<int> counts(rules::DECO_CATE_COUNT, 0);
    for (const auto& r : rows) ++counts[static_cast<size_t>(r[0])];
    for (int c = 0; c < rules::DECO_CATE_COUNT; ++c)
        EXPECT_EQ(rules::decoFrameCounts()[static_cast<size_t>(c)], counts[static_cast<size_t>(c)])
            << "category " << c;
}

TEST(TableFixturesTest, TheDefaultRoomsHoldEveryRecordOfTheirFixture) {
    using D = manager::DecoMgr;
    const auto rows = fixture("default_rooms.txt");
    ASSERT_EQ(rows.size(), 145u);
    // The map walks the shops in ascending number, and push_back keeps the file's order within a
    // shop. The running idx further down relies on both.
    std::map<int, std::vector<Row>> byShop;
    for (const auto& r : rows) byShop[r[0]].push_back(r);
    ASSERT_EQ(byShop.size(), 12u);
    for (const auto& [shop, expected] : byShop) {
        const auto room = D::defaultRoom(shop);
        ASSERT_EQ(room.size(), expected.size()) << "shop " << shop;
        for (size_t i = 0; i < room.size(); ++i) {
            const auto& h = room[i];
            EXPECT_EQ(
                (Row{shop, h[D::CATE], h[D::FRM], h[D::PX], h[D::PY], h[D::DEP], h[D::XSCALE]}),
                expected[i])
                << "shop " << shop << " record " << i;
        }
    }
    // A new player's holdings take them in that order, idx 0 up.
    D::resetInstance();
    auto& deco = D::getInstance();
    // Given no saved data, the manager fills the holdings from the default rooms.
    deco.parseSaveObj(nullptr);
    int idx = 0;
    for (const auto& [shop, expected] : byShop) {
        auto used = deco.getMyHouseUseItem(shop);
        ASSERT_EQ(used.size(), expected.size()) << "shop " << shop;
        std::vector<int> ids;
        for (const auto& h : used) ids.push_back(h[D::IDX]);
        // Sorted because only the set of ids matters here, not the order in which the used items
        // are returned.
        std::sort(ids.begin(), ids.end());
        // The counter runs on from shop to shop: if the first shop had 3 records, they would hold
        // 0, 1 and 2, and the next shop would start at 3.
        for (int id : ids) EXPECT_EQ(id, idx++) << "shop " << shop;
    }
    // Leaves no filled holdings behind for tests that run later in the same process.
    D::resetInstance();
}

TEST(TableFixturesTest, TheToastPlatingHoldsEveryPieceOfItsFixture) {
    using cook::RecipeA_11;
    const auto rows = fixture("toast_plating.txt");
    ASSERT_EQ(rows.size(), 100u);
    // menu, topping -> its pieces in drop order
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> pieces;
    for (const auto& r : rows) pieces[{r[0], r[1]}].push_back({r[2], r[3]});
    size_t total = 0;
    for (int menu = 0; menu < 6; ++menu) {
        // Counts the menu's whole list, apart from the cards: a piece whose topping is on no card
        // would escape the comparison below but still change this total.
        total += RecipeA_11::infoArr(menu).size();
        for (int card = 0; card < RecipeA_11::CARDS; ++card) {
            // The fixture is keyed by topping and the code by card, so the card is first turned
            // into its topping.
            const int topping =
                RecipeA_11::matArr()[static_cast<size_t>(menu)][static_cast<size_t>(card)];
            std::vector<std::pair<int, int>> got;
            for (const auto& p : RecipeA_11::piecesOf(menu, card)) {
                EXPECT_EQ(p.id, topping);
                got.push_back({static_cast<int>(p.x), static_cast<int>(p.y)});
            }
            // A pair that the fixture lacks yields an empty list here, so such a card must have no
            // pieces.
            EXPECT_EQ(got, (pieces[{menu, topping}])) << "menu " << menu << " card " << card;
        }
    }
    EXPECT_EQ(total, rows.size());
}

TEST(TableFixturesTest, TheBurgerCardsHoldEveryPieceOfTheirFixture) {
    using cook::BurgerLayers;
    const auto rows = fixture("burger_layers.txt");
    ASSERT_EQ(rows.size(), 77u);
    std::map<std::pair<int, int>, std::vector<Row>> cards;
    for (const auto& r : rows) cards[{r[0], r[1]}].push_back(r);
    ASSERT_EQ(cards.size(), 36u);
    for (const auto& [key, expected] : cards) {
        const auto [menu, card] = key;
        SCOPED_TRACE("menu " + std::to_string(menu) + " card " + std::to_string(card));
        // Each row of a card repeats the card's frame, so the first row is enough.
        EXPECT_EQ(BurgerLayers::cardFrames(menu).at(static_cast<size_t>(card)), expected[0][2]);
        const auto& pieces = BurgerLayers::card(menu, card);
        ASSERT_EQ(pieces.size(), expected.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            const auto& p = pieces[i];
            const auto& r = expected[i];
            EXPECT_EQ(p.id, r[3]) << i;
            EXPECT_FLOAT_EQ(p.x, static_cast<float>(r[4])) << i;
            EXPECT_FLOAT_EQ(p.y, static_cast<float>(r[5])) << i;
            // The fixture keeps the scale in tenths, so 12 stands for 1.2, and one cell serves
            // both axes.
            EXPECT_FLOAT_EQ(p.scaleX, static_cast<float>(r[6]) / 10) << i;
            EXPECT_FLOAT_EQ(p.scaleY, static_cast<float>(r[6]) / 10) << i;
            EXPECT_FLOAT_EQ(p.deg, static_cast<float>(r[7])) << i;
            EXPECT_EQ(p.layer, r[8]) << i;
        }
        // Picked k-th, a piece lies (layer - k) x 15 px below its place in the fixture.
        for (int k = 0; k < BurgerLayers::CARDS; ++k) {
            // For a piece of layer 1 at y 100, being picked first (k 0) gives 115, k 1 leaves it
            // at 100, and k 2 gives 85. A card picked later thus lies higher on the stack.
            const auto placed = BurgerLayers::placed(menu, card, k);
            ASSERT_EQ(placed.size(), expected.size());
            for (size_t i = 0; i < placed.size(); ++i)
                EXPECT_FLOAT_EQ(placed[i].y,
                                static_cast<float>(expected[i][5] + (expected[i][8] - k) * 15))
                    << "k " << k << " piece " << i;
        }
    }
}

TEST(TableFixturesTest, TheCakePlatingPlacesEveryEntryOfItsFixtureInItsDrawOrder) {
    using cook::RecipeJ_13;
    const auto rows = fixture("cake_placements.txt");
    ASSERT_EQ(rows.size(), 67u);
    size_t total = 0;
    for (int menu = 0; menu < 6; ++menu) {
        const auto entries = RecipeJ_13::entries(menu);
        const auto order = RecipeJ_13::drawOrder(menu);
        total += entries.size();
        ASSERT_EQ(order.size(), entries.size()) << "menu " << menu;
        for (const auto& r : rows) {
            if (r[0] != menu) continue;
            // Guards the index taken from the fixture before the entry is read.
            ASSERT_LT(static_cast<size_t>(r[1]), entries.size()) << "menu " << menu;
            const auto& e = entries[static_cast<size_t>(r[1])];
            EXPECT_EQ((std::vector<int>{e.frame, e.x, e.y}), (std::vector<int>{r[2], r[3], r[4]}))
                << "menu " << menu << " entry " << r[1];
            // The last cell is the place in the draw order: if it is 2 for entry 4, then order[2]
            // must be 4.
            EXPECT_EQ(order[static_cast<size_t>(r[5])], r[1]) << "menu " << menu;
        }
    }
    // The loop walks the fixture's rows, so an entry found only in the code shows up just here, as
    // a total above 67.
    EXPECT_EQ(total, rows.size());
}

}  // namespace
}  // namespace game::testing
