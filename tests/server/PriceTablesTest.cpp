// What the server charges and pays, row by row, against the tables typed from the game's text:
// the gold packs, the ruby level-ups, the shop unlocks in turn, the ruby decorations, and every
// quest level's and daily mission's rubies.
#include "ServerFixture.h"
#include "tests/game/rules/TableFixture.h"

namespace servertest {
namespace {

using namespace game::testing;

class PriceTablesTest : public ServerFixture {
  protected:
    // One ruby short is refused and changes nothing; the exact price buys and leaves none.
    void buysAtExactly(const Account& me, const json& buy, int price) {
        setRuby(me, price - 1);
        EXPECT_EQ(code(act(me, buy)), "E2001");
        EXPECT_EQ(ruby(me), price - 1);
        setRuby(me, price);
        json reply = act(me, buy);
        ASSERT_EQ(code(reply), "TRUE");
        EXPECT_EQ(reply["result"]["price"], price);
        EXPECT_EQ(reply["result"]["ruby"], 0);
    }
};

TEST_F(PriceTablesTest, EveryGoldPackChargesItsRubiesAndCreditsItsGoldAndBonus) {
    Account me = registerDevice("packs");
    for (const auto& r : textFixture("purchase_packs.txt")) {
        const int row = std::stoi(r.at(0));
        if (row >= 5) continue;  // the ruby entry no row shows
        SCOPED_TRACE("row " + r[0]);
        const int price = std::stoi(r.at(1));
        setRuby(me, price - 1);
        EXPECT_EQ(code(act(me, {{"flag", "chargeGold"}, {"charge_value", row}})), "E2001");
        EXPECT_EQ(ruby(me), price - 1);
        setRuby(me, price);
        json reply = act(me, {{"flag", "chargeGold"}, {"charge_value", row}});
        ASSERT_EQ(code(reply), "TRUE");
        EXPECT_EQ(reply["result"]["charge_amount"], std::stoi(r.at(2)) + std::stoi(r.at(3)));
        EXPECT_EQ(reply["result"]["ruby"], 0);
    }
}

TEST_F(PriceTablesTest, EveryRubyLevelupAndUnlockCostsWhatItsTableSays) {
    Account me = registerDevice("levels");
    int rubyRows = 0;
    for (const auto& r : textFixture("shop_levelups.txt")) {
        if (std::stoi(r.at(1)) != 1) continue;  // gold rows are paid on the device
        ++rubyRows;
        const int reached = std::stoi(r.at(0)) + 1;
        const int price = std::stoi(r.at(2));
        SCOPED_TRACE("shown level " + std::to_string(reached));
        const json buy = {
            {"flag", "useRuby"}, {"type", "upgrade"}, {"shopId", 2}, {"level", reached}};
        buysAtExactly(me, buy, price);
    }
    EXPECT_EQ(rubyRows, 6);
    // The unlocks in turn, whichever shop: the sixth open shop first.
    const int order[] = {9, 5, 11, 7, 6, 10, 8};
    size_t i = 0;
    for (const auto& r : textFixture("shop_unlocks.txt")) {
        ASSERT_LT(i, 7u);
        const int price = std::stoi(r.at(1));
        SCOPED_TRACE(r[0] + " shops open");
        const json buy = {{"flag", "useRuby"}, {"type", "unlockShop"}, {"shopId", order[i++]}};
        buysAtExactly(me, buy, price);
    }
    EXPECT_EQ(i, 7u);
}

TEST_F(PriceTablesTest, EveryRubyDecorationCostsItsCataloguePriceAndGoldOnesAreNotSold) {
    Account me = registerDevice("deco");
    int ruby = 0, gold = 0;
    for (const auto& r : tableFixture("deco_catalogue.txt")) {
        const std::string type = "deco" + std::to_string(r.at(0)) + "_" + std::to_string(r.at(1));
        SCOPED_TRACE(type);
        const json buy = {{"flag", "useRuby"}, {"type", type}};
        if (r.at(2) == 0) {
            // Every gold item is refused, a few of each category checked.
            if (r.at(1) % 9 != 0) continue;
            ++gold;
            setRuby(me, 100000);
            EXPECT_EQ(code(act(me, buy)), "E1004");
            continue;
        }
        ++ruby;
        buysAtExactly(me, buy, r.at(3));
    }
    EXPECT_EQ(ruby, 21);
    EXPECT_GT(gold, 40);
}

TEST_F(PriceTablesTest, EveryQuestLevelAndDailyMissionPaysItsRubiesOnce) {
    Account me = registerDevice("quests");
    setRuby(me, 0);
    int64_t expected = 0;
    for (const auto& r : textFixture("quests.txt")) {
        const int id = std::stoi(r.at(0));
        const auto rubies = numbersOf(r.at(2));
        ASSERT_EQ(rubies.size(), 10u) << id;
        for (int level = 0; level < 10; ++level) {
            SCOPED_TRACE("quest " + r[0] + " level " + std::to_string(level));
            const json claim = {
                {"flag", "earnRuby"}, {"type", "quest"}, {"id", id}, {"level", level}, {"ruby", 1}};
            json reply = act(me, claim);
            ASSERT_EQ(code(reply), "TRUE");
            expected += rubies[static_cast<size_t>(level)];
            EXPECT_EQ(reply["result"]["reward"], rubies[static_cast<size_t>(level)]);
            EXPECT_EQ(reply["result"]["ruby"], expected);
            EXPECT_EQ(code(act(me, claim)), "E2002");
        }
    }
    for (const auto& r : textFixture("daily_missions.txt")) {
        SCOPED_TRACE("daily " + r[0]);
        const json claim = {{"flag", "earnRuby"}, {"type", "daily"}, {"id", std::stoi(r.at(0))}};
        json reply = act(me, claim);
        ASSERT_EQ(code(reply), "TRUE");
        expected += std::stoi(r.at(2));
        EXPECT_EQ(reply["result"]["reward"], std::stoi(r.at(2)));
        EXPECT_EQ(code(act(me, claim)), "E2002");
    }
    EXPECT_EQ(ruby(me), expected);
}

}  // namespace
}  // namespace servertest
