#include <gtest/gtest.h>

#include "game/rules/Economy.h"

namespace game::rules {
namespace {

TEST(EconomyTest, LevelupPricesAreRubiesExactlyAtEveryFifthShownLevel) {
    int lastGold = 0;
    for (int index = 0; index < SHOP_MAX_LV - 1; ++index) {
        auto price = shopLevelupPrice(index);
        ASSERT_TRUE(price) << index;
        const int reached = index + 2;  // shown level after the step
        EXPECT_EQ(price->currency == Currency::RUBY, reached % 5 == 0) << index;
        EXPECT_GT(price->amount, 0);
        if (price->currency == Currency::GOLD) {
            EXPECT_GT(price->amount, lastGold) << "gold prices rise with the level";
            lastGold = price->amount;
        }
    }
}

TEST(EconomyTest, LevelupPriceEdges) {
    struct Case {
        int index;
        std::optional<Price> price;
    } cases[] = {
        {-1, std::nullopt},
        {0, Price{Currency::GOLD, 1000}},
        {3, Price{Currency::RUBY, 5}},  // shown level 4 -> 5
        {4, Price{Currency::GOLD, 3000}},
        {8, Price{Currency::RUBY, 20}},
        {27, Price{Currency::GOLD, 500000}},
        {28, Price{Currency::RUBY, 1000}},  // shown 29 -> 30
        {29, std::nullopt},                 // already at the top
        {1000, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(shopLevelupPrice(c.index), c.price) << c.index;
}

TEST(EconomyTest, UnlockPriceByOpenShopsIsClamped) {
    struct Case {
        int open;
        std::optional<int> price;
    } cases[] = {{-3, std::nullopt},
                 {0, std::nullopt},
                 {4, std::nullopt},
                 {5, 10},
                 {6, 30},
                 {7, 50},
                 {8, 100},
                 {9, 200},
                 {10, 500},
                 {11, 1000},
                 {12, std::nullopt},
                 {99, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(shopUnlockPrice(c.open), c.price) << c.open;
}

TEST(EconomyTest, QuestTablesRiseAndStopAtTheLastLevel) {
    for (int q = 0; q < QUEST_MAX_NUM; ++q) {
        for (int lv = 1; lv < QUEST_MAX_LV; ++lv) {
            EXPECT_GT(questTarget(q, lv), questTarget(q, lv - 1)) << q;
            EXPECT_GT(questReward(q, lv), questReward(q, lv - 1)) << q;
        }
        EXPECT_EQ(questTarget(q, QUEST_MAX_LV), questTarget(q, QUEST_MAX_LV - 1));
        EXPECT_EQ(questReward(q, QUEST_MAX_LV), 0);
    }
    EXPECT_EQ(questTarget(0, 0), 10);
    EXPECT_EQ(questReward(0, 9), 50);
    EXPECT_EQ(questReward(27, 9), 100);  // cooking king pays more
    EXPECT_EQ(questTarget(29, 9), 1000000);
    EXPECT_EQ(questTarget(32, 0), 0);
    EXPECT_EQ(questReward(-1, 0), 0);
    EXPECT_EQ(questReward(0, -1), 0);
}

TEST(EconomyTest, DailyMissions) {
    const int targets[] = {20, 3, 10, 1};
    for (int d = 0; d < DAILY_NUM; ++d) {
        EXPECT_EQ(dailyTarget(d), targets[d]);
        EXPECT_EQ(dailyReward(d), 1);
    }
    EXPECT_EQ(dailyReward(4), 0);
    EXPECT_EQ(dailyTarget(-1), 0);
}

TEST(EconomyTest, PlayerLevelEdges) {
    struct Case {
        int exp, level;
    } cases[] = {{-5, 0},  {0, 0},     {119, 0},   {120, 1},    {439, 1},
                 {440, 2}, {21029, 8}, {21030, 9}, {1 << 30, 9}};
    for (const auto& c : cases) EXPECT_EQ(levelFromExp(c.exp), c.level) << c.exp;
    EXPECT_EQ(levelupBonusGold(0), 0);
    EXPECT_EQ(levelupBonusGold(9), 40000);
    EXPECT_EQ(levelupBonusGold(10), 0);
}

TEST(EconomyTest, RewardConstants) {
    EXPECT_EQ(COOK_GOLD, 300);
    EXPECT_EQ(COOK_HEART, 20);
    EXPECT_EQ(DAYKING_REWARD_GOLD, 5000);
    EXPECT_EQ(VOTE_GET_GOLD, 10);
    EXPECT_DOUBLE_EQ(RANDOM_MUL, 0.03);
}

}  // namespace
}  // namespace game::rules
