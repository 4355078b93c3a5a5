/*
 * Follows an award of hearts or gold from HeartMgr to the top bar. The amount goes into the
 * profile and the save at once, while HeartBtn splits it into pieces that fall, land and fly home.
 * The counters show the profile less what is still pending, so they climb as shares arrive. The
 * level popup waits for the piece that crosses the threshold. Tests either step frames until the
 * pieces are home or look at them in mid-flight.
 */
#include "game/objects/HeartBtn.h"
#include "game/ui/TopInter.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {
namespace {

using manager::DataMgr;
using manager::HeartMgr;
using objects::HeartBtn;
using objects::HeartObj;

// A seed whose second draw (the raise of a small award) falls below or above the chance.
uint64_t seedWhereRaise(bool raise) {
    for (uint64_t s = 1; s < 100000; ++s) {
        engine::core::Random r(s);
        // The first draw is thrown away, because the second one decides the raise.
        r.random();
        if ((r.random() < HeartMgr::RANDOM_MUL) == raise) return s;
    }
    // The search starts at 1, so 0 can only mean that no seed was found.
    return 0;
}

class HeartBtnTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        makeGame();
        DataMgr::getInstance().init();
        _game->makeScreen();
        // The heart button is reached through the top bar, so the bar has to be shown first. The
        // trace is cleared afterwards and popup counts start from nothing.
        _game->showCustomPopup("topInter");
        trace.clear();
    }
    ui::TopInter& top() { return _game->topInter(); }
    HeartBtn& btn() { return *top().heartBtn(); }
    DataMgr& data() { return DataMgr::getInstance(); }
    // Until every piece has arrived (bounded).
    void flyAll() {
        // At most 600 frames, so a piece that never arrives fails the assertion below instead of
        // hanging the test.
        for (int i = 0; i < 600 && !btn().activePieces().empty(); ++i) frames(1);
        ASSERT_TRUE(btn().activePieces().empty());
        // Gives the counters time to finish rolling after the last arrival.
        frames(30);
    }
    // Reads the pieces still under way, so it has to be called before any of them gets home.
    std::vector<int> shares() const {
        std::vector<int> out;
        for (const auto& p : _game->topInter().heartBtn()->activePieces())
            out.push_back(p->getExp());
        return out;
    }
    int popupCount(const std::string& key) const {
        return static_cast<int>(std::count(trace.begin(), trace.end(), "popup " + key));
    }
    // The profile as the save file holds it.
    std::pair<int, int> saved() {
        // Starts a new profile from the save, which makes earlier references to the profile void.
        DataMgr::resetInstance();
        DataMgr::getInstance().init();
        return {DataMgr::getInstance().getExp(), DataMgr::getInstance().getGold()};
    }
};

// Equal shares with the remainder on the last piece: 7 in 5 gives 1 each and 1 + 2 = 3 for the
// fifth. An amount below the piece count gives that many ones, and a count of 0 gives a single
// piece. With -1 the split picks the count itself: 200 becomes 20 pieces of 10, and 40000 still
// only 20, of 2000 each.
TEST(HeartBtnSplit, SharesAddUpInAtMostTwentyPieces) {
    struct Case {
        int amount, pieces;
        std::vector<int> shares;
    } cases[] = {
        {7, 5, {1, 1, 1, 1, 3}},        {3, 5, {1, 1, 1}}, {0, -1, {0}}, {20, 5, {4, 4, 4, 4, 4}},
        {300, 5, {60, 60, 60, 60, 60}}, {5, 0, {5}},
    };
    for (const auto& c : cases) EXPECT_EQ(HeartBtn::split(c.amount, c.pieces), c.shares);
    EXPECT_EQ(HeartBtn::split(5000, -1), std::vector<int>(20, 250));
    EXPECT_EQ(HeartBtn::split(40000, -1), std::vector<int>(20, 2000));
    EXPECT_EQ(HeartBtn::split(200, -1), std::vector<int>(20, 10));
}

// The raise is half the amount, rounded up: 5 gives 7.5 and pays 8. It reaches up to 30, which
// pays 45, while 31 is paid as it is even with a winning draw.
TEST_F(HeartBtnTest, SmallHeartAwardsAreRaisedByHalfWithTheChance) {
    struct Case {
        int amount;
        bool raise;
        int paid;
    } cases[] = {{20, true, 30}, {30, true, 45}, {5, true, 8}, {31, true, 31}, {20, false, 20}};
    for (const auto& c : cases) {
        // Seeded anew for each award, so that the deciding draw is the second one again whatever
        // the flight before has used.
        engine::core::Random::game().seed(seedWhereRaise(c.raise));
        int before = data().getExp();
        HeartMgr::getInstance().makeHeart(240, 400, c.amount, 5);
        EXPECT_EQ(data().getExp() - before, c.paid) << c.amount;
        EXPECT_EQ(btn().activeHeartCounts().back()->num(), c.paid);
        int sum = 0;
        for (int s : shares()) sum += s;
        EXPECT_EQ(sum, c.paid);
        // Brings every piece home, so that the next case's shares are its own alone.
        flyAll();
    }
}

