#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/custom/InGameConst.h"
#include "game/manager/CatalogData.h"
#include "game/manager/Lang.h"
#include "game/manager/ShopMgr.h"
#include "game/rules/GoldPack.h"
#include "tests/game/rules/TableFixture.h"

namespace game::manager {
namespace {

using game::testing::textFixture;
using game::testing::TextRow;
using game::testing::wordsOf;

// The shops' letters, menu counts, scene counts, names and lock states, and every menu's names
// and step list, against the fixtures typed from the catalogue's tables.
TEST(CatalogTest, TheShopsAndMenusAreThoseOfTheirFixtures) {
    ShopMgr::resetInstance();
    ShopMgr& shops = ShopMgr::getInstance();
    const auto rows = textFixture("shops.txt");
    ASSERT_EQ(rows.size(), 12u);
    const Lang langs[3] = {Lang::KO, Lang::JA, Lang::EN};
    for (const TextRow& r : rows) {
        ASSERT_EQ(r.size(), 8u);
        const int s = std::stoi(r[0]);
        SCOPED_TRACE("shop " + r[0]);
        EXPECT_EQ(std::string(1, data::SHOP_LETTER[s]), r[1]);
        EXPECT_EQ(shops.getMenuNumByShop(s), std::stoi(r[2]));
        EXPECT_EQ(data::STEP_SCENE_NUM[s], std::stoi(r[3]));
        for (int l = 0; l < 3; ++l) {
            LangSetting::set(langs[l]);
            EXPECT_EQ(shops.getShopName(s), r[4 + l]);
        }
        EXPECT_EQ(data::SHOP_UNLOCK_ARR[s], std::stoi(r[7]));
    }
    const auto menus = textFixture("menus.txt");
    ASSERT_EQ(menus.size(), 66u);
    for (const TextRow& r : menus) {
        ASSERT_EQ(r.size(), 6u);
        const int s = std::stoi(r[0]);
        const int m = std::stoi(r[1]);
        SCOPED_TRACE("shop " + r[0] + " menu " + r[1]);
        ASSERT_LT(m, shops.getMenuNumByShop(s));
        for (int l = 0; l < 3; ++l) {
            LangSetting::set(langs[l]);
            EXPECT_EQ(shops.getMenuName(s, m), r[2 + l]);
        }
        EXPECT_EQ(shops.getRecipeByMenu(s, m), wordsOf(r[5]));
    }
    LangSetting::set(Lang::EN);
    ShopMgr::resetInstance();
}

// Each scene of a shop is reached by some menu's list, except the four side-dish steps the
// burger's side-dish choice puts in; each list ends with the shop's plating step.
TEST(CatalogTest, EveryListEndsWithItsPlatingAndEveryOtherSceneIsReached) {
    const char* plating[12] = {"A_11", "B_13", "C_11", "D_13", "E_12", "F_6",
                               "G_8",  "H_13", "I_8",  "J_13", "K_15", "L_17"};
    std::map<int, std::set<std::string>> used;
    for (const TextRow& r : textFixture("menus.txt")) {
        const int s = std::stoi(r[0]);
        const auto steps = wordsOf(r[5]);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back(), plating[s]) << r[4];
        used[s].insert(steps.begin(), steps.end());
    }
    int scenes = 0;
    for (const TextRow& r : textFixture("shops.txt")) {
        const int s = std::stoi(r[0]);
        const int count = std::stoi(r[3]);
        for (int n = 1; n <= count; ++n) {
            const std::string step = r[1] + "_" + std::to_string(n);
            const bool inserted = s == ShopMgr::HAMBURGER && n >= 8 && n <= 11;
            EXPECT_EQ(used[s].count(step) == 1, !inserted) << step;
        }
        for (const auto& step : used[s]) EXPECT_LE(std::stoi(step.substr(2)), count) << step;
        scenes += count;
    }
    EXPECT_EQ(scenes, 144);
}

// The purchase popup's shown rows against the packs typed from its table: row i of the ruby
// tab sells product 4 - i, and the ruby tables keep a sixth entry that no row shows.
TEST(CatalogTest, TheShownPacksAreThoseOfTheirFixture) {
    using custom::InGameConst;
    const auto rows = textFixture("purchase_packs.txt");
    ASSERT_EQ(rows.size(), 6u);
    ASSERT_EQ(InGameConst::SHOP_GOLD_ROWS, 5);
    ASSERT_EQ(InGameConst::SHOP_RUBY_ROWS, 6);
    for (const TextRow& r : rows) {
        ASSERT_EQ(r.size(), 8u);
        const int row = std::stoi(r[0]);
        SCOPED_TRACE("row " + r[0]);
        if (row < InGameConst::SHOP_GOLD_ROWS) {
            EXPECT_EQ(InGameConst::SHOP_GOLD_PRICE[row], std::stoi(r[1]));
            EXPECT_EQ(InGameConst::SHOP_GOLD_VALUE[row], std::stoi(r[2]));
            EXPECT_EQ(InGameConst::SHOP_GOLD_BONUS[row], std::stoi(r[3]));
            EXPECT_EQ(std::string(InGameConst::INAPP_PRODUCTS[4 - row]), r[7]);
        }
        EXPECT_EQ(InGameConst::SHOP_RUBY_PRICE[row], std::stoi(r[4]));
        EXPECT_EQ(InGameConst::SHOP_RUBY_VALUE[row], std::stoi(r[5]));
        EXPECT_EQ(InGameConst::SHOP_RUBY_BONUS[row], std::stoi(r[6]));
    }
}

}  // namespace
}  // namespace game::manager
