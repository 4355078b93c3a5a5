// Each action answered: accepted, refused and unauthenticated, with what it changed.
#include <functional>
#include <set>

#include "ServerFixture.h"
#include "TestImages.h"

namespace servertest {
namespace {

// Sends each action through the fixture's server and compares both the reply and the stored data
// with what is expected. One test walks through requests with bad credentials, another runs a long
// ordered table of accepted and refused cases, and the rest look at limits, payouts, registration,
// settings and random picks. Rows that a test needs in advance are written straight into the
// database, while the action under test goes in as a request. Days pass by moving the shared clock
// forward, so tests depend on the order of their steps. Refusals are checked by taking a text of
// counts and sums before and after.
class ActionTableTest : public ServerFixture {
  protected:
    // Everything a request could change, as one comparable text.
    std::string fingerprint() {
        // Each query gives one number and the numbers are joined with commas, so two fingerprints
        // are equal when every count and sum is equal. COALESCE turns the NULL that SUM gives on
        // an empty table into 0, so the queries also work before any row exists. A new column or
        // table that an action may write has to be added here, or the refusal checks won't look at
        // it.
        std::string s;
        for (const char* sql :
             {"SELECT COUNT(*) FROM accounts", "SELECT COALESCE(SUM(ruby),0) FROM accounts",
              "SELECT COALESCE(SUM(heart_cnt + like_cnt + attend_total),0) FROM accounts",
              "SELECT COUNT(*) FROM devices", "SELECT COUNT(*) FROM ledger",
              "SELECT COUNT(*) FROM claims", "SELECT COUNT(*) FROM orders",
              "SELECT COUNT(*) FROM data_codes", "SELECT COUNT(*) FROM contest",
              "SELECT COALESCE(SUM(vote + removed),0) FROM contest",
              "SELECT COUNT(*) FROM contest_likes", "SELECT COUNT(*) FROM houses",
              "SELECT COALESCE(SUM(like_cnt),0) FROM houses",
              "SELECT COUNT(*) FROM kings WHERE paid = 1", "SELECT COUNT(*) FROM video_counts",
              "SELECT COALESCE(SUM(LENGTH(nick)),0) FROM accounts"})
            s += std::to_string(scalar(sql)) + ",";
        return s;
    }

    // Writes a contest row without an upload and returns its id. A day of 0 or more is stored as
    // given; the default -1 means the current day by the test clock. The registration time is the
    // clock's present value in both cases, so an entry dated yesterday still carries today's time.
    int64_t addEntry(const Account& owner, int votes = 0, int64_t day = -1) {
        // Held until the id is returned: the insert, the counter and lastInsertId share one
        // database with the server, and another insert in between could change the last id.
        // Callers must not hold this mutex already, since std::mutex cannot be locked twice by one
        // thread.
        std::lock_guard<std::mutex> lock(server->database().mutex());
        auto st = server->database().prepare(
            "INSERT INTO contest(custno, nick, filename, vote, regtime, day) VALUES (?, 'cook', "
            "'contest/x.jpg', ?, ?, ?)");
        int64_t d = day >= 0 ? day : server->config().dayOf(clock.load());
        st.bind(1, std::stoll(owner.custno)).bind(2, votes).bind(3, clock.load()).bind(4, d);
        st.run();
        // The insert goes around the server's upload path, so the count of active entries is
        // raised by hand to stay in step with the table.
        server->database().exec(
            "UPDATE counters SET value = value + 1 WHERE name = 'contest_active'");
        return server->database().lastInsertId();
    }

