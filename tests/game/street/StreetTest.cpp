// The street screen: depth, scrolling, taps, bubbles, the video offer, buttons and tear-down.
#include "engine/anim/WorldClock.h"
#include "engine/core/Juggler.h"
#include "game/objects/HeartBtn.h"
#include "game/ui/TopInter.h"
#include "tests/game/street/StreetFixture.h"

namespace game::testing {
namespace {

using manager::DataMgr;
using manager::ShopMgr;
using screens::InStreet;

class StreetTest : public StreetFixture {
  protected:
    void hideGuests() {
        for (int i = 0; i < 12; ++i) street().guest(i).setVisible(false);
    }
};

TEST_F(StreetTest, ArrivalBuildsTheTownInItsDrawingOrder) {
    auto& s = openStreet();
    auto* town = s.town();
    ASSERT_NE(town, nullptr);
    EXPECT_TRUE(s.visible());
    EXPECT_TRUE(_game->topInter().visible());
    // back picture, 59 depth objects, front picture, 12 bubbles (and the particles)
    EXPECT_EQ(s.depthList().size(), 59u);
    EXPECT_GE(town->getChildAt(0)->width(), 1560);
    EXPECT_EQ(town->getChildAt(0)->height(), 800);
    EXPECT_GE(town->numChildren(), 1 + 59 + 1 + 12);
    EXPECT_EQ(s.getChildIndex(town), 0);
    EXPECT_EQ(s.getChildIndex(&s.shopInfo()), s.numChildren() - 1);
    for (int id = 0; id < 12; ++id) {
        auto& h = s.house(id);
        EXPECT_EQ(h.x(), InStreet::SHOP_ARR[static_cast<size_t>(id)][0]);
        EXPECT_TRUE(h.visible());
        auto& b = s.bubble(id);
        EXPECT_FLOAT_EQ(b.y(), h.y() - 0.6f * h.height());
    }
    EXPECT_TRUE(manager::AniMgr::getInstance().isLoaded(manager::AniMgr::STREET));
    // Twelve guests, each on a walkable cell and walking, skins 1 to 12.
    for (int i = 0; i < 12; ++i) {
        auto& g = s.guest(i);
        EXPECT_EQ(g.skin(), i + 1);
        EXPECT_EQ(g.state(), objects::ani::GuestAni::WALK);
    }
}

TEST_F(StreetTest, DepthPassOrdersByYThenXAndKeepsListOrderOnAnEqualPoint) {
    auto& s = openStreet();
    // Park every guest at the same point in front of everything.
    for (int i = 0; i < 12; ++i) s.guest(i).destroy();
    for (int i = 0; i < 12; ++i) s.guest(i).setPosition(300, 790);
    s.setDepOrder();
    s.setDepOrder();
    s.setDepOrder();
    auto* town = s.town();
    std::vector<engine::display::DisplayObject*> order;
    for (int i = 1; i <= 59; ++i) order.push_back(town->getChildAt(i));
    for (size_t i = 1; i < 47; ++i) {
        auto* a = order[i - 1];
        auto* b = order[i];
        EXPECT_TRUE(a->y() < b->y() || (a->y() == b->y() && a->x() <= b->x())) << i;
    }
    // Two guests on one point: the lower guest index is drawn in front.
    for (int i = 1; i < 12; ++i)
        EXPECT_GT(town->getChildIndex(&s.guest(i - 1)), town->getChildIndex(&s.guest(i)));
    // A guest below a house is in front of it; at the same y the one further right is.
    auto& h = s.house(4);
    s.guest(0).setPosition(h.x(), h.y() + 1);
    s.guest(1).setPosition(h.x() + 1, h.y());
    for (int k = 0; k < 3; ++k) s.setDepOrder();
    EXPECT_GT(town->getChildIndex(&s.guest(0)), town->getChildIndex(&h));
    EXPECT_GT(town->getChildIndex(&s.guest(1)), town->getChildIndex(&h));
}

TEST_F(StreetTest, InertiaDecaysReboundsAndClamps) {
    auto& s = openStreet();
    auto* town = s.town();
    // A fling to the right end: x clamps at 0 and the speed turns back at a tenth.
    town->setX(-5);
    s.setDragSpeed(20);
    frames(1);
    EXPECT_EQ(town->x(), 0);
    EXPECT_NEAR(s.dragSpeed(), -2 * 0.9f, 1e-4);
    // Each frame the speed loses a tenth; below 1 it stops.
    town->setX(-500);
    s.setDragSpeed(10);
    frames(1);
    EXPECT_FLOAT_EQ(town->x(), -490);
    EXPECT_FLOAT_EQ(s.dragSpeed(), 9);
    s.setDragSpeed(1.05f);
    frames(1);
    EXPECT_EQ(s.dragSpeed(), 0);
    // The other end.
    town->setX(-1075);
    s.setDragSpeed(-30);
    frames(1);
    EXPECT_EQ(town->x(), -1080);
    EXPECT_NEAR(s.dragSpeed(), 3 * 0.9f, 1e-4);
    // A drag never takes the town past either end, and a flat back picture does not scroll
    // vertically.
    harness().drag(400, 600, 10, 500, 0.2);
    EXPECT_GE(town->x(), -1080);
    EXPECT_EQ(town->y(), 0);
    frames(120);
    EXPECT_GE(town->x(), -1080);
    EXPECT_LE(town->x(), 0);
    harness().drag(10, 600, 470, 600, 0.1);
    frames(120);
    // It hit the end and rebounded a little way back.
    EXPECT_LE(town->x(), 0);
    EXPECT_GT(town->x(), -100);
    EXPECT_EQ(s.dragSpeed(), 0);
}

struct TapCase {
    float dx, dy;
    bool opens;
};
class StreetTapTest : public StreetTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(StreetTapTest, AReleaseCountsOnlyWithinFiveUnitsSideways) {
    openStreet();
    hideGuests();
    auto c = GetParam();
    tapAt(houseAt(4), c.dx, c.dy);
    EXPECT_EQ(panel().isOpen(), c.opens);
    if (c.opens) {
        EXPECT_EQ(panel().shopId(), 4);
        EXPECT_TRUE(traced("tap street house4"));
    }
}

INSTANTIATE_TEST_SUITE_P(Rule, StreetTapTest,
                         ::testing::Values(TapCase{4, 0, true}, TapCase{-4, 0, true},
                                           TapCase{5, 0, false}, TapCase{-5, 0, false},
                                           TapCase{0, 100, true}));

TEST_F(StreetTest, WaitingGoldIsCollectedFirstThenThePanelOpens) {
    auto& shops = ShopMgr::getInstance();
    shops.incMadeMenuNum(4, 0, 1);
    auto& s = openStreet();
    hideGuests();
    // Five minutes of server time sell the dish.
    DataMgr::getInstance().setSvrTime(DataMgr::getInstance().getSvrTime() + 301);
    wait(1);
    ASSERT_GT(shops.getSellShopGold(4), 0);
    EXPECT_TRUE(s.bubble(4).visible());
    EXPECT_EQ(s.bubble(4).iconFrame(), "goldObj0000");
    const int gold = shops.getSellShopGold(4);
    s.town()->setX(-40);
    tapAt(houseAt(4));
    EXPECT_FALSE(panel().isOpen());
    EXPECT_EQ(shops.getSellShopGold(4), 0);
    // The takings are credited at once and fly to the bar in five pieces.
    EXPECT_EQ(heart().pendingGold(), gold);
    EXPECT_EQ(heart().activePieces().size(), 5u);
    EXPECT_EQ(soundCount(manager::SOUND_MANY_COIN), 1);
    EXPECT_FALSE(s.bubble(4).visible());
    EXPECT_TRUE(traced("tap street bubble4"));
    tapAt(houseAt(4));
    EXPECT_TRUE(panel().isOpen());
}

TEST_F(StreetTest, BubbleShowsTheFirstIdleMadeMenuAndKeepsItsPicture) {
    auto& shops = ShopMgr::getInstance();
    auto& s = openStreet();
    EXPECT_FALSE(s.bubble(2).visible());
    shops.incMadeMenuNum(2, 3, 1);
    wait(1);
    EXPECT_TRUE(s.bubble(2).visible());
    EXPECT_EQ(s.bubble(2).iconFrame(), "popRecipe_2_30000");
    // A lower menu made later does not change a bubble already shown.
    shops.incMadeMenuNum(2, 1, 1);
    wait(1);
    EXPECT_EQ(s.bubble(2).iconFrame(), "popRecipe_2_30000");
    // Every made menu cooking automatically: no bubble.
    const auto now = DataMgr::getInstance().getSvrTime();
    shops.setMenuFinishT(2, 1, now);
    shops.setMenuFinishT(2, 3, now);
    wait(1);
    EXPECT_FALSE(s.bubble(2).visible());
    // The gold coin wins over a dish.
    s.bubble(4).setImg(-1);
    EXPECT_EQ(s.bubble(4).iconFrame(), "goldObj0000");
    s.bubble(4).setImg(4, 2);
    EXPECT_EQ(s.bubble(4).iconFrame(), "popRecipe_4_20000");
}

TEST_F(StreetTest, TheVideoOfferComesOnceAVisitBetweenFourAndTwentyThreeSeconds) {
    video.ready = true;
    for (int visit = 0; visit < 6; ++visit) {
        auto& s = openStreet();
        const int ticks = s.videoT();
        ASSERT_GE(ticks, 4);
        ASSERT_LE(ticks, 23);
        auto offering = [&] {
            int n = 0;
            for (int i = 0; i < 12; ++i) n += s.guest(i).bubbleShown() ? 1 : 0;
            return n;
        };
        // The arrival's update counted as the first tick.
        wait(ticks - 1);
        EXPECT_EQ(offering(), 0);
        wait(1);
        EXPECT_EQ(offering(), 1);
        EXPECT_FALSE(s.videoFlag());
        wait(30);
        EXPECT_EQ(offering(), 1);
        s.disposeTemporarily();
    }
    // Without a video at the tick, no offer this visit.
    video.ready = false;
    auto& s = openStreet();
    wait(30);
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(s.guest(i).bubbleShown());
}

TEST_F(StreetTest, TheOfferingGuestIsTakenOnceItsBubbleHides) {
    video.ready = true;
    const std::vector<std::string>& played = video.played;
    auto& s = openStreet();
    wait(25);
    int who = -1;
    for (int i = 0; i < 12; ++i)
        if (s.guest(i).bubbleShown()) who = i;
    ASSERT_GE(who, 0);
    for (int i = 0; i < 12; ++i)
        if (i != who) s.guest(i).setVisible(false);
    auto& g = s.guest(who);
    auto at = s.town()->localToGlobal({g.x(), g.y() - 30});
    tapAt(at);
    EXPECT_TRUE(traced("tap street guest" + std::to_string(who)));
    ASSERT_EQ(msg().key(), "video_ruby");
    msg().tapYes();
    EXPECT_EQ(played, std::vector<std::string>{"ruby"});
    // The watched video is paid by the server; the guest's offer ends with the reward.
    transport.answer("video_reward", {{"call_type", "ruby"}, {"reward", "2"}, {"ruby", 2}});
    EXPECT_FALSE(g.bubbleShown());
    // A second tap on the guest offers nothing.
    msg().tapNo();
    tapAt(at);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "tap street guest" + std::to_string(who)), 1);
}

