#pragma once

#include <array>
#include <functional>
#include <string>

#include "game/manager/QuestSaveObj.h"
#include "game/rules/Economy.h"

namespace game::manager {

// 32 ten-level quests and 4 daily missions, paid in rubies by the server.
class QuestMgr {
  public:
    static constexpr int QUEST_MAX_NUM = rules::QUEST_MAX_NUM;
    static constexpr int QUEST_COOK_NUM = 12;
    static constexpr int QUEST_TOWN_NUM = 12;
    static constexpr int QUEST_ETC_NUM = 8;
    static constexpr int QUEST_MAX_LV = rules::QUEST_MAX_LV;
    static constexpr int DAILY_NUM = rules::DAILY_NUM;

    static constexpr int QUEST_READY = 0;
    static constexpr int QUEST_CLEAR = 1;
    static constexpr int QUEST_DONE = 2;

    static constexpr int QUEST_MAKE_TOAST = 0;  // 0..11: dishes made per shop, in shop order
    static constexpr int QUEST_MAKE_PIZZA = 1;
    static constexpr int QUEST_MAKE_CUPCAKE = 2;
    static constexpr int QUEST_MAKE_PASTA = 3;
    static constexpr int QUEST_MAKE_HAMBURGER = 4;
    static constexpr int QUEST_MAKE_DDOKBOKKI = 5;
    static constexpr int QUEST_MAKE_SUSHI = 6;
    static constexpr int QUEST_MAKE_CUTLET = 7;
    static constexpr int QUEST_MAKE_SMOOTHIE = 8;
    static constexpr int QUEST_MAKE_CAKE = 9;
    static constexpr int QUEST_MAKE_CHINESE = 10;
    static constexpr int QUEST_MAKE_PIE = 11;
    static constexpr int QUEST_UPGRADE_TOAST = 12;  // 12..23: shop level-ups per shop
    static constexpr int QUEST_UPGRADE_PIZZA = 13;
    static constexpr int QUEST_UPGRADE_CUPCAKE = 14;
    static constexpr int QUEST_UPGRADE_PASTA = 15;
    static constexpr int QUEST_UPGRADE_HAMBURGER = 16;
    static constexpr int QUEST_UPGRADE_DDOKBOKKI = 17;
    static constexpr int QUEST_UPGRADE_SUSHI = 18;
    static constexpr int QUEST_UPGRADE_CUTLET = 19;
    static constexpr int QUEST_UPGRADE_SMOOTHIE = 20;
    static constexpr int QUEST_UPGRADE_CAKE = 21;
    static constexpr int QUEST_UPGRADE_CHINESE = 22;
    static constexpr int QUEST_UPGRADE_PIE = 23;
    static constexpr int QUEST_UPLOAD_CONTEST = 24;
    static constexpr int QUEST_RECEIVE_LIKE = 25;
    static constexpr int QUEST_SEND_LIKE = 26;
    static constexpr int QUEST_COOK_KING = 27;
    static constexpr int QUEST_MAKE_FOOD = 28;
    static constexpr int QUEST_CHARGE_GOLD = 29;
    static constexpr int QUEST_EARN_HEART = 30;
    static constexpr int QUEST_ATTEND = 31;

    static constexpr int DAILY_MAKE = 0;
    static constexpr int DAILY_CONTEST = 1;
    static constexpr int DAILY_GOLD = 2;
    static constexpr int DAILY_VIDEO = 3;

    static QuestMgr& getInstance();
    static void resetInstance();

    // Builds the whole state from a stored record, or the defaults without one. The daily lists
    // are kept only when the record belongs to today's local date.
    void init(const QuestSaveObj* saved);

    bool chkQuest(int id, int amount = 0);
    bool chkDaily(int id, int amount = 0);
    void afterGetReward(int id);
    void afterDaliyReward(int id);

    int getQuestLevel(int id) const;
    int getQuestState(int id) const;
    int getQuestAchieve(int id) const;
    int getQuestMission(int id) const;
    int getQuestReward(int id) const;
    std::string getQuestTitle(int id) const;
    int getDailyState(int id) const;
    int getDailyAchieve(int id) const;
    int getDailyMission(int id) const;
    int getDailyReward(int id) const;
    std::string getDailyTitle(int id) const;

    QuestSaveObj getSaveObj() const;

    // While a dish is cooked and rewarded, a quest or mission reaching its target waits to open
    // its popup until the cooking screen is left: the player sees the reward fly, then the
    // quest. The first request waiting is the one opened, as an open popup takes no other.
    void holdPopups();
    void releasePopups();
    // The tab of the popup waiting (-1: none).
    int heldTab() const { return _heldTab; }

  private:
    static bool isUpgrade(int id) { return id >= QUEST_UPGRADE_TOAST && id <= QUEST_UPGRADE_PIE; }
    static bool validQuest(int id) { return id >= 0 && id < QUEST_MAX_NUM; }
    static bool validDaily(int id) { return id >= 0 && id < DAILY_NUM; }
    // The quest popup on a tab: 0 daily, 1 cooking, 2 town, 3 the others.
    void askPopup(int tab);
    void save();

    std::array<int, QUEST_MAX_NUM> _level{};
    std::array<int, QUEST_MAX_NUM> _state{};
    std::array<int, QUEST_MAX_NUM> _achieve{};
    std::array<int, DAILY_NUM> _dailyState{};
    std::array<int, DAILY_NUM> _dailyAchieve{};
    int _date = 0;
    bool _batch = false;
    bool _held = false;
    int _heldTab = -1;
};

}  // namespace game::manager
