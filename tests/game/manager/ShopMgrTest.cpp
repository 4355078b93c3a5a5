/*
 * Checks the shops' catalogue, levels, prices, automatic cooking and offline sales, together with
 * the shop and video files they are stored in. Time runs as server time moved on by the fixture's
 * clock, and ShopMgr::update turns the time passed into finished dishes and sales. A first update
 * with stock fixes the sale start, so most sale tests call update, advance the clock and call
 * update again. Which dish is sold is drawn at random, from a source the test sets or from the
 * game's own generator. Levels are stored from 0 but shown from 1, and the expected numbers follow
 * the shown level.
 */
#include <random>

#include "engine/core/Random.h"
#include "engine/storage/Amf3.h"
#include "game/manager/SaveJson.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/VideoSaveObj.h"
#include "tests/game/manager/ManagerFixture.h"
#include "tests/game/rules/TableFixture.h"

namespace game::manager::testing {
namespace {

using engine::storage::Value;

class ShopMgrTest : public ManagerFixture {
  protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        // A round base that moves on with the fixture's clock: after advanceSeconds(900) the
        // server time is 1000900.
        DataMgr::getInstance().setSvrTime(1'000'000);
        DataMgr::getInstance().init();
        // The source belongs to the current ShopMgr instance, so a test that calls restart must
        // set it again if it needs one.
        ShopMgr::getInstance().setRandom(
            [this] { return std::uniform_real_distribution<double>(0, 1)(_rng); });
    }
    // The shop record as stored in the shop file.
    std::optional<ShopSaveObj> storedShop() {
        // Reads the file and not the manager, so a match proves that the change was saved.
        auto tree = engine::storage::amf3::decodeAll(fileBytes(SaveMgr::FILE_SHOP));
        if (!tree || !tree->get("shop")) return std::nullopt;
        return ShopSaveObj::fromValue(*tree->get("shop"));
    }
    int totalSold() const {
        int n = 0;
        for (int s = 0; s < 12; ++s) {
            // Asks for six menus everywhere, though some shops have four. The missing ones must
            // count as 0.
            for (int m = 0; m < 6; ++m) n += ShopMgr::getInstance().getSellMenuNum(s, m);
        }
        return n;
    }
    // A fixed seed, so each test sees the same draws on every run.
    std::mt19937 _rng{12345};
};

TEST_F(ShopMgrTest, NewPlayer) {
    ShopMgr& s = ShopMgr::getInstance();
    for (int shop = 0; shop < 12; ++shop) {
        EXPECT_EQ(s.getShopLock(shop), shop < 5 ? 1 : 0);
        EXPECT_EQ(s.getShopLv(shop), 0);
        EXPECT_TRUE(s.isMenuOpen(shop, 0));
        EXPECT_FALSE(s.isMenuOpen(shop, 1));
        EXPECT_EQ(s.getMenuPrice(shop, 0), 100);
        // -1 means that nothing is cooking.
        EXPECT_EQ(s.getMenuFinishT(shop, 0), -1);
    }
    EXPECT_EQ(s.getShopUnlockPrice(), 10);
    EXPECT_EQ(s.getLevelupPrice(0), (rules::Price{rules::Currency::GOLD, 1000}));
}

// Follows one shop from shown level 4 to the top. Menu 5 costs 100 + 20 * 5 = 200 at first,
// because the bonus of 10 comes with each full five levels. At shown level 30 it has six bonuses
// and costs 260.
TEST_F(ShopMgrTest, LevelsPricesAndMenus) {
    ShopMgr& s = ShopMgr::getInstance();
    for (int i = 0; i < 3; ++i) s.incLevelup(ShopMgr::PASTA);  // shown 4
    // The step from shown level 4 to 5 is paid in rubies, while the first step of a new shop costs
    // gold.
    EXPECT_EQ(s.getLevelupPrice(ShopMgr::PASTA), (rules::Price{rules::Currency::RUBY, 5}));
    EXPECT_EQ(s.getMenuPrice(ShopMgr::PASTA, 5), 200);
    s.incLevelup(ShopMgr::PASTA);  // shown 5
    for (int m = 0; m < 6; ++m) EXPECT_EQ(s.getMenuPrice(ShopMgr::PASTA, m), 100 + 20 * m + 10);
    EXPECT_TRUE(s.isMenuOpen(ShopMgr::PASTA, 1));
    EXPECT_FALSE(s.isMenuOpen(ShopMgr::PASTA, 2));
    // Far more calls than there are levels left: the extra ones must change nothing.
    for (int i = 0; i < 40; ++i) s.incLevelup(ShopMgr::PASTA);  // stops at shown 30
    EXPECT_EQ(s.getShopLv(ShopMgr::PASTA), 29);
    // At the top there is no next level, so the price is empty and not zero.
    EXPECT_FALSE(s.getLevelupPrice(ShopMgr::PASTA));
    EXPECT_EQ(s.getMenuPrice(ShopMgr::PASTA, 5), 260);
    EXPECT_EQ(storedShop()->shopLvArr->at(ShopMgr::PASTA), 29);
}

// Each menu of every shop opens at the level typed for its menu id and sells for its base
// price plus 10 gold for every five shown levels, whatever the shop.
TEST_F(ShopMgrTest, EveryMenuOpensAndSellsAsItsFixtureSays) {
    ShopMgr& s = ShopMgr::getInstance();
    const auto rows = game::testing::textFixture("menu_prices.txt");
    ASSERT_EQ(rows.size(), 6u);
    for (int shop = 0; shop < ShopMgr::SHOP_MAX_NUM; ++shop) {
        for (int shown = 1; shown <= ShopMgr::SHOP_MAX_LV; ++shown) {
            for (const auto& r : rows) {
                const int m = std::stoi(r.at(0));
                // The fixture lists six menus, so its last rows are skipped for shops with fewer.
                if (m >= s.getMenuNumByShop(shop)) continue;
                SCOPED_TRACE("shop " + std::to_string(shop) + " menu " + r[0] + " level " +
                             std::to_string(shown));
                EXPECT_EQ(s.getMenuUnLockLv(shop, m), std::stoi(r.at(2)));
                EXPECT_EQ(s.isMenuOpen(shop, m), shown >= std::stoi(r.at(2)));
                // Integer division makes the price move in steps: shown levels 5 to 9 all add 10,
                // and level 10 adds 20.
                EXPECT_EQ(s.getMenuPrice(shop, m), std::stoi(r.at(1)) + 10 * (shown / 5));
            }
            // Raised only after the checks, so that level 1 is covered and the last round stays at
            // the maximum.
            if (shown < ShopMgr::SHOP_MAX_LV) s.incLevelup(shop);
        }
    }
}

// The price depends on how many shops are open, not on which one is bought. The mixed order shows
// it: shop 11 goes first for 10, then shop 5 for 30. After seven purchases all twelve are open and
// no price is left.
TEST_F(ShopMgrTest, UnlockPricesInTurnThenNone) {
    ShopMgr& s = ShopMgr::getInstance();
    const int expected[] = {10, 30, 50, 100, 200, 500, 1000};
    const int order[] = {11, 5, 9, 6, 10, 7, 8};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(s.getShopUnlockPrice(), expected[i]);
        s.unlockShop(order[i]);
    }
    EXPECT_FALSE(s.getShopUnlockPrice());
    EXPECT_EQ(storedShop()->shopLockArr->at(8), 1);
    // A record with fewer than five open shops has no price either.
    ShopSaveObj r;
    r.shopLockArr = std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    s.parseSaveObj(&r);
    EXPECT_FALSE(s.getShopUnlockPrice());
}

