// Which foods each menu's cutting-board steps bring, in which order, and in which order their
// objects are built: every step run from its shop's registry for the menu, against the food lists
// of the shop's menus typed below (ingredient type ids, a type listed twice is one object shown
// twice).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/cook/cut/CuttingBoardStep.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

struct FoodList {
    int shop;
    const char* step;
    std::vector<int> menus;  // the menus this list stands for
    std::vector<int> foods;  // in showing order
    std::vector<int> built;  // empty: the distinct foods in showing order
};

// Type ids: 0 bread, 1 small shrimp, 2 sausage, 3 cheese, 4 strawberry, 5 squid, 6 meat,
// 7 garlic, 8 potato, 9 bacon, 10 pineapple (chop), 11 mushroom, 12 hot pepper, 13 cherry,
// 14 kiwi, 15 lemon, 16 banana, 17 blueberry, 18 cherry tomato, 19 mussel, 20 chicken,
// 21 broccoli, 22 big shrimp, 23 baguette, 24 onion, 25 onion (chop), 27 red pepper, 28 green
// pepper (chop), 29 red pepper (chop), 30 pineapple (skin), 31 rice cake, 32 fish cake, 33 leek,
// 34 egg, 35 sundae, 36 shrimp (sushi), 37 octopus, 38 tuna, 39 egg roll, 40 cutlet meat,
// 41 carrot, 42 potato (chop), 43 roll, 44 cucumber, 45 lettuce, 46 cheese stick, 47 mango,
// 48 grapefruit, 49 sweet potato, 50 raspberry, 51 meat (chop), 52 winter cabbage, 53 lettuce
// (chop), 54 pumpkin, 55 pea, 56 apple, 57 walnut, 58 lemon (chop), 59 pumpkin (skin),
// 60 pumpkin (lines).
const std::vector<FoodList> FOOD_LISTS = {
    {0, "A_1", {0, 1, 2, 3, 4, 5}, {0}, {}},
    {0, "A_6", {1}, {1, 1}, {}},
    {0, "A_7", {2}, {2, 3}, {}},
    {0, "A_10", {5}, {4, 4}, {}},
    {1, "B_3", {0}, {1, 1, 5}, {}},
    {1, "B_5", {1}, {12, 12}, {}},
    {1, "B_6", {2}, {6, 7, 7}, {}},
    {1, "B_7", {3}, {8, 9}, {}},
    {1, "B_8", {4}, {2, 10}, {}},
    {1, "B_9", {5}, {11, 27}, {}},
    {2, "C_5", {0}, {13, 13}, {}},
    {2, "C_6", {1}, {14}, {}},
    {2, "C_7", {2}, {15}, {}},
    {2, "C_8", {3}, {16}, {}},
    {2, "C_9", {4}, {17, 17}, {}},
    {2, "C_10", {5}, {4, 4}, {}},
    {3, "D_2", {0}, {19, 18}, {18, 19}},
    {3, "D_4", {1}, {20, 21}, {}},
    {3, "D_6", {2}, {5, 22}, {}},
    {3, "D_7", {3}, {11, 9, 23}, {}},
    {3, "D_9", {4}, {12, 12}, {}},
    {3, "D_10", {5}, {9, 7}, {}},
    {4, "E_4", {4}, {30}, {}},
    {4, "E_5", {5}, {1, 1}, {}},
    {4, "E_8", {0, 1, 2, 3, 4, 5}, {8}, {}},
    {4, "E_10", {0, 1, 2, 3, 4, 5}, {25, 28, 29}, {}},
    {5, "F_1", {0}, {31, 32, 24, 33}, {}},
    {5, "F_5", {0}, {34}, {}},
    {5, "F_9", {2}, {35}, {}},
    {6, "G_4", {0}, {36, 36}, {}},
    {6, "G_4", {2}, {6}, {}},
    {6, "G_4", {3}, {37}, {}},
    {6, "G_4", {4}, {39}, {}},
    {6, "G_4", {5}, {38}, {}},
    {7, "H_1", {0}, {40, 8}, {}},
    {7, "H_1", {1}, {24, 41, 42}, {}},
    {7, "H_1", {2}, {25, 28, 29}, {}},
    {7, "H_1", {3}, {28, 29, 46}, {}},
    {7, "H_10", {3}, {43, 34, 25, 44}, {}},
    {7, "H_11", {0, 1, 2, 3}, {45, 44, 18}, {}},
    {8, "I_2", {0}, {4, 4}, {}},
    {8, "I_2", {1}, {47}, {}},
    {8, "I_2", {2}, {17, 17}, {}},
    {8, "I_2", {3}, {48, 30}, {}},
    {9, "J_4", {0}, {4, 4}, {}},
    {9, "J_4", {2}, {47}, {}},
    {9, "J_4", {3}, {49}, {}},
    {9, "J_4", {4}, {13, 50}, {}},
    {9, "J_4", {5}, {17, 17}, {}},
    {10, "K_4", {0, 3, 4}, {11, 5, 22, 51, 52, 24, 12, 7, 19}, {}},
    {10, "K_6", {0, 1, 2}, {51, 25, 11, 45, 53, 33, 7, 54, 41, 42, 34, 55}, {}},
    {10, "K_8", {1, 3, 5}, {1, 41, 54}, {}},
    {10, "K_11", {2, 4, 5}, {6, 24, 44, 41, 30}, {}},
    {11, "L_4", {0}, {56}, {}},
    {11, "L_4", {1}, {57, 57}, {}},
    {11, "L_4", {2}, {13, 13}, {}},
    {11, "L_4", {3}, {58}, {}},
    {11, "L_4", {4}, {59}, {}},
    {11, "L_4", {5}, {7, 25, 41, 28}, {}},
    {11, "L_13", {4}, {60}, {}},
};

