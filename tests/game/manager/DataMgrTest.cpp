/*
 * Exercises the player-data manager: level and time arithmetic, the server clock, taking over a
 * transferred account, the reset for a new user, the king's mailbox, visit credits and the
 * nickname. A transfer and a reset reach the shop, quest and decoration managers too, so results
 * are read through those as well. To see what really reached the files, tests call restart(), then
 * init(), and fetch the instances again rather than using the old reference. Time comes from a
 * counter that the tests move by hand, except where the frame clock itself is tested.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "game/manager/DataMgr.h"
#include "game/manager/DecoMgr.h"
#include "game/manager/SaveJson.h"
#include "game/objects/HeartBtn.h"
#include "tests/game/manager/ManagerFixture.h"

namespace game::manager::testing {
namespace {

using nlohmann::json;

class DataMgrTest : public ManagerFixture {};

TEST_F(DataMgrTest, LevelFunctionsAtTheirEdges) {
    DataMgr& d = DataMgr::getInstance();
    // Each row gives the total, the level, the part inside the level, the level's span and the
    // filled share. Level 1 starts at 120 and spans 320, so 439 is 439 - 120 = 319 of 320, and 440
    // opens level 2.
    struct Case {
        int exp, level, inside, span;
        double per;
    } cases[] = {
        {0, 0, 0, 120, 0.0},         {119, 0, 119, 120, 119.0 / 120},
        {120, 1, 0, 320, 0.0},       {439, 1, 319, 320, 319.0 / 320},
        {440, 2, 0, 640, 0.0},       {21029, 8, 21029 - 13740, 7290, (21029.0 - 13740) / 7290},
        {21030, 9, 7290, 7290, 1.0}, {999999, 9, 7290, 7290, 1.0},
    };
    for (const auto& c : cases) {
        // At 21030 = 13740 + 7290 the top level 9 is reached. From there the bar stays full at
        // 7290 of 7290, however large the total becomes.
        d.setExp(c.exp);
        EXPECT_EQ(d.getLevel(), c.level) << c.exp;
        EXPECT_EQ(d.getDisExp(), c.inside) << c.exp;
        EXPECT_EQ(DataMgr::getMaxExp(c.level), c.span) << c.exp;
        EXPECT_DOUBLE_EQ(d.getExpPer(), c.per) << c.exp;
    }
    // A level above the table gets the last span instead of reading past the end.
    EXPECT_EQ(DataMgr::getMaxExp(12), 7290);
    EXPECT_EQ(DataMgr::getLevelupBonusGold(1), 500);
    EXPECT_EQ(DataMgr::getLevelupBonusGold(9), 40000);
}

TEST_F(DataMgrTest, LimitTimeTextInEveryLanguage) {
    // Minutes are rounded up, so 61 seconds show as 2, while hours and days are cut down: 86399
    // seconds are 23 hours. The unit is picked from the seconds before rounding, which is why 3599
    // reads 60min and not 1hour.
    struct Case {
        Lang lang;
        int64_t seconds;
        const char* text;
    } cases[] = {
        {Lang::EN, 0, "0min left"},       {Lang::EN, 59, "1min left"},
        {Lang::EN, 60, "1min left"},      {Lang::EN, 61, "2min left"},
        {Lang::EN, 3599, "60min left"},   {Lang::EN, 3600, "1hour left"},
        {Lang::EN, 86399, "23hour left"}, {Lang::EN, 90000, "1day left"},
        {Lang::KO, 59, "1분 남음"},       {Lang::KO, 3600, "1시간 남음"},
        {Lang::KO, 90000, "1일 남음"},    {Lang::JA, 0, "0分残り"},
        {Lang::JA, 7200, "2時間残り"},    {Lang::JA, 172800, "2日残り"},
    };
    for (const auto& c : cases) {
        LangSetting::set(c.lang);
        EXPECT_EQ(DataMgr::getLimitTimeTxt(c.seconds), c.text) << c.seconds;
    }
}

// The ranking deadline is at one in the morning local time, so the time zone is fixed to UTC
// first; tzset is needed for the C library to take up the change, both here and when it is undone.
TEST_F(DataMgrTest, ServerClockAndKingDeadline) {
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    DataMgr& d = DataMgr::getInstance();
    // 5500 ms count as 5 whole seconds; the half second is cut off, not rounded.
    _monoMs = 5500;
    EXPECT_EQ(d.getSvrTime(), 5);      // before the server answers: seconds since start
    const int64_t oneAm = 1767229200;  // 2026-01-01 01:00:00 UTC
    // Ties the server's time to the present counter value of 5500, and later readings add the
    // whole seconds passed since then.
    d.setSvrTime(oneAm);
    EXPECT_EQ(d.getSvrTime(), oneAm);
    EXPECT_EQ(d.getRankLimitTime(), "0min left");
    // The counter goes from 5500 to 6499 and passes 6000, yet the time stands still: seconds are
    // counted from the moment the server time was set. One more millisecond completes the first
    // second.
    _monoMs += 999;
    EXPECT_EQ(d.getSvrTime(), oneAm);  // whole seconds only
    _monoMs += 1;
    EXPECT_EQ(d.getSvrTime(), oneAm + 1);
    // Exactly on the deadline nothing is left; one second later the next day's deadline counts,
    // 86399 seconds away, which is cut to 23 hours.
    EXPECT_EQ(d.getRankLimitTime(), "23hour left");
    d.setSvrTime(oneAm - 90);
    // Ninety seconds before the deadline are one and a half minutes, shown as 2.
    EXPECT_EQ(d.getRankLimitTime(), "2min left");
    ::unsetenv("TZ");
    ::tzset();
}

TEST_F(DataMgrTest, ServerClockRunsOnTheFrameClockByDefault) {
    DataMgr& d = DataMgr::getInstance();
    // Taking the fixture's time source away makes the device time fall back to the main frame
    // clock.
    DeviceTime::setMonotonicSource(nullptr);
    engine::core::Clock& clock = engine::core::Clock::main();
    // The main clock is shared by the whole process, so it is reset before use and again at the
    // end, to leave no frames for other tests.
    clock.reset();
    d.setSvrTime(1000);
    clock.advance(59);
    EXPECT_EQ(d.getSvrTime(), 1000);
    clock.advance(1);  // 60 frames: one second
    EXPECT_EQ(d.getSvrTime(), 1001);
    clock.advance(60 * 3600);
    EXPECT_EQ(d.getSvrTime(), 1001 + 3600);
    clock.reset();
}

// Gold and hearts are compared separately and the larger value of each wins, so a transfer cannot
// lower what the device already has. The hearts of the reply are the experience points here.
TEST_F(DataMgrTest, TransferKeepsTheLargerGoldAndHearts) {
    DataMgr& d = DataMgr::getInstance();
    d.init();
    d.incGold(5000);
    d.setExp(300);
    ASSERT_TRUE(d.updateDBData(
        json{{"gold", 100}, {"heart", "50"}, {"shop", ""}, {"deco", ""}, {"quest", ""}}));
    EXPECT_EQ(d.getGold(), 5000);
    EXPECT_EQ(d.getExp(), 300);
    EXPECT_TRUE(fileExists(SaveMgr::FILE_DATA));  // saved even with nothing else
    EXPECT_FALSE(fileExists(SaveMgr::FILE_SHOP));
    // Both offered values are now larger, 9000 against 5000 and 700 against 300, so both are
    // taken. A number may arrive as a number or as text.
    ASSERT_TRUE(d.updateDBData(
        json{{"gold", "9000"}, {"heart", 700}, {"shop", ""}, {"deco", ""}, {"quest", ""}}));
    EXPECT_EQ(d.getGold(), 9000);
    EXPECT_EQ(d.getExp(), 700);
}

TEST_F(DataMgrTest, TransferAppliesAllRecords) {
    DataMgr& d = DataMgr::getInstance();
    d.init();
    // Only the first two levels and six locks are given. A list shorter than the number of shops
    // is accepted, and the shops beyond it keep their state: shop 6 stays at 0 below.
    ShopSaveObj shop;
    shop.shopLvArr = std::vector<int32_t>{4, 2};
    shop.shopLockArr = std::vector<int32_t>{1, 1, 1, 1, 1, 1};
    // Starts from the current quest state and changes one value, so the rest of the record is
    // valid as it stands.
    QuestSaveObj quest = QuestMgr::getInstance().getSaveObj();
    quest.achieve[0] = 7;
    const std::string deco =
        R"({"myCharItemOwn":[[1,0],[1]],"myCharItemUse":[[0,0,-1,-1,-1,-1,-1]],"myHouseItem":[[0,0,7,3,0,0,0,1]]})";
    // The shop, decoration and quest records are JSON texts inside the JSON reply, so they are
    // turned into strings before they are put in.
    ASSERT_TRUE(d.updateDBData(json{{"gold", 1},
                                    {"heart", 2},
                                    {"shop", SaveJson::stringify(shop.toValue())},
                                    {"deco", deco},
                                    {"quest", SaveJson::stringify(quest.toValue())}}));
    EXPECT_EQ(ShopMgr::getInstance().getShopLv(0), 4);
    EXPECT_EQ(ShopMgr::getInstance().getShopLock(5), 1);
    EXPECT_EQ(ShopMgr::getInstance().getShopLock(6), 0);
    EXPECT_EQ(QuestMgr::getInstance().getQuestAchieve(0), 7);
    ASSERT_TRUE(DecoMgr::getInstance().getMyUsedWall(0));
    EXPECT_EQ((*DecoMgr::getInstance().getMyUsedWall(0))[DecoMgr::FRM], 3);
    // All four files now hold the transferred state.
    restart();
    DataMgr::getInstance().init();
    EXPECT_EQ(ShopMgr::getInstance().getShopLv(0), 4);
    EXPECT_EQ(QuestMgr::getInstance().getQuestAchieve(0), 7);
    ASSERT_TRUE(DecoMgr::getInstance().getMyUsedWall(0));
    EXPECT_EQ((*DecoMgr::getInstance().getMyUsedWall(0))[DecoMgr::FRM], 3);
}

// A transfer is checked completely before any of it is applied. Several rows pair a valid shop
// record with a faulty later one; if records were applied one by one, the shop would already have
// changed when the fault was found.
TEST_F(DataMgrTest, InvalidTransferIsRefusedWhole) {
    DataMgr& d = DataMgr::getInstance();
    d.init();
    d.incGold(10);
    // Raises shop 0 to level 1, so the check below can tell an untouched shop from one that took
    // level 9 or went back to 0.
    ShopMgr::getInstance().incLevelup(0);
    const std::string goodShop = R"({"shopLvArr":[9,9,9]})";
    const std::string goodQuest =
        R"({"level":[3],"state":[0],"achieve":[0],"dailyA":[],"dailyS":[],"dailyT":1})";
    struct Case {
        const char* what;
        json result;
    } cases[] = {
        {"not an object", json::array()},
        {"gold missing", json{{"heart", 1}, {"shop", ""}, {"deco", ""}, {"quest", ""}}},
        {"gold negative",
         json{{"gold", -5}, {"heart", 1}, {"shop", ""}, {"deco", ""}, {"quest", ""}}},
        {"gold text",
         json{{"gold", "lots"}, {"heart", 1}, {"shop", ""}, {"deco", ""}, {"quest", ""}}},
        {"heart too big",
         json{{"gold", 1}, {"heart", 1e12}, {"shop", ""}, {"deco", ""}, {"quest", ""}}},
        {"quest missing", json{{"gold", 1}, {"heart", 1}, {"shop", goodShop}, {"deco", ""}}},
        {"quest not json",
         json{{"gold", 1}, {"heart", 1}, {"shop", goodShop}, {"deco", ""}, {"quest", "{"}}},
        {"quest level out of range", json{{"gold", 1},
                                          {"heart", 1},
                                          {"shop", goodShop},
                                          {"deco", ""},
                                          {"quest", R"({"level":[11]})"}}},
        {"quest list not a list", json{{"gold", 1},
                                       {"heart", 1},
                                       {"shop", goodShop},
                                       {"deco", ""},
                                       {"quest", R"({"state":5})"}}},
        {"shop level too high", json{{"gold", 1},
                                     {"heart", 1},
                                     {"shop", R"({"shopLvArr":[30]})"},
                                     {"deco", ""},
                                     {"quest", goodQuest}}},
        {"shop rows not lists", json{{"gold", 1},
                                     {"heart", 1},
                                     {"shop", R"({"menuMadeArr":[1,2]})"},
                                     {"deco", ""},
                                     {"quest", goodQuest}}},
        {"shop lock not 0/1", json{{"gold", 1},
                                   {"heart", 1},
                                   {"shop", R"({"shopLockArr":[2]})"},
                                   {"deco", ""},
                                   {"quest", goodQuest}}},
        {"shop is a list",
         json{{"gold", 1}, {"heart", 1}, {"shop", "[1]"}, {"deco", ""}, {"quest", goodQuest}}},
        {"deco not lists", json{{"gold", 1},
                                {"heart", 1},
                                {"shop", goodShop},
                                {"deco", R"({"myHouseItem":[["a"]]})"},
                                {"quest", goodQuest}}},
        {"deco text too deep", json{{"gold", 1},
                                    {"heart", 1},
                                    {"shop", goodShop},
                                    {"deco", std::string(100, '[')},
                                    {"quest", goodQuest}}},
    };
    // The cases run one after another on the same managers, so a change let through by one row
    // would also show in the rows after it. Gold alone would say little, since an offer of 1 loses
    // against 10 even in an accepted transfer.
    for (const auto& c : cases) {
        EXPECT_FALSE(d.updateDBData(c.result)) << c.what;
        EXPECT_EQ(d.getGold(), 10) << c.what;
        EXPECT_EQ(ShopMgr::getInstance().getShopLv(0), 1) << c.what;
        EXPECT_EQ(QuestMgr::getInstance().getQuestLevel(0), 0) << c.what;
        EXPECT_EQ(DecoMgr::getInstance().getRecords().size(), 145u) << c.what;
    }
    // Nothing here has called for a save, and a refused transfer must not write the data file
    // either.
    EXPECT_FALSE(fileExists(SaveMgr::FILE_DATA));
}

TEST_F(DataMgrTest, LateResetClearsMemoryAndNeverEatsALaterSave) {
    DataMgr& d = DataMgr::getInstance();
    d.init();
    d.incGold(777);
    d.saveBasicLocal();
    // The cooked-menu count needs no save call from here: it is back after the restart, unlike the
    // gold, which is saved explicitly above.
    ShopMgr::getInstance().incMadeMenuNum(0, 0, 3);
    restart();
    DataMgr::getInstance().init();
    ASSERT_EQ(DataMgr::getInstance().getGold(), 777);
    ASSERT_EQ(ShopMgr::getInstance().getMadeMenuNum(0, 0), 3);

    // The registration reply says "new user" after the files were loaded.
    DataMgr::getInstance().resetAllLocal();
    EXPECT_EQ(DataMgr::getInstance().getGold(), 0);
    EXPECT_EQ(ShopMgr::getInstance().getMadeMenuNum(0, 0), 0);
    EXPECT_EQ(QuestMgr::getInstance().getQuestAchieve(0), 0);
    // A save right after the reset survives the background deletion.
    DataMgr::getInstance().incGold(5);
    DataMgr::getInstance().saveBasicLocal();
    restart();
    DataMgr::getInstance().init();
    EXPECT_EQ(DataMgr::getInstance().getGold(), 5);
    EXPECT_EQ(ShopMgr::getInstance().getMadeMenuNum(0, 0), 0);
    // The shop was not changed after the reset, so its old file stays deleted while the data file
    // exists again.
    EXPECT_FALSE(fileExists(SaveMgr::FILE_SHOP));
}

TEST_F(DataMgrTest, CookingKingMailbox) {
    DataMgr& d = DataMgr::getInstance();
    d.init();
    // The idx, id and vote may come as numbers or as text: "9" is read as 9 further down.
    d.setDayKing(
        json{{"idx", 42}, {"id", "77"}, {"nick", "K"}, {"filename", "f.jpg"}, {"vote", "9"}});
    ASSERT_EQ(d.getEvtDataNum(), 1);
    // Neither null nor a king without an idx replaces the one already held, so a poor reply cannot
    // empty the mailbox.
    d.setDayKing(nullptr);  // keeps the king
    d.setDayKing(json{{"nick", "no idx"}});
    EXPECT_EQ(d.getDayKing()->idx, 42);
    auto mail = d.getEvtData();
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->type, "king");
    EXPECT_EQ(mail->dat.vote, 9);
    // Reading the mail takes it out, so a second read finds nothing.
    EXPECT_FALSE(d.getEvtData());
    // Remembers the idx of the king that was shown. After the restart, king 42 brings no mail
    // again, while 43 is new and does.
    d.saveDayKingData(mail->dat.idx);
    restart();
    DataMgr::getInstance().init();
    DataMgr::getInstance().setDayKing(json{{"idx", 42}});
    EXPECT_EQ(DataMgr::getInstance().getEvtDataNum(), 0);
    DataMgr::getInstance().setDayKing(json{{"idx", "43"}});
    EXPECT_EQ(DataMgr::getInstance().getEvtDataNum(), 1);
}

TEST_F(DataMgrTest, FirstVisitCredits) {
    objects::HeartBtn btn;
    HeartMgr::getInstance().init(&btn);
    // The start value of -1 cannot be a gold balance, so the check for 250 proves that the display
    // callback ran.
    int shownGold = -1;
    DataMgr& d = DataMgr::getInstance();
    d.init();
    d.setTopInter({[&](int g, bool) { shownGold = g; }, nullptr});
    d.setExp(100);
    // The arguments are gold, hearts and an advertising value. With no gold and no hearts the
    // check shows no toast and writes no file, even though the third value is 5.
    d.cacheUpHeartGoldAd(0, 0, 5);
    d.chkCacheUpHeartGold();
    EXPECT_TRUE(SaveMgr::getInstance().toasts().empty());
    EXPECT_FALSE(fileExists(SaveMgr::FILE_DATA));

    // Credits are first collected here and applied by the check that follows. The 30 hearts take
    // experience from 100 to 130, past the 120 needed for level 1.
    d.cacheUpHeartGoldAd(250, 30, 0);
    d.chkCacheUpHeartGold();
    EXPECT_EQ(d.getGold(), 250);
    EXPECT_EQ(shownGold, 250);
    EXPECT_EQ(d.getExp(), 130);
    EXPECT_EQ(d.getLevel(), 1);
    // 30 hearts reach the first target (10): claimable, progress cut to the target.
    EXPECT_EQ(QuestMgr::getInstance().getQuestAchieve(QuestMgr::QUEST_EARN_HEART), 10);
    EXPECT_EQ(QuestMgr::getInstance().getQuestState(QuestMgr::QUEST_EARN_HEART),
              QuestMgr::QUEST_CLEAR);
    EXPECT_EQ(btn.starRefreshes(), 1);
    EXPECT_EQ(ui::PopMsg::log(), (std::vector<std::string>{"popup quest", "popup heart"}));
    EXPECT_EQ(SaveMgr::getInstance().toasts(),
              (std::vector<std::string>{"Received +250 gold!", "Received +30 heart!"}));
    // Reaching level 1 this way does not add its 500 gold bonus, so the balance is exactly the 250
    // credited.
    EXPECT_EQ(d.getGold(), 250);  // no level bonus here
    restart();
    DataMgr::getInstance().init();
    EXPECT_EQ(DataMgr::getInstance().getExp(), 130);
}

TEST_F(DataMgrTest, NicknameRules) {
    DataMgr& d = DataMgr::getInstance();
    d.init();
    EXPECT_FALSE(d.setNick(""));
    EXPECT_FALSE(fileExists(SaveMgr::FILE_DATA));
    // An accepted name is written at once, without a separate save call, and its multi-byte
    // characters must come back unchanged after the restart.
    EXPECT_TRUE(d.setNick("요리사"));
    restart();
    DataMgr::getInstance().init();
    EXPECT_EQ(DataMgr::getInstance().getNick(), "요리사");
}

}  // namespace
}  // namespace game::manager::testing