TEST_F(ShopMgrTest, CatalogueTexts) {
    ShopMgr& s = ShopMgr::getInstance();
    EXPECT_EQ(s.getMenuNumByShop(ShopMgr::SMOOTHIE), 4);
    // 12 and -1 are the first indexes outside the catalogue on either side.
    EXPECT_EQ(s.getMenuNumByShop(12), 0);
    EXPECT_EQ(s.getMenuNumByShop(-1), 0);
    // The first menu opens at 0, below the lowest shown level of 1, so it is available from the
    // start.
    const int opens[] = {0, 3, 6, 10};
    for (int m = 0; m < 4; ++m) EXPECT_EQ(s.getMenuUnLockLv(ShopMgr::CUTLET, m), opens[m]);
    LangSetting::set(Lang::JA);
    EXPECT_EQ(s.getShopName(ShopMgr::PIZZA), "ピアー");
    EXPECT_EQ(s.getMenuName(ShopMgr::PIE, 5), "肉パイ");
    LangSetting::set(Lang::KO);
    EXPECT_EQ(s.getShopName(ShopMgr::CHINESE), "중국집");
    LangSetting::set(Lang::EN);
    EXPECT_EQ(s.getShopName(ShopMgr::CHINESE), "Chinese restaurant");
    EXPECT_EQ(s.getMenuName(ShopMgr::TOAST, 0), "Bacon eggs Toast");
    // This shop has no menu 4, which gives an empty name.
    EXPECT_EQ(s.getMenuName(ShopMgr::DDOKBOKKI, 4), "");
}

