#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "game/custom/InGameConst.h"
#include "game/rules/GoldPack.h"

namespace game {
namespace {

using custom::InGameConst;

// Both generated copies still say what their one source says (regenerated after a change).
TEST(PackTableTest, TheShownAndThePricedCopiesFollowTheirSource) {
    std::ifstream in(std::string(PELIO_SOURCE_DIR) + "/tools/tables/packs.json");
    ASSERT_TRUE(in);
    auto src = nlohmann::json::parse(in);
    ASSERT_EQ(src["gold"].size(), 5u);
    for (int row = 0; row < 5; ++row) {
        const auto& g = src["gold"][row];
        const rules::GoldPack* priced = rules::goldPack(row);
        ASSERT_NE(priced, nullptr);
        EXPECT_EQ(priced->rubyPrice, g["rubies"]);
        EXPECT_EQ(priced->gold, g["gold"]);
        EXPECT_EQ(priced->bonus, g["bonus"]);
        EXPECT_EQ(InGameConst::SHOP_GOLD_PRICE[row], g["rubies"]);
        EXPECT_EQ(InGameConst::SHOP_GOLD_VALUE[row], g["gold"]);
        EXPECT_EQ(InGameConst::SHOP_GOLD_BONUS[row], g["bonus"]);
        const auto& r = src["ruby"][row];
        const rules::RubyPack* pack = rules::rubyPackByRow(row);
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(std::string(pack->productId), src["products"][4 - row]);
        EXPECT_EQ(pack->rubies, r["rubies"]);
        EXPECT_EQ(pack->bonus, r["bonus"]);
        EXPECT_EQ(InGameConst::SHOP_RUBY_VALUE[row], r["rubies"]);
        EXPECT_EQ(InGameConst::SHOP_RUBY_PRICE[row], r["shownPrice"]);
        EXPECT_EQ(std::string(InGameConst::INAPP_PRODUCTS[row]), src["products"][row]);
    }
    EXPECT_EQ(rules::goldPack(5), nullptr);
    EXPECT_EQ(rules::rubyPackByRow(5), nullptr);
}

}  // namespace
}  // namespace game
