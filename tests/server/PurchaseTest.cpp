// Store purchases: signatures checked with the configured key, receipts with the
// verification service, each order credited once.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "LocalService.h"
#include "ServerFixture.h"
#include "server/Crypto.h"
#include "server/StoreKey.h"

namespace servertest {
namespace {

// Owns its key and frees it on destruction. A copy would free the same key twice, so pairs are
// handed round by pointer.
struct KeyPair {
    EVP_PKEY* key = nullptr;
    std::string publicPem;
    ~KeyPair() { EVP_PKEY_free(key); }
};

// Generates a 2048-bit RSA pair and keeps the public half as PEM text, the form that configure()
// writes to the key file.
std::unique_ptr<KeyPair> makeKey() {
    auto kp = std::make_unique<KeyPair>();
    kp->key = EVP_RSA_gen(2048);
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, kp->key);
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    // data points into the BIO's own buffer and has no terminating NUL, so the bytes are copied by
    // length before BIO_free releases them.
    kp->publicPem.assign(data, static_cast<size_t>(n));
    BIO_free(bio);
    return kp;
}

// Signs with RSA over SHA-1 and returns the signature as Base64, the form a report carries. The
// default padding has no random part, so the same key and data give the same signature each time.
std::string sign(EVP_PKEY* key, const std::string& data) {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    size_t len = 0;
    EVP_DigestSignInit(ctx, nullptr, EVP_sha1(), nullptr, key);
    // With no output buffer this call only reports the room needed, 256 bytes for a 2048-bit key.
    // The second call writes the signature and sets len to its real length.
    EVP_DigestSign(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(data.data()),
                   data.size());
    std::vector<unsigned char> sig(len);
    EVP_DigestSign(ctx, sig.data(), &len, reinterpret_cast<const unsigned char*>(data.data()),
                   data.size());
    EVP_MD_CTX_free(ctx);
    sig.resize(len);
    return server::Crypto::base64Encode(sig);
}

// The game's application id, which its iOS receipts name as their bundle id.
constexpr const char* GAME_BUNDLE = "air.com.wyb.pelio";

// A stand-in receipt verification service on an ephemeral port.
std::unique_ptr<LocalService> fakeReceiptService() {
    // The receipt text selects the answer, so a test picks a scenario by name, such as
    // "two-purchases".
    return std::make_unique<LocalService>([](httplib::Server& http) {
        http.Post("/verifyReceipt", [](const httplib::Request& req, httplib::Response& res) {
            // With exceptions off, a body that is not JSON becomes a discarded value. It is no
            // object, so the receipt is read as empty and falls through to the last branch.
            json body = json::parse(req.body, nullptr, false);
            std::string receipt = body.is_object() ? body.value("receipt-data", "") : "";
            const json txn1 = {{"product_id", "tavo_ruby3"}, {"transaction_id", "ios-txn-1"}};
            const json txn2 = {{"product_id", "tavo_ruby3"}, {"transaction_id", "ios-txn-2"}};
            json reply;
            if (receipt == "good-receipt") {
                reply = {{"status", 0},
                         {"receipt", {{"bundle_id", GAME_BUNDLE}, {"in_app", {txn1}}}}};
            } else if (receipt == "two-purchases") {
                // A receipt lists earlier purchases of the same product too.
                reply = {{"status", 0},
                         {"receipt", {{"bundle_id", GAME_BUNDLE}, {"in_app", {txn1, txn2}}}}};
            } else if (receipt == "other-app") {
                // The status is 0 here as well, so only the bundle id tells this answer from a
                // good one, and the refusal has to come from the server's own comparison.
                reply = {{"status", 0},
                         {"receipt", {{"bundle_id", "com.other.app"}, {"in_app", {txn1}}}}};
            } else if (receipt == "no-bundle") {
                reply = {{"status", 0}, {"receipt", {{"in_app", {txn1}}}}};
            } else if (receipt == "refunded") {
                json cancelled = txn1;
                // This member is the only difference from the purchase in "good-receipt".
                cancelled["cancellation_date_ms"] = "1773150000000";
                reply = {{"status", 0},
                         {"receipt", {{"bundle_id", GAME_BUNDLE}, {"in_app", {cancelled}}}}};
            } else if (receipt == "refunded-then-bought") {
                // The first purchase refunded, the second not: only the second is credited.
                json cancelled = txn1;
                cancelled["cancellation_date_ms"] = "1773150000000";
                reply = {{"status", 0},
                         {"receipt", {{"bundle_id", GAME_BUNDLE}, {"in_app", {cancelled, txn2}}}}};
            } else {
                // Any other receipt gets a nonzero status and no receipt object.
                reply = {{"status", 21002}};
            }
            res.set_content(reply.dump(), "application/json");
        });
    });
}

// Runs the server against a key and a receipt service made by the test. The keys are made once per
// suite and shared by its tests, while the service is new for each test. Suites derived from this
// class run the suite set-up again and so get keys of their own.
class PurchaseTest : public ServerFixture {
  protected:
    static void SetUpTestSuite() {
        // release() hands the pair to the static pointer, and TearDownTestSuite() deletes it.
        storeKey = makeKey().release();
        forgerKey = makeKey().release();
    }
    static void TearDownTestSuite() {
        delete storeKey;
        delete forgerKey;
    }
    void SetUp() override {
        // The service comes first because configure() asks it for its URL, and its port is known
        // only once it has been bound.
        receipts = fakeReceiptService();
        ServerFixture::SetUp();
    }
    void configure(server::ServerConfig& cfg) override {
        auto keyFile = dir / "store-key.pem";
        // The stream is a temporary, closed at the end of this statement, so the key is completely
        // written before anything opens the file.
        std::ofstream(keyFile) << storeKey->publicPem;
        cfg.storePublicKeyFile = keyFile.string();
        cfg.receiptVerifyUrl = receipts->url("/verifyReceipt");
        cfg.iosBundleId = GAME_BUNDLE;
    }
    // Sends an Android report. The product and order are given beside the signed record so that a
    // test can make them disagree with it. "pk" holds a word that is no key, so a report that is
    // credited cannot owe it to that member.
    json android(const Account& a, const std::string& product, const std::string& signedData,
                 const std::string& signature, const std::string& order) {
        return act(a, {{"flag", "inapp"},
                       {"platform", "android"},
                       {"inapp_id", product},
                       {"noti", ""},
                       {"order", order},
                       {"signedData", signedData},
                       {"signature", signature},
                       {"pk", "ignored"}});
    }
    // An iOS report of tavo_ruby3, without orderId when `order` is empty.
    json iosReport(const Account& a, const std::string& receipt, const std::string& order) {
        json req = {{"flag", "inapp"},
                    {"platform", "ios"},
                    {"inapp_id", "tavo_ruby3"},
                    {"receipt", receipt}};
        // The member is left out rather than sent empty, which leaves the server to choose a
        // purchase from the receipt.
        if (!order.empty()) req["orderId"] = order;
        return act(a, req);
    }
    // Gives the exact text to be signed. The signature covers its bytes, so a test builds the
    // record once and passes the same string to sign() and android().
    static std::string record(const std::string& product, const std::string& order) {
        return json{{"orderId", order},
                    {"productId", product},
                    {"purchaseState", 0},
                    {"purchaseToken", "t"}}
            .dump();
    }