// Cooking takes ten minutes at level 1 and ten seconds less for each further level: level 30 gives
// 600 - 290 = 310 s, shown as 05:10. The price line appears only from level 5 on, since below that
// the increase would be 0.
TEST_F(ShopMgrTest, RecipeDescription) {
    ShopMgr& s = ShopMgr::getInstance();
    struct Case {
        Lang lang;
        int level;
        const char* text;
    } cases[] = {
        {Lang::EN, 1, "Auto time 10:00"},
        {Lang::EN, 4, "Auto time 09:30"},
        {Lang::EN, 5, "Auto time 09:20\nIncrease cooking price 10"},
        {Lang::EN, 30, "Auto time 05:10\nIncrease cooking price 60"},
        {Lang::KO, 5, "자동요리시간 09:20\n요리판매가격 10증가"},
        {Lang::JA, 10, "自動調理時間 08:30\n料理価格 20増加"},
        {Lang::JA, 2, "自動調理時間 09:50"},
    };
    for (const auto& c : cases) {
        LangSetting::set(c.lang);
        EXPECT_EQ(s.getRecipeDesc(c.level), c.text);
        // The second argument makes no difference to the text in these cases.
        EXPECT_EQ(s.getRecipeDesc(c.level, true), c.text);
    }
}

TEST_F(ShopMgrTest, StepListsAreNewListsAndEmptyOutsideTheCatalogue) {
    ShopMgr& s = ShopMgr::getInstance();
    EXPECT_EQ(s.getRecipeByMenu(5, 1), (std::vector<std::string>{"F_2", "F_7", "F_6"}));
    auto a = s.getRecipeByMenu(4, 0);
    auto b = s.getRecipeByMenu(4, 0);
    // Shortening one list must leave the other whole, so a caller may consume its steps as it
    // likes.
    a.erase(a.begin());
    EXPECT_EQ(b, (std::vector<std::string>{"E_1", "E_2", "E_6", "E_7", "E_12"}));
    EXPECT_TRUE(s.getRecipeByMenu(12, 0).empty());
    EXPECT_TRUE(s.getRecipeByMenu(-1, 0).empty());
    // Menu 4 doesn't exist in a shop with four menus, although the index would fit a six-menu one.
    EXPECT_TRUE(s.getRecipeByMenu(5, 4).empty());
    EXPECT_TRUE(s.getRecipeByMenu(0, 6).empty());
}

// At this player level one dish is sold every 300 s. After 700 s that makes two sales, and the
// sale start moves to the present, which drops the remaining 100 s.
TEST_F(ShopMgrTest, SalesAtLevelZeroDropTheLeftover) {
    ShopMgr& s = ShopMgr::getInstance();
    s.incMadeMenuNum(ShopMgr::TOAST, 0, 3);
    s.update();  // sale start = now
    advanceSeconds(700);
    s.update();
    EXPECT_EQ(s.getSellMenuNum(ShopMgr::TOAST, 0), 2);
    EXPECT_EQ(s.getHaveMenuNum(ShopMgr::TOAST, 0), 1);
    EXPECT_EQ(s.getSellShopGold(ShopMgr::TOAST), 200);
    advanceSeconds(200);  // the 100 s left over are gone: 200 s is not a period
    s.update();
    EXPECT_EQ(s.getSellMenuNum(ShopMgr::TOAST, 0), 2);
    // The update after 200 s sold nothing and must have left the sale start alone. Only then do
    // these 100 s complete a period of 300 s and sell the third dish.
    advanceSeconds(100);
    s.update();
    EXPECT_EQ(s.getSellMenuNum(ShopMgr::TOAST, 0), 3);
    EXPECT_EQ(storedShop()->shopSellGold->at(0), 300);
    // Takes the shop's takings back to 0, in the file as well, so that they can't come back after
    // a restart.
    s.setSellShopGold(ShopMgr::TOAST);
    EXPECT_EQ(s.getSellShopGold(ShopMgr::TOAST), 0);
    EXPECT_EQ(storedShop()->shopSellGold->at(0), 0);
}

