// The server accepts exactly what the desktop store stand-ins produce: purchase records signed
// like the billing stand-in signs them, with its public key in the form the game carries
// (one Base64 line of the DER key), and receipts checked by the receipt service stand-in.
#include <fstream>

#include "LocalService.h"
#include "ServerFixture.h"
#include "engine/device/Base64.h"
#include "engine/device/PurchaseSigner.h"
#include "engine/device/ReceiptService.h"
#include "engine/net/Json.h"

namespace servertest {
namespace {

using engine::device::Base64;
using engine::device::PurchaseSigner;
using engine::device::ReceiptEnvironment;
using engine::device::ReceiptService;

class StandInStoreTest : public ServerFixture {
  protected:
    static void SetUpTestSuite() {
        auto keyDir = freshDir("signer");
        auto pem = keyDir / "store.pem";
        ASSERT_TRUE(PurchaseSigner::createKeyFile(pem.string()));
        signer = new PurchaseSigner(*PurchaseSigner::fromPemFile(pem.string()));
        std::filesystem::remove_all(keyDir);
    }
    static void TearDownTestSuite() {
        delete signer;
        signer = nullptr;
    }
    void SetUp() override {
        // The receipt service stand-in behind a real HTTP port, as the server reaches it.
        ReceiptService service(signer->publicKeyBase64(), ReceiptEnvironment::Production);
        receipts = std::make_unique<LocalService>([service](httplib::Server& http) {
            http.Post("/verifyReceipt",
                      [service](const httplib::Request& req, httplib::Response& res) {
                          res.set_content(engine::net::Json::stringify(service.verify(req.body)),
                                          "application/json");
                      });
        });
        ServerFixture::SetUp();
    }
    void configure(server::ServerConfig& cfg) override {
        auto keyFile = dir / "store-key.txt";
        std::ofstream(keyFile) << signer->publicKeyBase64() << "\n";
        cfg.storePublicKeyFile = keyFile.string();
        cfg.receiptVerifyUrl = receipts->url("/verifyReceipt");
        cfg.iosBundleId = "air.com.wyb.pelio";
    }

    // A purchase record as the billing stand-in writes and signs it.
    static std::string purchaseData(const std::string& product, const std::string& order) {
        return engine::net::Json::stringify({{"orderId", order},
                                             {"packageName", "air.com.wyb.pelio"},
                                             {"productId", product},
                                             {"purchaseTime", 1773144000123LL},
                                             {"purchaseState", 0},
                                             {"purchaseToken", "tok"}});
    }
    // What the game posts to the verification service as receipt-data, and to us as receipt.
    static std::string iosReceipt(const std::string& product, const std::string& transaction,
                                  const char* environment = "Production",
                                  const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json payload = {
            {"transaction_id", transaction},       {"product_id", product},
            {"bundle_id", "air.com.wyb.pelio"},    {"quantity", "1"},
            {"purchase_date_ms", "1773144000123"}, {"environment", environment}};
        for (const auto& [key, value] : changes.items()) {
            if (value.is_null())
                payload.erase(key);
            else
                payload[key] = value;
        }
        return Base64::encode(ReceiptService::makeReceipt(*signer, payload));
    }
    json ios(const Account& a, const std::string& product, const std::string& receipt,
             const std::string& order) {
        return act(a, {{"flag", "inapp"},
                       {"platform", "ios"},
                       {"inapp_id", product},
                       {"receipt", receipt},
                       {"orderId", order}});
    }

    static PurchaseSigner* signer;
    std::unique_ptr<LocalService> receipts;
};

PurchaseSigner* StandInStoreTest::signer = nullptr;

TEST_F(StandInStoreTest, AndroidRecordSignedByTheBillingStandInIsCredited) {
    Account a = registerDevice("android-buyer");
    std::string data = purchaseData("tavo_ruby2", "GPA.1234-5678-9012-34567");
    std::string signature = signer->sign(data);
    ASSERT_FALSE(signature.empty());
    ASSERT_TRUE(PurchaseSigner::verify(signer->publicKeyBase64(), data, signature));
    json r = act(a, {{"flag", "inapp"},
                     {"platform", "android"},
                     {"inapp_id", "tavo_ruby2"},
                     {"noti", ""},
                     {"order", "GPA.1234-5678-9012-34567"},
                     {"signedData", data},
                     {"signature", signature},
                     {"pk", signer->publicKeyBase64()}});
    EXPECT_EQ(code(r), "TRUE") << r.dump();
    EXPECT_EQ(r["result"]["ruby"], 600);
    // One byte changed in the signed text and the stand-in's signature no longer holds.
    std::string other = purchaseData("tavo_ruby2", "GPA.1234-5678-9012-34568");
    json forged = act(a, {{"flag", "inapp"},
                          {"platform", "android"},
                          {"inapp_id", "tavo_ruby2"},
                          {"signedData", other},
                          {"signature", signature}});
    EXPECT_EQ(code(forged), "E9999");
    EXPECT_EQ(ruby(a), 600);
}

TEST_F(StandInStoreTest, IosReceiptOfTheStandInStoreIsVerifiedThroughTheService) {
    Account a = registerDevice("ios-buyer", "ios");
    json ok = ios(a, "tavo_ruby1", iosReceipt("tavo_ruby1", "100000011"), "100000011");
    EXPECT_EQ(code(ok), "TRUE") << ok.dump();
    EXPECT_EQ(ruby(a), 300);

    // Base64 wrapped in lines, as some encoders write it, is the same receipt.
    std::string wrapped = iosReceipt("tavo_ruby1", "100000012");
    for (size_t at = 76; at < wrapped.size(); at += 78) wrapped.insert(at, "\r\n");
    EXPECT_EQ(code(ios(a, "tavo_ruby1", wrapped, "100000012")), "TRUE");
    EXPECT_EQ(ruby(a), 600);

    struct Case {
        const char* name;
        std::string product, receipt, order, errcode;
    };
    std::string genuine = iosReceipt("tavo_ruby5", "100000013");
    std::string tampered = Base64::encode(*Base64::decode(genuine) +
                                          "x");  // the signature no longer matches its payload
    std::vector<Case> cases = {
        {"signature broken", "tavo_ruby5", tampered, "100000013", "E9999"},
        {"sandbox receipt sent to production", "tavo_ruby5",
         iosReceipt("tavo_ruby5", "100000013", "Sandbox"), "100000013", "E9999"},
        {"another product", "tavo_ruby4", genuine, "100000013", "E9999"},
        {"another transaction", "tavo_ruby5", genuine, "100000099", "E9999"},
        {"not Base64", "tavo_ruby5", "%%%", "100000013", "E9999"},
        {"another app's receipt", "tavo_ruby5",
         iosReceipt("tavo_ruby5", "100000013", "Production", {{"bundle_id", "com.other.app"}}),
         "100000013", "E9999"},
        {"a receipt of no app", "tavo_ruby5",
         iosReceipt("tavo_ruby5", "100000013", "Production", {{"bundle_id", nullptr}}), "100000013",
         "E9999"},
        {"a refunded purchase", "tavo_ruby5",
         iosReceipt("tavo_ruby5", "100000013", "Production",
                    {{"cancellation_date_ms", "1773150000000"}}),
         "100000013", "E9999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(code(ios(a, c.product, c.receipt, c.order)), c.errcode) << c.name;
    EXPECT_EQ(ruby(a), 600);
    EXPECT_EQ(code(ios(a, "tavo_ruby5", genuine, "100000013")), "TRUE");
    EXPECT_EQ(ruby(a), 600 + 7500);
}

}  // namespace
}  // namespace servertest
