/*
 * Checks the economy rules in two ways: whole tables are compared with text fixtures, and chosen
 * edge values cover what lies at and beyond the ends of the tables. The fixture tests assert the
 * number of rows before comparing, so a shortened fixture cannot pass unnoticed. Outside their
 * range, price functions answer with an empty optional, while quest and mission functions answer
 * 0. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/manager/DataMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/rules/Economy.h"
#include "tests/game/rules/TableFixture.h"

namespace game::rules {
namespace {

using game::testing::numbersOf;
using game::testing::textFixture;

// Every step from shown level 1 to 30 costs what the level-up table types, in its currency.
TEST(EconomyTest, EveryLevelupPriceIsThatOfItsFixture) {
    const auto rows = textFixture("shop_levelups.txt");
    // There is one step fewer than there are levels: 30 levels give 29 rows.
    ASSERT_EQ(rows.size(), static_cast<size_t>(SHOP_MAX_LV - 1));
    for (const auto& r : rows) {
        const int shown = std::stoi(r.at(0));
        // A 1 in the second cell means rubies; another number means gold.
        const Price expected{std::stoi(r.at(1)) == 1 ? Currency::RUBY : Currency::GOLD,
                             std::stoi(r.at(2))};
        // The function takes an index from zero, so the step from shown level 4 is asked for as 3.
        EXPECT_EQ(shopLevelupPrice(shown - 1), expected) << "from shown level " << shown;
    }
}

// Valid indices run from 0 to 28. The cases take both ends, the first index past each of them, and
// places where the currency changes, such as 3 (5 rubies) and 4 (3000 gold).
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

TEST(EconomyTest, UnlockPricesAreThoseOfTheirFixtureAndNoneOutside) {
    const auto rows = textFixture("shop_unlocks.txt");
    ASSERT_EQ(rows.size(), 7u);
    for (const auto& r : rows)
        EXPECT_EQ(shopUnlockPrice(std::stoi(r.at(0))), std::stoi(r.at(1))) << r[0] << " open";
    // No price is an empty optional and not 0, so a caller cannot take a missing unlock for a free
    // one.
    for (int open : {-3, 0, 4, 12, 99}) EXPECT_EQ(shopUnlockPrice(open), std::nullopt) << open;
}

// Each quest's target and rubies at every level, as typed; a finished quest keeps the last
// target and pays nothing.
TEST(EconomyTest, EveryQuestTargetAndRewardIsThatOfItsFixture) {
    const auto rows = textFixture("quests.txt");
    ASSERT_EQ(rows.size(), static_cast<size_t>(QUEST_MAX_NUM));
    for (const auto& r : rows) {
        const int q = std::stoi(r.at(0));
        // One cell holds the numbers for every level of the quest, so its length must be
        // QUEST_MAX_LV before it is indexed.
        const auto targets = numbersOf(r.at(1));
        const auto rubies = numbersOf(r.at(2));
        ASSERT_EQ(targets.size(), static_cast<size_t>(QUEST_MAX_LV)) << q;
        ASSERT_EQ(rubies.size(), static_cast<size_t>(QUEST_MAX_LV)) << q;
        for (int lv = 0; lv < QUEST_MAX_LV; ++lv) {
            EXPECT_EQ(questTarget(q, lv), targets[static_cast<size_t>(lv)]) << q << "/" << lv;
            EXPECT_EQ(questReward(q, lv), rubies[static_cast<size_t>(lv)]) << q << "/" << lv;
        }
        // The level equal to QUEST_MAX_LV is one past the last entry and stands for the finished
        // quest.
        EXPECT_EQ(questTarget(q, QUEST_MAX_LV), targets.back()) << q;
        EXPECT_EQ(questReward(q, QUEST_MAX_LV), 0) << q;
    }
    // A quest number or level outside the table gives 0 and must not read beyond it.
    EXPECT_EQ(questTarget(32, 0), 0);
    EXPECT_EQ(questReward(-1, 0), 0);
    EXPECT_EQ(questReward(0, -1), 0);
}

TEST(EconomyTest, DailyMissionsAreThoseOfTheirFixture) {
    const auto rows = textFixture("daily_missions.txt");
    ASSERT_EQ(rows.size(), static_cast<size_t>(DAILY_NUM));
    for (const auto& r : rows) {
        const int d = std::stoi(r.at(0));
        EXPECT_EQ(dailyTarget(d), std::stoi(r.at(1))) << d;
        EXPECT_EQ(dailyReward(d), std::stoi(r.at(2))) << d;
    }
    EXPECT_EQ(dailyReward(4), 0);
    EXPECT_EQ(dailyTarget(-1), 0);
}

// The level table: each level from its first experience to the one below the next, its span,
// and the gold paid for reaching it.
TEST(EconomyTest, PlayerLevelsAreThoseOfTheirFixture) {
    const auto rows = textFixture("player_levels.txt");
    // Levels count from 0, so there is one row more than MAX_LEVEL.
    ASSERT_EQ(rows.size(), static_cast<size_t>(MAX_LEVEL + 1));
    for (const auto& r : rows) {
        const int level = std::stoi(r.at(0));
        const int from = std::stoi(r.at(1));
        const int below = std::stoi(r.at(2));
        EXPECT_EQ(levelFromExp(from), level) << from;
        // A negative bound marks a level without an upper end. Otherwise both ends are tried:
        // level 0 is checked at 0 and at 119, since 120 already belongs to level 1.
        if (below >= 0) {
            EXPECT_EQ(levelFromExp(below - 1), level) << below - 1;
        }
        EXPECT_EQ(manager::DataMgr::getMaxExp(level), std::stoi(r.at(3))) << level;
        EXPECT_EQ(levelupBonusGold(level), std::stoi(r.at(4))) << level;
    }
}

TEST(EconomyTest, PlayerLevelEdges) {
    // Level 1 covers 120 to 439, so each bound is tried from both sides. Negative experience
    // counts as level 0, and a huge amount stays at the top level, 9.
    struct Case {
        int exp, level;
    } cases[] = {{-5, 0},  {0, 0},     {119, 0},   {120, 1},    {439, 1},
                 {440, 2}, {21029, 8}, {21030, 9}, {1 << 30, 9}};
    for (const auto& c : cases) EXPECT_EQ(levelFromExp(c.exp), c.level) << c.exp;
    EXPECT_EQ(levelupBonusGold(0), 0);
    EXPECT_EQ(levelupBonusGold(9), 40000);
    // There is no level 10 to reach, so it pays nothing.
    EXPECT_EQ(levelupBonusGold(10), 0);
}

// Every reward constant of the heart manager, by name, against the reward table.
TEST(EconomyTest, EveryRewardConstantIsThatOfItsFixture) {
    using H = manager::HeartMgr;
    // Values are held as double so that whole and fractional constants go through the same
    // comparison.
    const std::map<std::string, double> code = {
        {"RANDOM_MUL", H::RANDOM_MUL},
        {"COOK_HEART", H::COOK_HEART},
        {"COOK_GOLD", H::COOK_GOLD},
        {"UNLOCK_SHOP_HEART", H::UNLOCK_SHOP_HEART},
        {"UNLOCK_MENU_HEART", H::UNLOCK_MENU_HEART},
        {"PHOTO_SAVE_HEART", H::PHOTO_SAVE_HEART},
        {"PHOTO_SHARE_HEART", H::PHOTO_SHARE_HEART},
        {"CONTEST_UPLOAD", H::CONTEST_UPLOAD},
        {"BOARD_VOTE_EXP", H::BOARD_VOTE_EXP},
        {"BOARD_VOTE_PROB", H::BOARD_VOTE_PROB},
        {"BOARD_RAND_VOTE_EXP", H::BOARD_RAND_VOTE_EXP},
        {"VOTE_GET_GOLD", H::VOTE_GET_GOLD},
        {"DAYKING_REWARD_HEART", H::DAYKING_REWARD_HEART},
        {"DAYKING_REWARD_GOLD", H::DAYKING_REWARD_GOLD},
    };
    const auto rows = textFixture("reward_constants.txt");
    // The equal size and the lookup of each name work together: a name known only to the fixture
    // fails the lookup, and a constant missing from the fixture changes the count.
    ASSERT_EQ(rows.size(), code.size());
    for (const auto& r : rows) {
        // Stops before at would throw on an unknown name, and prints that name.
        ASSERT_TRUE(code.count(r.at(0))) << r[0];
        EXPECT_DOUBLE_EQ(code.at(r[0]), std::stod(r.at(1))) << r[0];
    }
}

}  // namespace
}  // namespace game::rules