// An hour holds 120 periods of 30 s, but only ten dishes are in stock, so the sale must stop when
// the stock runs out. The price is the one at the time of the sale: 100 + 20 + 10 = 130 for pizza
// menu 1, and 100 for the smoothie.
TEST_F(ShopMgrTest, SalesAtLevelNineSellEverythingAtCurrentPrices) {
    ShopMgr& s = ShopMgr::getInstance();
    DataMgr::getInstance().setExp(30000);                      // level 9: a sale every 30 s
    for (int i = 0; i < 4; ++i) s.incLevelup(ShopMgr::PIZZA);  // shown 5: +10
    s.unlockShop(ShopMgr::SMOOTHIE);
    s.incMadeMenuNum(ShopMgr::PIZZA, 1, 4);
    s.incMadeMenuNum(ShopMgr::SMOOTHIE, 0, 6);
    s.update();
    advanceSeconds(3600);
    s.update();
    EXPECT_EQ(totalSold(), 10);
    EXPECT_EQ(s.getSellShopGold(ShopMgr::PIZZA), 4 * 130);
    EXPECT_EQ(s.getSellShopGold(ShopMgr::SMOOTHIE), 6 * 100);
}

TEST_F(ShopMgrTest, SaleDrawsAreSeededAndReproducible) {
    auto run = [this](unsigned seed) {
        restart();
        DataMgr::getInstance().setSvrTime(1'000'000);
        DataMgr::getInstance().init();
        std::mt19937 rng(seed);
        ShopMgr& s = ShopMgr::getInstance();
        s.setRandom([&rng] { return std::uniform_real_distribution<double>(0, 1)(rng); });
        for (int shop = 0; shop < 5; ++shop) s.incMadeMenuNum(shop, 0, 4);
        s.update();
        advanceSeconds(300 * 7);
        s.update();
        std::vector<int> sold;
        for (int shop = 0; shop < 5; ++shop) sold.push_back(s.getSellMenuNum(shop, 0));
        return sold;
    };
    const auto a = run(7);
    EXPECT_EQ(a, run(7));
    int total = 0;
    for (int x : a) total += x;
    // The first run covers seven periods of 300 s with 20 dishes in stock. The draws decide which
    // shops sell, while the total depends on time alone.
    EXPECT_EQ(total, 7);
}

TEST_F(ShopMgrTest, WithoutASourceTheDrawsComeFromTheGameSeed) {
    engine::core::Random& game = engine::core::Random::game();
    auto run = [&](uint64_t seed) {
        restart();  // a fresh manager has no source of its own
        DataMgr::getInstance().setSvrTime(1'000'000);
        DataMgr::getInstance().init();
        // Seeded after the managers are loaded and right before the sale, so that the sequence
        // starts at a known point.
        game.seed(seed);
        ShopMgr& s = ShopMgr::getInstance();
        for (int shop = 0; shop < 5; ++shop) s.incMadeMenuNum(shop, 0, 4);
        s.update();
        advanceSeconds(300 * 7);
        s.update();
        std::vector<int> sold;
        for (int shop = 0; shop < 5; ++shop) sold.push_back(s.getSellMenuNum(shop, 0));
        return sold;
    };
    const auto a = run(99);
    // A fresh generator with the same seed gives its first number. The game's generator would give
    // the same one if the sale had drawn nothing from it. The check has to come before the next
    // run, which seeds it again.
    EXPECT_NE(game.random(), engine::core::Random(99).random()) << "the game's source was drawn";
    EXPECT_EQ(a, run(99));
    // The game's generator is shared and outlives this test, so it is left at a fixed seed.
    game.seed(1);
}

