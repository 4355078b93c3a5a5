// Moving an account to another device with a data code.
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>

#include "ServerFixture.h"
#include "server/ActionService.h"

namespace servertest {
namespace {

// Small limits keep these tests short: a code lives 7200 seconds and a device gets 5 tries an
// hour. The tests pass time by moving the fixture's clock instead of waiting, so their clock steps
// must be changed together with these values.
class DataTransferTest : public ServerFixture {
  protected:
    void configure(server::ServerConfig& cfg) override {
        cfg.dataCodeLifetime = 7200;
        cfg.dataCodeTriesPerHour = 5;
    }
    // Asks for a code with a complete save. The ruby value is deliberately absurd so that a server
    // trusting it would show up in the balance, while gold 1234 and heart 56 are values the
    // redeeming side can recognise. The three records are JSON texts inside the JSON request.
    json issue(const Account& a) {
        return act(a, {{"flag", "get_data_code"},
                       {"ruby", 999999},
                       {"gold", 1234},
                       {"heart", 56},
                       {"shop", R"({"shop":{"lv":[3,0]}})"},
                       {"deco", R"({"deco":{"myHouseItem":[]}})"},
                       {"quest", R"({"quest":{"level":[1]}})"}});
    }
};

TEST_F(DataTransferTest, RoundTripAcrossTwoAdvertisingIds) {
    Account old = registerDevice("old-phone");
    // The balance is set on the server's side, and 321 differs from the 999999 the request claims,
    // so the later checks can tell which one was used.
    setRuby(old, 321);
    json issued = issue(old);
    ASSERT_EQ(code(issued), "TRUE");
    std::string dataCode = issued["result"]["data_code"];
    EXPECT_EQ(dataCode.size(), 8u);
    EXPECT_EQ(ruby(old), 321) << "the balance the client sends is ignored";

    Account fresh = registerDevice("new-phone");
    // Without two separate accounts at the start, the later checks on custno would prove nothing.
    ASSERT_NE(fresh.custno, old.custno);
    json redeemed =
        act(fresh, {{"flag", "set_data_code"}, {"adid", "new-phone"}, {"code", dataCode}});
    ASSERT_EQ(code(redeemed), "TRUE") << redeemed.dump();
    EXPECT_EQ(redeemed["result"]["gold"], 1234);
    EXPECT_EQ(redeemed["result"]["heart"], 56);
    // The record comes back as text, just as it was sent, so it has to be parsed a second time
    // before its contents can be compared.
    EXPECT_EQ(json::parse(redeemed["result"]["shop"].get<std::string>())["shop"]["lv"][0], 3);
    EXPECT_TRUE(redeemed["result"]["deco"].is_string());
    EXPECT_TRUE(redeemed["result"]["quest"].is_string());

    // Until it registers again, the device's token speaks for the transferred account only.
    EXPECT_EQ(redeemed["result"]["custno"], old.custno);
    // The token is unchanged, but paired with the custno the device had before redeeming it is
    // refused.
    EXPECT_EQ(code(act(fresh, {{"flag", "game_info"}})), "E1003");
    // Same token, old account's number: redeeming rebinds the existing token, so the client can go
    // on without registering first.
    Account sameToken{old.custno, fresh.token, "new-phone"};
    EXPECT_EQ(act(sameToken, {{"flag", "game_info"}})["result"]["userruby"], 321);

    // The new device now registers as the old account and is no new user.
    json reg = act(registration("new-phone"));
    EXPECT_EQ(reg["result"]["custno"], old.custno);
    EXPECT_EQ(reg["result"]["newUser"], "FALSE");
    // Uses the token returned by this registration, not the one the device held before.
    Account moved{reg["result"]["custno"], reg["result"]["token"], "new-phone"};
    EXPECT_EQ(act(moved, {{"flag", "game_info"}})["result"]["userruby"], 321)
        << "the rubies follow";

    // The old device lost the account.
    EXPECT_EQ(code(act(old, {{"flag", "game_info"}})), "E1003");
    json oldReg = act(registration("old-phone"));
    EXPECT_EQ(oldReg["result"]["newUser"], "TRUE");
    EXPECT_NE(oldReg["result"]["custno"], old.custno);

    // Single use.
    EXPECT_EQ(
        code(act(moved, {{"flag", "set_data_code"}, {"adid", "new-phone"}, {"code", dataCode}})),
        "E3001");
}

TEST_F(DataTransferTest, CodesExpireAndOnlyTheNewestCounts) {
    Account old = registerDevice("old");
    Account fresh = registerDevice("fresh");
    std::string first = issue(old)["result"]["data_code"];
    std::string second = issue(old)["result"]["data_code"];
    // The first code is well within its lifetime here; it is refused only because issuing the
    // second replaced it.
    EXPECT_EQ(code(act(fresh, {{"flag", "set_data_code"}, {"adid", "fresh"}, {"code", first}})),
              "E3001");
    // One second past the lifetime of 7200, so the newest code now fails for its age alone.
    clock += 7201;
    EXPECT_EQ(code(act(fresh, {{"flag", "set_data_code"}, {"adid", "fresh"}, {"code", second}})),
              "E3001");
}

// A code's records are kept only while it can be redeemed: free accounts issuing codes of
// large save texts would otherwise fill the disk.
TEST_F(DataTransferTest, RedeemedAndExpiredCodesAreNotKept) {
    Account a = registerDevice("a");
    Account b = registerDevice("b");
    Account c = registerDevice("c");
    std::string aCode = issue(a)["result"]["data_code"];
    ASSERT_EQ(code(issue(b)), "TRUE");
    ASSERT_EQ(code(act(c, {{"flag", "set_data_code"}, {"adid", "c"}, {"code", aCode}})), "TRUE");
    // Two codes were issued and one redeemed, so the single row left is the one of account b.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM data_codes"), 1) << "the redeemed code is gone";
    // Exactly the lifetime, not a second more: a code already counts as expired at this moment.
    // The row of b must be gone once d has issued its own code.
    clock += 7200;
    Account d = registerDevice("d");
    ASSERT_EQ(code(issue(d)), "TRUE");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM data_codes WHERE custno <> " + d.custno), 0)
        << "the expired code is gone";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM data_codes"), 1);
}

TEST_F(DataTransferTest, AttemptsAreLimitedPerDeviceAndHour) {
    Account old = registerDevice("old");
    Account guesser = registerDevice("guesser");
    std::string real = issue(old)["result"]["data_code"];
    // Wrong codes of the full eight characters, "AAAAAAA2" to "AAAAAAA6", use up the five tries of
    // this device.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(code(act(guesser, {{"flag", "set_data_code"},
                                     {"adid", "guesser"},
                                     {"code", "AAAAAAA" + std::to_string(i + 2)}})),
                  "E3001");
    // Even the right code is answered with E3002, so the limit is applied before the code is
    // honoured, and the refused try does not use the code up: the same one succeeds below.
    EXPECT_EQ(code(act(guesser, {{"flag", "set_data_code"}, {"adid", "guesser"}, {"code", real}})),
              "E3002");
    // An hour renews the tries, yet stays inside the code's 7200 seconds; a longer step could make
    // the last check fail for expiry instead.
    clock += 3600;
    EXPECT_EQ(code(act(guesser, {{"flag", "set_data_code"}, {"adid", "guesser"}, {"code", real}})),
              "TRUE");
}