TEST_F(StreetTest, ALockedShopOffersItsPriceAndOpensOncePaid) {
    openStreet();
    hideGuests();
    DataMgr::getInstance().setRuby(50);
    // Shop 10 (chinese food) is locked in a new game; its building stands on screen.
    ASSERT_EQ(ShopMgr::getInstance().getShopLock(10), 0);
    tapAt(houseAt(10));
    ASSERT_EQ(msg().key(), "unlockShop");
    EXPECT_FALSE(panel().isOpen());
    msg().tapYes();
    auto* req = transport.last("useRuby");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->body["type"], "unlockShop");
    EXPECT_EQ(req->body["shopId"], 10);
    // The first unlock costs 10; the server prices it from its own table.
    EXPECT_EQ(ShopMgr::getInstance().getShopUnlockPrice(), 10);
    EXPECT_FALSE(req->body.contains("ruby"));
    EXPECT_TRUE(ui::PopMsg::loadingShown());
    transport.answer("useRuby", {{"ruby", 40}, {"price", 10}});
    EXPECT_FALSE(ui::PopMsg::loadingShown());
    EXPECT_EQ(ShopMgr::getInstance().getShopLock(10), 1);
    EXPECT_EQ(DataMgr::getInstance().getRuby(), 40);
    EXPECT_EQ(heart().pendingExp(), 50);
    EXPECT_EQ(soundCount(manager::SOUND_BUY_ITEM), 1);
    EXPECT_TRUE(street().house(10).armature()->animation().isPlaying());
    // The experience is credited at once and clears the unlock quest, whose popup covers the
    // street until it is closed.
    EXPECT_TRUE(traced("popup quest"));
    closePopups();
    // Now it opens like the others.
    tapAt(houseAt(10));
    EXPECT_TRUE(panel().isOpen());
}

