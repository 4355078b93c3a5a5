#include <gtest/gtest.h>

#include <string>

#include "game/rules/GoldPack.h"
#include "tests/game/rules/TableFixture.h"

namespace game {
namespace {

// The packs the server charges and credits by, against the packs typed from the purchase
// popup's table: gold bought with rubies, and the ruby packs by row and by product.
TEST(PackTableTest, ThePricedPacksAreThoseOfTheirFixture) {
    const auto rows = testing::textFixture("purchase_packs.txt");
    ASSERT_EQ(rows.size(), 6u);
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 8u);
        const int row = std::stoi(r[0]);
        SCOPED_TRACE("row " + r[0]);
        if (row >= rules::GOLD_PACK_COUNT) {  // the ruby entry no row shows is not for sale
            EXPECT_EQ(rules::goldPack(row), nullptr);
            EXPECT_EQ(rules::rubyPackByRow(row), nullptr);
            continue;
        }
        const rules::GoldPack* gold = rules::goldPack(row);
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(gold->rubyPrice, std::stoi(r[1]));
        EXPECT_EQ(gold->gold, std::stoi(r[2]));
        EXPECT_EQ(gold->bonus, std::stoi(r[3]));
        const rules::RubyPack* ruby = rules::rubyPackByRow(row);
        ASSERT_NE(ruby, nullptr);
        EXPECT_EQ(ruby->shownPrice, std::stoi(r[4]));
        EXPECT_EQ(ruby->rubies, std::stoi(r[5]));
        EXPECT_EQ(ruby->bonus, std::stoi(r[6]));
        EXPECT_EQ(std::string(ruby->productId), r[7]);
        EXPECT_EQ(rules::rubyPackByProduct(r[7]), ruby);
    }
    EXPECT_EQ(rules::goldPack(-1), nullptr);
    EXPECT_EQ(rules::rubyPackByProduct("tavo_ruby6"), nullptr);
}

}  // namespace
}  // namespace game
