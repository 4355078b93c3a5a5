// A ruby pack bought in a real run: the game against the real local server, the billing
// stand-in signing with the key pair of the local run and the stand-in receipt service, as
// ./play starts them. The server's database and the game's credit show the rubies once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "E2eDb.h"
#include "E2eProcess.h"
#include "engine/device/PurchaseSigner.h"
#include "engine/media/PictureCodec.h"

namespace fs = std::filesystem;

namespace {

using e2e::buildDir;
using e2e::lines;
using e2e::Service;

using e2e::query;

// Compares whole lines, not prefixes: "iap credited tavo_ruby5 7500" does not count a line that
// ends in another number.
int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

// Both the server's folder and the game's data folder live under dir and last for the whole test.
// Services can therefore be stopped and started, and play() called again, with the account, the
// orders and the keys still there.
class PurchaseE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* bin : {"pelio", "pelio_server", "pelio_receipts"})
            ASSERT_TRUE(fs::exists(buildDir() / bin)) << bin << " is not built";
        // The process id keeps test processes running side by side apart; the removal clears what
        // an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("pelio_purchase_e2e_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "server");
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    // The local run's services, started as ./play starts them.
    void startServices() {
        fs::path server = dir / "server";
        // The receipt service has to come first: the server's command line needs its address,
        // known only once it runs, and the public key file that both are given.
        receipts = std::make_unique<Service>(std::vector<std::string>{
            (buildDir() / "pelio_receipts").string(), "--key", (server / "store-key.pem").string(),
            "--public-key", (server / "store-public.txt").string(), "--port", "0"});
        ASSERT_FALSE(receipts->url.empty()) << "the receipt service did not start";
        game = std::make_unique<Service>(std::vector<std::string>{
            (buildDir() / "pelio_server").string(), "--port", "0", "--data-dir", server.string(),
            "--store-public-key", (server / "store-public.txt").string(), "--receipt-url",
            receipts->url + "/verifyReceipt"});
        ASSERT_FALSE(game->url.empty()) << "the server did not start";
    }
    void stopServices() {
        // The reverse of the start: the server goes first, so it never runs without the receipt
        // service it was pointed to.
        game.reset();
        receipts.reset();
    }
    std::vector<std::string> play(const std::string& script, const std::string& name) {
        // Script and output get a folder for each run, so the second run does not overwrite the
        // first one's files. The data folder is shared, which makes a second call a restart by the
        // same player.
        auto out = dir / name;
        fs::create_directories(out);
        // The stream is a temporary that closes at the end of this statement, so the script is
        // complete on disk before the game starts.
        std::ofstream(out / "script.txt") << script;
        std::vector<std::string> env = {
            "PELIO_STORE_KEY=" + (dir / "server" / "store-key.pem").string(),
            "PELIO_RECEIPT_URL=" + receipts->url,
            "PELIO_RECEIPT_SANDBOX_URL=" + receipts->url + "/sandbox"};
        int rc = e2e::runGame(
            {"--headless", "--trace", "--script", (out / "script.txt").string(), "--data-dir",
             (dir / "data").string(), "--server", game->url, "--seed", "5", "--lang", "en"},
            out, env);
        auto err = lines(out / "stderr.txt");
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. The caller still gets the lines of a failed run.
        EXPECT_EQ(rc, 0) << ::testing::PrintToString(err);
        return err;
    }
    fs::path db() const { return dir / "server" / "pelio.sqlite"; }
    nlohmann::json owned() const {
        std::ifstream in(dir / "data" / "standin.billing.json");
        // With exceptions turned off, a missing or malformed file gives a discarded value, which
        // is no object, and the result is then an empty array.
        auto j = nlohmann::json::parse(in, nullptr, false);
        return j.is_object() ? j["purchases"] : nlohmann::json::array();
    }
    // Replaces the whole file, so the next run finds exactly these purchases and nothing from
    // before.
    void own(const nlohmann::json& purchases) {
        std::ofstream(dir / "data" / "standin.billing.json")
            << nlohmann::json{{"purchases", purchases}}.dump();
    }
    nlohmann::json signedRecord(const std::string& product, const std::string& order, bool tamper) {
        auto signer = engine::device::PurchaseSigner::fromPemFile(
            (dir / "server" / "store-key.pem").string());
        EXPECT_TRUE(signer.has_value());
        // The purchase is kept as text because the signature covers these exact characters;
        // writing the JSON out again in another order or spacing would no longer match it.
        std::string data =
            nlohmann::json{{"orderId", order},     {"packageName", "air.com.wyb.pelio"},
                           {"productId", product}, {"purchaseTime", 1773144000123LL},
                           {"purchaseState", 0},   {"purchaseToken", "tok"}}
                .dump();
        std::string signature = signer->sign(data);
        // Done after signing. "tok" becomes "tak", the same five characters long with its quotes,
        // so the text is still valid JSON with the same product and order, and only the signature
        // disagrees.
        if (tamper) data.replace(data.find("\"tok\""), 5, "\"tak\"");
        return {{"productId", product},
                {"orderId", order},
                {"purchaseData", data},
                {"signature", signature},
                {"type", "inapp"}};
    }

    fs::path dir;
    std::unique_ptr<Service> receipts, game;
};