// The adid in the request has to be the one the token was given to. A valid token and a genuine
// code do not help when another device is named.
TEST_F(DataTransferTest, RedeemingNeedsTheDeviceOfTheToken) {
    Account old = registerDevice("old");
    Account fresh = registerDevice("fresh");
    std::string real = issue(old)["result"]["data_code"];
    EXPECT_EQ(
        code(act(fresh, {{"flag", "set_data_code"}, {"adid", "someone-else"}, {"code", real}})),
        "E1003");
}

// A code is a key to its account, like a token: the database keeps only its hash, so whoever
// reads the database's files finds no code to redeem, and the code the player types still
// works, in either case.
TEST_F(DataTransferTest, TheDatabaseHoldsNoCodeAsIssued) {
    Account old = registerDevice("old");
    Account fresh = registerDevice("fresh");
    // Reads the database file together with its write-ahead log, because recent commits may exist
    // only in the log until a checkpoint copies them over. A file that cannot be opened adds
    // nothing, which is why the caller asserts that the text is not empty.
    auto databaseText = [&] {
        std::string text;
        for (const char* file : {"pelio.sqlite", "pelio.sqlite-wal"}) {
            std::ifstream in(dir / file, std::ios::binary);
            text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return text;
    };
    std::vector<std::string> issued;
    struct Stage {
        const char* name;
        std::function<void()> act;
    };
    // The stages run in order on the same database, and after each one every code issued so far is
    // searched for. The wrong try is included because handling a failure also writes to the
    // database.
    const std::vector<Stage> stages = {
        {"issued", [&] { issued.push_back(issue(old)["result"]["data_code"]); }},
        {"a wrong code tried",
         [&] {
             act(fresh, {{"flag", "set_data_code"}, {"adid", "fresh"}, {"code", "ZZZZZZZZ"}});
         }},
        {"issued again", [&] { issued.push_back(issue(old)["result"]["data_code"]); }},
    };
    for (const Stage& stage : stages) {
        stage.act();
        const std::string text = databaseText();
        ASSERT_FALSE(text.empty());
        for (const std::string& c : issued) {
            ASSERT_EQ(c.size(), 8u) << stage.name;
            EXPECT_EQ(text.find(c), std::string::npos) << stage.name << ": " << c;
        }
    }
    // Only the last code can be redeemed, since issuing again replaced the earlier one.
    std::string typed = issued.back();
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and char may be signed.
    for (char& ch : typed) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    json redeemed = act(fresh, {{"flag", "set_data_code"}, {"adid", "fresh"}, {"code", typed}});
    ASSERT_EQ(code(redeemed), "TRUE") << redeemed.dump();
    EXPECT_EQ(redeemed["result"]["gold"], 1234);
    EXPECT_EQ(redeemed["result"]["custno"], old.custno);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM data_codes"), 0);
}

// Each case changes one field of an otherwise valid request, so the E1004 can only come from that
// field. The oversized deco is well-formed JSON with 307200 letters in it, which leaves its size
// as the reason, and the quest list is valid JSON but not an object.
TEST_F(DataTransferTest, SaveRecordsMustBeBoundedJson) {
    Account a = registerDevice("a");
    struct Case {
        const char* name;
        json patch;
    };
    std::vector<Case> cases = {
        {"shop not JSON", {{"shop", "{not json"}}},
        {"quest a list", {{"quest", "[1,2,3]"}}},
        {"deco too big", {{"deco", "{\"x\":\"" + std::string(300 * 1024, 'a') + "\"}"}}},
        {"gold negative", {{"gold", -1}}},
        {"heart huge", {{"heart", 1e30}}},
        {"gold missing", {{"gold", nullptr}}},
    };
    for (const auto& c : cases) {
        json req = {{"flag", "get_data_code"},
                    {"gold", 1},
                    {"heart", 1},
                    {"shop", "{}"},
                    {"deco", "{}"},
                    {"quest", "{}"}};
        // A null in the patch means the field is left out of the request altogether; other values
        // replace the valid one.
        for (auto& [k, v] : c.patch.items()) {
            if (v.is_null())
                req.erase(k);
            else
                req[k] = v;
        }
        EXPECT_EQ(code(act(a, req)), "E1004") << c.name;
    }
    // A refused save must leave no row behind, not even a partial one.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM data_codes"), 0);
}

}  // namespace
}  // namespace servertest

