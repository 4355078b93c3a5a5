/*
 * Drives screen changes, friend visits and popups through the game root, then checks what they
 * leave behind: the live screen, the resident atlases, the music and the ad or vote asked for. A
 * change starts as a NavigationEvent that bubbles from a screen to the root; the loading cover
 * rises at once, the screens swap 0.4 s later and the offers come 0.8 s after the swap. The tests
 * step this clock in frames, 60 to the second, so their frame counts pin the delays. What was
 * asked of the ad plug-in and the server is read from the fixture's adOru and transport.
 */
#include "game/manager/FriendData.h"
#include "game/manager/FriendMgr.h"
#include "game/objects/street/ShopInfo.h"
#include "game/screens/InFriend.h"
#include "game/screens/InStreet.h"
#include "game/screens/Intro.h"
#include "game/ui/BgObj.h"
#include "game/ui/LoadingObj.h"
#include "game/ui/PopExit.h"
#include "game/ui/PopRandVote.h"
#include "game/ui/PopShop.h"
#include "game/ui/TopInter.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {
namespace {

using events::NavigationEvent;
using manager::SoundMgr;

class NavigationTest : public ShellFixture {
  protected:
    // Call makeGame() first, as this reads _game. The street is the sender whichever screen is
    // showing: it can still be looked up while disposed, whereas the intro is gone once it has
    // been left.
    void go(const std::string& id, std::optional<int> shopId = std::nullopt) {
        NavigationEvent ev({.id = id, .ani = true, .shopId = shopId});
        // Dispatched from a screen, it bubbles up to the root.
        auto* from = _game->screen("street");
        from->dispatchEvent(ev);
    }
};

struct NavCase {
    const char* id;
    const char* left;   // screen disposed
    const char* right;  // screen entered
    int music;
    // An empty list makes no claim about atlases; it does not say that all of them stayed.
    std::vector<std::string> freed;  // atlases gone after the change
};

TEST_F(NavigationTest, EveryNavigationIdSwitchesScreensMusicAndAtlases) {
    const std::vector<NavCase> cases = {
        {"introToStreet", "intro", "street", SoundMgr::BGM4, {"Intro"}},
        {"streetToGame", "street", "game", SoundMgr::BGM3, {"Street"}},
        {"gameToCook", "game", "cook", SoundMgr::BGM1, {}},
        {"gameToDeco", "game", "deco", SoundMgr::BGM2, {}},
        {"gameToBoard", "game", "board", SoundMgr::BGM3, {}},
        {"gameToLumi", "game", "lumi", SoundMgr::BGM5, {}},
        {"gameToStreet", "game", "street", SoundMgr::BGM4, {}},
        {"cookToGame", "cook", "game", SoundMgr::BGM3, {"Table", "CookUI", "Cook0", "Cut"}},
        {"decoToGame", "deco", "game", SoundMgr::BGM3, {"Deco", "DecoFood3"}},
        {"decoToBoard", "deco", "board", SoundMgr::BGM3, {"Deco"}},
        {"boardToGame", "board", "game", SoundMgr::BGM3, {"Board"}},
        // The interior's own room draws its items from "Lumi2" again.
        {"lumiToGame", "lumi", "game", SoundMgr::BGM3, {"Lumi"}},
        {"streetToFriend", "street", "friend", SoundMgr::BGM5, {"Street"}},
        {"friendToStreet", "friend", "street", SoundMgr::BGM4, {"Lumi"}},
    };
    // Each row rebuilds the fixture by hand, so no atlas, track or screen from the row before can
    // decide its result. The calls stay paired: the framework's SetUp precedes the first TearDown,
    // and its own TearDown follows the last SetUp.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TearDown();
        SetUp();
        Game& g = makeGame();
        auto* left = g.screen(c.left);
        ASSERT_NE(left, nullptr);
        if (std::string(c.left) != "intro") left->initialize();
        // What the screen left may have made during its visit.
        Assets::getAtlasCook(0);
        // Loading these first gives the residency checks something to prove: an atlas that was
        // never loaded would count as freed. The index has to match the name in the table, as 3
        // does for "DecoFood3".
        Assets::getAtlasCut();
        Assets::getAtlasDecoFood(3);
        Assets::getLumi2();
        // No row expects BGM0, so if the change failed to stop the old track it would show up in
        // the list of playing music.
        sound().playMusic(SoundMgr::BGM0);
        sound().clearLog();

        NavigationEvent ev({.id = c.id, .ani = true});
        left->dispatchEvent(ev);
        // The cover rises at once and stops every sound; the change waits 0.4 s.
        EXPECT_TRUE(g.loading().interloadShown());
        // The order matters: stopAll has to come before the loading sound, or it would silence
        // that sound too.
        EXPECT_EQ(sound().log(), (std::vector<std::string>{"stopAll", "sound SOUND_LOADING"}));
        // 23 frames are about 0.383 s, one frame short of the swap; the 24th reaches 0.4 s.
        // Checking both sides catches a swap that comes too early as well as one that comes too
        // late.
        frames(23);
        EXPECT_FALSE(g.screen(c.right)->initialized());
        frames(1);
        EXPECT_TRUE(g.screen(c.right)->initialized());
        EXPECT_TRUE(g.screen(c.right)->visible());
        if (std::string(c.left) == "intro") {
            // The intro is removed for good, so it is looked up again by its id and the old
            // pointer is left alone. The other screens remain registered and are only disposed and
            // hidden.
            EXPECT_EQ(g.screen("intro"), nullptr);
        } else {
            EXPECT_FALSE(left->initialized());
            EXPECT_FALSE(left->visible());
        }
        EXPECT_EQ(sound().playingList(), std::vector<int>{c.music});
        for (const auto& a : c.freed) EXPECT_FALSE(Assets::isResident(a)) << a;
        EXPECT_TRUE(Assets::isResident("Game"));
        EXPECT_TRUE(traced(std::string("nav ") + c.id));
        // nowScreen() reports the id with a capital first letter, so "street" is compared as
        // "Street".
        std::string right = c.right;
        right[0] = static_cast<char>(std::toupper(right[0]));
        EXPECT_EQ(g.nowScreen(), right);
        // Opaque from 0.15 s to 1.2 s, gone at 1.3 s.
        frames(54 - 24);
        // Frames are counted from the rise of the cover: 54 is 0.9 s, within the opaque span; 77
        // is about 1.283 s, still shown; 78 is 1.3 s, gone.
        EXPECT_FLOAT_EQ(g.loading().interloadAlpha(), 1.0f);
        frames(77 - 54);
        EXPECT_TRUE(g.loading().interloadShown());
        frames(1);
        EXPECT_FALSE(g.loading().interloadShown());
    }
}

