#include <gtest/gtest.h>

#include "game/manager/DecoMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/ui/BgObj.h"
#include "game/util/OruUtil.h"
#include "tests/game/friends/FriendsFixture.h"

namespace game::testing {
namespace {

using nlohmann::json;

class InFriendTest : public FriendsFixture {
  protected:
    const std::string& likeFrame() { return kitchen().likeButton()->upState().name; }
    int likeRequests() { return static_cast<int>(count("save_fri_like")); }
};

TEST_F(InFriendTest, KitchenShowsTheOwnersRoomOutfitNickAndLikes) {
    visitFromStreet({row("12", 5, 3, 41, "Mina")});
    auto& k = kitchen();
    ASSERT_TRUE(k.initialized());
    EXPECT_TRUE(k.visible());
    EXPECT_EQ(k.nickField()->text(), "Mina");
    EXPECT_EQ(k.likeNum()->text(), "41");
    EXPECT_EQ(likeFrame(), "likeBtnS0001");
    auto* room = _game->getBgObj();
    EXPECT_TRUE(room->built());
    EXPECT_FALSE(room->editable());
    EXPECT_FALSE(room->touchable());
    EXPECT_EQ(room->wallFrm(), 3);
    ASSERT_NE(room->heroine(), nullptr);
    EXPECT_EQ(room->heroine()->worn()[0], 2);
    EXPECT_EQ(sound().playingList(), std::vector<int>{manager::SoundMgr::BGM5});
    // Back to the street: the room and the heroine atlas go.
    pressButton(k.backButton());
    wait(0.5);
    EXPECT_EQ(_game->nowScreen(), "Street");
    EXPECT_FALSE(k.initialized());
    EXPECT_EQ(k.numChildren(), 0);
    EXPECT_FALSE(room->built());
    EXPECT_FALSE(Assets::isResident("Lumi"));
    EXPECT_FALSE(Assets::isResident("Lumi2"));
}

// The like shows, sounds and pays only once the server accepts it; a refusal or a failed
// request leaves the button ready for another try; one accepted like a visit.
TEST_F(InFriendTest, LikeShowsAndPaysOnlyWhenAccepted) {
    struct Case {
        const char* what;
        std::function<void(FakeTransport&)> reply;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"accepted",
         [](FakeTransport& t) {
             t.answer("save_fri_like", {{"idx", 5}});
         },
         true},
        {"refused", [](FakeTransport& t) { t.answer("save_fri_like", json::object(), "E3001"); },
         false},
        {"connection lost", [](FakeTransport& t) { t.failWith("save_fri_like"); }, false},
        {"timed out", [](FakeTransport& t) { t.failWith("save_fri_like", true); }, false},
        {"not an envelope",
         [](FakeTransport& t) { t.answerRaw(t.last("save_fri_like"), "<html>"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        transport.requests.clear();
        visitFromStreet({row("12", 5, 3, 41)});
        auto& k = kitchen();
        sound().clearLog();
        const int exp = manager::DataMgr::getInstance().getExp();
        pressButton(k.likeButton());
        ASSERT_EQ(likeRequests(), 1);
        const auto& body = transport.last("save_fri_like")->body;
        EXPECT_EQ(body["idx"], 5);
        EXPECT_EQ(body["like"], 1);
        // Nothing shows while the server decides, and a second press sends nothing.
        EXPECT_FALSE(ui::PopMsg::loadingShown());
        EXPECT_EQ(k.likeNum()->text(), "41");
        pressButton(k.likeButton());
        EXPECT_EQ(likeRequests(), 1);
        c.reply(transport);
        EXPECT_FALSE(ui::PopMsg::loadingShown());
        EXPECT_EQ(quits, 0);
        EXPECT_EQ(msg().key(), "");
        EXPECT_EQ(k.likeNum()->text(), c.accepted ? "42" : "41");
        EXPECT_EQ(likeFrame(), c.accepted ? "likeBtnS0004" : "likeBtnS0001");
        EXPECT_EQ(soundCount(manager::SOUND_LIKE), c.accepted ? 1 : 0);
        EXPECT_EQ(manager::DataMgr::getInstance().getExp() > exp, c.accepted);
        EXPECT_EQ(heart().pendingExp() > 0, c.accepted);
        EXPECT_EQ(k.likeAllowed(), !c.accepted);
        pressButton(k.likeButton());
        EXPECT_EQ(likeRequests(), c.accepted ? 1 : 2);
    }
}

TEST_F(InFriendTest, KitchenFromTheRankingTakesNoLikeButTheNextOneDoes) {
    openStreet();
    friends().getRankData();
    transport.answer("get_house_rank",
                     {{"rank", json::array({row("30", 1, 2, 9)})}, {"my_rank", 0}});
    closePopups();
    _game->visitFriend((*friends().getRankData())[0], true);
    wait(1.5);
    auto& k = kitchen();
    ASSERT_TRUE(k.initialized());
    EXPECT_TRUE(k.fromRank());
    EXPECT_EQ(likeFrame(), "likeBtnS0004");
    pressButton(k.likeButton());
    k.actLike(360, 649);
    EXPECT_EQ(likeRequests(), 0);
    EXPECT_EQ(k.likeNum()->text(), "9");
    // The next-friend button leads to a random kitchen with likes allowed.
    pressButton(k.nextButton());
    transport.answer("get_rand_friend", {{"list", json::array({row("12", 5)})}});
    wait(1.5);
    EXPECT_FALSE(k.fromRank());
    EXPECT_TRUE(k.likeAllowed());
    EXPECT_EQ(likeFrame(), "likeBtnS0001");
}

// A like answered after the kitchen was left, or after the next kitchen came, reaches no
// screen: nothing shows and nothing sounds, but a like the server counted still pays.
TEST_F(InFriendTest, LateLikeReplyReachesNoScreenButPays) {
    visitFromStreet({row("12", 5), row("13", 6)});
    auto& k = kitchen();
    pressButton(k.likeButton());
    pressButton(k.nextButton());
    wait(1.5);
    ASSERT_EQ(k.record().custno(), "13");
    sound().clearLog();
    const int exp = manager::DataMgr::getInstance().getExp();
    transport.answer("save_fri_like", {{"idx", 5}});
    EXPECT_EQ(soundCount(manager::SOUND_LIKE), 0);
    EXPECT_EQ(k.likeNum()->text(), "41");
    EXPECT_TRUE(k.likeAllowed());
    EXPECT_GT(manager::DataMgr::getInstance().getExp(), exp);
    pressButton(k.likeButton());
    pressButton(k.backButton());
    wait(1.5);
    ASSERT_FALSE(k.initialized());
    const int before = manager::DataMgr::getInstance().getExp();
    transport.answer("save_fri_like", json::object(), "E3001");
    EXPECT_EQ(soundCount(manager::SOUND_LIKE), 0);
    EXPECT_EQ(manager::DataMgr::getInstance().getExp(), before);
    EXPECT_EQ(k.numChildren(), 0);
}

// Other players' text is shown, never read: a nickname with markup stays as typed (cleaned
// as the game cleans its own), and broken or unknown room and outfit data draw what is valid.
TEST_F(InFriendTest, UntrustedNickAndRoomDataAreShownSafely) {
    const std::string markup = R"(<font color="#ff0000">X</font>)";
    json hostile = row("12", 5, 4, 41, markup + "\n");
    hostile["cdata"] = R"({"charItem":[2,999,-1,"x",-1,-1,-1,5]})";
    hostile["hdata"] =
        R"({"houseItem":[[1,4,7,3,0,0,0,1],[2,4,13,999,5,5,0,1],"x",[3,4,16,5,200,300,1,-1],[4,4,99,0,1,1,1,1]]})";
    visitFromStreet({hostile});
    auto& k = kitchen();
    ASSERT_TRUE(k.initialized());
    EXPECT_FALSE(k.nickField()->isHtmlText());
    EXPECT_EQ(k.nickField()->text(), util::OruUtil::cleanNick(markup));
    EXPECT_EQ(k.nickField()->text().rfind("<font", 0), 0u);
    auto* room = _game->getBgObj();
    EXPECT_EQ(room->wallFrm(), 3);
    EXPECT_EQ(room->decoLayer()->numChildren(), 1);
    EXPECT_EQ(room->heroine(), nullptr);
    pressButton(k.nextButton());
    json broken = row("13", 6, 5);
    broken["cdata"] = "{";
    broken["hdata"] = 17;
    transport.answer("get_rand_friend", {{"list", json::array({broken})}});
    wait(1.5);
    ASSERT_TRUE(k.initialized());
    // Nothing readable: the shop's default room.
    EXPECT_EQ(room->decoLayer()->numChildren(),
              static_cast<int>(manager::DecoMgr::defaultRoom(5).size()) - 2);
}

}  // namespace
}  // namespace game::testing