    static KeyPair* storeKey;
    static KeyPair* forgerKey;
    std::unique_ptr<LocalService> receipts;
};

KeyPair* PurchaseTest::storeKey = nullptr;
KeyPair* PurchaseTest::forgerKey = nullptr;

// The order stays with the account that was first credited. That account gets TRUE on a repeat
// with the balance still 7500, while another account sending the same record gets E9999.
TEST_F(PurchaseTest, SignedPurchaseIsCreditedOnceAndAReplayIsNot) {
    Account a = registerDevice("buyer");
    std::string data = record("tavo_ruby5", "GPA.1111");
    json first = android(a, "tavo_ruby5", data, sign(storeKey->key, data), "GPA.1111");
    EXPECT_EQ(code(first), "TRUE");
    EXPECT_EQ(first["result"]["ruby"], 7500);
    json replay = android(a, "tavo_ruby5", data, sign(storeKey->key, data), "GPA.1111");
    EXPECT_EQ(code(replay), "TRUE") << "so that the store consumes it";
    EXPECT_EQ(replay["result"]["ruby"], 7500);
    EXPECT_EQ(ruby(a), 7500);
    // Someone else replaying the same record gains nothing.
    Account thief = registerDevice("thief");
    EXPECT_EQ(code(android(thief, "tavo_ruby5", data, sign(storeKey->key, data), "GPA.1111")),
              "E9999");
    EXPECT_EQ(ruby(thief), 0);
}

// tavo_ruby1 is worth 300. From 1999999900 that would reach 2000000300, so the balance stops at
// 2000000000 and the reply reports the 100 that were added. The purchase still counts as
// successful.
TEST_F(PurchaseTest, PurchaseAtTheBalanceCapCreditsWhatFits) {
    Account a = registerDevice("rich");
    setRuby(a, 1999999900);
    std::string data = record("tavo_ruby1", "GPA.4444");
    json r = android(a, "tavo_ruby1", data, sign(storeKey->key, data), "GPA.4444");
    EXPECT_EQ(code(r), "TRUE");
    EXPECT_EQ(r["result"]["ruby"], 2000000000);
    EXPECT_EQ(r["result"]["credited"], 100);
}

// All reports use one account and nearly all name order GPA.2222. Since the genuine report for
// that order must succeed at the end, a refusal may not leave the order marked as used.
TEST_F(PurchaseTest, RefusedPurchasesCreditNothing) {
    Account a = registerDevice("buyer");
    std::string data = record("tavo_ruby1", "GPA.2222");
    std::string good = sign(storeKey->key, data);
    struct Case {
        const char* name;
        std::string product, signedData, signature, order, errcode;
    };
    std::string tampered = data;
    // Both names have ten characters, so the record stays well-formed JSON and only its signature
    // no longer fits. The case below also asks for tavo_ruby5, so product and record agree and the
    // signature alone must refuse it.
    tampered.replace(tampered.find("tavo_ruby1"), 10, "tavo_ruby5");
    // Where `good` goes with the untouched `data`, the signature is valid and the refusal must
    // come from comparing the record with the request. An unknown product answers E9990, the
    // others E9999.
    std::vector<Case> cases = {
        {"forged signature", "tavo_ruby1", data, sign(forgerKey->key, data), "GPA.2222", "E9999"},
        {"tampered record", "tavo_ruby5", tampered, good, "GPA.2222", "E9999"},
        {"product differs from the record", "tavo_ruby5", data, good, "GPA.2222", "E9999"},
        {"order differs from the record", "tavo_ruby1", data, good, "GPA.9999", "E9999"},
        {"signature not Base64", "tavo_ruby1", data, "@@@@", "GPA.2222", "E9999"},
        {"unknown product", "tavo_ruby9", data, good, "GPA.2222", "E9990"},
        {"missing signature", "tavo_ruby1", data, "", "GPA.2222", "E9999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(code(android(a, c.product, c.signedData, c.signature, c.order)), c.errcode)
            << c.name;
    // Leaving the signed members out altogether answers E9990, unlike the empty signature above,
    // which answers E9999.
    json unsigned_ =
        act(a, {{"flag", "inapp"}, {"platform", "android"}, {"inapp_id", "tavo_ruby1"}});
    EXPECT_EQ(code(unsigned_), "E9990");
    json noAccount = act({{"flag", "inapp"},
                          {"platform", "android"},
                          {"inapp_id", "tavo_ruby1"},
                          {"signedData", data},
                          {"signature", good}});
    EXPECT_EQ(code(noAccount), "E9990")
        << "never a code that would make the game consume the purchase";
    EXPECT_EQ(ruby(a), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orders"), 0);
    // The genuine one still goes through afterwards.
    EXPECT_EQ(code(android(a, "tavo_ruby1", data, good, "GPA.2222")), "TRUE");
    EXPECT_EQ(ruby(a), 300);
}

TEST_F(PurchaseTest, IosReceiptIsVerifiedByTheService) {
    Account a = registerDevice("iphone", "ios");
    auto ios = [&](const std::string& product, const std::string& receipt,
                   const std::string& order) {
        return act(a, {{"flag", "inapp"},
                       {"platform", "ios"},
                       {"inapp_id", product},
                       {"receipt", receipt},
                       {"orderId", order}});
    };
    // The service answers this receipt with a nonzero status, which the server reports as E9999.
    // An empty receipt, further down, gives E9990 instead.
    EXPECT_EQ(code(ios("tavo_ruby3", "bad-receipt", "ios-txn-1")), "E9999");
    EXPECT_EQ(code(ios("tavo_ruby2", "good-receipt", "ios-txn-1")), "E9999")
        << "product not in the receipt";
    EXPECT_EQ(code(ios("tavo_ruby3", "good-receipt", "ios-txn-2")), "E9999")
        << "transaction not in the receipt";
    EXPECT_EQ(code(ios("tavo_ruby3", "", "ios-txn-1")), "E9990");
    EXPECT_EQ(ruby(a), 0);
    json ok = ios("tavo_ruby3", "good-receipt", "ios-txn-1");
    EXPECT_EQ(code(ok), "TRUE");
    EXPECT_EQ(ok["result"]["ruby"], 1300);
    // Repeating a credited transaction answers TRUE again, but the balance stays at 1300.
    EXPECT_EQ(code(ios("tavo_ruby3", "good-receipt", "ios-txn-1")), "TRUE");
    EXPECT_EQ(ruby(a), 1300);
}

// Genuine answers of the service that credit nothing: a receipt of another app, one naming no
// app, and a purchase refunded since (it carries its cancellation date).
TEST_F(PurchaseTest, IosReceiptsOfOtherAppsAndRefundedPurchasesAreRefused) {
    Account a = registerDevice("iphone", "ios");
    struct Case {
        const char* receipt;
        const char* order;
    };
    // Most receipts are reported both with a transaction id and without one, so that neither way
    // of finding the purchase gets past the checks. The last case names the refunded transaction,
    // and the server must not credit ios-txn-2 in its place.
    const Case cases[] = {{"other-app", "ios-txn-1"},
                          {"other-app", ""},
                          {"no-bundle", "ios-txn-1"},
                          {"no-bundle", ""},
                          {"refunded", "ios-txn-1"},
                          {"refunded", ""},
                          {"refunded-then-bought", "ios-txn-1"}};
    for (const auto& c : cases) {
        json r = iosReport(a, c.receipt, c.order);
        EXPECT_EQ(code(r), "E9999") << c.receipt << " " << c.order;
        EXPECT_EQ(r["result"]["ruby"], 0) << c.receipt;
    }
    EXPECT_EQ(ruby(a), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orders"), 0);
    // The ledger must be empty too: a refusal leaves no row even for an amount of zero.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ledger"), 0);
    // Beside a refunded purchase, the one not refunded is still credited, once.
    json r = iosReport(a, "refunded-then-bought", "");
    EXPECT_EQ(code(r), "TRUE");
    EXPECT_EQ(r["result"]["credited"], 1300);
    // Orders are stored under the platform and the transaction id. With no id in the report, the
    // server passed over the cancelled ios-txn-1 and took ios-txn-2.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orders WHERE order_key = 'ios:ios-txn-2'"), 1);
}

// Without the game's bundle id set, no receipt can be checked: a genuine one is "not
// verifiable now" and stays pending.
class NoBundleIdPurchaseTest : public PurchaseTest {
  protected:
    void configure(server::ServerConfig& cfg) override {
        // The base sets the bundle id, so it has to run before the id is cleared.
        PurchaseTest::configure(cfg);
        cfg.iosBundleId.clear();
    }
};

TEST_F(NoBundleIdPurchaseTest, GenuineReceiptIsNotVerifiableAndCreditsNothing) {
    Account a = registerDevice("iphone", "ios");
    // The same receipt and transaction are credited in IosReceiptIsVerifiedByTheService; only the
    // missing setting makes the difference here.
    json r = iosReport(a, "good-receipt", "ios-txn-1");
    EXPECT_EQ(code(r), "E9990");
    EXPECT_EQ(ruby(a), 0);
}

// The receipt lists two purchases of one product and the report names neither. The first two
// reports credit 1300 each, for 2600 in all. The third finds nothing left and answers TRUE with 0
// credited.
TEST_F(PurchaseTest, IosReportWithoutTransactionIdCreditsTheNextUncreditedPurchase) {
    Account a = registerDevice("iphone", "ios");
    auto report = [&] {
        return act(a, {{"flag", "inapp"},
                       {"platform", "ios"},
                       {"inapp_id", "tavo_ruby3"},
                       {"receipt", "two-purchases"}});
    };
    EXPECT_EQ(code(report()), "TRUE");
    EXPECT_EQ(ruby(a), 1300);
    json second = report();
    EXPECT_EQ(code(second), "TRUE");
    EXPECT_EQ(second["result"]["credited"], 1300) << "the second purchase is not lost";
    EXPECT_EQ(ruby(a), 2600);
    json third = report();
    EXPECT_EQ(code(third), "TRUE");
    EXPECT_EQ(third["result"]["credited"], 0);
    EXPECT_EQ(ruby(a), 2600);
}

// Sixteen identical reports race for one order. All must answer TRUE, but only one may carry the
// 4200, with one row in orders and one in the ledger.
TEST_F(PurchaseTest, ConcurrentDuplicatesOfOneOrderAreCreditedOnce) {
    Account a = registerDevice("buyer");
    std::string data = record("tavo_ruby4", "GPA.3333");
    std::string signature = sign(storeKey->key, data);
    constexpr int CLIENTS = 16;
    // Both vectors get their full size before the threads start, so each thread writes only its
    // own element and no lock is needed. The -1 stands for a reply without a credited amount.
    std::vector<std::string> codes(CLIENTS);
    std::vector<int64_t> credited(CLIENTS, -1);
    std::vector<std::thread> threads;
    for (int t = 0; t < CLIENTS; ++t)
        threads.emplace_back([&, t] {
            json r = android(a, "tavo_ruby4", data, signature, "GPA.3333");
            codes[static_cast<size_t>(t)] = code(r);
            credited[static_cast<size_t>(t)] = r["result"].value("credited", -1);
        });
    // The threads use locals by reference, so they must all have ended before the results are
    // read.
    for (auto& th : threads) th.join();
    int creditedOnce = 0;
    for (int t = 0; t < CLIENTS; ++t) {
        EXPECT_EQ(codes[static_cast<size_t>(t)], "TRUE");
        if (credited[static_cast<size_t>(t)] == 4200) ++creditedOnce;
    }
    EXPECT_EQ(creditedOnce, 1);
    EXPECT_EQ(ruby(a), 4200);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orders"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ledger"), 1);
}

TEST_F(PurchaseTest, UnreachableVerificationServiceRefusesWithoutCrediting) {
    Account a = registerDevice("iphone", "ios");
    // The destructor stops the service and joins its thread, so nothing is listening when the
    // report is sent, though the configured URL still points there.
    receipts.reset();  // the service is gone
    json r = iosReport(a, "good-receipt", "ios-txn-1");
    // E9990 rather than E9999: the receipt was not judged, so the refusal is not final.
    EXPECT_EQ(code(r), "E9990");
    EXPECT_EQ(ruby(a), 0);
}

TEST(StoreKeyTest, ReadsPemAndTheBareBase64Line) {
    auto kp = makeKey();
    std::string data = R"({"orderId":"o","productId":"tavo_ruby1"})";
    std::string sig = sign(kp->key, data);
    server::StoreKey pem;
    ASSERT_TRUE(pem.loadText(kp->publicPem));
    EXPECT_TRUE(pem.verify(data, sig));
    // A single added space must already make the signature fail.
    EXPECT_FALSE(pem.verify(data + " ", sig));
    // The store shows the key as one Base64 line: the PEM body without its armour.
    std::string bare;
    std::istringstream lines(kp->publicPem);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("-----", 0) != 0) bare += line;
    // The public key of a 2048-bit RSA pair takes 294 bytes in DER, and 294 / 3 * 4 is 392 Base64
    // characters.
    EXPECT_EQ(bare.size(), 392u);
    server::StoreKey line;
    ASSERT_TRUE(line.loadText(bare));
    EXPECT_TRUE(line.verify(data, sig));
    server::StoreKey broken;
    EXPECT_FALSE(broken.loadText("not a key"));
    EXPECT_FALSE(broken.loadText(""));
    // After failed loads the object holds no key, and verify() has to answer false even for a
    // genuine signature.
    EXPECT_FALSE(broken.verify(data, sig));
}

}  // namespace
}  // namespace servertest

