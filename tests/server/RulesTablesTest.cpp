// The transcribed price tables the server charges by.
#include <gtest/gtest.h>

#include <numeric>

#include "game/rules/DecoCatalogue.h"
#include "game/rules/GoldPack.h"

namespace {

using namespace game::rules;

TEST(DecoCatalogueTest, LookupEdges) {
    EXPECT_EQ(decoItem(7, 25), nullptr);
    EXPECT_EQ(decoItem(-1, 0), nullptr);
    EXPECT_EQ(decoItem(17, 0), nullptr);
    const DecoItem* etc = decoItem(16, 53);
    ASSERT_NE(etc, nullptr);
    EXPECT_EQ(etc->kind, DECO_GOLD);
    EXPECT_EQ(etc->price, 500);
    const DecoItem* partition = decoItem(15, 22);
    ASSERT_NE(partition, nullptr);
    EXPECT_EQ(partition->kind, DECO_RUBY);
    EXPECT_EQ(partition->price, 10);
    EXPECT_EQ(decoItem(0, 14)->lv, 9);
}

TEST(DecoCatalogueTest, OneRowPerFrameAndTwentyOneRubyItems) {
    const auto& counts = decoFrameCounts();
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 467);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.begin() + DECO_CATE_FASHION_COUNT, 0), 134);
    int ruby = 0;
    for (const DecoItem& d : decoCatalogue()) {
        EXPECT_EQ(decoItem(d.cate, d.frm), &d);
        if (d.kind == DECO_RUBY) ++ruby;
        if (d.cate >= DECO_CATE_FASHION_COUNT) {
            EXPECT_EQ(d.lv, 0);
        }
    }
    EXPECT_EQ(ruby, 21);
}

TEST(GoldPackTest, Rows) {
    EXPECT_EQ(goldPack(0)->rubyPrice, 3000);
    EXPECT_EQ(goldPack(0)->gold + goldPack(0)->bonus, 585000);
    EXPECT_EQ(goldPack(4)->rubyPrice, 10);
    EXPECT_EQ(goldPack(4)->bonus, 0);
    EXPECT_EQ(goldPack(5), nullptr);
    EXPECT_EQ(goldPack(-1), nullptr);
}

TEST(GoldPackTest, RubyPacksLargestFirst) {
    EXPECT_STREQ(rubyPackByRow(0)->productId, "tavo_ruby5");
    EXPECT_STREQ(rubyPackByRow(4)->productId, "tavo_ruby1");
    EXPECT_EQ(rubyPackByProduct("tavo_ruby5")->rubies + rubyPackByProduct("tavo_ruby5")->bonus,
              7500);
    EXPECT_EQ(rubyPackByProduct("tavo_ruby1")->rubies + rubyPackByProduct("tavo_ruby1")->bonus,
              300);
    EXPECT_EQ(rubyPackByProduct("tavo_ruby6"), nullptr);
    EXPECT_EQ(rubyPackByProduct(""), nullptr);
}

}  // namespace