TEST_F(NavigationTest, StreetReopensThePanelOnlyWhenAShopIsGiven) {
    Game& g = makeGame();
    g.screen("game")->initialize();
    go("gameToStreet", 3);
    wait(0.5);
    auto* street = dynamic_cast<screens::InStreet*>(g.screen("street"));
    ASSERT_NE(street, nullptr);
    EXPECT_TRUE(street->shopInfo().isOpen());
    EXPECT_EQ(street->shopInfo().shopId(), 3);
    go("streetToGame");
    wait(0.5);
    go("gameToStreet");
    wait(0.5);
    // The panel was open on shop 3 at the last visit, so this also proves that leaving the street
    // does not carry the open state over.
    EXPECT_FALSE(street->shopInfo().isOpen());
}

TEST_F(NavigationTest, StreetAndCookingLoadTheirSkeletalDataWhileShown) {
    Game& g = makeGame();
    auto& ani = manager::AniMgr::getInstance();
    g.screen("street")->initialize();
    EXPECT_TRUE(ani.isLoaded(manager::AniMgr::STREET));
    go("streetToGame");
    wait(0.5);
    EXPECT_FALSE(ani.isLoaded(manager::AniMgr::STREET));
    go("gameToCook");
    wait(0.5);
    EXPECT_TRUE(ani.isLoaded(manager::AniMgr::COOK));
    go("cookToGame");
    wait(0.5);
    EXPECT_FALSE(ani.isLoaded(manager::AniMgr::COOK));
}

// The second change starts 10 frames into the first, and each keeps its own 24-frame delay. At
// frame 24 the cook screen is entered; at frame 34, which is 10 + 24, it is left again for the
// game. A later request neither cancels nor hurries the earlier one.
TEST_F(NavigationTest, TwoQuickChangesEachRunBothHalves) {
    Game& g = makeGame();
    g.screen("game")->initialize();
    go("gameToCook");
    frames(10);
    go("cookToGame");
    frames(14);
    EXPECT_TRUE(g.screen("cook")->initialized());
    frames(10);
    EXPECT_FALSE(g.screen("cook")->initialized());
    EXPECT_TRUE(g.screen("game")->initialized());
}