TEST_F(HeartBtnTest, NoHeartsAtTheTopLevelButGoldAlwaysFlies) {
    // The experience at which the last level begins; from here on a heart award is dropped whole,
    // sound and floating count included.
    data().setExp(21030);
    ASSERT_EQ(data().getLevel(), DataMgr::MAX_LEVEL);
    sound().clearLog();
    HeartMgr::getInstance().makeHeart(240, 400, 20, 5);
    EXPECT_TRUE(btn().activePieces().empty());
    EXPECT_TRUE(btn().activeHeartCounts().empty());
    EXPECT_TRUE(sound().log().empty());
    EXPECT_EQ(data().getExp(), 21030);
    HeartMgr::getInstance().makeGold(240, 400, 7, 5, 0);
    EXPECT_EQ(shares(), (std::vector<int>{1, 1, 1, 1, 3}));
    EXPECT_EQ(data().getGold(), 7);
}

TEST_F(HeartBtnTest, AwardsAreSavedWhenMadeAndTheCountersFollowTheFlight) {
    data().incGold(1000, true);
    HeartMgr::getInstance().makeHeart(240, 400, HeartMgr::COOK_HEART, 5);
    HeartMgr::getInstance().makeGold(240, 400, HeartMgr::COOK_GOLD, 5);
    EXPECT_EQ(data().getGold(), 1300);
    // The profile already holds 1300. The counter takes off the 300 pending and so still shows
    // 1000.
    EXPECT_EQ(btn().pendingGold(), 300);
    EXPECT_EQ(top().goldNum()->num(), 1000);  // nothing has arrived yet
    frames(60);
    // Some coins home, the counter climbs by their shares only.
    int shown = top().goldNum()->num();
    EXPECT_GE(shown, 1000);
    EXPECT_LE(shown, 1300);
    flyAll();
    EXPECT_EQ(top().goldNum()->num(), 1300);
    EXPECT_EQ(btn().pendingGold(), 0);
    EXPECT_EQ(btn().pendingExp(), 0);
    EXPECT_EQ(btn().levelNum()->num(), 1);
}

TEST_F(HeartBtnTest, QuittingMidFlightLosesNothing) {
    // Without the raise the 20 hearts stay 20, which the saved pair below relies on.
    engine::core::Random::game().seed(seedWhereRaise(false));
    HeartMgr::getInstance().makeHeart(240, 400, 20, 5);
    HeartMgr::getInstance().makeGold(240, 400, 300, 5);
    frames(10);
    ASSERT_FALSE(btn().activePieces().empty());
    // The game goes away with every piece still in the air.
    _game->removeFromParent(true);
    // The game is let go before the save is read, so no piece can arrive and help the numbers.
    _game.reset();
    EXPECT_EQ(saved(), std::make_pair(20, 300));
}

TEST_F(HeartBtnTest, APieceCrossingTwoLevelsOpensOnePopupAndPaysOneBonus) {
    data().setExp(100);
    HeartMgr::getInstance().makeHeart(240, 400, 500, 1);
    // Credited at once, the bonus of the level reached (2) with it; nothing shown yet.
    EXPECT_EQ(data().getLevel(), 2);
    // The jump from 100 to 600 passes level 1 and reaches level 2. Only the bonus of level 2 is
    // paid, 1000, not the 500 of level 1 on top.
    EXPECT_EQ(data().getGold(), DataMgr::getLevelupBonusGold(2));
    EXPECT_EQ(popupCount("heart"), 0);
    EXPECT_EQ(btn().levelNum()->num(), 1);
    flyAll();
    EXPECT_EQ(popupCount("heart"), 1);
    // Levels count from 0 and are shown from 1, so level 2 reads as 3.
    EXPECT_EQ(btn().levelNum()->num(), 3);
    EXPECT_EQ(top().goldNum()->num(), 1000);
    EXPECT_EQ(saved(), std::make_pair(600, 1000));
}

TEST_F(HeartBtnTest, OnlyThePieceThatCrossesBringsTheLevelUp) {
    data().setExp(110);
    HeartMgr::getInstance().makeHeart(240, 400, 50, 5);  // 10 each: the first one crosses 120
    ASSERT_EQ(btn().activePieces().size(), 5u);
    // The first piece takes 110 to 120 and carries the bonus; -1 marks a piece that brings no
    // level.
    EXPECT_EQ(btn().activePieces()[0]->levelUpBonus(), 500);
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(btn().activePieces()[i]->levelUpBonus(), -1);
    flyAll();
    EXPECT_EQ(popupCount("heart"), 1);
    EXPECT_EQ(data().getGold(), 500);
}

