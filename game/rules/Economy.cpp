/*
 * Looks up prices, targets, rewards and levels in constant data tables, with the bounds checked
 * before a row is read. The price lookups answer an index out of range with nullopt, the quest,
 * daily and bonus ones with 0. The asserts tie table lengths to the header's limits, so changing
 * one without the other stops the build.
 */
#include "game/rules/Economy.h"

namespace game::rules {

namespace {
constexpr int LEVELUP_ROWS = sizeof(data::SHOP_LEVELUP_PRICE) / sizeof(data::SHOP_LEVELUP_PRICE[0]);
constexpr int UNLOCK_ROWS = sizeof(data::SHOP_UNLOCK_PRICE) / sizeof(data::SHOP_UNLOCK_PRICE[0]);
static_assert(LEVELUP_ROWS == SHOP_MAX_LV);
static_assert(UNLOCK_ROWS == SHOP_MAX_NUM - SHOP_OPEN_AT_START);
static_assert(sizeof(data::QUEST_TARGET) / sizeof(data::QUEST_TARGET[0]) == QUEST_MAX_NUM);
static_assert(sizeof(data::DAILY_TARGET) / sizeof(int) == DAILY_NUM);
static_assert(sizeof(data::LEVELUP_EXP) / sizeof(int) == MAX_LEVEL);

bool validQuest(int id) {
    return id >= 0 && id < QUEST_MAX_NUM;
}
}  // namespace

std::optional<Price> shopLevelupPrice(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= SHOP_MAX_LV - 1) return std::nullopt;
    // Row n holds the price of reaching index n: index 0 reads row 1, and 28 reads row 29, the
    // last.
    const int* row = data::SHOP_LEVELUP_PRICE[levelIndex + 1];
    return Price{row[0] == 1 ? Currency::RUBY : Currency::GOLD, row[1]};
}

std::optional<int> shopUnlockPrice(int openShops) {
    const int index = openShops - SHOP_OPEN_AT_START;
    // With 5 shops open the index is 0, with 11 it is 6, the last of 7 rows; 12 gives 7 and no
    // price.
    if (index < 0 || index >= UNLOCK_ROWS) return std::nullopt;
    return data::SHOP_UNLOCK_PRICE[index];
}

int questTarget(int questId, int levelIndex) {
    if (!validQuest(questId) || levelIndex < 0) return 0;
    if (levelIndex >= QUEST_MAX_LV) levelIndex = QUEST_MAX_LV - 1;
    return data::QUEST_TARGET[questId][levelIndex];
}

int questReward(int questId, int levelIndex) {
    if (!validQuest(questId) || levelIndex < 0 || levelIndex >= QUEST_MAX_LV) return 0;
    return data::QUEST_REWARD[questId][levelIndex];
}

int dailyTarget(int dailyId) {
    return dailyId >= 0 && dailyId < DAILY_NUM ? data::DAILY_TARGET[dailyId] : 0;
}

int dailyReward(int dailyId) {
    return dailyId >= 0 && dailyId < DAILY_NUM ? data::DAILY_REWARD[dailyId] : 0;
}

int levelFromExp(int exp) {
    for (int i = 0; i < MAX_LEVEL; ++i) {
        // The first threshold above exp gives the level, so exp equal to a threshold has already
        // passed it. This relies on ascending thresholds.
        if (exp < data::LEVELUP_EXP[i]) return i;
    }
    return MAX_LEVEL;
}

int levelupBonusGold(int level) {
    return level >= 0 && level <= MAX_LEVEL ? data::LEVEL_BONUS_GOLD[level] : 0;
}

}  // namespace game::rules