TEST_F(StreetTest, ALockedShopWithoutAPriceOffersNothing) {
    // A damaged shop file with the first five shops locked: no unlock price exists.
    auto& shops = ShopMgr::getInstance();
    auto record = shops.getSaveObj();
    record.shopLockArr = std::vector<int32_t>(12, 0);
    shops.parseSaveObj(&record);
    ASSERT_FALSE(shops.getShopUnlockPrice());
    openStreet();
    hideGuests();
    DataMgr::getInstance().setRuby(5000);
    tapAt(houseAt(4));
    EXPECT_TRUE(traced("tap street house4"));
    EXPECT_FALSE(msg().showing());
    EXPECT_FALSE(panel().isOpen());
    EXPECT_EQ(transport.last("useRuby"), nullptr);
}

TEST_F(StreetTest, ARefusedUnlockLeavesTheShopLocked) {
    openStreet();
    hideGuests();
    DataMgr::getInstance().setRuby(50);
    tapAt(houseAt(10));
    msg().tapYes();
    transport.answer("useRuby", {{"ruby", 50}}, "E2001");
    EXPECT_EQ(ShopMgr::getInstance().getShopLock(10), 0);
    EXPECT_EQ(DataMgr::getInstance().getRuby(), 50);
    EXPECT_FALSE(ui::PopMsg::loadingShown());
}

