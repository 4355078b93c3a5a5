#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/custom/InGameConst.h"
#include "game/manager/CatalogData.h"
#include "game/manager/QuestTitleData.h"
#include "game/manager/ShopMgr.h"
#include "game/rules/GoldPack.h"

namespace game::manager {
namespace {

const char* PLATING[12] = {"A_11", "B_13", "C_11", "D_13", "E_12", "F_6",
                           "G_8",  "H_13", "I_8",  "J_13", "K_15", "L_17"};

TEST(CatalogTest, SixtySixMenusWithNamesInThreeLanguages) {
    int menus = 0;
    for (int s = 0; s < data::SHOP_COUNT; ++s) {
        EXPECT_TRUE(data::SHOP_MENU_NUM[s] == 6 || data::SHOP_MENU_NUM[s] == 4);
        EXPECT_EQ(data::SHOP_LETTER[s], 'A' + s);
        for (int m = 0; m < 6; ++m) {
            const bool real = m < data::SHOP_MENU_NUM[s];
            for (int l = 0; l < 3; ++l) {
                EXPECT_EQ(data::MENU_NAME[s][m][l] != nullptr, real) << s << "/" << m;
                if (real) {
                    EXPECT_NE(std::string(data::MENU_NAME[s][m][l]), "");
                }
            }
            EXPECT_EQ(data::RECIPE[s][m].count > 0, real);
        }
        menus += data::SHOP_MENU_NUM[s];
    }
    EXPECT_EQ(menus, 66);
    int open = 0;
    for (int l : data::SHOP_UNLOCK_ARR) open += l;
    EXPECT_EQ(open, rules::SHOP_OPEN_AT_START);
}

TEST(CatalogTest, StepListInvariants) {
    int scenes = 0;
    for (int s = 0; s < data::SHOP_COUNT; ++s) {
        const std::string prefix = std::string(1, data::SHOP_LETTER[s]) + "_";
        std::set<std::string> used;
        for (int m = 0; m < data::SHOP_MENU_NUM[s]; ++m) {
            const auto& list = data::RECIPE[s][m];
            ASSERT_GT(list.count, 0);
            EXPECT_EQ(std::string(list.steps[list.count - 1]), PLATING[s]) << s << "/" << m;
            std::set<std::string> seen;
            for (int i = 0; i < list.count; ++i) {
                const std::string step = list.steps[i];
                EXPECT_EQ(step.rfind(prefix, 0), 0u) << step;
                const int n = std::stoi(step.substr(2));
                EXPECT_GE(n, 1);
                EXPECT_LE(n, data::STEP_SCENE_NUM[s]) << step;
                EXPECT_TRUE(seen.insert(step).second) << "duplicate " << step;
                if (i + 1 < list.count) {
                    EXPECT_NE(step, PLATING[s]);
                }
                used.insert(step);
            }
        }
        // Every scene of the shop is reached from some list, except the four side-dish steps
        // that the hamburger side-dish choice inserts.
        for (int n = 1; n <= data::STEP_SCENE_NUM[s]; ++n) {
            const std::string step = prefix + std::to_string(n);
            const bool inserted = s == ShopMgr::HAMBURGER && n >= 8 && n <= 11;
            EXPECT_EQ(used.count(step) == 1, !inserted) << step;
        }
        scenes += data::STEP_SCENE_NUM[s];
    }
    EXPECT_EQ(scenes, 144);
}

TEST(CatalogTest, QuestTitlesCoverEveryQuestAndLanguage) {
    for (const auto& row : data::QUEST_TITLE) {
        for (int l = 0; l < 6; ++l) ASSERT_NE(row[l], nullptr);
        EXPECT_NE(std::string(row[1]), "");  // every title ends with a text
    }
    EXPECT_EQ(sizeof(data::QUEST_TITLE) / sizeof(data::QUEST_TITLE[0]), 32u);
    EXPECT_EQ(sizeof(data::DAILY_TITLE) / sizeof(data::DAILY_TITLE[0]), 4u);
}

TEST(CatalogTest, PurchaseTablesMatchTheServerPacks) {
    using custom::InGameConst;
    for (int row = 0; row < InGameConst::SHOP_GOLD_ROWS; ++row) {
        const rules::GoldPack* pack = rules::goldPack(row);
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->rubyPrice, InGameConst::SHOP_GOLD_PRICE[row]);
        EXPECT_EQ(pack->gold, InGameConst::SHOP_GOLD_VALUE[row]);
        EXPECT_EQ(pack->bonus, InGameConst::SHOP_GOLD_BONUS[row]);
    }
    for (int row = 0; row < 5; ++row) {
        const rules::RubyPack* pack = rules::rubyPackByRow(row);
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(std::string(pack->productId), InGameConst::INAPP_PRODUCTS[4 - row]);
        EXPECT_EQ(pack->rubies, InGameConst::SHOP_RUBY_VALUE[row]);
        EXPECT_EQ(pack->bonus, InGameConst::SHOP_RUBY_BONUS[row]);
        EXPECT_EQ(pack->shownPrice, InGameConst::SHOP_RUBY_PRICE[row]);
    }
}

}  // namespace
}  // namespace game::manager
