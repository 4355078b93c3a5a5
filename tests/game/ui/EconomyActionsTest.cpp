/*
 * Runs the requests that move gold, rubies and attendance through ConnectMgr and plays the server
 * by answering them on the test transport. Each test sets a balance, sends a request, checks what
 * its body names, then answers, refuses or fails it and reads the profile again. Balances may
 * change only once a reply is in, and a refusal leaves them as they were. Gold is also read back
 * from the save, to show that the change was stored.
 */
#include "game/ui/PopAttend.h"
#include "game/ui/PopDataCode.h"
#include "tests/game/ui/PopupFixture.h"

namespace game::testing {
namespace {

using manager::QuestMgr;
using net::ConnectMgr;

class EconomyActionsTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        data().custno = "12";
        QuestMgr::getInstance().init(nullptr);
    }
    // The profile as the save file holds it.
    int savedGold() {
        // Dropping the instance forces the next init to read the save. References to the old
        // profile are void afterwards, so this comes last in a test.
        manager::DataMgr::resetInstance();
        manager::DataMgr::getInstance().init();
        return manager::DataMgr::getInstance().getGold();
    }
};

TEST_F(EconomyActionsTest, AttendancePaysWhatTheServerAnswersOnceARun) {
    // A starting balance shows that upgold is added and does not replace: 100 + 5000 = 5100.
    data().incGold(100, false);
    ConnectMgr::getInstance().connAttend();
    ConnectMgr::getInstance().connAttend();  // asked once a run
    EXPECT_EQ(flagCount("attend"), 1);
    EXPECT_EQ(transport.last("attend")->body["custno"], "12");
    EXPECT_TRUE(ui::PopMsg::loadingShown());
    answer("attend", {{"attend_cnt", 6}, {"ruby", 25}, {"upgold", 5000}});
    EXPECT_FALSE(ui::PopMsg::loadingShown());
    auto& card = popup<ui::PopAttend>("attend");
    EXPECT_TRUE(card.isOpen());
    EXPECT_EQ(card.dayIndex(), 6);
    EXPECT_NE(card.stamp(), nullptr);
    EXPECT_EQ(data().getAttend(), 6);
    EXPECT_EQ(data().getRuby(), 25);
    EXPECT_EQ(data().getGold(), 5100);
    EXPECT_EQ(QuestMgr::getInstance().getQuestAchieve(QuestMgr::QUEST_ATTEND), 1);
    EXPECT_EQ(savedGold(), 5100);
}

TEST_F(EconomyActionsTest, ARefusedAttendanceChangesNothingButTheCount) {
    data().incGold(100, false);
    data().setRuby(4, false);
    ConnectMgr::getInstance().connAttend();
    // The reply carries a count as well as an error, and only the count is taken.
    answer("attend", {{"attend_cnt", 3}, {"ruby", 4}, {"upgold", 0}}, "E2002");
    EXPECT_FALSE(popup<ui::PopAttend>("attend").isOpen());
    EXPECT_EQ(data().getAttend(), 3);  // the settings' card shows it
    EXPECT_EQ(data().getGold(), 100);
    EXPECT_EQ(data().getRuby(), 4);
    EXPECT_EQ(QuestMgr::getInstance().getQuestAchieve(QuestMgr::QUEST_ATTEND), 0);
    EXPECT_FALSE(msg().showing());
}

TEST_F(EconomyActionsTest, AttendanceWithoutTheServerEndsInTheNetworkMessage) {
    ConnectMgr::getInstance().connAttend();
    transport.failWith("attend");
    EXPECT_EQ(msg().key(), "network_err_exit");
    EXPECT_FALSE(ui::PopMsg::loadingShown());
}

TEST_F(EconomyActionsTest, SpendingRubiesNamesWhatIsBoughtAndFollowsTheReply) {
    data().setRuby(50, false);
    int done = 0;
    // A ruby price is passed in on purpose, to see that it is left out of the request.
    ConnectMgr::getInstance().useRuby("upgrade", {{"shopId", 3}, {"level", 5}, {"ruby", 1}},
                                      [&] { ++done; });
    auto* req = transport.last("useRuby");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->body["type"], "upgrade");
    EXPECT_EQ(req->body["shopId"], 3);
    EXPECT_EQ(req->body["level"], 5);
    EXPECT_FALSE(req->body.contains("ruby"));  // the server prices it
    EXPECT_EQ(data().getRuby(), 50);
    answer("useRuby", {{"ruby", 45}, {"price", 5}});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data().getRuby(), 45);
    ConnectMgr::getInstance().useRuby("unlockShop", {{"shopId", 7}}, [&] { ++done; });
    // The callback runs on success only: done stays at the 1 it reached with the first purchase.
    answer("useRuby", {{"ruby", 45}}, "E2001");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data().getRuby(), 45);
    EXPECT_FALSE(ui::PopMsg::loadingShown());
}

TEST_F(EconomyActionsTest, AnIssuedCodeArrivingAfterThePopupClosedIsDropped) {
    _game->showCustomPopup("dataCode");
    auto& pop = popup<ui::PopDataCode>("dataCode");
    wait(0.35);
    // Asked for directly, so that the reply can be held back until the popup has closed and
    // emptied itself. A late code must not fill it again.
    ConnectMgr::getInstance().getDataCode();
    pop.close();
    wait(0.6);
    answer("get_data_code", {{"data_code", "ABCDEFGH"}});
    EXPECT_FALSE(pop.isOpen());
    EXPECT_EQ(pop.numChildren(), 0);
    EXPECT_EQ(pop.mode(), "init");
}

}  // namespace
}  // namespace game::testing