namespace servertest {
namespace {

// Guessing codes from many fresh devices: the limits that hold are the client address's and
// everyone's, whatever the device.
class CodeGuessingTest : public ServerFixture {
  protected:
    static constexpr int PER_ADDRESS = 30;
    static constexpr int PER_MINUTE = 50;
    static constexpr int COOLDOWN = 600;
    // Selects the limit under test. The other one is raised to 100000, far beyond the attempts
    // made, so a cut-off can be traced to a single limit. It must have its final value before
    // configure reads it.
    bool perAddressOnly = true;
    void configure(server::ServerConfig& cfg) override {
        cfg.dataCodeFailsPerAddress = perAddressOnly ? PER_ADDRESS : 100000;
        cfg.dataCodeFailsPerMinute = perAddressOnly ? 100000 : PER_MINUTE;
        cfg.dataCodeCooldown = COOLDOWN;
    }
    // Each device tries `each` wrong codes; the errcodes in order.
    std::vector<std::string> guess(int devices, int each) {
        std::vector<std::string> codes;
        for (int d = 0; d < devices; ++d) {
            Account a = registerDevice("guesser-" + std::to_string(d));
            for (int i = 0; i < each; ++i) {
                // The number keeps four digits for up to 9000 attempts, giving codes of eight
                // characters. Replacing 0 and 1 makes some guesses equal: 1000 and 1001 both
                // become "ZZZZAAAA". Repeats do no harm, as every wrong attempt counts, not every
                // distinct code.
                std::string guess = "ZZZZ" + std::to_string(1000 + d * each + i).substr(0, 4);
                for (char& ch : guess)
                    if (ch == '0' || ch == '1') ch = 'A';
                codes.push_back(
                    code(act(a, {{"flag", "set_data_code"}, {"adid", a.adid}, {"code", guess}})));
            }
        }
        return codes;
    }
    // After `limit` refusals as wrong, every further attempt is refused as too many.
    static void expectCutOffAfter(const std::vector<std::string>& codes, int limit) {
        // With a limit of 30, attempts 0 to 29 must be answered E3001 and attempt 30 onwards
        // E3002. A failed assertion leaves only this helper; the calling test goes on.
        for (size_t i = 0; i < codes.size(); ++i)
            ASSERT_EQ(codes[i], static_cast<int>(i) < limit ? "E3001" : "E3002") << "attempt " << i;
    }
    // A genuine code is refused while cooling and redeemed after.
    void expectCoolingThenRedeemed() {
        // Owner and mover are new devices, so the mover has no failures of its own and its refusal
        // must come from the wider limit. Issuing a code still works during the cooling period.
        std::string dataCode = issueDataCode(registerDevice("owner"));
        Account mover = registerDevice("mover");
        json req = {{"flag", "set_data_code"}, {"adid", "mover"}, {"code", dataCode}};
        EXPECT_EQ(code(act(mover, req)), "E3002");
        clock += COOLDOWN + 1;
        EXPECT_EQ(code(act(mover, req)), "TRUE");
    }
};

TEST_F(CodeGuessingTest, ManyDevicesOfOneAddressAreCutOffPerAddress) {
    // That makes 1000 attempts, of which the first 30 are checked as codes and the other 970 are
    // refused.
    auto codes = guess(100, 10);  // within every device's own limit of 10 an hour
    expectCutOffAfter(codes, PER_ADDRESS);
    expectCoolingThenRedeemed();
}

class CodeGuessingTotalTest : public CodeGuessingTest {
  protected:
    // The flag has to be cleared before the base version runs, since that version reads it to
    // decide which limit gets its real value.
    void configure(server::ServerConfig& cfg) override {
        perAddressOnly = false;
        CodeGuessingTest::configure(cfg);
    }
};

TEST_F(CodeGuessingTotalTest, AllAddressesTogetherAreCutOffPerMinute) {
    // 100 attempts against a limit of 50. The test does not move the clock between them, so they
    // fall into the same minute.
    auto codes = guess(10, 10);
    expectCutOffAfter(codes, PER_MINUTE);
    expectCoolingThenRedeemed();
}

// Guessers on five addresses reach everyone's limit; it holds back the addresses that failed
// recently, not an address that never failed. The requests speak for their client addresses
// through the action service itself.
class CodeGuessingAddressesTest : public ServerFixture {
  protected:
    // Both limits are in force here, and the numbers are chosen to fit together: five addresses
    // with 30 guesses each could make 150, so the total of 120 is reached while every address is
    // still below its own limit.
    static constexpr int PER_ADDRESS = 30;
    static constexpr int PER_MINUTE = 120;
    static constexpr int COOLDOWN = 900;
    void configure(server::ServerConfig& cfg) override {
        cfg.dataCodeFailsPerAddress = PER_ADDRESS;
        cfg.dataCodeFailsPerMinute = PER_MINUTE;
        cfg.dataCodeCooldown = COOLDOWN;
    }
    // Sends the request with a client address of the test's choosing and returns only the errcode.
    std::string redeemFrom(const std::string& peer, const Account& a, const std::string& dataCode) {
        json req = {{"flag", "set_data_code"},
                    {"custno", a.custno},
                    {"token", a.token},
                    {"adid", a.adid},
                    {"code", dataCode}};
        return server->actions().action(req.dump(), peer).errcode;
    }
};

TEST_F(CodeGuessingAddressesTest, EveryonesLimitHoldsBackOnlyAddressesThatFailed) {
    const std::string wrong = "ZZZZZZZZ";
    // One wrong guess from an address that is no guesser, before the flood.
    Account typo = registerDevice("typo");
    ASSERT_EQ(redeemFrom("198.51.100.7", typo, wrong), "E3001");
    // 150 wrong guesses over five addresses, 30 each, a fresh device every 10 guesses.
    int wrongAnswers = 1;
    Account device;
    for (int i = 0; i < 150; ++i) {
        // A new device every 10 guesses keeps the limit per device from answering first.
        if (i % 10 == 0) device = registerDevice("guesser-" + std::to_string(i / 10));
        // Guesses go round the five addresses in turn. When the total is reached after 119 of
        // them, no address has made more than 24, so the limit of 30 per address plays no part.
        std::string peer = "203.0.113." + std::to_string(1 + i % 5);
        std::string answer = redeemFrom(peer, device, wrong);
        ASSERT_TRUE(answer == "E3001" || answer == "E3002") << i << " " << answer;
        wrongAnswers += answer == "E3001";
    }
    // The count started at 1 for the early typo, so 119 guesses of the loop are answered as wrong
    // and the remaining 31 as too many.
    EXPECT_EQ(wrongAnswers, PER_MINUTE) << "guesses checked before everyone's limit held";
    struct Case {
        const char* name;
        std::string peer;
        const char* errcode;
    };
    const std::vector<Case> cases = {
        {"a guessing address", "203.0.113.1", "E3002"},
        {"another guessing address", "203.0.113.5", "E3002"},
        {"an address that failed once", "198.51.100.7", "E3002"},
        {"an untouched address", "198.51.100.6", "TRUE"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets its own owner, code and mover, so a redeemed code or a refused device
        // cannot affect the next row. The counter advances only after the mover, which gives both
        // the same number.
        std::string genuine = issueDataCode(registerDevice("owner-" + std::to_string(n)));
        Account mover = registerDevice("mover-" + std::to_string(n++));
        EXPECT_EQ(redeemFrom(c.peer, mover, genuine), c.errcode) << c.name;
    }
    // A fresh address that guesses is held back after its one wrong guess.
    Account fresh = registerDevice("fresh");
    EXPECT_EQ(redeemFrom("198.51.100.8", fresh, wrong), "E3001");
    std::string genuine = issueDataCode(registerDevice("owner-fresh"));
    // Everyone's limit is still in force, so one failure is enough to put this address among those
    // held back, even with a genuine code.
    EXPECT_EQ(redeemFrom("198.51.100.8", fresh, genuine), "E3002");
    // Once the cooling period is over, every address redeems again.
    clock += COOLDOWN + 1;
    // The code refused above is still good, and a former guessing address can redeem it.
    EXPECT_EQ(redeemFrom("203.0.113.1", fresh, genuine), "TRUE");
}

// IPv6 addresses are counted by network, not one by one: 30 addresses that share their first four
// groups make one guess each and together use up the allowance of a single address. The total of
// 30 is far from everyone's limit of 120, so only the shared count can cause the refusal.
TEST_F(CodeGuessingAddressesTest, FreshAddressesOfOneNetworkShareItsLimit) {
    const std::string wrong = "ZZZZZZZZ";
    Account device;
    for (int i = 0; i < PER_ADDRESS; ++i) {
        if (i % 10 == 0) device = registerDevice("guesser-" + std::to_string(i / 10));
        std::string peer = "2001:db8:1:2::" + std::to_string(100 + i);
        ASSERT_EQ(redeemFrom(peer, device, wrong), "E3001") << i;
    }
    std::string genuine = issueDataCode(registerDevice("owner"));
    Account mover = registerDevice("mover");
    EXPECT_EQ(redeemFrom("2001:db8:1:2:ffff::1", mover, genuine), "E3002")
        << "another address of the guessing network";
    // This address differs in the fourth group and therefore has a count of its own. The mover and
    // the code are the ones just refused, so the network is the only thing that changed.
    EXPECT_EQ(redeemFrom("2001:db8:1:3::1", mover, genuine), "TRUE") << "a neighbouring network";
}

}  // namespace
}  // namespace servertest