// The first run buys through the screen and the second starts with purchases already in the
// billing file. The trace shows what the game did, while the ruby balance and the order rows show
// whether anything was paid twice.
TEST_F(PurchaseE2E, ABoughtPackIsCreditedOnceAndATamperedOneNever) {
    startServices();
    // Title, street, the first arrival's interstitial, the day's attendance card, the ruby box
    // (the purchase popup on its ruby tab), the buy button of its first row (5000 rubies), then
    // the store's confirmation.
    auto shop = dir / "shop.png";
    auto done = dir / "done.png";
    auto err = play(
        "wait 2\ntap 240 400\nwait 3\n"
        "tap 430 50\nwait 1\n"
        "tap 413 200\nwait 1\n"
        "tap 320 30\nwait 0.6\nshot " +
            shop.string() +
            "\n"
            "tap 377 272\nwait 0.3\n"
            "tap 145 520\nwait 2\nshot " +
            done.string() + "\n",
        "buy");
    EXPECT_EQ(count(err, "popup shop"), 1);
    EXPECT_EQ(count(err, "iap credited tavo_ruby5 7500"), 1) << ::testing::PrintToString(err);
    EXPECT_EQ(count(err, "msg succ_inapp"), 1);
    EXPECT_EQ(count(err, "iap consumed tavo_ruby5"), 1);
    // The balance in the database must be the number the trace reported, so a credit shown only by
    // the game would fail here.
    EXPECT_EQ(query(db(), "SELECT ruby FROM accounts"), std::vector<std::string>{"7500"});
    auto orders = query(db(), "SELECT order_key FROM orders");
    // Fatal, because orders[0] is read further down.
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_TRUE(owned().empty()) << "consumed";
    for (const auto& p : {shop, done})
        EXPECT_TRUE(engine::media::PictureCodec::decodeFile(p.string()));

    // After a restart the same order comes back, and beside it a purchase whose data was
    // changed after signing: the first credits nothing more, the second nothing at all.
    stopServices();
    // The new processes may get other ports, which play() picks up from the new url values. The
    // database and key files are the ones from before, so a record signed now is checked against
    // the same key pair.
    startServices();
    // The server stores the order with a platform prefix: "android:X" gives "X", the form in which
    // the billing record carries it.
    std::string order = orders[0].substr(std::string("android:").size());
    own({signedRecord("tavo_ruby1", "GPA.0000-0000-0000-00001", true),
         signedRecord("tavo_ruby5", order, false)});
    // The script has no taps, so pending purchases must be handled at the start, without the shop
    // being opened.
    err = play("wait 4\n", "again");
    // err now holds only the second run's lines. The credited line appears again for the repeated
    // order, and it is the unchanged balance and the single order row that prove nothing was
    // added.
    EXPECT_EQ(count(err, "iap credited tavo_ruby5 7500"), 1) << ::testing::PrintToString(err);
    EXPECT_EQ(count(err, "msg err_inapp"), 1);
    EXPECT_EQ(query(db(), "SELECT ruby FROM accounts"), std::vector<std::string>{"7500"});
    EXPECT_EQ(query(db(), "SELECT COUNT(*) FROM orders"), std::vector<std::string>{"1"});
    auto left = owned();
    // The accepted purchase has been consumed out of the file. The size check is fatal because
    // left[0] follows.
    ASSERT_EQ(left.size(), 1u) << "the refused purchase stays pending";
    EXPECT_EQ(left[0]["productId"], "tavo_ruby1");
}

}  // namespace