TEST_F(StreetTest, FirstArrivalOnlyCreditsMessagesAndAttends) {
    auto& data = DataMgr::getInstance();
    data.setBonusExp(3);
    data.setDayKingReward(1);
    data.cacheUpHeartGoldAd(700, 0);
    auto& s = openStreet(-1, false);
    EXPECT_EQ(data.getGold(), 700);
    EXPECT_EQ(msg().key(), "bonusGold");
    EXPECT_EQ(msg().queued(), 1u);
    ASSERT_NE(transport.last("attend"), nullptr);
    transport.answer("attend", {{"attend_cnt", 0}, {"ruby", 3}, {"upgold", 500}});
    EXPECT_EQ(data.getGold(), 1200);
    EXPECT_EQ(data.getAttend(), 0);
    EXPECT_TRUE(traced("popup attend"));
    s.disposeTemporarily();
    const size_t asked = transport.requests.size();
    openStreet();
    EXPECT_EQ(transport.requests.size(), asked);
    EXPECT_EQ(data.getGold(), 1200);
}

TEST_F(StreetTest, ButtonsOpenTheirPopupsAndThePostButtonFollowsTheMailbox) {
    auto& data = DataMgr::getInstance();
    data.setDayKing({{"idx", 77},
                     {"id", "5"},
                     {"nick", "king"},
                     {"filename", "a.jpg"},
                     {"vote", 3},
                     {"regdt", "2026-12-25"}});
    ASSERT_EQ(data.getEvtDataNum(), 1);
    auto& s = openStreet();
    manager::FriendMgr::getInstance().init(_game.get());
    EXPECT_TRUE(s.postButton().visible());
    press(s.questButton());
    EXPECT_TRUE(traced("popup quest"));
    EXPECT_TRUE(traced("tap street quest"));
    closePopups();
    press(s.rankButton());
    transport.answer("get_house_rank", {{"rank", {}}});
    EXPECT_TRUE(traced("popup houseRank"));
    closePopups();
    press(s.postButton());
    EXPECT_TRUE(traced("popup king"));
    EXPECT_EQ(data.getLastKing(), 77);
    EXPECT_FALSE(s.postButton().visible());
    closePopups();
    press(s.friendButton());
    EXPECT_TRUE(traced("tap street friend"));
    transport.answer("get_rand_friend",
                     {{"list", {{{"idx", 3}, {"custno", "12"}, {"shopId", 1}, {"like_cnt", 2}}}}});
    wait(0.5);
    EXPECT_EQ(_game->nowScreen(), "Friend");
}

TEST_F(StreetTest, DepartureFreesTheTownAndNothingRunsAfterwards) {
    auto& s = openStreet();
    s.disposeTemporarily();
    EXPECT_FALSE(s.visible());
    EXPECT_EQ(s.numChildren(), 0);
    EXPECT_EQ(s.town(), nullptr);
    EXPECT_FALSE(Assets::isResident("Street"));
    EXPECT_FALSE(manager::AniMgr::getInstance().isLoaded(manager::AniMgr::STREET));
    EXPECT_EQ(engine::anim::WorldClock::shared().size(), 0u);
    EXPECT_FALSE(engine::core::Juggler::main().containsDelayedCalls(&s));
    // The economy no longer advances from the street.
    ShopMgr::getInstance().incMadeMenuNum(0, 0, 1);
    wait(700);
    EXPECT_EQ(ShopMgr::getInstance().getSellMenuNum(0, 0), 0);
    // And a second visit builds everything afresh.
    openStreet(4);
    EXPECT_TRUE(panel().isOpen());
    EXPECT_EQ(soundCount(manager::SOUND_POP_OPEN), 0);
}

}  // namespace
}  // namespace game::testing
