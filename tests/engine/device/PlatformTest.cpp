/*
 * Runs the assembled platform through frames as a game would. Answers from the plugins and replies
 * to HTTP requests are collected by the frame calls, not returned by the calls that ask for them.
 * A purchase made in the simulated iOS store yields a receipt, which is then sent through the
 * platform's own HTTP client to the two configured verification addresses.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/Base64.h"
#include "engine/device/Platform.h"
#include "engine/device/PurchaseSigner.h"
#include "engine/device/TempDir.h"
#include "engine/net/Json.h"

using namespace engine::device;

namespace {

TEST(Platform, FramesDeliverPluginAnswersAndServeReceipts) {
    testdevice::TempDir dir;
    ASSERT_TRUE(PurchaseSigner::createKeyFile(dir / "key.pem"));
    namespace fs = std::filesystem;
    // Masking with perms::all keeps the set-id and sticky bits out of the comparison, which leaves
    // exactly mode 0600.
    EXPECT_EQ(fs::status(dir / "key.pem").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write)
        << "the private key is the user's alone from the start";
    std::vector<std::string> trace;
    Platform p({.dataDir = dir.str(),
                .lang = "ja",
                .storeKeyPath = dir / "key.pem",
                .iosStoreEnvironment = ReceiptEnvironment::Sandbox,
                .receiptProductionUrl = "https://buy.receipts.test",
                .receiptSandboxUrl = "https://sandbox.receipts.test",
                .trace = [&](const std::string& l) { trace.push_back(l); },
                .clock = std::make_shared<ManualWallClock>(5000)});
    engine::core::Owner game;
    EXPECT_EQ(p.locale().language(), "ja");
    EXPECT_EQ(p.clock().nowMs(), 5000);

    std::vector<std::optional<std::string>> ids;
    p.deviceId().requestAdId(game.token(), [&](const auto& id) { ids.push_back(id); });
    std::vector<std::string> bought;
    p.iosStore().purchaseSucceeded.connect(game.token(),
                                           [&](const std::string& d) { bought.push_back(d); });
    p.iosStore().start("", false);
    p.iosStore().purchase("tavo_ruby4");
    // Confirms the purchase by tapping the buy button directly on the overlay host; no stage is
    // needed for that.
    EXPECT_TRUE(p.overlays().tap(145, 520));
    for (int i = 0; i < 3; ++i) {
        p.beginFrame();
        p.endFrame(true);
    }
    ASSERT_EQ(ids.size(), 1u);
    ASSERT_EQ(bought.size(), 1u);

    // The game's verification round trip, as the iOS flow makes it.
    std::string receipt = (*engine::net::Json::parse(bought[0]))["receipt"];
    std::string body = "{\"receipt-data\" : \"" + Base64::encode(receipt) + "\"}";
    std::vector<int> statuses;
    for (const char* base : {"https://buy.receipts.test", "https://sandbox.receipts.test"}) {
        p.http().send(
            engine::net::HttpRequest::postRaw(std::string(base) + "/verifyReceipt", body,
                                              "application/json"),
            game.token(),
            [&](const engine::net::HttpResponse& r) {
                statuses.push_back((*engine::net::Json::parse(r.body))["status"]);
            },
            nullptr);
    }
    // Both requests were queued above, and this pair of calls must bring both replies, in the
    // order they were sent.
    p.endFrame(true);
    p.beginFrame();
    // The purchase was made in the sandbox, so the production address answers 21007 and the
    // sandbox address accepts the same receipt with 0.
    EXPECT_EQ(statuses, (std::vector<int>{21007, 0}));

    EXPECT_TRUE(p.links().open("https://example.com/"));
    // The whole trace is compared, so nothing before the link may have written a line to it.
    EXPECT_EQ(trace, (std::vector<std::string>{"link https://example.com/"}));
}

}  // namespace