    // Gives the owner a kitchen with minimal character and house data and returns its id. The like
    // count is left to the column's default. Tests that want several kitchens for one owner pass a
    // different shop id for each.
    int64_t addHouse(const Account& owner, int shop = 0) {
        std::lock_guard<std::mutex> lock(server->database().mutex());
        auto st = server->database().prepare(
            "INSERT INTO houses(custno, shop_id, nick, cdata, hdata, updated) VALUES (?, ?, "
            "'cook', "
            "'{\"charItem\":[0,0,-1,-1,-1,-1,-1]}', '{\"houseItem\":[]}', 0)");
        st.bind(1, std::stoll(owner.custno)).bind(2, shop);
        st.run();
        return server->database().lastInsertId();
    }
};

// The entry and the kitchen belong to b and a has 5000 rubies, so likes and purchases sent for a
// are not refused for ownership or for lack of balance. That leaves the credentials as the reason
// for E1003.
TEST_F(ActionTableTest, EveryActionRefusesAMissingOrWrongTokenAndChangesNothing) {
    Account a = registerDevice("device-a");
    Account b = registerDevice("device-b");
    setRuby(a, 5000);
    int64_t entry = addEntry(b);
    int64_t house = addHouse(b);
    std::vector<json> requests = {
        {{"flag", "game_info"}},
        {{"flag", "attend"}},
        {{"flag", "saveNick"}, {"nick", "x"}},
        {{"flag", "get_data_code"},
         {"gold", 1},
         {"heart", 1},
         {"shop", "{}"},
         {"deco", "{}"},
         {"quest", "{}"}},
        {{"flag", "set_data_code"}, {"adid", "device-a"}, {"code", "ABCDEFGH"}},
        {{"flag", "chargeGold"}, {"charge_value", 4}},
        {{"flag", "useRuby"}, {"type", "deco15_22"}, {"ruby", 10}},
        {{"flag", "earnRuby"}, {"type", "daily"}, {"id", 0}, {"ruby", 1}},
        {{"flag", "video_reward"},
         {"call_type", "ruby"},
         {"video_type", "unity"},
         {"platform", "android"}},
        {{"flag", "dayking_reward"}},
        {{"flag", "contestList"}, {"lType", 2}, {"sidx", 0}},
        {{"flag", "vote"}, {"idx", entry}},
        {{"flag", "rand_vote"}, {"idx", entry}},
        {{"flag", "removeContest"}, {"idx", entry}},
        {{"flag", "selectRand"}},
        {{"flag", "get_rand_friend"}},
        {{"flag", "get_house_rank"}, {"max_cnt", 50}},
        {{"flag", "save_fri_like"}, {"idx", house}, {"like", 1}},
    };
    // Taken after the accounts, balance, entry and kitchen are in place, so the comparison at the
    // end covers just the requests of the loop.
    const std::string before = fingerprint();
    struct Variant {
        const char* name;
        std::function<void(json&)> apply;
    };
    // Each variant spoils the credentials in one way. The token of 32 letters f has the same
    // length as a real one, so its length alone cannot give it away, and the numeric token checks
    // that a wrong JSON type is answered like a wrong value instead of failing in some other way.
    std::vector<Variant> variants = {
        {"no token", [&](json& r) { r["custno"] = a.custno; }},
        {"another account's token", [&](json& r) { r["custno"] = a.custno, r["token"] = b.token; }},
        {"wrong token",
         [&](json& r) { r["custno"] = a.custno, r["token"] = std::string(32, 'f'); }},
        {"token as number", [&](json& r) { r["custno"] = a.custno, r["token"] = 12345; }},
        {"no custno", [&](json& r) { r["token"] = a.token; }},
    };
    for (const auto& v : variants) {
        // Copied on purpose: apply writes custno and token into the request, and a reference would
        // carry them over into the next variant, so that "no custno" would no longer lack one.
        // With 5 variants and 18 requests, 90 refusals are checked.
        for (json r : requests) {
            v.apply(r);
            json reply = act(r);
            EXPECT_EQ(code(reply), "E1003") << v.name << ": " << r.dump();
            EXPECT_EQ(reply["info"]["flag"], r["flag"]);
        }
    }
    EXPECT_EQ(fingerprint(), before);
}

// The cases form one story rather than independent checks: both accounts, the clock and the
// database carry over from row to row. Many expected balances follow from the rows above, for
// example 30 after quest level 2, 70 after level 3, 71 after the daily reward and 72 after the
// next day's. Inserting, removing or moving a row can therefore change what later rows must
// expect.
TEST_F(ActionTableTest, AcceptedAndRefusedCasesPerAction) {
    Account me = registerDevice("me");
    Account other = registerDevice("other");
    struct Case {
        const char* name;
        std::function<void()> setup;
        json request;
        const char* errcode;
        std::function<void(const json&)> check;
    };
    // Builds a check for the balance in the reply. The inner lambda copies n because it runs long
    // after rubyIs has returned, when a reference to the parameter would dangle.
    auto rubyIs = [&](int64_t n) {
        return [&, n](const json& r) { EXPECT_EQ(r["result"]["ruby"], n); };
    };
    // Filled by the setups and read by the checks and the loop below, all through references. They
    // must be declared before the table and outlive it, and they hold 0 until the matching setup
    // has run.
    int64_t othersEntry = 0, myEntry = 0, othersHouse = 0, myHouse = 0;
    // An empty setup means the row goes on from the state left by the one before, and a null check
    // means the code and the fingerprint are enough. Limits are tested on both sides: 10 rubies
    // buy the pack that 9 do not, and the third unlock is refused at 49. The accepted nickname has
    // 12 Korean characters, which take 36 bytes in UTF-8, so the limit has to count characters and
    // not bytes.
    std::vector<Case> cases = {
        {"game_info answers the balance and time",
         [&] { setRuby(me, 7); },
         {{"flag", "game_info"}},
         "TRUE",
         [&](const json& r) {
             EXPECT_EQ(r["result"]["userruby"], 7);
             EXPECT_EQ(r["result"]["svrtime"], clock.load());
             // No contest entry has been added at this point, so there is nobody to be king; the
             // key must still be present, with null as its value.
             EXPECT_TRUE(r["result"]["king"].is_null());
             for (const char* k : {"uploadCnt", "heart_cnt", "like_cnt", "king_reward", "upgold",
                                   "upheart", "remad"})
                 EXPECT_TRUE(r["result"].contains(k)) << k;
         }},
        {"gold pack within the balance (equal suffices)",
         [&] { setRuby(me, 10); },
         {{"flag", "chargeGold"}, {"charge_value", 4}},
         "TRUE",
         [&](const json& r) {
             // The pack costs 10 rubies for 1500 gold, so a balance of exactly 10 is enough and
             // ends at 0.
             EXPECT_EQ(r["result"]["charge_amount"], 1500);
             EXPECT_EQ(r["result"]["ruby"], 0);
         }},
        {"gold pack with the bonus",
         [&] { setRuby(me, 3000); },
         {{"flag", "chargeGold"}, {"charge_value", 0}},
         "TRUE",
         [&](const json& r) { EXPECT_EQ(r["result"]["charge_amount"], 585000); }},
        {"gold pack over the balance",
         [&] { setRuby(me, 9); },
         {{"flag", "chargeGold"}, {"charge_value", 4}},
         "E2001",
         rubyIs(9)},
        {"gold pack row out of range",
         [&] { setRuby(me, 9); },
         {{"flag", "chargeGold"}, {"charge_value", 5}},
         "E1004",
         rubyIs(9)},
        {"ruby decoration priced by the server",
         [&] { setRuby(me, 10); },
         {{"flag", "useRuby"}, {"type", "deco15_22"}, {"ruby", 0}},
         "TRUE",
         [&](const json& r) {
             // The request claims a price of 0, yet the balance falls from 10 to 0: the charge
             // comes from the server's own price, not from the client's number.
             EXPECT_EQ(r["result"]["ruby"], 0);
             EXPECT_EQ(r["info"]["type"], "deco15_22");
         }},
        {"ruby decoration over the balance",
         [&] { setRuby(me, 79); },
         {{"flag", "useRuby"}, {"type", "deco7_24"}, {"ruby", 1}},
         "E2001",
         rubyIs(79)},
        {"gold decoration cannot be bought with rubies",
         [&] { setRuby(me, 5000); },
         {{"flag", "useRuby"}, {"type", "deco16_53"}, {"ruby", 1}},
         "E1004",
         rubyIs(5000)},
        {"decoration that does not exist",
         [&] { setRuby(me, 5000); },
         {{"flag", "useRuby"}, {"type", "deco7_25"}, {"ruby", 1}},
         "E1004",
         rubyIs(5000)},
        {"ruby level-up to shown level 5",
         [&] { setRuby(me, 5); },
         {{"flag", "useRuby"}, {"type", "upgrade"}, {"shopId", 0}, {"level", 5}, {"ruby", 1}},
         "TRUE",
         rubyIs(0)},
        {"the same level-up again is not charged",
         [&] { setRuby(me, 5); },
         {{"flag", "useRuby"}, {"type", "upgrade"}, {"shopId", 0}, {"level", 5}},
         "TRUE",
         rubyIs(5)},
        {"a gold level is not sold for rubies",
         [&] { setRuby(me, 5000); },
         {{"flag", "useRuby"}, {"type", "upgrade"}, {"shopId", 0}, {"level", 4}},
         "E1004",
         rubyIs(5000)},
        {"level-up over the balance",
         [&] { setRuby(me, 19); },
         {{"flag", "useRuby"}, {"type", "upgrade"}, {"shopId", 1}, {"level", 10}},
         "E2001",
         rubyIs(19)},
        {"first unlock costs 10",
         [&] { setRuby(me, 40); },
         {{"flag", "useRuby"}, {"type", "unlockShop"}, {"shopId", 7}, {"ruby", 1}},
         "TRUE",
         rubyIs(30)},
        {"second unlock costs 30",
         [] {},
         {{"flag", "useRuby"}, {"type", "unlockShop"}, {"shopId", 5}},
         "TRUE",
         rubyIs(0)},
        {"an unlocked shop again is not charged",
         [&] { setRuby(me, 100); },
         {{"flag", "useRuby"}, {"type", "unlockShop"}, {"shopId", 7}},
         "TRUE",
         rubyIs(100)},
        {"a shop open from the start is not sold",
         [] {},
         {{"flag", "useRuby"}, {"type", "unlockShop"}, {"shopId", 2}},
         "E1004",
         rubyIs(100)},
        {"third unlock over the balance",
         [&] { setRuby(me, 49); },
         {{"flag", "useRuby"}, {"type", "unlockShop"}, {"shopId", 6}},
         "E2001",
         rubyIs(49)},
        {"unknown purchase type",
         [] {},
         {{"flag", "useRuby"}, {"type", "sword"}, {"ruby", 1}},
         "E1004",
         rubyIs(49)},
        {"quest reward paid from the table",
         [&] { setRuby(me, 0); },
         {{"flag", "earnRuby"}, {"type", "quest"}, {"id", 27}, {"level", 2}, {"ruby", 9999}},
         "TRUE",
         [&](const json& r) {
             // The request asks for 9999 and gets 30, so the client's amount has no influence. The
             // next rows build on this balance: the repeat leaves it at 30 and level 3 adds 40.
             EXPECT_EQ(r["result"]["ruby"], 30);
             EXPECT_EQ(r["info"]["type"], "quest");
         }},
        {"the same quest level is paid once",
         [] {},
         {{"flag", "earnRuby"}, {"type", "quest"}, {"id", 27}, {"level", 2}},
         "E2002",
         rubyIs(30)},
        {"the next quest level is paid",
         [] {},
         {{"flag", "earnRuby"}, {"type", "quest"}, {"id", 27}, {"level", 3}},
         "TRUE",
         rubyIs(70)},
        {"daily reward",
         [] {},
         {{"flag", "earnRuby"}, {"type", "daily"}, {"id", 3}},
         "TRUE",
         rubyIs(71)},
        {"daily reward twice a day",
         [] {},
         {{"flag", "earnRuby"}, {"type", "daily"}, {"id", 3}},
         "E2002",
         rubyIs(71)},
        {"daily reward on the next day",
         [&] { clock += 86400; },
         {{"flag", "earnRuby"}, {"type", "daily"}, {"id", 3}},
         "TRUE",
         rubyIs(72)},
        {"quest level out of range",
         [] {},
         {{"flag", "earnRuby"}, {"type", "quest"}, {"id", 1}, {"level", 10}},
         "E1004",
         rubyIs(72)},
        {"earn type unknown",
         [] {},
         {{"flag", "earnRuby"}, {"type", "gift"}, {"id", 1}},
         "E1004",
         rubyIs(72)},
        {"attendance pays the first day",
         [&] { setRuby(me, 0); },
         {{"flag", "attend"}},
         "TRUE",
         [&](const json& r) {
             // The count starts at 0 on the first day attended and becomes 1 on the next, so it
             // tells how many days came before this one.
             EXPECT_EQ(r["result"]["attend_cnt"], 0);
             EXPECT_EQ(r["result"]["upgold"], 500);
         }},
        {"attendance once a day",
         [] {},
         {{"flag", "attend"}},
         "E2002",
         [&](const json& r) {
             // A refused attendance still answers with the current count, but with no gold, so a
             // client adding upgold to its own total gains nothing from asking twice.
             EXPECT_EQ(r["result"]["attend_cnt"], 0);
             EXPECT_EQ(r["result"]["upgold"], 0);
         }},
        {"attendance the next day",
         [&] { clock += 86400; },
         {{"flag", "attend"}},
         "TRUE",
         [&](const json& r) { EXPECT_EQ(r["result"]["attend_cnt"], 1); }},
        {"nickname of 12 characters",
         [] {},
         {{"flag", "saveNick"}, {"nick", "요리왕요리왕요리왕요리왕"}},
         "TRUE",
         nullptr},
        {"nickname of 13 characters",
         [] {},
         {{"flag", "saveNick"}, {"nick", "abcdefghijklm"}},
         "E4004",
         nullptr},
        {"empty nickname", [] {}, {{"flag", "saveNick"}, {"nick", ""}}, "E4004", nullptr},
        {"like another player's entry",
         [&] { othersEntry = addEntry(other); },
         {{"flag", "vote"}, {"idx", 0}},
         "TRUE",
         nullptr},
        {"like it twice", [] {}, {{"flag", "vote"}, {"idx", 0}}, "E4101", nullptr},
        {"like one's own entry",
         [&] { myEntry = addEntry(me); },
         {{"flag", "rand_vote"}, {"idx", -1}},
         "E4101",
         nullptr},
        {"like an entry that does not exist",
         [] {},
         {{"flag", "vote"}, {"idx", 99999}},
         "E4101",
         nullptr},
        {"remove another player's entry",
         [] {},
         {{"flag", "removeContest"}, {"idx", 0}},
         "E5001",
         nullptr},
        {"remove one's own entry",
         [] {},
         {{"flag", "removeContest"}, {"idx", -1}},
         "TRUE",
         nullptr},
        {"like another kitchen (always +1)",
         [&] { othersHouse = addHouse(other); },
         {{"flag", "save_fri_like"}, {"idx", 0}, {"like", 50}},
         "TRUE",
         nullptr},
        {"like that kitchen again",
         [] {},
         {{"flag", "save_fri_like"}, {"idx", 0}, {"like", 1}},
         "E4101",
         nullptr},
        {"like one's own kitchen",
         [&] { myHouse = addHouse(me); },
         {{"flag", "save_fri_like"}, {"idx", -1}, {"like", 1}},
         "E4101",
         nullptr},
        {"contest list by time",
         [] {},
         {{"flag", "contestList"}, {"lType", 2}, {"sidx", 0}},
         "TRUE",
         [&](const json& r) {
             // ASSERT leaves just this lambda, and it has to come before the index below, because
             // reading past the end of a const json array is undefined. One row is expected
             // although two entries were added: the player's own was removed a few rows earlier.
             ASSERT_EQ(r["result"]["rank"].size(), 1u);
             EXPECT_EQ(r["result"]["rank"][0]["idx"], othersEntry);
             // Two likes were sent for this entry and the second was refused, so one vote remains.
             EXPECT_EQ(r["result"]["rank"][0]["vote"], 1);
             // The date is text in the form 2026-03-10 12:00:00, which is 19 characters long.
             EXPECT_EQ(r["result"]["rank"][0]["regdt"].get<std::string>().size(), 19u);
             EXPECT_EQ(r["result"]["cnt"], 1);
         }},
        {"contest list of local photos is not the server's",
         [] {},
         {{"flag", "contestList"}, {"lType", 1}, {"sidx", 0}},
         "E1004",
         nullptr},
        {"house ranking",
         [] {},
         {{"flag", "get_house_rank"}, {"max_cnt", 50}},
         "TRUE",
         [&](const json& r) {
             // Both kitchens are ranked, the other player's first with 1 like and the player's own
             // second with 0. The accepted like was sent with the value 50, so a count of 1 also
             // shows that the sent number is not added.
             ASSERT_EQ(r["result"]["rank"].size(), 2u);
             EXPECT_EQ(r["result"]["rank"][0]["custno"], other.custno);
             EXPECT_EQ(r["result"]["rank"][0]["like_cnt"], 1);
             EXPECT_EQ(r["result"]["my_rank"], 2);
             EXPECT_EQ(r["result"]["my_like"], 0);
         }},
        {"random kitchens leave out one's own",
         [] {},
         {{"flag", "get_rand_friend"}},
         "TRUE",
         [&](const json& r) {
             ASSERT_EQ(r["result"]["list"].size(), 1u);
             EXPECT_EQ(r["result"]["list"][0]["idx"], othersHouse);
         }},
        {"video reward in rubies",
         [&] { setRuby(me, 0); },
         {{"flag", "video_reward"}, {"call_type", "ruby"}, {"video_type", "unity"}},
         "TRUE",
         [&](const json& r) {
             EXPECT_EQ(r["result"]["call_type"], "ruby");
             // One ruby video pays 2, and since the setup put the balance at 0, the reward and the
             // new balance are the same number.
             EXPECT_EQ(r["result"]["reward"], 2);
             EXPECT_EQ(r["result"]["ruby"], 2);
         }},
        {"video reward of an unknown kind",
         [] {},
         {{"flag", "video_reward"}, {"call_type", "gold"}},
         "E1004",
         [&](const json& r) { EXPECT_EQ(r["result"]["call_type"], ""); }},
        {"unknown action", [] {}, {{"flag", "drop_everything"}}, "E1002", nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must run before the ids are put in below, because several setups are what create the
        // entry or kitchen that the request refers to.
        if (c.setup) c.setup();
        json req = c.request;
        // Entry and kitchen ids are known only after setup: 0 = the other player's, -1 = mine.
        if (req.contains("idx") && req["idx"] == 0) {
            // Entries and kitchens live in separate tables with their own ids, so the flag decides
            // which of the two ids the placeholder stands for.
            std::string flag = req["flag"];
            req["idx"] = flag == "save_fri_like" ? othersHouse : othersEntry;
        }
        if (req.contains("idx") && req["idx"] == -1) {
            std::string flag = req["flag"];
            req["idx"] = flag == "save_fri_like" ? myHouse : myEntry;
        }
        // Taken after the setup, which may itself change balances or add rows, and right before
        // the request, so any difference belongs to the request alone.
        const std::string before = fingerprint();
        json reply = act(me, req);
        EXPECT_EQ(code(reply), c.errcode) << reply.dump();
        EXPECT_EQ(reply["info"]["flag"], req["flag"]);
        // Accepted actions may change the data, so the comparison is made for refusals only. What
        // an accepted one did is left to the row's own check.
        if (std::string(c.errcode) != "TRUE") {
            EXPECT_EQ(fingerprint(), before) << "a refusal changed something";
        }
        if (c.check) c.check(reply);
    }
}

// Each kind of video has its own daily limit: 5 for cook and 10 for ruby. Moving the clock by
// 86400 seconds reaches the next day, where cook is accepted again.
TEST_F(ActionTableTest, VideoLimitsPerDay) {
    Account me = registerDevice("me");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(code(act(me, {{"flag", "video_reward"}, {"call_type", "cook"}})), "TRUE") << i;
    json sixth = act(me, {{"flag", "video_reward"}, {"call_type", "cook"}});
    EXPECT_EQ(code(sixth), "E2003");
    EXPECT_EQ(sixth["result"]["reward"], 0);
    // Other kinds keep their own count.
    EXPECT_EQ(code(act(me, {{"flag", "video_reward"}, {"call_type", "double"}})), "TRUE");
    clock += 86400;
    EXPECT_EQ(code(act(me, {{"flag", "video_reward"}, {"call_type", "cook"}})), "TRUE");
    setRuby(me, 0);
    // The replies are not looked at here; the balance at the end covers them. Starting from 0, ten
    // videos at 2 rubies give 20, so a lost payment or a paid eleventh video would both show.
    for (int i = 0; i < 10; ++i) act(me, {{"flag", "video_reward"}, {"call_type", "ruby"}});
    EXPECT_EQ(code(act(me, {{"flag", "video_reward"}, {"call_type", "ruby"}})), "E2003");
    EXPECT_EQ(ruby(me), 20);
}

// Covers two ways of paying out. The hearts, likes and gold waiting for a player are handed over
// by game_info and are 0 at the next call, while a contest win stays in king_reward until
// dayking_reward claims it.
TEST_F(ActionTableTest, CountersArePaidOnce) {
    Account me = registerDevice("me");
    Account fan = registerDevice("fan");
    // Dated yesterday because the king is picked from the previous day's entries. It starts with
    // no votes and gets its single one from the fan, who has to be a second account since liking
    // one's own entry is refused.
    int64_t entry = addEntry(me, 0, server->config().today() - 1);
    int64_t house = addHouse(me);
    ASSERT_EQ(code(act(fan, {{"flag", "vote"}, {"idx", entry}})), "TRUE");
    ASSERT_EQ(code(act(fan, {{"flag", "save_fri_like"}, {"idx", house}, {"like", 1}})), "TRUE");
    {
        // The block ends the lock before the next request goes out, so the test does not sit on
        // the database while it waits for the server's answer.
        std::lock_guard<std::mutex> lock(server->database().mutex());
        server->database().exec("UPDATE accounts SET upgold = 300, upheart = 20 WHERE custno = " +
                                me.custno);
    }
    json first = act(me, {{"flag", "game_info"}});
    ASSERT_EQ(code(first), "TRUE");
    EXPECT_EQ(first["result"]["heart_cnt"], 1);
    EXPECT_EQ(first["result"]["like_cnt"], 1);
    EXPECT_EQ(first["result"]["upgold"], 300);
    EXPECT_EQ(first["result"]["upheart"], 20);
    // Yesterday's most liked entry is today's cooking king.
    ASSERT_TRUE(first["result"]["king"].is_object());
    EXPECT_EQ(first["result"]["king"]["idx"], entry);
    EXPECT_EQ(first["result"]["king"]["id"], me.custno);
    EXPECT_EQ(first["result"]["king_reward"], 1);

    EXPECT_EQ(first["result"]["king"]["nick"], "cook");
    EXPECT_EQ(first["result"]["king"]["filename"], "contest/x.jpg");
    EXPECT_EQ(first["result"]["king"]["vote"], 1);
    // This is the time of the test clock when the row was added, not the day it competes for,
    // which addEntry stores separately.
    EXPECT_EQ(first["result"]["king"]["regdt"], "2026-03-10 12:00:00");
    EXPECT_FALSE(first["result"]["king"].contains("custno"));

    // Answered from a read alone this time: the same king, nothing left to pay.
    json again = act(me, {{"flag", "game_info"}});
    // The first call has already handed these out, so a second payment would show up here as a
    // value other than 0.
    for (const char* k : {"heart_cnt", "like_cnt", "upgold", "upheart"})
        EXPECT_EQ(again["result"][k], 0) << k;
    EXPECT_EQ(again["result"]["king_reward"], 1) << "wins wait until claimed";
    EXPECT_EQ(again["result"]["king"], first["result"]["king"]);

    json claim = act(me, {{"flag", "dayking_reward"}});
    EXPECT_EQ(code(claim), "TRUE");
    // One win was waiting, so the first claim reports 1. Claiming again reports 0 rather than
    // paying twice, and game_info then shows no win left.
    EXPECT_EQ(claim["result"]["cnt"], 1);
    EXPECT_EQ(act(me, {{"flag", "dayking_reward"}})["result"]["cnt"], 0);
    EXPECT_EQ(act(me, {{"flag", "game_info"}})["result"]["king_reward"], 0);

    // Asked by the fan, so the list of past winners is not limited to the player's own entries.
    json winners = act(fan, {{"flag", "contestList"}, {"lType", 4}, {"sidx", 0}});
    ASSERT_EQ(winners["result"]["rank"].size(), 1u);
    EXPECT_EQ(winners["result"]["rank"][0]["idx"], entry);
}

// Registering the same device twice must keep the custno, and with it everything the player owns,
// while the token changes. The old token is then refused with E1003 and the new one works.
TEST_F(ActionTableTest, RegistrationKeepsTheAccountOfAKnownDevice) {
    json first = act(registration("dev-1", "ios"));
    json second = act(registration("dev-1", "ios"));
    EXPECT_EQ(first["result"]["newUser"], "TRUE");
    EXPECT_EQ(second["result"]["newUser"], "FALSE");
    EXPECT_EQ(first["result"]["custno"], second["result"]["custno"]);
    EXPECT_EQ(first["result"]["token"].get<std::string>().size(), 32u);
    // A new registration replaces the device's token.
    Account stale{first["result"]["custno"], first["result"]["token"], "dev-1"};
    Account fresh{second["result"]["custno"], second["result"]["token"], "dev-1"};
    EXPECT_EQ(code(act(stale, {{"flag", "game_info"}})), "E1003");
    EXPECT_EQ(code(act(fresh, {{"flag", "game_info"}})), "TRUE");
    // Looks for the plain token in the hash column. Finding no row shows that the value handed to
    // the client is not what the table holds.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM devices WHERE token_hash = '" + fresh.token + "'"), 0)
        << "tokens are stored hashed";
}

TEST_F(ActionTableTest, VersionServiceAnswersTheSettings) {
    // Sent as raw text to a separate path, with neither custno nor token in the body: the settings
    // are answered without an account.
    json r = post(
        server::Server::VERSION_PATH,
        R"({"info":{"gid":"pelio","platform":"android"},"value":{"adid":"x","lang":"ko","country":"KR","ver":1.0}})");
    EXPECT_EQ(code(r), "TRUE");
    EXPECT_EQ(r["result"]["version"], 1.0);
    EXPECT_EQ(r["result"]["full_banner_prob"], 0.5);
    EXPECT_TRUE(r["result"].contains("ios_url"));
}

// The random vote and the random kitchens: distinct rows, never the player's own, never a
// removed entry, however the random probes land.
TEST_F(ActionTableTest, RandomPicksAreDistinctOthersAndTopUpSmallTables) {
    Account me = registerDevice("device-me");
    Account other = registerDevice("device-other");
    for (int i = 0; i < 3; ++i) addEntry(me);
    int64_t removed = addEntry(other);
    {
        // In a block of its own because addEntry below locks the same mutex, and would never get
        // it while this lock is held.
        std::lock_guard<std::mutex> lock(server->database().mutex());
        auto st = server->database().prepare("UPDATE contest SET removed = 1 WHERE idx = ?");
        st.bind(1, removed);
        st.run();
    }
    // Only one entry qualifies at first: it comes back alone.
    int64_t only = addEntry(other);
    // The picks are random, so one good answer proves little and the request is repeated. Of the
    // five rows in the table three are the player's own and one is removed, which leaves a single
    // candidate each time.
    for (int round = 0; round < 5; ++round) {
        json r = act(me, {{"flag", "selectRand"}});
        ASSERT_EQ(r["result"]["select"].size(), 1u);
        EXPECT_EQ(r["result"]["select"][0]["idx"], only);
    }
    // Collects every entry that may be picked, seven in the end. The player's own and the removed
    // one are left out, so a pick outside the set is an error.
    std::set<int64_t> others = {only};
    for (int i = 0; i < 6; ++i) others.insert(addEntry(other));
    for (int i = 0; i < 4; ++i) addHouse(me, i);
    std::set<int64_t> houses;
    // Twelve kitchens qualify and ten are returned, so the answer has to be a real choice, with
    // the player's own four mixed into the same table.
    for (int i = 0; i < 12; ++i) houses.insert(addHouse(other, i));
    for (int round = 0; round < 20; ++round) {
        json r = act(me, {{"flag", "selectRand"}});
        // Stops the test before the second row is read, in case fewer than two came back.
        ASSERT_EQ(r["result"]["cnt"], 2);
        int64_t a = r["result"]["select"][0]["idx"], b = r["result"]["select"][1]["idx"];
        EXPECT_NE(a, b);
        EXPECT_TRUE(others.count(a) && others.count(b)) << a << " " << b;

        json f = act(me, {{"flag", "get_rand_friend"}});
        ASSERT_EQ(f["result"]["list"].size(), 10u);
        // A set drops duplicates, so ten returned rows that leave ten ids in it must all be
        // different.
        std::set<int64_t> picked;
        for (const auto& row : f["result"]["list"]) {
            picked.insert(row["idx"].get<int64_t>());
            EXPECT_TRUE(houses.count(row["idx"].get<int64_t>()));
        }
        EXPECT_EQ(picked.size(), 10u);
    }
}

}  // namespace
}  // namespace servertest