// Redrawing until a dish in stock comes up would never end with this source. The sale must find
// the cakes anyway and still keep to the time: 600 s make two sales.
TEST_F(ShopMgrTest, ABrokenRandomSourceCannotHangTheSale) {
    ShopMgr& s = ShopMgr::getInstance();
    s.setRandom([] { return 0.0; });  // always shop 0, menu 0, which has no stock
    s.incMadeMenuNum(ShopMgr::CAKE, 2, 2);
    s.update();
    advanceSeconds(600);
    s.update();
    EXPECT_EQ(s.getSellMenuNum(ShopMgr::CAKE, 2), 2);
}

// While there is no stock, each update moves the sale start to the present, so idle time earns
// nothing later. Without that, the 5000 s would count as 16 periods and the new toast would be
// sold at the next update.
TEST_F(ShopMgrTest, NoStockMakesTheSaleStartFollowTheClock) {
    ShopMgr& s = ShopMgr::getInstance();
    advanceSeconds(5000);
    s.update();  // nothing in stock: sale start = now
    s.incMadeMenuNum(ShopMgr::TOAST, 0, 1);
    // One second short of a period.
    advanceSeconds(299);
    s.update();
    EXPECT_EQ(s.getSellMenuNum(ShopMgr::TOAST, 0), 0);
    advanceSeconds(1);
    s.update();
    EXPECT_EQ(s.getSellMenuNum(ShopMgr::TOAST, 0), 1);
}

// The stored start lies 500 s ahead of the server time. The first update must not pull it back to
// the present, or two dishes would be sold by second 799. The first sale is due at 1000500 + 300,
// which is second 800.
TEST_F(ShopMgrTest, ServerTimeBeforeTheSaleStartSellsNothing) {
    ShopMgr& s = ShopMgr::getInstance();
    ShopSaveObj r;
    r.sellStartT = 1'000'500;
    r.menuMadeArr = ShopSaveObj::Rows{{5}};
    s.parseSaveObj(&r);
    s.update();
    advanceSeconds(500 + 299);
    s.update();
    EXPECT_EQ(s.getSellMenuNum(0, 0), 0);
    advanceSeconds(1);
    s.update();
    EXPECT_EQ(s.getSellMenuNum(0, 0), 1);
}

TEST_F(ShopMgrTest, AutomaticCookingWhileAway) {
    ShopMgr& s = ShopMgr::getInstance();
    const int64_t now = DataMgr::getInstance().getSvrTime();
    // The third argument is the start of the cooking. The finish time is worked out from the
    // shop's level, here 600 s later.
    s.setMenuFinishT(ShopMgr::TOAST, 0, now);
    EXPECT_EQ(s.getMenuFinishT(ShopMgr::TOAST, 0), now + 600);
    EXPECT_EQ(s.calcMadeTime(ShopMgr::TOAST, 0), 600);
    EXPECT_EQ(storedShop()->menuFinishTArr->at(0).at(0), now + 600);
    // The game closes for 15 minutes.
    advanceSeconds(900);
    // Read before the restart, because resetting DataMgr drops the server time.
    const int64_t later = DataMgr::getInstance().getSvrTime();
    restart();
    DataMgr::getInstance().setSvrTime(later);
    DataMgr::getInstance().init();
    ShopMgr& t = ShopMgr::getInstance();
    t.setRandom([] { return 0.0; });
    // One update does both steps, and in this order: the finished cooking becomes stock, then the
    // sale draws on it. With the steps reversed there would be nothing to sell yet.
    t.update();
    EXPECT_EQ(t.getMenuFinishT(ShopMgr::TOAST, 0), -1);
    EXPECT_EQ(t.getMadeMenuNum(ShopMgr::TOAST, 0), 1);
    // A dish cooked while the game was closed counts for quests like any other.
    EXPECT_EQ(QuestMgr::getInstance().getQuestAchieve(QuestMgr::QUEST_MAKE_TOAST), 1);
    EXPECT_EQ(QuestMgr::getInstance().getDailyAchieve(QuestMgr::DAILY_MAKE), 1);
    EXPECT_EQ(t.getSellMenuNum(ShopMgr::TOAST, 0),
              1);  // 900 s since the last sale start: sold at once
    // Duration follows the level at the start.
    for (int i = 0; i < 29; ++i) t.incLevelup(ShopMgr::PIE);
    t.setMenuFinishT(ShopMgr::PIE, 0, later);
    EXPECT_EQ(t.getMenuFinishT(ShopMgr::PIE, 0), later + 310);
}

