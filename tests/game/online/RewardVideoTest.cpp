// The server's answer to a watched video pays the reward of the call type that was asked for,
// and only when it says "TRUE".
#include "OnlineFixture.h"

namespace game::testing {
namespace {

class RewardVideoTest : public OnlineFixture {};

TEST_F(RewardVideoTest, OnlyTruePaysAndTheRequestedCallTypeDecides) {
    struct Case {
        // asked goes out with the request, and echoed comes back as call_type in the reply.
        std::string asked, errcode, echoed;
        bool calls;
        // made is the rise in the menu's count, while ruby is the balance after the answer.
        int made, ruby;
        const char* message;
    };
    // The reply gives a reward of 2 and 52 rubies each time. Asking for double adds 2 to the made
    // count; asking for ruby brings the balance to 52 and opens a message showing 2; cook pays
    // neither and just runs the callback. With an error code there is no pay and no callback.
    const std::vector<Case> cases = {
        {"double", "TRUE", "double", true, 2, 0, ""},
        {"double", "TRUE", "ruby", true, 2, 0, ""},  // the echo does not change what was asked
        {"cook", "TRUE", "cook", true, 0, 0, ""},
        {"ruby", "TRUE", "ruby", true, 0, 52, "video_reward"},
        {"ruby", "TRUE", "", true, 0, 52, "video_reward"},
        {"double", "E2003", "double", false, 0, 0, ""},
        {"ruby", "E2003", "ruby", false, 0, 0, ""},
        {"cook", "E1003", "cook", false, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked + " " + c.errcode + " " + c.echoed);
        TearDown();
        SetUp();
        registered();
        manager::QuestMgr::getInstance().init(nullptr);
        auto& shops = manager::ShopMgr::getInstance();
        // A doubled reward goes to the current shop and menu, so these ids must be the ones
        // counted below.
        shops.nowShopId = 1;
        shops.nowMenuId = 2;
        // Read before the request, so that the checks compare differences and do not depend on
        // starting values.
        int before = shops.getMadeMenuNum(1, 2);
        int daily =
            manager::QuestMgr::getInstance().getDailyAchieve(manager::QuestMgr::DAILY_VIDEO);
        std::vector<std::string> order;
        // The callback notes which message is open while it runs, which makes its place relative
        // to the reward message visible afterwards.
        net::ConnectMgr::getInstance().rewardVideo(
            "unity", c.asked, [&] { order.push_back("callback:" + msg().key()); });
        EXPECT_TRUE(ui::PopMsg::loadingShown());
        transport.answer("video_reward", {{"call_type", c.echoed}, {"reward", "2"}, {"ruby", 52}},
                         c.errcode);
        EXPECT_EQ(order.size(), c.calls ? 1u : 0u);
        EXPECT_EQ(shops.getMadeMenuNum(1, 2) - before, c.made);
        EXPECT_EQ(manager::DataMgr::getInstance().getRuby(), c.ruby);
        // An empty text means that the case makes no claim about a message.
        if (*c.message) {
            EXPECT_EQ(msg().key(), c.message);
            EXPECT_EQ(msg().data().asInt(), 2);
            // Had the reward message been opened first, the callback would have noted
            // video_reward.
            EXPECT_NE(order.at(0), "callback:video_reward") << "the callback runs first";
        }
        // The daily video count rises by one in the refused cases too: it counts the answered
        // video, not the payment.
        EXPECT_EQ(manager::QuestMgr::getInstance().getDailyAchieve(manager::QuestMgr::DAILY_VIDEO),
                  daily + 1);
        EXPECT_FALSE(ui::PopMsg::loadingShown());
    }
}

TEST_F(RewardVideoTest, ANetworkErrorGivesNothing) {
    registered();
    int called = 0;
    net::ConnectMgr::getInstance().rewardVideo("unity", "cook", [&] { ++called; });
    // The request fails with no reply to read, so neither a reward nor the callback may follow,
    // but the loading display must still go away.
    transport.failWith("video_reward");
    EXPECT_EQ(called, 0);
    EXPECT_EQ(msg().key(), "network_err_exit");
    EXPECT_FALSE(ui::PopMsg::loadingShown());
}

TEST_F(RewardVideoTest, StoreLinks) {
    std::vector<std::string> opened;
    // Links are collected here, so the test opens no browser.
    net::ConnectMgr::getInstance().setLinkOpener(
        [&](const std::string& u) { opened.push_back(u); });
    auto& cm = net::ConnectMgr::getInstance();
    cm.linkMarket();
    cm.linkMoreGames();  // no page configured: nothing
    cm.setMoreGamesPage("https://games.test/more");
    // The language ends up in the address as LANG=ko, so it has to be set before the call.
    Main::LANG = "ko";
    cm.linkMoreGames();
    Main::PLATFORM = Main::IOS;
    cm.linkMarket();  // before the version reply there is no address
    // Four link calls, two addresses: comparing the whole list also shows that the other two
    // opened nothing.
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "https://play.google.com/store/apps/details?id=air.com.wyb.pelio",
                          "https://games.test/more?LANG=ko"}));
}

}  // namespace
}  // namespace game::testing
