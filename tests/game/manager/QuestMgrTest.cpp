/*
 * Checks how quest and daily mission progress is counted, claimed, titled and stored. Progress
 * comes in directly through chkQuest and chkDaily, or indirectly through ShopMgr when dishes are
 * made or a shop gains a level. A claim then moves a quest on to its next level, while a claimed
 * daily mission is done. The fixture records the tab of each quest popup request, which lets the
 * tests see when a check asks for the popup. The storage tests restart the managers or rebuild a
 * record from the file and from JSON, and compare the resulting state.
 */
#include "engine/storage/Amf3.h"
#include "game/manager/QuestMgr.h"
#include "game/manager/SaveJson.h"
#include "tests/game/manager/ManagerFixture.h"
#include "tests/game/rules/TableFixture.h"

namespace game::manager::testing {
namespace {

// Loads the managers through DataMgr::init, so every test starts from the state that an empty
// folder gives.
class QuestMgrTest : public ManagerFixture {
  protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        DataMgr::getInstance().init();
        // Installed after the base SetUp, which itself calls PopMsg::reset. Requests with another
        // key are ignored.
        ui::PopMsg::setPopupOpener([this](const std::string& key, int tab) {
            if (key == "quest") _tabs.push_back(tab);
        });
    }
    // Tabs asked for, in order of the requests: 0 for daily missions, 1 for the toast quest, 2 for
    // the shop upgrade quests.
    std::vector<int> _tabs;
};

TEST_F(QuestMgrTest, FreshState) {
    QuestMgr& q = QuestMgr::getInstance();
    for (int i = 0; i < QuestMgr::QUEST_MAX_NUM; ++i) {
        EXPECT_EQ(q.getQuestLevel(i), 0);
        EXPECT_EQ(q.getQuestState(i), QuestMgr::QUEST_READY);
        // Ids 12 to 23 start at 1 because upgrade quests show the shop's level, and a new shop is
        // shown as level 1. The others count events and start at 0.
        EXPECT_EQ(q.getQuestAchieve(i), i >= 12 && i <= 23 ? 1 : 0) << i;
    }
    for (int i = 0; i < QuestMgr::DAILY_NUM; ++i) {
        EXPECT_EQ(q.getDailyState(i), QuestMgr::QUEST_READY);
        EXPECT_EQ(q.getDailyAchieve(i), 0);
    }
    // The ids -1, 4 and 32 lie just outside their ranges. They must give an empty text or false
    // and never reach a table.
    EXPECT_EQ(q.getQuestTitle(-1), "");
    EXPECT_EQ(q.getDailyTitle(4), "");
    EXPECT_FALSE(q.chkQuest(32, 5));
}

// No quest has been claimed yet, so the number in each title is the target of the first level,
// such as 10 for toast. Its place in the sentence differs by language, so a title can't be built
// by appending the number.
TEST_F(QuestMgrTest, Titles) {
    QuestMgr& q = QuestMgr::getInstance();
    struct Case {
        Lang lang;
        int id;
        bool daily;
        const char* text;
    } cases[] = {
        {Lang::KO, QuestMgr::QUEST_MAKE_TOAST, false, "토스트 만들기 10 개 달성!"},
        {Lang::JA, QuestMgr::QUEST_MAKE_TOAST, false, "トースト 料理 10 達成!"},
        {Lang::EN, QuestMgr::QUEST_MAKE_TOAST, false, "10toast achieved!"},
        {Lang::EN, QuestMgr::QUEST_UPGRADE_PIZZA, false, "Achieve 2 levels of pizza shop!"},
        {Lang::EN, QuestMgr::QUEST_ATTEND, false, "Attendance 3!"},
        {Lang::KO, QuestMgr::QUEST_CHARGE_GOLD, false, "골드충전 1000 골드 달성!"},
        {Lang::EN, QuestMgr::DAILY_MAKE, true, "Cooking 20times completed!"},
        {Lang::JA, QuestMgr::DAILY_VIDEO, true, "動画広告視聴 1 回達成!"},
    };
    for (const auto& c : cases) {
        LangSetting::set(c.lang);
        EXPECT_EQ(c.daily ? q.getDailyTitle(c.id) : q.getQuestTitle(c.id), c.text);
    }
}

// Every quest's and daily mission's title in the three languages: the text before, the target
// of the level, the text after.
TEST_F(QuestMgrTest, EveryTitleIsThatOfItsFixture) {
    QuestMgr& q = QuestMgr::getInstance();
    const Lang langs[3] = {Lang::KO, Lang::JA, Lang::EN};
    for (const char* name : {"quests.txt", "daily_missions.txt"}) {
        const bool daily = std::string(name) == "daily_missions.txt";
        const auto rows = game::testing::textFixture(name);
        // A fixture with lost rows would otherwise let the loop pass with fewer checks.
        ASSERT_EQ(rows.size(), daily ? 4u : 32u);
        for (const auto& r : rows) {
            ASSERT_EQ(r.size(), 9u);
            const int id = std::stoi(r[0]);
            // Column 1 lists the targets by level, and a fresh quest shows the first. The texts
            // start at column 3 in pairs, one pair per language: for English l is 2, so the title
            // is r[7], the target, then r[8].
            const std::string target = std::to_string(game::testing::numbersOf(r[1]).at(0));
            for (int l = 0; l < 3; ++l) {
                LangSetting::set(langs[l]);
                EXPECT_EQ(daily ? q.getDailyTitle(id) : q.getQuestTitle(id),
                          r[3 + 2 * l] + target + r[4 + 2 * l])
                    << name << " " << id << " language " << l;
            }
        }
    }
    LangSetting::set(Lang::EN);
}

// One call to incMadeMenuNum feeds three counters: the quest of that shop, the quest for food in
// general and the daily cooking mission. The calls with 2 and 1 must add up to 3 in each of them,
// and the toast quest must not move.
TEST_F(QuestMgrTest, DoublingVideoAndDishCountThreeEverywhere) {
    ShopMgr& shop = ShopMgr::getInstance();
    shop.incMadeMenuNum(ShopMgr::PIZZA, 0, 2);  // the video's reply
    shop.incMadeMenuNum(ShopMgr::PIZZA, 0, 1);  // the finish
    QuestMgr& q = QuestMgr::getInstance();
    EXPECT_EQ(q.getQuestAchieve(QuestMgr::QUEST_MAKE_PIZZA), 3);
    EXPECT_EQ(q.getQuestAchieve(QuestMgr::QUEST_MAKE_FOOD), 3);
    EXPECT_EQ(q.getDailyAchieve(QuestMgr::DAILY_MAKE), 3);
    EXPECT_EQ(q.getQuestAchieve(QuestMgr::QUEST_MAKE_TOAST), 0);
}

TEST_F(QuestMgrTest, SurplusIsLostAndTheNextLevelStartsAtZero) {
    QuestMgr& q = QuestMgr::getInstance();
    EXPECT_FALSE(q.chkQuest(QuestMgr::QUEST_MAKE_TOAST, 9));
    // 9 + 2 is 11, but the count is cut to the target of 10.
    EXPECT_TRUE(q.chkQuest(QuestMgr::QUEST_MAKE_TOAST, 2));
    EXPECT_EQ(q.getQuestState(0), QuestMgr::QUEST_CLEAR);
    EXPECT_EQ(q.getQuestAchieve(0), 10);
    EXPECT_EQ(q.getQuestReward(0), 1);
    // One request so far: the check with 9 did not reach the target and asked for nothing.
    EXPECT_EQ(_tabs, std::vector<int>{1});
    EXPECT_TRUE(q.chkQuest(0, 5));  // stays claimable, asks again, discards
    EXPECT_EQ(q.getQuestAchieve(0), 10);
    // The claim raises the level and starts the count at 0, not at the surplus. The target goes
    // from 10 to 20 and the reward from 1 to 5.
    q.afterGetReward(0);
    EXPECT_EQ(q.getQuestLevel(0), 1);
    EXPECT_EQ(q.getQuestState(0), QuestMgr::QUEST_READY);
    EXPECT_EQ(q.getQuestAchieve(0), 0);
    EXPECT_EQ(q.getQuestMission(0), 20);
    EXPECT_EQ(q.getQuestReward(0), 5);
    q.afterGetReward(0);  // not claimable: nothing happens
    EXPECT_EQ(q.getQuestLevel(0), 1);
}

// An upgrade quest takes over the shown shop level instead of adding up events, so a claim does
// not reset its count. With the shop at 7, the quest is claimable again right after each claim
// while the target is 5 and then 7. It only waits once the target is 10.
TEST_F(QuestMgrTest, UpgradeQuestFollowsTheShopLevel) {
    ShopMgr& shop = ShopMgr::getInstance();
    QuestMgr& q = QuestMgr::getInstance();
    for (int i = 0; i < 6; ++i) shop.incLevelup(ShopMgr::TOAST);  // shown level 7
    EXPECT_EQ(q.getQuestAchieve(QuestMgr::QUEST_UPGRADE_TOAST), 7);
    EXPECT_EQ(q.getQuestState(QuestMgr::QUEST_UPGRADE_TOAST), QuestMgr::QUEST_CLEAR);
    q.afterGetReward(QuestMgr::QUEST_UPGRADE_TOAST);
    EXPECT_EQ(q.getQuestMission(QuestMgr::QUEST_UPGRADE_TOAST), 5);
    EXPECT_EQ(q.getQuestState(QuestMgr::QUEST_UPGRADE_TOAST), QuestMgr::QUEST_CLEAR);  // at once
    q.afterGetReward(QuestMgr::QUEST_UPGRADE_TOAST);
    EXPECT_EQ(q.getQuestMission(QuestMgr::QUEST_UPGRADE_TOAST), 7);
    EXPECT_EQ(q.getQuestState(QuestMgr::QUEST_UPGRADE_TOAST), QuestMgr::QUEST_CLEAR);
    q.afterGetReward(QuestMgr::QUEST_UPGRADE_TOAST);
    EXPECT_EQ(q.getQuestMission(QuestMgr::QUEST_UPGRADE_TOAST), 10);
    EXPECT_EQ(q.getQuestState(QuestMgr::QUEST_UPGRADE_TOAST), QuestMgr::QUEST_READY);
    EXPECT_EQ(q.getQuestAchieve(QuestMgr::QUEST_UPGRADE_TOAST), 7);
    // Every check of a claimable quest asks for the town tab again.
    ASSERT_FALSE(_tabs.empty());
    // Compares the number of 2s with the whole list, so a request for any other tab fails.
    EXPECT_EQ(std::count(_tabs.begin(), _tabs.end(), 2), static_cast<long>(_tabs.size()));
}

// A claim checks the other quests again before it saves. Two quests are made claimable, so that
// claiming one leaves the other to trigger the popup in the middle of the claim, where the test
// can look at the file.
TEST_F(QuestMgrTest, AClaimWritesTheQuestFileOnceAfterItsRechecks) {
    QuestMgr& q = QuestMgr::getInstance();
    ASSERT_TRUE(q.chkQuest(QuestMgr::QUEST_MAKE_TOAST, 10));
    ASSERT_TRUE(q.chkQuest(QuestMgr::QUEST_ATTEND, 3));
    // Decodes the file anew on each call. The result -1 means that no quest record could be read,
    // which no real level can be mistaken for.
    auto storedToastLevel = [this] {
        auto tree = engine::storage::amf3::decodeAll(fileBytes(SaveMgr::FILE_QUEST));
        auto o = tree ? QuestSaveObj::fromValue(*tree->get("quest")) : std::nullopt;
        return o ? o->level.at(0) : -1;
    };
    std::vector<int> seen;  // the stored level while the rechecks run
    // Replaces the fixture's opener, so _tabs gets no entries from here on.
    ui::PopMsg::setPopupOpener(
        [&](const std::string&, int) { seen.push_back(storedToastLevel()); });
    q.afterGetReward(QuestMgr::QUEST_MAKE_TOAST);  // the still claimable attendance asks again
    // A single 0 shows two things: the recheck asked once, and the file still held the old level
    // then. A save before or during the rechecks would have put a 1 here.
    EXPECT_EQ(seen, std::vector<int>{0});
    EXPECT_EQ(storedToastLevel(), 1);
}

TEST_F(QuestMgrTest, DailyMissionStopsAtItsTarget) {
    QuestMgr& q = QuestMgr::getInstance();
    EXPECT_FALSE(q.chkDaily(QuestMgr::DAILY_CONTEST, 2));
    // 2 + 5 is cut to the target of 3.
    EXPECT_TRUE(q.chkDaily(QuestMgr::DAILY_CONTEST, 5));
    EXPECT_EQ(q.getDailyAchieve(QuestMgr::DAILY_CONTEST), 3);
    // A reached daily mission answers false to further progress, unlike a claimable quest, which
    // answers true and asks again. That is why _tabs ends with a single 0.
    EXPECT_FALSE(q.chkDaily(QuestMgr::DAILY_CONTEST, 1));
    EXPECT_EQ(q.getDailyAchieve(QuestMgr::DAILY_CONTEST), 3);
    q.afterDaliyReward(QuestMgr::DAILY_CONTEST);
    EXPECT_EQ(q.getDailyState(QuestMgr::DAILY_CONTEST), QuestMgr::QUEST_DONE);
    EXPECT_FALSE(q.chkDaily(QuestMgr::DAILY_CONTEST, 1));
    EXPECT_EQ(_tabs, std::vector<int>{0});
}

// The stored daily state counts only while its full date equals today's. 20261225 and 20270125
// share the 25th, so a comparison by day of the month would wrongly keep the finished video
// mission.
TEST_F(QuestMgrTest, DailyStateBelongsToTheFullDate) {
    QuestMgr::getInstance().chkDaily(QuestMgr::DAILY_VIDEO, 1);
    restart();
    // restart leaves the managers unloaded; init reads the files back in.
    DataMgr::getInstance().init();  // same day
    EXPECT_EQ(QuestMgr::getInstance().getDailyState(QuestMgr::DAILY_VIDEO), QuestMgr::QUEST_CLEAR);
    _today = 20270125;  // the same day of the next month
    restart();
    DataMgr::getInstance().init();
    EXPECT_EQ(QuestMgr::getInstance().getDailyState(QuestMgr::DAILY_VIDEO), QuestMgr::QUEST_READY);
    EXPECT_EQ(QuestMgr::getInstance().getDailyAchieve(QuestMgr::DAILY_VIDEO), 0);

    // An older file keeps a day of the month: it counts as another day.
    QuestSaveObj old = QuestMgr::getInstance().getSaveObj();
    old.dailyS = {1, 1, 1, 1};
    // 25 is also the day in _today, so only a comparison of the full number tells them apart.
    old.dailyT = 25;
    QuestMgr::getInstance().init(&old);
    EXPECT_EQ(QuestMgr::getInstance().getDailyState(0), QuestMgr::QUEST_READY);
}

TEST_F(QuestMgrTest, FinishedQuestIsNeverCountedAgain) {
    QuestMgr& q = QuestMgr::getInstance();
    // Progress of 100 reaches the target at every one of the ten levels, so each round is one
    // check and one claim.
    for (int lv = 0; lv < 10; ++lv) {
        ASSERT_TRUE(q.chkQuest(QuestMgr::QUEST_COOK_KING, 100));
        q.afterGetReward(QuestMgr::QUEST_COOK_KING);
    }
    EXPECT_EQ(q.getQuestLevel(QuestMgr::QUEST_COOK_KING), 10);
    EXPECT_EQ(q.getQuestState(QuestMgr::QUEST_COOK_KING), QuestMgr::QUEST_DONE);
    // Past the last level the target and the count both stay at the last target, 10, and there is
    // no reward left to pay.
    EXPECT_EQ(q.getQuestMission(QuestMgr::QUEST_COOK_KING), 10);
    EXPECT_EQ(q.getQuestReward(QuestMgr::QUEST_COOK_KING), 0);
    EXPECT_FALSE(q.chkQuest(QuestMgr::QUEST_COOK_KING, 5));
    EXPECT_EQ(q.getQuestAchieve(QuestMgr::QUEST_COOK_KING), 10);
}

// The list holds 32 daily states where four are used. The entry at 1 differs from its neighbours,
// so a read at a shifted index would show.
TEST_F(QuestMgrTest, LongDailyListReadsItsFirstFour) {
    QuestSaveObj o = QuestMgr::getInstance().getSaveObj();
    o.dailyS.assign(32, QuestMgr::QUEST_DONE);
    o.dailyS[1] = QuestMgr::QUEST_CLEAR;
    QuestMgr::getInstance().init(&o);
    EXPECT_EQ(QuestMgr::getInstance().getDailyState(0), QuestMgr::QUEST_DONE);
    EXPECT_EQ(QuestMgr::getInstance().getDailyState(1), QuestMgr::QUEST_CLEAR);
}

// The quest record travels in two forms: the local file holds its lists as integer vectors, the
// transfer text as JSON arrays. fromValue must accept both, or progress would be lost on one of
// the two ways.
TEST_F(QuestMgrTest, FileWithVectorsAndJsonArraysGiveTheSameState) {
    QuestMgr& q = QuestMgr::getInstance();
    q.chkQuest(3, 4);
    // 1500 passes the first target of 1000, so the claim below raises this quest to level 1, which
    // gives the record a level other than 0.
    q.chkQuest(QuestMgr::QUEST_CHARGE_GOLD, 1500);
    q.afterGetReward(QuestMgr::QUEST_CHARGE_GOLD);
    q.chkDaily(QuestMgr::DAILY_GOLD, 2);
    const QuestSaveObj saved = q.getSaveObj();

    // The file: vectors of int.
    const auto bytes = fileBytes(SaveMgr::FILE_QUEST);
    ASSERT_FALSE(bytes.empty());
    auto tree = engine::storage::amf3::decodeAll(bytes);
    ASSERT_TRUE(tree && tree->get("quest"));
    EXPECT_TRUE(tree->get("quest")->get("level")->isIntVector());
    auto fromFile = QuestSaveObj::fromValue(*tree->get("quest"));

    // The transfer: JSON arrays.
    const std::string text = SaveJson::stringify(saved.toValue());
    EXPECT_NE(text.find("\"level\":["), std::string::npos);
    auto fromJson = QuestSaveObj::fromValue(*SaveJson::parse(text));
    ASSERT_TRUE(fromFile && fromJson);

    // Each record goes through the manager and back out, so the comparison covers what init
    // accepts and not just what was parsed.
    q.init(&*fromFile);
    const QuestSaveObj a = q.getSaveObj();
    q.init(&*fromJson);
    const QuestSaveObj b = q.getSaveObj();
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.achieve, b.achieve);
    EXPECT_EQ(a.dailyA, b.dailyA);
    EXPECT_EQ(a.dailyS, b.dailyS);
    EXPECT_EQ(a.level, saved.level);
    EXPECT_EQ(a.dailyA, saved.dailyA);
    EXPECT_EQ(q.getQuestLevel(QuestMgr::QUEST_CHARGE_GOLD), 1);
}

}  // namespace
}  // namespace game::manager::testing
