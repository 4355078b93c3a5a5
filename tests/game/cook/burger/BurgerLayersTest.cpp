// The burger's layer table, as the stack and the plating read it.
#include <gtest/gtest.h>

#include "game/cook/Recipe_E/BurgerLayers.h"

namespace game::testing {

using cook::BurgerLayers;

TEST(BurgerLayersTest, SixMenusOfSixCardsHoldTheSeventySevenPieces) {
    size_t rows = 0;
    for (int m = 0; m < 6; ++m) {
        EXPECT_EQ(BurgerLayers::cardFrames(m).size(), 6u) << m;
        for (int c = 0; c < 6; ++c) rows += BurgerLayers::card(m, c).size();
    }
    EXPECT_EQ(rows, 77u);
    EXPECT_TRUE(BurgerLayers::card(6, 0).empty());
    EXPECT_TRUE(BurgerLayers::card(0, 6).empty());
    EXPECT_TRUE(BurgerLayers::card(-1, 0).empty());
    EXPECT_EQ(BurgerLayers::texture(16), "mat160000");
}

TEST(BurgerLayersTest, APickLandsFifteenPixelsPerPlaceFromItsLayer) {
    struct Case {
        int menu, card, k;
        float dy;
    };
    // (layer - k) x 15: menu 0 card 5 is layer 5, card 2 layer 0, card 0 layer 1.
    const Case cases[] = {{0, 5, 0, 75}, {0, 2, 5, -75}, {0, 0, 1, 0}, {0, 0, 0, 15},
                          {0, 2, 0, 0},  {1, 1, 5, 0},   {2, 4, 0, 60}};
    for (const auto& c : cases) {
        const auto& table = BurgerLayers::card(c.menu, c.card);
        auto placed = BurgerLayers::placed(c.menu, c.card, c.k);
        ASSERT_EQ(placed.size(), table.size());
        for (size_t i = 0; i < table.size(); ++i) {
            float want = static_cast<float>(table[i].layer - c.k) * 15;
            EXPECT_FLOAT_EQ(placed[i].y - table[i].y, want)
                << "menu " << c.menu << " card " << c.card << " k " << c.k;
            EXPECT_FLOAT_EQ(placed[i].x, table[i].x);
        }
        EXPECT_FLOAT_EQ(placed[0].y - table[0].y, c.dy);
    }
    // A card whose pieces lie on two layers shifts each by its own (menu 2, card 4).
    auto mixed = BurgerLayers::placed(2, 4, 0);
    EXPECT_FLOAT_EQ(mixed[0].y, 476 + 60);
    EXPECT_FLOAT_EQ(mixed[2].y, 500 + 45);
}

TEST(BurgerLayersTest, PickingInLayerOrderBuildsTheTablesBurger) {
    // Menu 0: cards 2, 0, 1, 4, 3, 5 are layers 0 .. 5.
    auto stack = BurgerLayers::stack(0, {2, 0, 1, 4, 3, 5});
    std::vector<BurgerLayers::Piece> table;
    for (int c : {2, 0, 1, 4, 3, 5})
        for (const auto& p : BurgerLayers::card(0, c)) table.push_back(p);
    ASSERT_EQ(stack.size(), table.size());
    for (size_t i = 0; i < stack.size(); ++i) {
        EXPECT_EQ(stack[i].id, table[i].id);
        EXPECT_FLOAT_EQ(stack[i].y, table[i].y);
    }
    // The steak's lettuce keeps its turns.
    auto leaves = BurgerLayers::card(1, 1);
    std::vector<float> turns;
    for (const auto& p : leaves) turns.push_back(p.deg);
    EXPECT_EQ(turns, (std::vector<float>{147, 104, 0, 62, 85}));
    EXPECT_FLOAT_EQ(BurgerLayers::card(0, 5)[0].scaleX, 1.1f);
}

}  // namespace game::testing