TEST_F(ShopMgrTest, VideoCompletesRunningCookingsAndSavesAtOnce) {
    ShopMgr& s = ShopMgr::getInstance();
    const int64_t now = DataMgr::getInstance().getSvrTime();
    s.setMenuFinishT(ShopMgr::TOAST, 0, now);
    s.setMenuFinishT(ShopMgr::TOAST, 2, now);
    s.completeAutoCook(ShopMgr::TOAST);
    EXPECT_EQ(s.getAutoAds(), 1);
    // A finish time of 0 means finished but not yet collected. It lies before the current server
    // time, so the next update collects the dish. An idle menu keeps its -1 and must not gain one.
    EXPECT_EQ(s.getMenuFinishT(ShopMgr::TOAST, 0), 0);
    EXPECT_EQ(s.getMenuFinishT(ShopMgr::TOAST, 1), -1);
    // Both the count and the zeroed times are on disk before any update.
    EXPECT_EQ(storedShop()->menuFinishTArr->at(0).at(2), 0);
    auto video = engine::storage::amf3::decodeAll(fileBytes(SaveMgr::FILE_VIDEO));
    ASSERT_TRUE(video);
    EXPECT_EQ(VideoSaveObj::fromValue(*video)->autoAds, 1);
    // The count is stored with the full date, which decides after a restart whether it still
    // holds.
    EXPECT_EQ(VideoSaveObj::fromValue(*video)->date, 20261225);
    s.update();
    EXPECT_EQ(s.getMadeMenuNum(ShopMgr::TOAST, 0), 1);
    EXPECT_EQ(s.getMadeMenuNum(ShopMgr::TOAST, 2), 1);
    EXPECT_EQ(s.getMadeMenuNum(ShopMgr::TOAST, 1), 0);
    // No cooking is running any more, yet each call still adds to the count.
    for (int i = 0; i < 4; ++i) s.completeAutoCook(ShopMgr::TOAST);
    EXPECT_EQ(s.getAutoAds(), 5);  // the day's limit of videos
}

TEST_F(ShopMgrTest, VideoCountBelongsToTheFullDate) {
    ShopMgr::getInstance().completeAutoCook(0);
    ShopMgr::getInstance().completeAutoCook(0);
    restart();
    // The date has not changed, so the count of 2 comes back from the file.
    DataMgr::getInstance().init();
    EXPECT_EQ(ShopMgr::getInstance().getAutoAds(), 2);
    _today = 20270125;  // same day of another month
    restart();
    DataMgr::getInstance().init();
    EXPECT_EQ(ShopMgr::getInstance().getAutoAds(), 0);
    // A file of an older build keeps only the day of the month.
    ASSERT_TRUE(
        SaveMgr::getInstance().saveLocalFile(SaveMgr::FILE_VIDEO, {VideoSaveObj{4, 25}.toValue()}));
    // Reads the video file into the running manager, with no restart needed.
    ShopMgr::getInstance().loadVideoLocal();
    EXPECT_EQ(ShopMgr::getInstance().getAutoAds(), 0);
}

// Making a dish switches the flag on by itself. The flag only reads true while the menu has stock,
// so it turns false when the last dish is sold, even though it was set to true before.
TEST_F(ShopMgrTest, AutoMakeFlag) {
    ShopMgr& s = ShopMgr::getInstance();
    EXPECT_FALSE(s.getAutoMake(0, 1));
    s.incMadeMenuNum(0, 1, 1);
    EXPECT_TRUE(s.getAutoMake(0, 1));
    s.setAutoMake(0, 1, false);
    EXPECT_FALSE(s.getAutoMake(0, 1));
    s.setAutoMake(0, 1, true);
    s.update();
    advanceSeconds(300);
    s.update();  // sold out: the flag reads false
    EXPECT_EQ(s.getHaveMenuNum(0, 1), 0);
    EXPECT_FALSE(s.getAutoMake(0, 1));
}

