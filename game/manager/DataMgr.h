#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/storage/Value.h"
#include "game/manager/BoardData.h"
#include "game/manager/MailEvent.h"
#include "game/rules/Economy.h"

namespace game::manager {

// The player's profile (nickname, gold, rubies, experience and level), the server clock, what the
// server reported about likes and the cooking king, the mailbox, and the local save files of the
// profile, shops, decorations and quests.
class DataMgr {
  public:
    static constexpr int MAX_LEVEL = rules::MAX_LEVEL;

    static DataMgr& getInstance();
    static void resetInstance();

    // ---- loading and saving ----
    void init();
    void loadBasicLocal();
    void saveBasicLocal();
    void loadShopLocal();
    void saveShopLocal();
    void loadDecoLocal();
    void saveDecoLocal();
    void loadQuestLocal();
    void saveQuestLocal();
    // Deletes the data, shop, deco and quest files and puts the same state in memory back to the
    // defaults, so nothing older is written again.
    void resetAllLocal();
    // Merges a redeemed transfer ({gold, heart, shop, deco, quest}). Every member is checked
    // first; an invalid transfer changes nothing and answers false.
    bool updateDBData(const nlohmann::json& result);

    // ---- level and experience ----
    int getLevel() const { return rules::levelFromExp(_exp); }
    int getExp() const { return _exp; }
    void setExp(int exp) { _exp = exp; }
    void incExp(int amount);
    double getExpPer() const;
    // The fraction of its level that an experience total has done (1 at the top level).
    static double expPerOf(int exp);
    int getDisExp() const;
    static int getMaxExp(int level);
    static int getLevelupBonusGold(int level) { return rules::levelupBonusGold(level); }

    // ---- currencies and profile ----
    int incGold(int amount, bool show = true, bool animate = false);
    int getGold() const { return _gold; }
    void setRuby(int value, bool animate = true);
    int getRuby() const { return _ruby; }
    const std::string& getNick() const { return _nick; }
    bool setNick(const std::string& nick);
    static std::string defaultNick();
    std::string custno;
    void setAttend(int n) { _attend = n; }
    int getAttend() const { return _attend; }
    struct TopInterHooks {
        std::function<void(int gold, bool animate)> showGold;
        std::function<void(int ruby, bool animate)> showRuby;
    };
    void setTopInter(TopInterHooks hooks) { _top = std::move(hooks); }

    // ---- server time ----
    void setSvrTime(int64_t seconds);
    int64_t getSvrTime() const;
    std::string getRankLimitTime() const;
    static std::string getLimitTimeTxt(int64_t seconds);

    // ---- likes, cooking king, mailbox, first-visit credits ----
    void setBonusExp(int n) { _bonusExp = n; }
    int getBonusExp() const { return _bonusExp; }
    void setFriLike(int n) { _friLike = n; }
    int getFriLike() const { return _friLike; }
    void setDayKingReward(int n) { _kingReward = n; }
    int getDayKingReward() const { return _kingReward; }
    // A row of the game information (or null). A row without a whole-number idx is ignored.
    void setDayKing(const nlohmann::json& row);
    const std::optional<BoardData>& getDayKing() const { return _dayKing; }
    void saveDayKingData(int idx = -1);
    int getLastKing() const { return _lastKing; }
    int getEvtDataNum() const { return static_cast<int>(_mail.size()); }
    std::optional<MailEvent> getEvtData();
    void cacheUpHeartGoldAd(int gold, int hearts, int ignored = 0);
    void chkCacheUpHeartGold();

  private:
    void applyBasicDefaults();
    void showGold(bool animate);

    std::string _nick;
    int _gold = 0;
    int _ruby = 0;
    int _exp = 0;
    int _attend = 0;
    bool _hasSvrTime = false;
    int64_t _svrTime = 0;
    int64_t _svrMono = 0;
    std::optional<BoardData> _dayKing;
    int _lastKing = 0;
    int _kingReward = 0;
    int _bonusExp = 0;
    int _friLike = 0;
    int _upGold = 0;
    int _upHeart = 0;
    std::deque<MailEvent> _mail;
    TopInterHooks _top;
};

}  // namespace game::manager
