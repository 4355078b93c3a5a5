// The advertising id is known to every ad network: only the device's own secret registers it.
// A refused registration changes nothing, so the player's token stays valid.
#include <fstream>
#include <iterator>

#include "ServerFixture.h"
#include "server/Crypto.h"

namespace servertest {
namespace {

// Requests go through the running server, while the stored state is read or altered directly in
// its database.
class DeviceSecretTest : public ServerFixture {
  protected:
    // A null secret leaves the field out of the request altogether, while an empty string is still
    // sent, so missing and empty can be tested apart. The json type also lets a test send a number
    // or an object.
    json registerWith(const std::string& adid, const json& secret) {
        json req = {{"flag", "new_user_db"}, {"adid", adid}, {"platform", "android"}};
        if (!secret.is_null()) req["secret"] = secret;
        return act(req);
    }
    // What a refused registration must leave as it was.
    struct Snapshot {
        // Counts over the whole tables, not of one device, so registering any other device between
        // two snapshots makes them differ.
        int64_t accounts, devices;
        std::string storedSecret;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot(const std::string& adid) {
        std::lock_guard<std::mutex> lock(server->database().mutex());
        auto& db = server->database();
        Snapshot s{};
        auto counts =
            db.prepare("SELECT (SELECT COUNT(*) FROM accounts), (SELECT COUNT(*) FROM devices)");
        // The comma operator puts both assignments under the if; without a row both counts keep
        // their initial zeros.
        if (counts.step()) s.accounts = counts.getInt(0), s.devices = counts.getInt(1);
        counts.reset();
        auto st = db.prepare("SELECT hex(secret_hash) FROM devices WHERE adid = ?");
        st.bind(1, adid);
        if (st.step()) s.storedSecret = st.isNull(0) ? "null" : st.getText(0);
        return s;
    }
    // Clears only the hash: the device row, its account and its token stay. The adid must be
    // registered already, or the UPDATE matches nothing.
    void forgetSecret(const std::string& adid) {
        std::lock_guard<std::mutex> lock(server->database().mutex());
        auto st =
            server->database().prepare("UPDATE devices SET secret_hash = NULL WHERE adid = ?");
        st.bind(1, adid);
        st.run();
    }
    // Serves as a probe because game_info needs a valid custno and token. It also hands over
    // waiting gifts and sets them to zero, so it is not a pure read.
    bool tokenWorks(const Account& a) { return code(act(a, {{"flag", "game_info"}})) == "TRUE"; }
};

// Thirty-two lower-case hex digits, so it passes the check of form and is refused only where
// another secret is bound.
const std::string OTHER = "ffffffffffffffffffffffffffffffff";

TEST_F(DeviceSecretTest, OnlyTheRegisteredSecretAnswersTheAccount) {
    Account player = registerDevice("phone");
    setRuby(player, 77);
    const Snapshot before = snapshot("phone");
    ASSERT_NE(before.storedSecret, "null");
    struct Case {
        const char* name;
        json secret;  // null: not sent
        const char* errcode;
    };
    const std::string right = secretOf("phone");
    std::string upper = right;
    // Changes something only if the secret has a letter from a to f; with decimal digits alone the
    // upper-case entry would be the right secret. The cast is there because toupper is undefined
    // for negative values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // E1004 answers a secret that is absent or is not a string of exactly 32 lower-case hex
    // digits; E1005 answers one of the right form that is not the one bound.
    const std::vector<Case> refused = {
        {"another device's secret", OTHER, "E1005"},
        {"a secret one digit off", right.substr(0, 31) + (right[31] == '0' ? "1" : "0"), "E1005"},
        {"no secret", nullptr, "E1004"},
        {"an empty secret", "", "E1004"},
        {"31 digits", right.substr(0, 31), "E1004"},
        {"33 digits", right + "0", "E1004"},
        {"64 digits", right + right, "E1004"},
        {"upper-case digits", upper, "E1004"},
        {"not hex", std::string(32, 'g'), "E1004"},
        {"a number", 12345, "E1004"},
        {"an object", json::object({{"secret", right}}), "E1004"},
    };
    for (const Case& c : refused) {
        json r = registerWith("phone", c.secret);
        EXPECT_EQ(code(r), c.errcode) << c.name;
        EXPECT_FALSE(r["result"].contains("token")) << c.name;
        EXPECT_FALSE(r["result"].contains("custno")) << c.name;
        EXPECT_TRUE(snapshot("phone") == before) << c.name << ": nothing changed";
        EXPECT_TRUE(tokenWorks(player)) << c.name << ": the player is not locked out";
    }
    EXPECT_EQ(ruby(player), 77);

    // Comes after the loop because success issues a new token: from here player.token no longer
    // works, and the tokenWorks checks above would fail.
    json again = registerWith("phone", right);
    ASSERT_EQ(code(again), "TRUE");
    EXPECT_EQ(again["result"]["custno"], player.custno);
    EXPECT_EQ(again["result"]["newUser"], "FALSE");
    EXPECT_TRUE(snapshot("phone") == before) << "the same secret stays bound";
    EXPECT_FALSE(tokenWorks(player)) << "the device's previous token is replaced";
}

TEST_F(DeviceSecretTest, ANewDeviceRegistersWithItsSecret) {
    json r = registerWith("tablet", OTHER);
    ASSERT_EQ(code(r), "TRUE");
    EXPECT_EQ(r["result"]["newUser"], "TRUE");
    EXPECT_EQ(code(registerWith("tablet", secretOf("tablet"))), "E1005")
        << "the first secret is the one bound";
    // A refused new device creates nothing.
    const int64_t accounts = snapshot("tablet").accounts;
    EXPECT_EQ(code(registerWith("laptop", nullptr)), "E1004");
    EXPECT_EQ(code(registerWith("laptop", "xyz")), "E1004");
    EXPECT_EQ(snapshot("laptop").accounts, accounts);
    EXPECT_EQ(snapshot("laptop").storedSecret, "");
}

// A device registered before secrets existed: the first secret it presents is bound to it, the
// one weak moment, and from then on only that one answers.
TEST_F(DeviceSecretTest, AnEarlierAccountTakesTheFirstSecretPresented) {
    Account player = registerDevice("old-phone");
    forgetSecret("old-phone");
    EXPECT_TRUE(tokenWorks(player)) << "its token from before still works";
    // OTHER differs from the secret the device first registered with, so its acceptance shows that
    // the cleared one is no longer compared.
    json first = registerWith("old-phone", OTHER);
    ASSERT_EQ(code(first), "TRUE");
    EXPECT_EQ(first["result"]["custno"], player.custno);
    EXPECT_EQ(first["result"]["newUser"], "FALSE");
    Account bound{first["result"]["custno"], first["result"]["token"], "old-phone"};
    EXPECT_EQ(code(registerWith("old-phone", secretOf("old-phone"))), "E1005");
    EXPECT_TRUE(tokenWorks(bound));
    EXPECT_EQ(code(registerWith("old-phone", OTHER)), "TRUE");
}

TEST_F(DeviceSecretTest, ATransferBindsTheAccountToTheNewDevicesSecret) {
    Account old = registerDevice("old-phone");
    setRuby(old, 321);
    const std::string dataCode = issueDataCode(old);
    ASSERT_EQ(dataCode.size(), 8u);

    // A device still holding a token from before secrets cannot take an account: nothing it
    // holds could keep the account its own.
    Account early = registerDevice("early-phone");
    // The token stays valid, so the refusal below comes from the missing hash; new-phone later
    // sends the same kind of request with a hash in place and passes.
    forgetSecret("early-phone");
    json refused =
        act(early, {{"flag", "set_data_code"}, {"adid", "early-phone"}, {"code", dataCode}});
    EXPECT_EQ(code(refused), "E1005");
    EXPECT_TRUE(tokenWorks(old)) << "the account did not move";

    Account fresh = registerDevice("new-phone");
    json moved = act(fresh, {{"flag", "set_data_code"}, {"adid", "new-phone"}, {"code", dataCode}});
    ASSERT_EQ(code(moved), "TRUE") << "the refused try used nothing up";
    EXPECT_EQ(moved["result"]["custno"], old.custno);

    // The account now answers the new device's secret on its advertising id, and nothing else.
    EXPECT_EQ(code(registerWith("new-phone", secretOf("old-phone"))), "E1005");
    // The secret stays with the device and the account is what moves: new-phone keeps its own
    // secret but now gets old.custno.
    json reg = registerWith("new-phone", secretOf("new-phone"));
    ASSERT_EQ(code(reg), "TRUE");
    EXPECT_EQ(reg["result"]["custno"], old.custno);
    EXPECT_EQ(reg["result"]["newUser"], "FALSE");
    Account holder{reg["result"]["custno"], reg["result"]["token"], "new-phone"};
    EXPECT_EQ(code(registerWith("new-phone", OTHER)), "E1005");
    EXPECT_TRUE(tokenWorks(holder));
    EXPECT_EQ(ruby(holder), 321);
    // The old device's secret registers it as a new account.
    json oldReg = registerWith("old-phone", secretOf("old-phone"));
    // The transfer took the account off old-phone, so its unchanged secret now leads to a fresh
    // custno.
    EXPECT_EQ(oldReg["result"]["newUser"], "TRUE");
    EXPECT_NE(oldReg["result"]["custno"], old.custno);
}

// The database keeps only a hash of each secret, as of each token.
TEST_F(DeviceSecretTest, TheDatabaseHoldsNoSecretAsSent) {
    registerDevice("phone");
    const std::string secret = secretOf("phone");
    std::string text;
    // In SQLite's write-ahead mode recent commits may still be only in the -wal file, so both are
    // searched. A file that cannot be opened adds nothing to the text.
    for (const char* file : {"pelio.sqlite", "pelio.sqlite-wal"}) {
        std::ifstream in(dir / file, std::ios::binary);
        text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find(secret), std::string::npos);
    const auto hash = server::Crypto::sha256(secret);
    // Searches for the raw digest bytes, not their hex text. Finding them also shows that the
    // files read do hold the device's data, without which the missing secret would prove little.
    EXPECT_NE(text.find(std::string(hash.begin(), hash.end())), std::string::npos)
        << "its hash is what is kept";
}

}  // namespace
}  // namespace servertest