namespace servertest {
namespace {

class BusyDatabasePurchaseTest : public PurchaseTest {
  protected:
    void configure(server::ServerConfig& cfg) override {
        PurchaseTest::configure(cfg);
        // Keeps the wait for the held database short, so that the report is answered while the
        // test still holds it.
        cfg.dbBusyTimeoutMs = 50;
    }
};

// A genuine report that meets a database held by another writer is not final: it answers
// "not verifiable now", credits nothing, and the same report is credited once later.
TEST_F(BusyDatabasePurchaseTest, BusyDatabaseLeavesThePurchasePendingAndCreditsItOnceLater) {
    Account a = registerDevice("buyer");
    std::string data = record("tavo_ruby5", "GPA.BUSY");
    std::string sig = sign(storeKey->key, data);
    // IMMEDIATE takes the write lock at once instead of at the first write, so the report is
    // certain to meet it.
    server->database().exec("BEGIN IMMEDIATE");
    json busy = android(a, "tavo_ruby5", data, sig, "GPA.BUSY");
    // The lock is released before the checks, so the later report can be written.
    server->database().exec("ROLLBACK");
    EXPECT_EQ(code(busy), "E9990");
    EXPECT_EQ(busy["result"]["ruby"], 0);
    EXPECT_EQ(ruby(a), 0);
    json later = android(a, "tavo_ruby5", data, sig, "GPA.BUSY");
    // The credited amount is read from this reply next, so a refusal has to end the test here.
    ASSERT_EQ(code(later), "TRUE") << later.dump();
    int64_t credited = later["result"]["credited"];
    EXPECT_GT(credited, 0);
    json again = android(a, "tavo_ruby5", data, sig, "GPA.BUSY");
    EXPECT_EQ(code(again), "TRUE");
    EXPECT_EQ(again["result"]["credited"], 0);
    // The balance equals that one credit, so neither the busy attempt nor the repeat added
    // anything.
    EXPECT_EQ(ruby(a), credited);
}

}  // namespace
}  // namespace servertest