// The server's probability 0 passes no draw, 1 every draw: what the plug-in is asked shows
// which probability an offer used.
TEST_F(NavigationTest, FirstStreetArrivalOffersAnAdWithCertaintyAndNoVote) {
    // With the server's value at 0, an ad asked for here can only come from the first arrival's
    // own certainty.
    manager::AdMgr::getInstance().init({{"full_banner_prob", 0}}, nullptr);
    Game& g = makeGame();
    EXPECT_TRUE(g.gameFirst());
    go("introToStreet");
    wait(0.4);
    EXPECT_FALSE(g.gameFirst());
    frames(47);
    EXPECT_EQ(adOru.interstitialAsked, 0);
    frames(1);  // 0.8 s after the change, 1.2 s after the cover rose
    EXPECT_EQ(adOru.interstitialAsked, 1);
    EXPECT_EQ(transport.last("selectRand"), nullptr);
}

TEST_F(NavigationTest, LaterChangesUseTheServersProbabilityAndSometimesAskForAVote) {
    manager::AdMgr::getInstance().init({{"full_banner_prob", 1}}, nullptr);
    Game& g = makeGame();
    g.screen("game")->initialize();
    int votes = 0;
    const int n = 300;
    for (int i = 0; i < n; ++i) {
        go(i % 2 ? "cookToGame" : "gameToCook");
        wait(1.3);
        // last() also returns a request that was answered some changes ago, so the done flag keeps
        // one vote from being counted again on every later pass.
        if (transport.last("selectRand") && !transport.last("selectRand")->done) {
            ++votes;
            // An answer without photos keeps the vote popup shut, so the next change starts from a
            // clear screen.
            transport.answer("selectRand", {{"cnt", 0}, {"select", nlohmann::json::array()}});
        }
    }
    EXPECT_EQ(adOru.interstitialAsked, n);
    // 0.08 of 300 is 24; the seeded run lands well inside this band.
    EXPECT_GT(votes, 8);
    EXPECT_LT(votes, 45);
    manager::AdMgr::getInstance().init({{"full_banner_prob", 0}}, nullptr);
    // 300 is even, so the loop above ended with "cookToGame" and this one can start from the game
    // again. With the probability at 0 the count of asked ads must stay at n.
    for (int i = 0; i < 20; ++i) {
        go(i % 2 ? "cookToGame" : "gameToCook");
        wait(1.3);
        if (auto* r = transport.last("selectRand"); r && !r->done)
            transport.answer("selectRand", {{"cnt", 0}});
    }
    EXPECT_EQ(adOru.interstitialAsked, n);
}

TEST_F(NavigationTest, NoVoteOnTheBoardAndNoneWhenAnAdShowed) {
    manager::AdMgr::getInstance().init({{"full_banner_prob", 1}}, nullptr);
    Game& g = makeGame();
    g.screen("game")->initialize();
    for (int i = 0; i < 200; ++i) {
        go(i % 2 ? "boardToGame" : "gameToBoard");
        wait(0.4);
        // The swap is done by now and the offer is due 0.8 s after it, so the 0.9 s wait that
        // follows covers the moment when a request would be sent.
        size_t before = transport.requests.size();
        wait(0.9);
        if (g.nowScreen() == "Board") {
            EXPECT_EQ(transport.requests.size(), before);
        } else if (auto* r = transport.last("selectRand"); r && !r->done) {
            transport.answer("selectRand", {{"cnt", 0}});
        }
    }
    // Requests left from the first loop would still be found by last(), so the list is emptied
    // before checking that none was made.
    transport.requests.clear();
    adOru.interstitial = true;
    for (int i = 0; i < 100; ++i) {
        go(i % 2 ? "cookToGame" : "gameToCook");
        wait(1.3);
    }
    EXPECT_EQ(adOru.shown, 100);
    EXPECT_EQ(transport.last("selectRand"), nullptr);
}

// One photo gives nothing to choose between, so cnt 1 leaves the popup closed and cnt 2 opens it.
// The network cover must be down afterwards, or the vote could not be tapped.
TEST_F(NavigationTest, RandomVoteOpensWithTwoPhotosOrMore) {
    Game& g = makeGame();
    net::ConnectMgr::getInstance().getRandSelectData();
    transport.answer("selectRand", {{"cnt", 1}, {"select", {{{"idx", 1}}}}});
    auto* vote = dynamic_cast<ui::PopRandVote*>(g.getPopupObj("randvote"));
    ASSERT_NE(vote, nullptr);
    EXPECT_FALSE(vote->isOpen());
    net::ConnectMgr::getInstance().getRandSelectData();
    transport.answer("selectRand", {{"cnt", 2}, {"select", {{{"idx", 1}}, {{"idx", 2}}}}});
    EXPECT_TRUE(vote->isOpen());
    EXPECT_FALSE(ui::PopMsg::loadingShown());
}