struct FoodRun {
    const FoodList* list;
    int menu;
};

std::vector<FoodRun> foodRuns() {
    std::vector<FoodRun> out;
    for (const auto& f : FOOD_LISTS)
        for (int m : f.menus) out.push_back({&f, m});
    return out;
}

class CutFoodListsTest : public BurgerFixture, public ::testing::WithParamInterface<FoodRun> {};

TEST_P(CutFoodListsTest, TheMenuBringsItsFoodsInOrder) {
    const FoodList& f = *GetParam().list;
    const int menu = GetParam().menu;
    list = {f.step};
    manager::ShopMgr::getInstance().nowShopId = f.shop;
    manager::ShopMgr::getInstance().nowMenuId = menu;
    screen().initialize();
    ASSERT_TRUE(until([&] { return running(f.step); }, 2));
    auto* step = dynamic_cast<cook::cut::CuttingBoardStep*>(now());
    ASSERT_TRUE(step && step->stage());
    // Read before the first food is taken off the list, 0.5 s after the start.
    const std::vector<int> foods(step->foods().begin(), step->foods().end());
    EXPECT_EQ(foods, f.foods);
    EXPECT_EQ(step->scoreTotal(), static_cast<int>(f.foods.size()));
    std::vector<int> built = f.built;
    if (built.empty())
        for (int t : f.foods)
            if (std::find(built.begin(), built.end(), t) == built.end()) built.push_back(t);
    // The objects lie on the stage in building order, one per distinct food.
    int last = -1;
    for (int t : built) {
        auto* o = step->stage()->ingredient(t);
        ASSERT_TRUE(o) << "no object of type " << t;
        const int at = step->stage()->getChildIndex(o);
        EXPECT_GT(at, last) << "type " << t << " built out of order";
        last = at;
    }
}

// The table names every cutting-board step of the shops.
TEST(CutFoodLists, EveryCuttingBoardStepIsListed) {
    std::vector<std::string> steps;
    for (const auto& f : FOOD_LISTS)
        if (std::find(steps.begin(), steps.end(), f.step) == steps.end()) steps.push_back(f.step);
    EXPECT_EQ(steps.size(), 41u);
    EXPECT_EQ(foodRuns().size(), 86u);
    for (const auto& s : cook::cut::CutSteps::all())
        EXPECT_NE(std::find(steps.begin(), steps.end(), s.name), steps.end()) << s.name;
}

INSTANTIATE_TEST_SUITE_P(Menus, CutFoodListsTest, ::testing::ValuesIn(foodRuns()),
                         [](const ::testing::TestParamInfo<FoodRun>& i) {
                             return std::string(i.param.list->step) + "_menu" +
                                    std::to_string(i.param.menu);
                         });

}  // namespace game::testing