TEST_F(ShopMgrTest, RecordReadsBackWhateverClockTheServerSent) {
    // A real clock's seconds are past 2^28, so they travel as AMF3 doubles.
    for (const int64_t svr : {int64_t{1'767'229'200}, int64_t{-5000}, int64_t{5'000'000'000}}) {
        restart();
        DataMgr::getInstance().setSvrTime(svr);
        DataMgr::getInstance().init();
        DataMgr::getInstance().resetAllLocal();  // start from a new player each time
        ShopMgr& s = ShopMgr::getInstance();
        s.incMadeMenuNum(ShopMgr::TOAST, 0, 2);
        s.setMenuFinishT(ShopMgr::TOAST, 1, svr);
        s.incLevelup(ShopMgr::TOAST);
        restart();
        DataMgr::getInstance().init();
        EXPECT_EQ(ShopMgr::getInstance().getMadeMenuNum(ShopMgr::TOAST, 0), 2) << svr;
        EXPECT_EQ(ShopMgr::getInstance().getShopLv(ShopMgr::TOAST), 1) << svr;
        // Only the presence of the cooking is checked, not its time: -1 would mean that it was
        // lost.
        EXPECT_NE(ShopMgr::getInstance().getMenuFinishT(ShopMgr::TOAST, 1), -1) << svr;
    }
}

// Fields that the record leaves out, and entries beyond the end of a short list, keep their
// defaults. Surplus entries are ignored: here a row of eight menus and a lock list of 14 shops.
TEST_F(ShopMgrTest, ShortRecordKeepsDefaultsAndRoundTrips) {
    ShopMgr& s = ShopMgr::getInstance();
    ShopSaveObj r;
    r.shopLvArr = std::vector<int32_t>{3};
    r.menuMadeArr = ShopSaveObj::Rows{{1, 2}, {}, {9, 9, 9, 9, 9, 9, 9, 9}};
    r.shopLockArr = std::vector<int32_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    s.parseSaveObj(&r);
    EXPECT_EQ(s.getShopLv(0), 3);
    EXPECT_EQ(s.getShopLv(1), 0);
    EXPECT_EQ(s.getMadeMenuNum(0, 1), 2);
    // The first row ends after two menus, so this one stays at its default.
    EXPECT_EQ(s.getMadeMenuNum(0, 2), 0);
    EXPECT_EQ(s.getMadeMenuNum(2, 5), 9);
    EXPECT_EQ(s.getMenuFinishT(3, 3), -1);
    EXPECT_EQ(s.getShopLock(11), 1);

    // Saving always gives the full shape, however short the record was that came in: twelve rows,
    // each as long as its shop has menus, so four for shop 5.
    const ShopSaveObj full = s.getSaveObj();
    ASSERT_EQ(full.menuMadeArr->size(), 12u);
    EXPECT_EQ(full.menuMadeArr->at(5).size(), 4u);
    // AMF3 and JSON both bring back the same record.
    auto viaAmf = ShopSaveObj::fromValue(
        *engine::storage::amf3::decodeAll(engine::storage::amf3::encode(full.toValue())));
    auto viaJson = ShopSaveObj::fromValue(*SaveJson::parse(SaveJson::stringify(full.toValue())));
    ASSERT_TRUE(viaAmf && viaJson);
    for (const auto* o : {&*viaAmf, &*viaJson}) {
        // The fields are optionals, so the comparison also fails when one side lacks the field
        // altogether.
        EXPECT_EQ(o->shopLvArr, full.shopLvArr);
        EXPECT_EQ(o->menuMadeArr, full.menuMadeArr);
        EXPECT_EQ(o->menuSellArr, full.menuSellArr);
        EXPECT_EQ(o->menuFinishTArr, full.menuFinishTArr);
        EXPECT_EQ(o->shopSellGold, full.shopSellGold);
        EXPECT_EQ(o->sellStartT, full.sellStartT);
        EXPECT_EQ(o->shopLockArr, full.shopLockArr);
    }
}

}  // namespace
}  // namespace game::manager::testing