TEST_F(NavigationTest, VisitingAnotherFriendReloadsTheKitchenWithoutMusic) {
    Game& g = makeGame();
    g.screen("street")->initialize();
    g.visitFriend(manager::FriendData(4, "12", "a", 1, "", "", 0));
    wait(0.5);
    EXPECT_EQ(g.nowScreen(), "Friend");
    auto* friendScreen = dynamic_cast<screens::InFriend*>(g.screen("friend"));
    ASSERT_NE(friendScreen, nullptr);
    EXPECT_TRUE(friendScreen->initialized());
    EXPECT_EQ(friendScreen->record().idx(), 4);
    sound().clearLog();
    // Going from friend to friend disposes the screen at once, unlike a normal change, and builds
    // it again after 30 frames, 0.5 s. The same object is reused, so friendScreen stays valid and
    // only its record changes, from idx 4 to 5.
    g.visitFriend(manager::FriendData(5, "13", "b", 2, "", "", 0), true);
    EXPECT_TRUE(g.loading().interloadShown());
    EXPECT_FALSE(friendScreen->initialized());
    frames(29);
    EXPECT_FALSE(friendScreen->initialized());
    frames(1);
    EXPECT_TRUE(friendScreen->initialized());
    EXPECT_EQ(friendScreen->record().idx(), 5);
    EXPECT_TRUE(friendScreen->fromRank());
    EXPECT_TRUE(sound().playingList().empty());
    EXPECT_EQ(g.nowScreen(), "Friend");
}

TEST_F(NavigationTest, PopupKeysOpenTheirPopupsAndUnknownKeysNothing) {
    Game& g = makeGame();
    manager::FriendMgr::getInstance().init(&g);
    for (const char* key : {"shop", "heart", "help", "king", "randvote", "setup", "attend", "quest",
                            "dataCode", "houseRank"}) {
        SCOPED_TRACE(key);
        g.showCustomPopup(key, 1);
        // The ranking opens once its first request is answered.
        if (std::string(key) == "houseRank") transport.answer("get_house_rank", {{"rank", {}}});
        EXPECT_TRUE(traced(std::string("popup ") + key));
    }
    auto* shop = dynamic_cast<ui::PopShop*>(g.getPopupObj("shop"));
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isOpen());
    EXPECT_EQ(shop->tab(), ui::PopShop::SHOP_RUBY);
    // An unknown key must leave no trace line, so the length of the trace is compared before and
    // after.
    size_t before = trace.size();
    g.showCustomPopup("nothing");
    EXPECT_EQ(trace.size(), before);
    // A key that opens a popup need not be one that getPopupObj knows: "heart" was opened above,
    // yet its lookup gives null.
    EXPECT_EQ(g.getPopupObj("heart"), nullptr);
    EXPECT_EQ(g.getPopupObj("topInter"),
              static_cast<engine::display::DisplayObject*>(&g.topInter()));
    g.showCustomPopup("topInter");
    EXPECT_TRUE(g.topInter().visible());
}

// Later children draw over earlier ones, so the indexes are taken from the end for the covers and
// from the start for the background. The total is pinned as well: a child added to the root has to
// be placed on purpose and this number raised.
TEST_F(NavigationTest, DeviceDrawingOrderPutsCoversOverPopupsAndTheExitOnTop) {
    Game& g = makeGame();
    int n = g.numChildren();
    EXPECT_EQ(g.getChildAt(n - 1), static_cast<engine::display::DisplayObject*>(&g.popExit()));
    EXPECT_EQ(g.getChildAt(n - 2), static_cast<engine::display::DisplayObject*>(&g.loading()));
    EXPECT_EQ(g.getChildAt(n - 3), static_cast<engine::display::DisplayObject*>(&msg()));
    EXPECT_EQ(g.getChildAt(0), static_cast<engine::display::DisplayObject*>(g.getBgObj()));
    EXPECT_EQ(g.getChildAt(1), static_cast<engine::display::DisplayObject*>(g.screen("intro")));
    EXPECT_EQ(n, 23);
}

}  // namespace
}  // namespace game::testing
