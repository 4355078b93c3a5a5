#include <gtest/gtest.h>

#include "game/custom/InGameConst.h"
#include "tests/game/friends/FriendsFixture.h"

namespace game::testing {
namespace {

using manager::FriendMgr;
using nlohmann::json;

class FriendMgrTest : public FriendsFixture {};

// Which rows of a random batch are stored: the player's own kitchens (account 7, whether the
// server writes it as a number or a text) and rows unfit to show are dropped.
TEST_F(FriendMgrTest, RandomBatchDropsOwnAndBadRows) {
    struct Case {
        const char* what;
        json row;
        bool kept;
    };
    json noIdx = row("12");
    noIdx.erase("idx");
    json textNumbers = row("12");
    textNumbers["shopId"] = "4";
    textNumbers["like_cnt"] = "41";
    textNumbers["idx"] = "9";
    const std::vector<Case> cases = {
        {"another player", row("12"), true},
        {"own, as text", row("7"), false},
        {"own, as number", row(7), false},
        {"own, leading zero", row("007"), false},
        {"own, as a whole float", row(7.0), false},
        {"numbers as texts", textNumbers, true},
        {"not an object", json::array({1, 2}), false},
        {"custno with letters", row("12a"), false},
        {"custno as a path", row("../12"), false},
        {"custno negative", row(-3), false},
        {"custno missing", row(nullptr), false},
        {"shop 12", row("12", 1, 12), false},
        {"shop -1", row("12", 1, -1), false},
        {"no record number", noIdx, false},
        {"record number 0", row("12", 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FriendMgr::resetInstance();
        friends().init(nullptr);
        // Two good rows after it: the first is visited (none here: no game), so both stay.
        friends().setRandData({{"result", {{"list", {c.row, row("20", 5), row("21", 6)}}}}});
        ASSERT_EQ(friends().store().size(), c.kept ? 3u : 2u);
        if (c.kept) {
            EXPECT_EQ(friends().store()[0].custno(), "12");
            EXPECT_EQ(friends().store()[0].like(), 41);
        }
    }
    // A text row keeps its numbers as whole numbers.
    friends().init(nullptr);
    friends().setRandData({{"result", {{"list", json::array({textNumbers})}}}});
    ASSERT_EQ(friends().store().size(), 1u);
    EXPECT_EQ(friends().store()[0].idx(), 9);
    EXPECT_EQ(friends().store()[0].shopId(), 4);
}

TEST_F(FriendMgrTest, RepliesWithoutRowsVisitNothing) {
    openStreet();
    for (json reply :
         {json::object(), json{{"result", json::object()}}, json{{"result", {{"list", "x"}}}},
          json{{"result", {{"list", json::array({row("7")})}}}}}) {
        friends().setRandData(reply);
        EXPECT_TRUE(friends().store().empty());
    }
    wait(1);
    EXPECT_FALSE(kitchen().initialized());
    EXPECT_TRUE(street().initialized());
}

// Five rows, one the player's: four stored, the first visited at once; three more presses
// visit the others without a request; the fifth asks again.
TEST_F(FriendMgrTest, StoreIsFilledOnlyWhenEmptyAndVisitedInOrder) {
    visitFromStreet({row("11", 1), row("7", 2), row("12", 3), row("13", 4), row("14", 5)});
    EXPECT_EQ(count("get_rand_friend"), 1u);
    EXPECT_FALSE(ui::PopMsg::loadingShown());
    ASSERT_EQ(_game->nowScreen(), "Friend");
    EXPECT_EQ(kitchen().record().custno(), "11");
    EXPECT_FALSE(kitchen().fromRank());
    EXPECT_EQ(friends().store().size(), 3u);
    for (const char* next : {"12", "13", "14"}) {
        pressButton(kitchen().nextButton());
        wait(1.5);
        EXPECT_TRUE(kitchen().initialized());
        EXPECT_EQ(kitchen().record().custno(), next);
        EXPECT_TRUE(kitchen().likeAllowed());
    }
    EXPECT_EQ(count("get_rand_friend"), 1u);
    pressButton(kitchen().nextButton());
    EXPECT_EQ(count("get_rand_friend"), 2u);
    EXPECT_TRUE(ui::PopMsg::loadingShown());
    // Only the player's own kitchen came back: the current one stays, and the player is told.
    transport.answer("get_rand_friend", {{"list", json::array({row(7)})}});
    wait(1);
    EXPECT_TRUE(kitchen().initialized());
    EXPECT_EQ(kitchen().record().custno(), "14");
    EXPECT_FALSE(ui::PopMsg::loadingShown());
    EXPECT_EQ(ui::PopMsg::log().back(), "msg no_rand_friend");
}

// A new player's first press: no kitchen comes back, and a message says so instead of the
// button seeming to do nothing; the street stays.
TEST_F(FriendMgrTest, NoKitchenToVisitIsSaid) {
    visitFromStreet({});
    EXPECT_EQ(count("get_rand_friend"), 1u);
    EXPECT_FALSE(ui::PopMsg::loadingShown());
    EXPECT_EQ(ui::PopMsg::log().back(), "msg no_rand_friend");
    EXPECT_TRUE(ui::PopMsg::getInstance().showing());
    EXPECT_EQ(ui::PopMsg::getInstance().key(), "no_rand_friend");
    EXPECT_FALSE(kitchen().initialized());
    EXPECT_TRUE(street().initialized());
}

// The ranking is asked for once a run; own values follow the reply (-1 keeps the old one,
// the shop is always replaced).
TEST_F(FriendMgrTest, RankingIsFetchedOnceAndOwnValuesFollowTheReply) {
    EXPECT_EQ(friends().getMyRank(), 1);
    EXPECT_EQ(friends().getMyLike(), 0);
    EXPECT_EQ(friends().getMyShopId(), 0);
    EXPECT_EQ(friends().getRankData(), nullptr);
    ASSERT_EQ(count("get_house_rank"), 1u);
    EXPECT_EQ(transport.last("get_house_rank")->body["max_cnt"], 50);
    ASSERT_NE(friends().getRankData(), nullptr);
    EXPECT_TRUE(friends().getRankData()->empty());

    struct Case {
        int myRank, myLike, myShopId;
        int rank, like, shop;
    };
    const std::vector<Case> cases = {
        {-1, -1, 4, 1, 0, 4}, {3, 12, 5, 3, 12, 5}, {-1, -1, 0, 3, 12, 0}, {0, 0, 2, 0, 0, 2}};
    for (const auto& c : cases) {
        friends().setRankData(json::array({row("30", 99), row("31", 5), row("x"), row("32", 7)}),
                              c.myRank, c.myLike, c.myShopId);
        EXPECT_EQ(friends().getMyRank(), c.rank);
        EXPECT_EQ(friends().getMyLike(), c.like);
        EXPECT_EQ(friends().getMyShopId(), c.shop);
        closePopups();
    }
    // Rows are numbered by position, whatever the server's numbers; the bad row is left out.
    const auto& rank = *friends().getRankData();
    ASSERT_EQ(rank.size(), 3u);
    for (size_t i = 0; i < rank.size(); ++i) EXPECT_EQ(rank[i].idx(), static_cast<int>(i) + 1);
    EXPECT_EQ(rank[2].custno(), "32");
    EXPECT_EQ(count("get_house_rank"), 1u);
}

TEST_F(FriendMgrTest, RankingButtonFetchesFirstThenOpensFromTheCache) {
    auto& s = openStreet();
    press(s.rankButton());
    EXPECT_FALSE(rankPopup().isOpen());
    EXPECT_TRUE(ui::PopMsg::loadingShown());
    // Values the reply leaves out count as 0.
    transport.answer("get_house_rank", {{"rank", {row("30"), row("31")}}});
    EXPECT_FALSE(ui::PopMsg::loadingShown());
    EXPECT_TRUE(rankPopup().isOpen());
    EXPECT_TRUE(traced("popup houseRank"));
    EXPECT_EQ(friends().getMyRank(), 0);
    closePopups();
    EXPECT_FALSE(rankPopup().isOpen());
    wait(60);
    press(s.rankButton());
    EXPECT_TRUE(rankPopup().isOpen());
    EXPECT_EQ(count("get_house_rank"), 1u);
}

// Both fetches go under the cover with the account; a failed one ends in the message that
// quits, and changes no list.
TEST_F(FriendMgrTest, FailedFetchesEndTheRunAndChangeNoList) {
    openStreet();
    for (const char* flag : {"get_rand_friend", "get_house_rank"}) {
        SCOPED_TRACE(flag);
        ui::PopMsg::reset();
        if (std::string(flag) == "get_rand_friend")
            friends().goRandFriend();
        else
            friends().getRankData();
        ASSERT_NE(transport.last(flag), nullptr);
        EXPECT_EQ(transport.last(flag)->body["custno"], "7");
        EXPECT_TRUE(ui::PopMsg::loadingShown());
        transport.failWith(flag);
        EXPECT_FALSE(ui::PopMsg::loadingShown());
        EXPECT_EQ(msg().key(), "network_err_exit");
    }
    EXPECT_TRUE(friends().store().empty());
    ASSERT_NE(friends().getRankData(), nullptr);
    EXPECT_TRUE(friends().getRankData()->empty());
    EXPECT_EQ(friends().getMyRank(), 1);
    EXPECT_FALSE(kitchen().initialized());
}

TEST_F(FriendMgrTest, ThumbnailAddressesTakeOnlyDigitsAndKnownShops) {
    const std::string before = custom::InGameConst::IMG_URL();
    custom::InGameConst::setImgUrl("http://img.test/fileupload/game/tavo/");
    struct Case {
        int shop;
        std::string custno;
        std::optional<std::string> url;
    };
    const std::vector<Case> cases = {
        {3, "12", "http://img.test/fileupload/game/tavo/thumb/3/12.img"},
        {0, "0", "http://img.test/fileupload/game/tavo/thumb/0/0.img"},
        {11, "99", "http://img.test/fileupload/game/tavo/thumb/11/99.img"},
        {12, "12", std::nullopt},
        {-1, "12", std::nullopt},
        {3, "", std::nullopt},
        {3, "../../secret", std::nullopt},
        {3, "12/../13", std::nullopt},
        {3, "12?x=1", std::nullopt},
        {3, "1 2", std::nullopt},
        {3, std::string(21, '1'), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(FriendMgr::thumbUrl(c.shop, c.custno), c.url) << c.custno;
    custom::InGameConst::setImgUrl(before);
}

}  // namespace
}  // namespace game::testing