TEST_F(HeartBtnTest, PiecesFallLandAndGoHomeFrameByFrame) {
    HeartMgr::getInstance().makeGold(100, 300, 2, 2, 1, true);
    ASSERT_EQ(btn().activePieces().size(), 2u);
    auto first = btn().activePieces()[0];
    auto second = btn().activePieces()[1];
    EXPECT_EQ(first->state(), HeartObj::State::Falling);
    // Pieces start one after another, and a waiting one stays hidden.
    EXPECT_EQ(second->state(), HeartObj::State::Waiting);
    EXPECT_FALSE(second->visible());
    // Launched upward, drifting toward the middle.
    EXPECT_LT(first->vy(), -5 - 5.0);
    double vy = first->vy();
    // Updating the piece directly moves it by one step and leaves the other where it is. The step
    // adds 0.4 to the downward speed.
    first->update();
    EXPECT_DOUBLE_EQ(first->vy(), vy + 0.4);
    // A tap on a falling piece does nothing.
    harness().tap(static_cast<float>(first->posX()), static_cast<float>(first->posY()));
    EXPECT_NE(first->state(), HeartObj::State::Homing);
    int n = 0;
    while (first->state() != HeartObj::State::Landed && n++ < 300) first->update();
    ASSERT_EQ(first->state(), HeartObj::State::Landed);
    // y grows downward, so a landed piece lies below the line.
    EXPECT_GT(first->posY(), HeartObj::LAND_LINE);
    // Lying: a tap sends it home at once.
    harness().tap(static_cast<float>(first->posX()), static_cast<float>(first->posY()));
    EXPECT_EQ(first->state(), HeartObj::State::Homing);
    wait(0.7);
    EXPECT_EQ(first->state(), HeartObj::State::Idle);
    // Left alone, the second goes home on its 20th landed frame.
    n = 0;
    while (second->state() != HeartObj::State::Landed && n++ < 600) frames(1);
    // With the landing frame that makes 19 frames on the ground, one short of the 20 after which
    // it leaves.
    frames(18);  // the landing frame already counted one
    EXPECT_EQ(second->state(), HeartObj::State::Landed);
    frames(1);
    EXPECT_EQ(second->state(), HeartObj::State::Homing);
}

TEST_F(HeartBtnTest, FloatingCountsRiseFadeAndKeepSixDigits) {
    // Seven digits on a count of six places: only the lowest six show, all zeros. The count starts
    // 10 above the award, rises 2 in the first frame and is gone after 50.
    HeartMgr::getInstance().makeGold(300, 500, 1000000, -1);
    ASSERT_EQ(btn().activeGoldCounts().size(), 1u);
    auto count = btn().activeGoldCounts()[0];
    EXPECT_EQ(count->text(), "000000");
    EXPECT_FLOAT_EQ(count->x(), 300 - 64);
    EXPECT_FLOAT_EQ(count->y(), 490);
    EXPECT_EQ(shares(), std::vector<int>(20, 50000));
    frames(1);
    EXPECT_FLOAT_EQ(count->y(), 488);
    frames(49);
    EXPECT_TRUE(btn().activeGoldCounts().empty());
    EXPECT_FALSE(count->visible());
    // Pools grow when awards outrun them and never shrink.
    EXPECT_GE(btn().piecePoolSize() + btn().activePieces().size(), 20u);
}

TEST_F(HeartBtnTest, TappingTheButtonOpensTheLevelPopup) {
    harness().tap(42, 40);
    EXPECT_EQ(popupCount("heart"), 1);
}

TEST_F(HeartBtnTest, TopBarCountersCutRollAndOpenTheirPopups) {
    data().incGold(12345678, true);
    EXPECT_EQ(top().goldNum()->text(), "2345678");
    data().setRuby(1234567, false);
    EXPECT_EQ(top().rubyNum()->text(), "234567");
    // Leaves 100, with the counter rolling towards it. The 900 added six frames later arrive in
    // mid-roll, and the counter has to end on the new total of 1000.
    data().incGold(-12345678 + 100, true, true);
    frames(6);
    data().incGold(900, true, true);
    frames(20);
    EXPECT_EQ(top().goldNum()->num(), 1000);
    harness().tap(120, 35);
    EXPECT_EQ(popupCount("shop"), 1);
    // Hidden so that the next tap reaches the top bar and not the shop popup.
    _game->getPopupObj("shop")->setVisible(false);
    harness().tap(440, 30);
    EXPECT_EQ(popupCount("setup"), 1);
}

}  // namespace
}  // namespace game::testing
