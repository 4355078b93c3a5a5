// The shop panel, its menu slots and the price list.
#include "engine/core/Juggler.h"
#include "engine/display/Stage.h"
#include "game/objects/HeartBtn.h"
#include "game/ui/LoadingObj.h"
#include "tests/game/street/StreetFixture.h"

namespace game::testing {
namespace {

using manager::DataMgr;
using manager::ShopMgr;
using objects::street::RecipeObj;

// Fixture for the panel tests. Each one sets up shop and player data first, then opens the panel
// on a street through openAt, because the panel shows what it finds when it is initialised.
class ShopPanelTest : public StreetFixture {
  protected:
    void SetUp() override { StreetFixture::SetUp(); }
    // Shop 4 at a shown level, its panel open.
    objects::street::ShopInfo& openAt(int shownLevel, int shop = 4) {
        // getShopLv counts from 0 while the panel shows levels from 1, so the stored level is
        // raised until it is one below the shown one. For a shown level of 5 the loop stops at a
        // stored 4; for 1 it does not run.
        auto& shops = ShopMgr::getInstance();
        while (shops.getShopLv(shop) + 1 < shownLevel) shops.incLevelup(shop);
        openStreet();
        panel().init(shop);
        return panel();
    }
    // Looked up again at each call, so it stays valid after the panel has been closed and opened
    // for another shop. The panel must be open and m within its menus.
    RecipeObj& slot(int m) { return *panel().slots()[static_cast<size_t>(m)]; }
    bool stageTouch() { return harness().stage().touchable(); }
};

// One row per shown level. An icon of 0 goes with a price in gold and 1 with a price in rubies;
// for -1 the amount is not checked.
struct LevelCase {
    int level;
    int stars;
    std::string desc;
    int icon;  // -1: the top level
    int amount;
};
class PanelLevelTest : public ShopPanelTest, public ::testing::WithParamInterface<LevelCase> {};

// The texts follow from the level: automatic cooking starts at 10:00 and loses 10 seconds a level,
// and every fifth level adds a star and 10 to the price. Level 14 gives 600 - 13 * 10 = 470
// seconds, shown as 07:50, with 14 / 5 = 2 stars and a price increase of 20.
TEST_P(PanelLevelTest, StarsNumberDescriptionAndPrice) {
    auto c = GetParam();
    auto& p = openAt(c.level);
    EXPECT_EQ(p.level(), c.level);
    EXPECT_EQ(p.stars().starsShown(), c.stars);
    EXPECT_EQ(p.stars().level().num(), c.level);
    EXPECT_EQ(p.descText().text(), c.desc);
    EXPECT_FALSE(p.descOpen());
    EXPECT_EQ(p.descTab().x(), 455);
    if (c.icon < 0) {
        EXPECT_FALSE(p.upgradeIcon().visible());
        EXPECT_FALSE(p.upgradeNum().visible());
        EXPECT_EQ(p.upgradeButton().upState().name, "popUpgradeBtn0003");
    } else {
        EXPECT_EQ(p.upgradeIcon().currentFrame(), c.icon);
        EXPECT_EQ(p.upgradeNum().num(), c.amount);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PanelLevelTest,
    ::testing::Values(LevelCase{1, 0, "Auto time 10:00", 0, 1000},
                      LevelCase{4, 0, "Auto time 09:30", 1, 5},
                      LevelCase{5, 1, "Auto time 09:20\nIncrease cooking price 10", 0, 3000},
                      LevelCase{14, 2, "Auto time 07:50\nIncrease cooking price 20", 1, 50},
                      LevelCase{29, 5, "Auto time 05:20\nIncrease cooking price 50", 1, 1000},
                      LevelCase{30, 6, "Auto time 05:10\nIncrease cooking price 60", -1, 0}));

TEST_F(ShopPanelTest, OpeningClearsEveryAutoMakeFlagOfTheShop) {
    auto& shops = ShopMgr::getInstance();
    // The flags are raised before the panel opens, so the checks below fail if opening leaves even
    // one of them set.
    for (int m = 0; m < 6; ++m) {
        shops.incMadeMenuNum(4, m, 1);
        shops.setAutoMake(4, m, true);
    }
    openAt(1);
    for (int m = 0; m < 6; ++m) EXPECT_FALSE(shops.getAutoMake(4, m)) << m;
}

TEST_F(ShopPanelTest, GoldEqualToThePriceLevelsUpWithTheTouchOffFor1_2s) {
    auto& data = DataMgr::getInstance();
    auto& p = openAt(1);
    // One gold short of the price of 1000: the press is refused and the stored level stays 0. The
    // single gold added next brings the balance to exactly 1000, and the purchase leaves 0.
    data.incGold(999, false);
    press(p.upgradeButton());
    EXPECT_EQ(msg().key(), "not_enough_gold");
    EXPECT_EQ(ShopMgr::getInstance().getShopLv(4), 0);
    msg().tapNo();
    data.incGold(1, false);
    press(p.upgradeButton());
    // Gold and stored level change at the press itself; just the display lags behind. Code that
    // reads the level during the sweep gets the new one from ShopMgr and the old one from the
    // panel.
    EXPECT_EQ(data.getGold(), 0);
    EXPECT_EQ(ShopMgr::getInstance().getShopLv(4), 1);
    EXPECT_EQ(soundCount(manager::SOUND_PROGRESS), 1);
    EXPECT_FALSE(stageTouch());
    // The shown level waits for the sweep.
    EXPECT_EQ(p.level(), 1);
    // 1.2 seconds are 72 frames at 60 a second. 69 frames stop just short of the end and the 3
    // that follow complete it.
    frames(69);
    EXPECT_FALSE(stageTouch());
    EXPECT_EQ(p.level(), 1);
    frames(3);
    EXPECT_TRUE(stageTouch());
    EXPECT_EQ(p.level(), 2);
    EXPECT_EQ(p.upgradeNum().num(), 1500);
    EXPECT_EQ(p.descText().text(), "Auto time 09:50");
    EXPECT_TRUE(p.descOpen());
    // descOpen() turns true at once, but the tab still has to slide from 455 to 300, which is done
    // within these 10 frames.
    frames(10);
    EXPECT_EQ(p.descTab().x(), 300);
    EXPECT_EQ(soundCount(manager::SOUND_BOX_GOOD), 1);
    // Two amounts of experience are accepted, so the test must not be tightened to one of them.
    EXPECT_TRUE(heart().pendingExp() == 20 || heart().pendingExp() == 30) << heart().pendingExp();
    EXPECT_EQ(heart().activePieces().size(), 5u);
    // The tab closes at the next tap on it.
    auto tab = p.descTab().localToGlobal({100, 30});
    closePopups();
    harness().tap(tab.x, tab.y);
    EXPECT_FALSE(p.descOpen());
}

TEST_F(ShopPanelTest, ARubyLevelToFivePopsTheFirstStar) {
    auto& data = DataMgr::getInstance();
    auto& p = openAt(4);
    data.setRuby(5, false);
    press(p.upgradeButton());
    auto* req = transport.last("useRuby");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->body["type"], "upgrade");
    EXPECT_EQ(req->body["shopId"], 4);
    // The request names the shown level being bought, which is 5, while the stored level is still
    // 3. Unlike a gold purchase, nothing is raised until the server has answered.
    EXPECT_EQ(req->body["level"], 5);
    EXPECT_EQ(ShopMgr::getInstance().getShopLv(4), 3);
    transport.answer("useRuby", {{"ruby", 0}, {"price", 5}});
    EXPECT_EQ(data.getRuby(), 0);
    EXPECT_EQ(ShopMgr::getInstance().getShopLv(4), 4);
    frames(72);
    EXPECT_EQ(p.level(), 5);
    EXPECT_TRUE(stageTouch());
    EXPECT_TRUE(p.stars().star(0).visible());
    // The new star appears at more than twice its size when the sweep ends and shrinks to 1. Its
    // sound belongs to the shrinking, so it is absent here and heard once within the next 30
    // frames.
    EXPECT_GT(p.stars().star(0).scaleX(), 2);
    EXPECT_EQ(soundCount(manager::SOUND_HEART_GET), 0);
    frames(30);
    EXPECT_EQ(soundCount(manager::SOUND_HEART_GET), 1);
    frames(40);
    EXPECT_NEAR(p.stars().star(0).scaleX(), 1, 1e-4);
}

TEST_F(ShopPanelTest, ARefusedRubyLevelChangesNothingButTheBalance) {
    auto& data = DataMgr::getInstance();
    auto& p = openAt(4);
    data.setRuby(5, false);
    press(p.upgradeButton());
    // The refusal carries a balance of its own, and the player's 5 rubies become the server's 2.
    // The 80 frames outlast the 72 of a sweep, so a level-up started by mistake would show in the
    // checks below.
    transport.answer("useRuby", {{"ruby", 2}}, "E2001");
    frames(80);
    EXPECT_EQ(ShopMgr::getInstance().getShopLv(4), 3);
    EXPECT_EQ(p.level(), 4);
    EXPECT_EQ(data.getRuby(), 2);
    EXPECT_FALSE(msg().showing());
    EXPECT_TRUE(stageTouch());
    // Too few rubies: the purchase message, no request.
    const size_t sent = transport.requests.size();
    // With 2 rubies against a price of 5 the panel refuses by itself. The request count taken
    // before the press shows that the server is not asked.
    press(p.upgradeButton());
    EXPECT_EQ(msg().key(), "not_enough_ruby");
    EXPECT_EQ(transport.requests.size(), sent);
}

TEST_F(ShopPanelTest, LevelTwentyNineToThirtyThenTheButtonIsSilent) {
    auto& data = DataMgr::getInstance();
    auto& p = openAt(29);
    data.setRuby(1000, false);
    press(p.upgradeButton());
    transport.answer("useRuby", {{"ruby", 0}});
    frames(72);
    EXPECT_EQ(p.level(), 30);
    EXPECT_EQ(p.stars().starsShown(), 6);
    EXPECT_GT(p.stars().star(5).scaleX(), 2);
    EXPECT_FALSE(p.upgradeIcon().visible());
    EXPECT_EQ(p.upgradeButton().upState().name, "popUpgradeBtn0003");
    // Lets the sixth star finish its animation and sound before the log is cleared, so that
    // whatever is logged afterwards comes from the press alone.
    frames(60);
    sound().clearLog();
    const size_t sent = transport.requests.size();
    press(p.upgradeButton());
    EXPECT_TRUE(sound().log().empty());
    EXPECT_EQ(transport.requests.size(), sent);
    EXPECT_EQ(ShopMgr::getInstance().getShopLv(4), 29);
}

TEST_F(ShopPanelTest, ClosingDuringALevelUpCancelsItAndGivesTouchBack) {
    DataMgr::getInstance().incGold(1000, false);
    auto& p = openAt(1);
    press(p.upgradeButton());
    EXPECT_FALSE(stageTouch());
    // Closed in the middle of the sweep, when the touch is off. The close has to turn it on again,
    // since the sweep that would have done so is cancelled.
    p.destroy();
    EXPECT_TRUE(stageTouch());
    EXPECT_FALSE(p.isOpen());
    EXPECT_EQ(p.numChildren(), 0);
    // Well past the 72 frames of the sweep: a delayed call that survived the close would by now
    // have played the sound or handed out experience and gold.
    frames(120);
    EXPECT_EQ(soundCount(manager::SOUND_BOX_GOOD), 0);
    EXPECT_EQ(heart().pendingExp(), 0);
    EXPECT_EQ(heart().pendingGold(), 0);
}

TEST_F(ShopPanelTest, TheCompleteButtonFollowsTheVideoAndTheDailyLimit) {
    auto& shops = ShopMgr::getInstance();
    // The button's visibility is decided when the panel is initialised, so the panel is closed and
    // opened again to see the change of video.ready.
    video.ready = false;
    openAt(1);
    EXPECT_FALSE(panel().completeButton().visible());
    panel().destroy();
    video.ready = true;
    panel().init(4);
    EXPECT_TRUE(panel().completeButton().visible());
    // Shown once, it stays shown while the panel is open.
    video.ready = false;
    frames(60);
    EXPECT_TRUE(panel().completeButton().visible());
    // Nothing cooking: "noAuto".
    press(panel().completeButton());
    EXPECT_EQ(msg().key(), "noAuto");
    msg().tapOk();
    // Three menus cooking: the video's reward ends them all within a second.
    const auto now = DataMgr::getInstance().getSvrTime();
    for (int m = 0; m < 3; ++m) {
        shops.incMadeMenuNum(4, m, 1);
        shops.setMenuFinishT(4, m, now);
    }
    press(panel().completeButton());
    ASSERT_EQ(msg().key(), "video_cook");
    // The message carries the reward as a callable. It is copied before the message is dismissed
    // and then called directly, so no video has to play.
    auto reward = msg().data();
    msg().tapNo();
    reward.call();
    EXPECT_EQ(shops.getAutoAds(), 1);
    wait(1.1);
    for (int m = 0; m < 3; ++m) {
        // Each menu had been made once, so a finished cooking brings it to 2, and a finish time of
        // -1 marks it as no longer cooking.
        EXPECT_EQ(shops.getMadeMenuNum(4, m), 2) << m;
        EXPECT_EQ(shops.getMenuFinishT(4, m), -1) << m;
    }
    wait(1.1);
    EXPECT_EQ(slot(0).display(), RecipeObj::Display::IDLE);
    // The day's fifth video: the button is checked again at the tap and offers no sixth.
    for (int i = 0; i < 4; ++i) shops.completeAutoCook(4);
    ASSERT_EQ(shops.getAutoAds(), 5);
    shops.setMenuFinishT(4, 0, now);
    closePopups();
    press(panel().completeButton());
    EXPECT_FALSE(msg().showing());
    EXPECT_FALSE(panel().completeButton().visible());
}

TEST_F(ShopPanelTest, SlotStatesLockLevelAndStockPlaces) {
    auto& shops = ShopMgr::getInstance();
    // 99 and 100 lie on either side of the change from two digits to three. The wider number moves
    // the mark from 53 to 48 and the number from 59 to 58.
    for (int i = 0; i < 99; ++i) shops.incMadeMenuNum(4, 1, 1);
    shops.incMadeMenuNum(4, 2, 100);
    openAt(9);
    EXPECT_EQ(slot(0).display(), RecipeObj::Display::NEVER_MADE);
    EXPECT_EQ(slot(0).stock().num(), 0);
    EXPECT_TRUE(slot(0).stockMark().visible());
    EXPECT_EQ(slot(1).display(), RecipeObj::Display::IDLE);
    EXPECT_EQ(slot(1).stock().num(), 99);
    EXPECT_EQ(slot(1).stockMark().x(), 53);
    EXPECT_EQ(slot(1).stock().x(), 59);
    EXPECT_EQ(slot(2).stock().num(), 100);
    EXPECT_EQ(slot(2).stockMark().x(), 48);
    EXPECT_EQ(slot(2).stock().x(), 58);
    EXPECT_EQ(slot(3).display(), RecipeObj::Display::LOCKED);
    EXPECT_EQ(slot(3).lockText().text(), "Lv. 10");
    EXPECT_EQ(slot(0).name().text(), shops.getMenuName(4, 0));
    // The level-up to 10 (20 rubies) opens menu 3.
    DataMgr::getInstance().setRuby(20, false);
    // Menu 3 opens at level 10 and menu 4 at 15, so one level-up from 9 must change slot 3 and
    // leave slot 4 locked. The slot follows the shown level, hence the wait for the sweep.
    press(panel().upgradeButton());
    transport.answer("useRuby", {{"ruby", 0}});
    frames(72);
    EXPECT_EQ(slot(3).display(), RecipeObj::Display::NEVER_MADE);
    EXPECT_EQ(slot(4).display(), RecipeObj::Display::LOCKED);
    EXPECT_EQ(slot(4).lockText().text(), "Lv. 15");
}

TEST_F(ShopPanelTest, CountdownsStepOnceASecondInOneChain) {
    auto& shops = ShopMgr::getInstance();
    // Made once beforehand, so the slot starts as IDLE and not as NEVER_MADE.
    shops.incMadeMenuNum(4, 0, 1);
    openAt(1);
    press(slot(0).autoButton());
    EXPECT_EQ(slot(0).display(), RecipeObj::Display::COOKING);
    EXPECT_EQ(slot(0).minutes().num(), 10);
    EXPECT_EQ(slot(0).seconds().num(), 0);
    wait(1);
    EXPECT_EQ(slot(0).minutes().num(), 9);
    EXPECT_EQ(slot(0).seconds().num(), 59);
    // Refreshes for other reasons replace the chain: still one step a second.
    const int entries = engine::core::Juggler::main().size();
    // Each update must drop the slot's pending call before it adds a new one. Otherwise the
    // juggler's count would grow here and the clock would run too fast.
    slot(0).update();
    slot(0).update();
    EXPECT_EQ(engine::core::Juggler::main().size(), entries);
    // 1 + 598 seconds of the 600 have passed, which leaves 0:01. A doubled chain would have
    // reached zero long before.
    wait(598);
    EXPECT_EQ(slot(0).minutes().num(), 0);
    EXPECT_EQ(slot(0).seconds().num(), 1);
    // Due: the street's update ends it and the slot shows the button again.
    wait(2.1);
    EXPECT_EQ(shops.getMadeMenuNum(4, 0), 2);
    EXPECT_EQ(slot(0).display(), RecipeObj::Display::IDLE);
    // Closing releases the slots and their chains.
    press(slot(0).autoButton());
    // A copy of the owning pointer keeps the slot alive after the panel lets go of it, so the
    // juggler can still be asked about the same object.
    auto s0 = panel().slots()[0];
    EXPECT_TRUE(engine::core::Juggler::main().containsDelayedCalls(s0.get()));
    panel().destroy();
    EXPECT_FALSE(engine::core::Juggler::main().containsDelayedCalls(s0.get()));
}

// 29 levels above the first take off 290 seconds: 600 - 290 = 310, or 5:10, the same time the
// description gives for level 30.
TEST_F(ShopPanelTest, AtTheTopLevelAutomaticCookingTakesFiveMinutesTen) {
    ShopMgr::getInstance().incMadeMenuNum(4, 0, 1);
    openAt(30);
    press(slot(0).autoButton());
    EXPECT_EQ(slot(0).minutes().num(), 5);
    EXPECT_EQ(slot(0).seconds().num(), 10);
}

struct PickCase {
    float dx;
    bool picks;
};
class SlotPickTest : public ShopPanelTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(SlotPickTest, APressAndReleaseLessThanFiveApartPicksTheMenu) {
    openAt(1);
    auto at = slot(0).dish().localToGlobal({30, 20});
    // A value the tap cannot produce, since slot 0 would set 0. If it is still 5 afterwards,
    // nothing was picked.
    ShopMgr::getInstance().nowMenuId = 5;
    tapAt(at, GetParam().dx);
    // The way into the shop may already be traced or may still be waiting behind the loading
    // cover; either one counts as a pick.
    EXPECT_EQ(traced("nav streetToGame") || _game->loading().interloadShown(), GetParam().picks);
    if (GetParam().picks) {
        EXPECT_EQ(ShopMgr::getInstance().nowShopId, 4);
        EXPECT_EQ(ShopMgr::getInstance().nowMenuId, 0);
        wait(0.5);
        EXPECT_EQ(_game->nowScreen(), "Game");
        // Leaving the street closed the panel with it.
        EXPECT_FALSE(street().initialized());
        EXPECT_EQ(street().numChildren(), 0);
    } else {
        EXPECT_EQ(ShopMgr::getInstance().nowMenuId, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Rule, SlotPickTest,
                         ::testing::Values(PickCase{4, true}, PickCase{-4, true},
                                           PickCase{5, false}));

TEST_F(ShopPanelTest, ALockedSlotCannotBePicked) {
    openAt(1);
    auto at = slot(3).dish().localToGlobal({30, 20});
    tapAt(at);
    EXPECT_FALSE(_game->loading().interloadShown());
    EXPECT_TRUE(panel().isOpen());
}

TEST_F(ShopPanelTest, TheMenuRowPullsToItsLastMenuWhichIsPicked) {
    openAt(20);
    auto& h = harness();
    // Pulls the row 300 units to the left in steps, rests half a second before lifting, and then
    // gives the row a second to settle before positions are read.
    h.down(380, 688);
    for (float x : {280.0f, 180.0f, 80.0f}) h.move(x, 688);
    h.wait(0.5);
    h.up(80, 688);
    h.wait(1);
    // The row ends with its last card inside the view (45 to 430).
    auto last = slot(5).dish().localToGlobal({0, 0});
    EXPECT_GT(last.x, 45);
    EXPECT_LT(last.x + slot(5).dish().width(), 431);
    // The point is taken from the slot after the pull, so it follows the row to where the card now
    // lies.
    tapAt(slot(5).dish().localToGlobal({30, 20}));
    EXPECT_EQ(ShopMgr::getInstance().nowMenuId, 5);
}

TEST_F(ShopPanelTest, ThePriceListShowsEveryMenuAtTheOpeningPrice) {
    auto& p = openAt(10);
    press(p.priceButton());
    ASSERT_TRUE(p.menuInfo().isOpen());
    std::vector<int> prices;
    for (auto& row : p.menuInfo().rows()) prices.push_back(row->price());
    // Six rows at level 10, although menu 4 needs level 15: the list includes locked menus. Prices
    // rise by 20 from one menu to the next.
    EXPECT_EQ(prices, (std::vector<int>{120, 140, 160, 180, 200, 220}));
    press(*p.menuInfo().closeButton());
    EXPECT_FALSE(p.menuInfo().isOpen());
    p.destroy();
    // This shop has four menus, so neither the slots nor the rows may be assumed to number six,
    // and nothing of the previous shop's six may remain after reopening.
    p.init(ShopMgr::DDOKBOKKI);
    press(p.priceButton());
    EXPECT_EQ(p.menuInfo().rows().size(), 4u);
    EXPECT_EQ(p.slots().size(), 4u);
}

TEST_F(ShopPanelTest, BackAndHelpButtons) {
    auto& p = openAt(1);
    press(p.helpButton());
    EXPECT_TRUE(traced("popup help"));
    closePopups();
    sound().clearLog();
    press(p.backButton());
    EXPECT_FALSE(p.isOpen());
    // The order counts as well: closing the panel plays its sound before the button's click is
    // heard.
    EXPECT_EQ(sound().log(),
              (std::vector<std::string>{"sound SOUND_POP_CLOSE", "sound SOUND_BTN_CLICK"}));
}

}  // namespace
}  // namespace game::testing
