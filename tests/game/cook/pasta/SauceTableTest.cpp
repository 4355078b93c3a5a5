// The pasta shop's tables against fixtures copied from the tables that give them: the sauce pan's
// cards and every piece they drop, the sauce pan's action lists, and the three pan roasts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/cook/Recipe_B/RecipeB_4.h"
#include "game/cook/Recipe_D/RecipeD_11.h"
#include "game/cook/Recipe_D/RecipeD_12.h"
#include "game/cook/Recipe_D/RecipeD_5.h"
#include "tests/game/rules/TableFixture.h"

namespace game::testing {
namespace {

using cook::RecipeD_12;

TEST(SauceTableTest, EveryCardAndPieceOfEveryMenuIsItsFixturesInDropOrder) {
    // Columns of a row: menu, card, card frame, piece id, x, y, scale in tenths, degrees. A
    // negative piece id marks a seasoning card, which has one row and drops nothing.
    const auto rows = tableFixture("sauce_pan.txt");
    ASSERT_EQ(rows.size(), 175u + 8u);  // the pieces and the eight seasoning cards
    // Piece rows met so far for each menu and card. It is the index of the card's next piece, so a
    // card's rows must stand in drop order, though rows of other cards may come between them.
    std::map<std::pair<int, int>, size_t> next;
    for (const auto& r : rows) {
        const int m = r[0], c = r[1];
        const auto& card = RecipeD_12::cardOf(m, c);
        SCOPED_TRACE("menu " + std::to_string(m) + " card " + std::to_string(c));
        EXPECT_EQ(card.frame, r[2]);
        // Leaving here keeps seasoning cards out of `next`, so the size check at the end covers
        // just the cards that drop pieces.
        if (r[3] < 0) {
            EXPECT_FALSE(card.seasoning.empty());
            EXPECT_TRUE(card.pieces.empty());
            continue;
        }
        EXPECT_TRUE(card.seasoning.empty());
        // A card's first row creates its count at 0. `k` is a reference, so the increment below is
        // kept for the card's next row.
        size_t& k = next[{m, c}];
        // Stops the test before it reads past the end when the card has fewer pieces than the
        // fixture has rows.
        ASSERT_LT(k, card.pieces.size());
        const auto& p = card.pieces[k++];
        EXPECT_EQ(p.id, r[3]);
        EXPECT_FLOAT_EQ(p.x, static_cast<float>(r[4]));
        EXPECT_FLOAT_EQ(p.y, static_cast<float>(r[5]));
        // The fixture holds whole numbers, so a piece scaled 0.8 is written there as 8.
        EXPECT_FLOAT_EQ(p.scaleX * 10, static_cast<float>(r[6]));
        EXPECT_FLOAT_EQ(p.scaleY, p.scaleX);
        EXPECT_FLOAT_EQ(p.deg, static_cast<float>(r[7]));
    }
    // The loop above notices missing pieces; this one notices extra ones. With six rows for a
    // card, a seventh piece in the table would pass every check above and fail here.
    for (const auto& [mc, n] : next)
        EXPECT_EQ(RecipeD_12::cardOf(mc.first, mc.second).pieces.size(), n);
}

TEST(SauceTableTest, TheSeasoningCardsCallUpTheirTools) {
    struct Case {
        int menu, card;
        const char* action;
    };
    const Case cases[] = {{2, 5, "wine"},   {3, 5, "pepper"}, {4, 3, "wine"}, {4, 4, "salt"},
                          {4, 5, "pepper"}, {5, 2, "cheese"}, {5, 4, "salt"}, {5, 5, "pepper"}};
    // Counting over all 36 cards makes the list above complete: a ninth seasoning card would match
    // no case, but it would break the total.
    int seasonings = 0;
    for (int m = 0; m < 6; ++m)
        for (int c = 0; c < 6; ++c) seasonings += !RecipeD_12::cardOf(m, c).seasoning.empty();
    EXPECT_EQ(seasonings, 8);
    for (const auto& k : cases)
        EXPECT_EQ(RecipeD_12::cardOf(k.menu, k.card).seasoning, k.action)
            << k.menu << " " << k.card;
}

TEST(SauceTableTest, ACardOutsideTheTableIsEmpty) {
    // One step beyond each end of the range 0 to 5, first for the menu and then for the card. Each
    // lookup must still return a card that can be read, with no pieces and no seasoning.
    for (auto [m, c] : {std::pair{-1, 0}, {6, 0}, {0, -1}, {0, 6}}) {
        const auto& card = RecipeD_12::cardOf(m, c);
        EXPECT_TRUE(card.pieces.empty());
        EXPECT_TRUE(card.seasoning.empty());
    }
}

// The sauce action stands between "menu" and "tongs", so it runs once the cards are done and
// before the first stir. Seasonings are absent from these lists because they depend on the player:
// picking one puts its tool at the front of the running step's actions.
TEST(SauceTableTest, KetchupForTheTomatoMenusMilkForTheCreamMenusNothingForTheOthers) {
    const std::vector<std::string> tomato{"fire",  "oil",       "menu",  "ketchup",
                                          "tongs", "addNoodle", "tongs2"};
    const std::vector<std::string> cream{"fire",  "oil",       "menu",  "milk",
                                         "tongs", "addNoodle", "tongs2"};
    const std::vector<std::string> plain{"fire", "oil", "menu", "tongs", "addNoodle", "tongs2"};
    // Indexed by menu: 0 and 1 take ketchup, 2 and 3 milk, 4 and 5 neither.
    const std::vector<std::string> want[6] = {tomato, tomato, cream, cream, plain, plain};
    for (int m = 0; m < 6; ++m) EXPECT_EQ(RecipeD_12::actionsOf(m), want[m]) << "menu " << m;
}

TEST(SauceTableTest, ThePanRoastsDifferOnlyInTheirData) {
    using Batch = cook::kit::PanRoastStep::Batch;
    // What one roast's data must hold: the actions built from it, the overlay frames, the number
    // of pieces, the two radii and the names of the piece and the item.
    struct Case {
        const char* step;
        const Batch& b;
        std::vector<std::string> actions, overlays;
        int n;
        double rx, ry;
        const char *piece, *item;
    };
    // The overlays go with the seasoning actions: B_4 and D_5 have "salt" and "pepper" and one
    // overlay for each, while D_11 has neither action and an empty list. B_4 has no "fire" because
    // its flame already burns when the step starts.
    const Case cases[] = {
        {"B_4",
         cook::RecipeB_4::data(),
         {"oil", "addMat", "salt", "pepper", "roastMat", "removeMat"},
         {"chickenSalt0000", "chickenPepper0000"},
         1,
         70,
         40,
         "frypanChicken",
         "frypanChicken"},
        {"D_5",
         cook::RecipeD_5::data(),
         {"fire", "oil", "addMat", "salt", "pepper", "roastMat", "removeMat"},
         {"frypanSalt0000", "frypanPepper0000"},
         8,
         50,
         10,
         "frypanMat0",
         "fryMat0"},
        {"D_11",
         cook::RecipeD_11::data(),
         {"fire", "oil", "addMat", "roastMat", "removeMat"},
         {},
         7,
         25,
         20,
         "frypanMat1",
         "fryMat1"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.step);
        // The action list is worked out from the batch, so this checks that rule as well as the
        // data; the lines below compare stored fields.
        EXPECT_EQ(cook::kit::PanRoastStep::batchActions(k.b), k.actions);
        EXPECT_EQ(k.b.overlays, k.overlays);
        EXPECT_EQ(k.b.count, k.n);
        EXPECT_EQ(k.b.rx, k.rx);
        EXPECT_EQ(k.b.ry, k.ry);
        EXPECT_EQ(k.b.piece, k.piece);
        EXPECT_EQ(k.b.item, k.item);
    }
}

}  // namespace
}  // namespace game::testing
