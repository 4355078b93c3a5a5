// Many clients spending and earning at once: every balance equals the sum of what was
// accepted for it.
#include <algorithm>
#include <atomic>
#include <latch>
#include <thread>

#include "ServerFixture.h"
#include "TestImages.h"

namespace servertest {
namespace {

// Lets many client threads act on the same accounts at once and, after joining them, checks
// balances, ledger and row counts against what the replies said. The threads only send requests
// and note the outcome, and the totals are compared once no request is running. The three tests
// cover mixed spending and earning, a daily upload limit, and prices that rise with each purchase.
class ConcurrencyTest : public ServerFixture {
  protected:
    // Gives the server as many threads as the first test has clients, so that their requests can
    // really overlap instead of queueing behind one another.
    void configure(server::ServerConfig& cfg) override { cfg.threads = 32; }
};

TEST_F(ConcurrencyTest, ThirtyTwoClientsEndWithConsistentBalances) {
    constexpr int CLIENTS = 32;
    constexpr int ROUNDS = 12;
    // Half the clients share one account, so their spending really races.
    Account shared = registerDevice("shared");
    std::vector<Account> own;
    for (int i = 0; i < CLIENTS / 2; ++i) own.push_back(registerDevice("own-" + std::to_string(i)));
    // Kept low so that spending runs into the limit. The 16 sharing clients send 128 purchases of
    // 10 rubies, 1280 in all, against 200 plus at most 20 from videos, so no more than 22 can be
    // accepted.
    setRuby(shared, 200);
    for (auto& a : own) setRuby(a, 15);

    struct Tally {
        int64_t delta = 0;
        int accepted = 0;
    };
    // Sized before the threads start and never resized, and each thread writes to its own element,
    // so no lock is needed. The totals are read after the joins.
    std::vector<Tally> tallies(CLIENTS);
    std::vector<std::thread> threads;
    for (int t = 0; t < CLIENTS; ++t) {
        // The index is copied because the loop goes on changing it; everything else is captured by
        // reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            // Odd clients use the shared account and even ones their own: client 4 gets own[2].
            const Account& acc = t % 2 ? shared : own[static_cast<size_t>(t / 2)];
            Tally& tally = tallies[static_cast<size_t>(t)];
            for (int i = 0; i < ROUNDS; ++i) {
                json reply;
                int64_t change = 0;
                switch ((t + i) % 3) {
                    case 0:  // spend 10 on the cheapest ruby decoration
                        reply =
                            act(acc, {{"flag", "useRuby"}, {"type", "deco15_22"}, {"ruby", 10}});
                        change = -10;
                        break;
                    case 1:  // earn 2 from a video
                        reply = act(acc, {{"flag", "video_reward"}, {"call_type", "ruby"}});
                        change = 2;
                        break;
                    default:  // spend 10 on 1500 gold
                        reply = act(acc, {{"flag", "chargeGold"}, {"charge_value", 4}});
                        // A refused request must cost nothing, so the change counts only if the
                        // reply is accepted.
                        change = -10;
                        break;
                }
                if (code(reply) == "TRUE") {
                    tally.delta += change;
                    ++tally.accepted;
                }
            }
        });
    }
    for (auto& th : threads) th.join();

    int64_t sharedDelta = 0;
    for (int t = 1; t < CLIENTS; t += 2) sharedDelta += tallies[static_cast<size_t>(t)].delta;
    EXPECT_EQ(ruby(shared), 200 + sharedDelta);
    for (int t = 0; t < CLIENTS; t += 2)
        EXPECT_EQ(ruby(own[static_cast<size_t>(t / 2)]), 15 + tallies[static_cast<size_t>(t)].delta)
            << t;
    // An overdraft is the typical result of two purchases that both read the balance before either
    // one wrote it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM accounts WHERE ruby < 0"), 0);
    // The ledger agrees with the balances.
    EXPECT_EQ(scalar("SELECT SUM(amount) FROM ledger WHERE custno = " + shared.custno),
              sharedDelta);
}

