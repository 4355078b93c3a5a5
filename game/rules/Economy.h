#pragma once

#include <optional>

#include "game/rules/EconomyData.h"
#include "game/rules/RewardConst.h"

// Money tables shared by the game and the game server: one copy, linked by both.
// Pure functions, no state; every argument is range checked.
namespace game::rules {

inline constexpr int SHOP_MAX_NUM = 12;
inline constexpr int SHOP_MAX_LV = 30;  // highest shown shop level; level index 0..29
inline constexpr int SHOP_OPEN_AT_START = 5;
inline constexpr int QUEST_MAX_NUM = 32;
inline constexpr int QUEST_MAX_LV = 10;
inline constexpr int DAILY_NUM = 4;
inline constexpr int MAX_LEVEL = 9;  // player level 0..9

enum class Currency : int { GOLD = 0, RUBY = 1 };

struct Price {
    Currency currency;
    int amount;
    bool operator==(const Price&) const = default;
};

// Price of raising a shop from level index `levelIndex` (shown level levelIndex + 1) to the
// next. None at the top level (index 29) or for an index outside 0..28.
std::optional<Price> shopLevelupPrice(int levelIndex);

// Rubies asked for the next shop unlock while `openShops` shops are open. None when no shop
// is locked any more, or when fewer shops are open than at the start.
std::optional<int> shopUnlockPrice(int openShops);

// Target of a quest at a level index 0..9; a finished quest (index 10 or more) keeps the last
// target. 0 for an unknown quest or a negative index.
int questTarget(int questId, int levelIndex);

// Rubies paid for claiming a quest at a level index 0..9; 0 once finished or when unknown.
int questReward(int questId, int levelIndex);

// Target and rubies of a daily mission 0..3; 0 when unknown.
int dailyTarget(int dailyId);
int dailyReward(int dailyId);

// Player level 0..9 from experience (hearts).
int levelFromExp(int exp);

// Gold paid when a player level is reached; 0 outside 0..9.
int levelupBonusGold(int level);

}  // namespace game::rules