// One account's uploads racing for the day's last entries: the allowance holds exactly.
TEST_F(ConcurrencyTest, RacingUploadsStopAtTheDailyAllowance) {
    // 12 clients with 2 uploads each make 24 attempts, of which 10 are accepted and 14 must get
    // the limit's code.
    constexpr int CLIENTS = 12;
    constexpr int EACH = 2;
    constexpr int DAILY = 10;
    Account a = registerDevice("racer");
    const std::string jpeg = makeJpeg(24, 24);
    std::atomic<int> accepted{0}, limited{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < CLIENTS; ++t)
        threads.emplace_back([&] {
            // Every thread opens its own client, so the uploads do not wait for each other on one
            // connection.
            auto c = client();
            for (int i = 0; i < EACH; ++i) {
                auto res =
                    c.Post(server::Server::CONTEST_UPLOAD_PATH,
                           httplib::MultipartFormDataItems{{"custno", a.custno, "", ""},
                                                           {"token", a.token, "", ""},
                                                           {"nick", "cook", "", ""},
                                                           {"img", jpeg, "img", "image/jpeg"}});
                // Parsing with exceptions switched off matters here, since one that escaped from a
                // thread would end the whole test program.
                std::string errcode = code(res ? json::parse(res->body, nullptr, false) : json());
                accepted += errcode == "TRUE";
                limited += errcode == "E2003";
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(accepted.load(), DAILY);
    EXPECT_EQ(limited.load(), CLIENTS * EACH - DAILY);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM contest"), DAILY);
    EXPECT_EQ(act(a, {{"flag", "game_info"}})["result"]["uploadCnt"], DAILY);
}

// One account unlocking shops 6..11 from 48 clients at once: the unlocks are charged exactly
// the prices of the 1st to 6th unlock, as if they had come one after another; every repeat is
// answered without a charge.
TEST_F(ConcurrencyTest, RacingShopUnlocksAreChargedTheSequentialPrices) {
    const std::vector<int64_t> UNLOCK_PRICES = {10, 30, 50, 100, 200, 500, 1000};
    const std::vector<int64_t> FIRST_SIX(UNLOCK_PRICES.begin(), UNLOCK_PRICES.begin() + 6);
    const int64_t SEQUENTIAL_TOTAL = 10 + 30 + 50 + 100 + 200 + 500;
    constexpr int ROUNDS = 10;
    constexpr int CLIENTS = 48;
    constexpr int64_t START = 2000;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A fresh account for each round, because unlocked shops stay unlocked and the prices
        // would not start at 10 again.
        Account a = registerDevice("unlocker-" + std::to_string(round));
        setRuby(a, START);
        std::vector<json> replies(CLIENTS);
        // Holds every thread until the last has arrived, so that the requests start together
        // rather than in the order the threads were created.
        std::latch go(CLIENTS);
        std::vector<std::thread> threads;
        for (int t = 0; t < CLIENTS; ++t)
            threads.emplace_back([&, t] {
                go.arrive_and_wait();
                // 48 clients over 6 shops make 8 requests for each shop, of which one is charged
                // and seven are repeats.
                replies[static_cast<size_t>(t)] =
                    act(a, {{"flag", "useRuby"}, {"type", "unlockShop"}, {"shopId", 6 + t % 6}});
            });
        for (auto& th : threads) th.join();
        std::vector<int64_t> charged;
        for (const json& r : replies) {
            ASSERT_EQ(code(r), "TRUE") << r.dump();
            // Repeats are accepted with a price of 0 and left out, which leaves the six real
            // charges.
            if (int64_t price = r["result"]["price"]; price > 0) charged.push_back(price);
        }
        // Which shop is unlocked first differs from run to run, so the prices are compared in
        // sorted order.
        std::sort(charged.begin(), charged.end());
        EXPECT_EQ(charged, FIRST_SIX);
        // The six prices add up to 890, which leaves 1110 of the 2000, enough for the seventh
        // unlock at 1000 below.
        EXPECT_EQ(ruby(a), START - SEQUENTIAL_TOTAL);
        EXPECT_EQ(scalar("SELECT SUM(amount) FROM ledger WHERE custno = " + a.custno),
                  -SEQUENTIAL_TOTAL);
        // The seventh is the last price.
        json last = act(a, {{"flag", "useRuby"}, {"type", "unlockShop"}, {"shopId", 5}});
        EXPECT_EQ(last["result"]["price"], UNLOCK_PRICES[6]);
    }
}

}  // namespace
}  // namespace servertest
