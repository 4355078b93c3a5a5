#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/device/AtomicFile.h"
#include "engine/device/Base64.h"
#include "engine/device/DesktopAdOru.h"
#include "engine/device/DesktopBilling.h"
#include "engine/device/DesktopDeviceId.h"
#include "engine/device/DesktopHelper.h"
#include "engine/device/DesktopIosStore.h"
#include "engine/device/DesktopRewardedVideo.h"
#include "engine/device/DeviceEvents.h"
#include "engine/device/TempDir.h"
#include "engine/device/TestKey.h"
#include "engine/net/Json.h"

using namespace engine::device;
using engine::core::Owner;

namespace {

const std::string& sharedKeyPath() {
    return testdevice::testKeyPath();
}

void frames(PluginQueue& q, int n) {
    for (int i = 0; i < n; ++i) q.pump();
}

// Traces four frames' worth of posts: "a" and "b" arrive at the first pump in posting order, "c"
// was posted during that pump and waits for the second, and "d" has a delay of its own. "x"
// belongs to an owner that is gone before the first pump and never runs.
TEST(PluginQueue, DeliversOnALaterFrameInOrderWhileTheOwnerLives) {
    PluginQueue q;
    Owner owner;
    auto gone = std::make_unique<Owner>();
    std::string log;
    q.post(owner.token(), [&] {
        log += "a";
        q.post(owner.token(), [&] { log += "c"; });  // posted during a pump: next frame
    });
    q.post(gone->token(), [&] { log += "x"; });
    q.post(owner.token(), [&] { log += "b"; });
    // The last argument is the delay in pumps, so 3 means the third one. The posts without it
    // arrive at the first.
    q.post(
        owner.token(), [&] { log += "d"; }, 3);
    EXPECT_EQ(log, "");
    gone.reset();
    q.pump();
    EXPECT_EQ(log, "ab");
    q.pump();
    EXPECT_EQ(log, "abc");
    q.pump();
    EXPECT_EQ(log, "abcd");
    // The dropped post must have left the queue as well, not just been skipped.
    EXPECT_EQ(q.pending(), 0u);
}

TEST(Signal, ListenerMayDestroyTheHolderOrDisconnectOthers) {
    Owner owner;
    auto events = std::make_unique<DeviceEvents>();
    std::string log;
    // The first listener captures this by reference and reads it when it runs, so it may be
    // connected before the id of the second listener is known.
    Signal<>::Id second = 0;
    events->activated.connect(owner.token(), [&] {
        log += "a";
        events->activated.disconnect(second);
    });
    second = events->activated.connect(owner.token(), [&] { log += "b"; });
    events->deactivated.connect(owner.token(), [&] {
        log += "d";
        // Destroys the signal while it is still calling its listeners. The emission has to notice
        // this and stop, so "x" must not be logged.
        events.reset();
    });
    events->deactivated.connect(owner.token(), [&] { log += "x"; });
    events->setActive(false);
    EXPECT_EQ(log, "d") << "nothing runs once the holder is gone";
    events = std::make_unique<DeviceEvents>();
    events->activated.connect(owner.token(), [&] {
        log += "a";
        events->activated.disconnect(second);
    });
    second = events->activated.connect(owner.token(), [&] { log += "b"; });
    // A new object starts active, so it has to be made inactive first for the next call to be a
    // change. Listeners run in the order they were connected: the first logs "a" and disconnects
    // the second before its turn. The log still holds the "d" from before, hence "da".
    events->setActive(false);
    events->setActive(true);
    EXPECT_EQ(log, "da");
}

TEST(DesktopDeviceId, AnswersOnceLaterAndKeepsTheGeneratedId) {
    testdevice::TempDir dir;
    PluginQueue q;
    Owner owner;
    std::vector<std::optional<std::string>> answers;
    // Collects the answers of several plugins in one list, in the order they arrive; the indexes
    // below rely on that order.
    auto ask = [&](DeviceIdPlugin& p) {
        p.requestAdId(owner.token(),
                      [&](const std::optional<std::string>& id) { answers.push_back(id); });
    };
    std::string first;
    {
        DesktopDeviceId plugin(q, {.dataDir = dir.str(), .delayFrames = 2});
        ask(plugin);
        q.pump();
        EXPECT_TRUE(answers.empty());
        EXPECT_FALSE(std::filesystem::exists(dir / DesktopDeviceId::FILE_NAME))
            << "a first run makes and keeps its id when it answers, not while it starts";
        // Far more frames than the delay needs, to show that one request gets exactly one answer.
        frames(q, 5);
        ASSERT_EQ(answers.size(), 1u);
        ASSERT_TRUE(answers[0]);
        first = *answers[0];
        EXPECT_EQ(first.size(), 36u);
        EXPECT_TRUE(std::filesystem::exists(dir / DesktopDeviceId::FILE_NAME));
    }
    DesktopDeviceId again(q, {.dataDir = dir.str()});
    ask(again);
    frames(q, 3);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], first) << "kept across runs";

    // It is given the same directory, where an id is already stored; the fixed id must win over
    // that file.
    DesktopDeviceId fixed(q, {.fixedId = "set-by-setting", .dataDir = dir.str()});
    ask(fixed);
    // Having no id is an answer too: the callback is called with nullopt instead of being left
    // waiting.
    DesktopDeviceId none(q, {.answerNull = true});
    ask(none);
    frames(q, 2);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[2], "set-by-setting");
    EXPECT_EQ(answers[3], std::nullopt);
}

// Covers both ways a request can lose its purpose: "kept" outlives its asker, while "gone" is
// destroyed although its asker lives. Both happen before the first pump, so neither callback may
// run.
TEST(DesktopDeviceId, AnswerToAGoneAskerOrPluginIsDropped) {
    PluginQueue q;
    int answers = 0;
    auto asker = std::make_unique<Owner>();
    Owner owner;
    DesktopDeviceId kept(q, {});
    kept.requestAdId(asker->token(), [&](const auto&) { ++answers; });
    {
        DesktopDeviceId gone(q, {});
        gone.requestAdId(owner.token(), [&](const auto&) { ++answers; });
    }
    asker.reset();
    frames(q, 3);
    EXPECT_EQ(answers, 0);
}

class AdStandIns : public ::testing::Test {
  protected:
    PluginQueue q;
    OverlayHost overlays;
    Owner owner;
    std::string log;
};

TEST_F(AdStandIns, RewardedVideoWatchedOrClosedEarly) {
    DesktopRewardedVideo video(q, overlays, {.loadFrames = 2});
    video.loaded.connect(owner.token(), [&] { log += "L"; });
    video.completed.connect(owner.token(), [&] { log += "C"; });
    video.closed.connect(owner.token(), [&] { log += "X"; });
    video.show();  // before init nothing is ready: nothing happens
    EXPECT_TRUE(overlays.overlays().empty());
    video.init("game");
    frames(q, 2);
    ASSERT_TRUE(video.isReady());

    struct Case {
        const char* how;
        std::function<void()> act;
        const char* expect;
    };
    // Each outcome is reached both by a direct call and by a tap on its button, and the two ways
    // must report the same. Only watching to the end adds "C", the report that earns the reward.
    const Case cases[] = {
        {"watch button", [&] { video.watchToEnd(); }, "CX"},
        {"close early", [&] { video.closeEarly(); }, "X"},
        {"tap watch (240,540)", [&] { EXPECT_TRUE(overlays.tap(240, 540)); }, "CX"},
        {"tap close (430,50)", [&] { EXPECT_TRUE(overlays.tap(430, 50)); }, "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        log.clear();
        // Three frames are enough for a load of two. The "L" it reports is cleared from the log
        // below, so that only the reports of this case are compared.
        frames(q, 3);  // the next video is loaded
        ASSERT_TRUE(video.isReady());
        log.clear();
        video.show();
        ASSERT_TRUE(video.playing());
        EXPECT_FALSE(video.isReady());
        // The overlay host returns whether an overlay took the tap; true here means the video
        // keeps it from the game although no button was hit.
        EXPECT_TRUE(overlays.tap(10, 300)) << "a miss is swallowed by the video";
        EXPECT_TRUE(video.playing());
        c.act();
        EXPECT_FALSE(video.playing());
        // The state changes at once but the reports are posted, so a caller can finish its own
        // work before its listeners run.
        EXPECT_EQ(log, "") << "reports come on a later frame";
        q.pump();
        EXPECT_EQ(log, c.expect);
    }
}

TEST_F(AdStandIns, AdPluginReportsCacheFailuresThenShowsAndCloses) {
    // The first two loads fail and the third succeeds, so the three rounds below give two cache
    // failures and then a cache success.
    auto ad = std::make_unique<DesktopAdOru>(q, overlays,
                                             StandInAdSettings{.loadFrames = 1, .failLoads = 2});
    std::vector<std::string> reports;
    ad->status.connect(owner.token(), [&](const AdOruNative::Status& s) {
        // Joins code and level into one text, such as "INTERSTITIAL_CACHE_FAIL:3", and leaves out
        // the colon when there is no level.
        reports.push_back(s.level.empty() ? s.code : s.code + ":" + s.level);
    });
    ad->init("app");
    for (int i = 0; i < 3; ++i) {
        ad->cacheInterstitial("unit", std::nullopt);
        frames(q, 2);
    }
    EXPECT_EQ(ad->isInterstitial(), "TRUE");
    EXPECT_EQ(ad->isVideo(), "TRUE") << "its own video loads with the first interstitial";
    ad->showInterstitial();
    // Showing uses up the loaded ad immediately, before the report of its opening has been
    // delivered.
    EXPECT_EQ(ad->isInterstitial(), "FALSE");
    q.pump();
    EXPECT_TRUE(overlays.tap(430, 50));
    q.pump();
    // Must not open anything; it answers with a failure whose level carries the reason, "not
    // loaded".
    ad->showInterstitial();  // nothing loaded now
    q.pump();
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "INIT_OK", "INTERSTITIAL_CACHE_FAIL:3", "INTERSTITIAL_CACHE_FAIL:3",
                           "INTERSTITIAL_CACHE_OK", "INTERSTITIAL_OPENED", "INTERSTITIAL_SHOW_OK",
                           "INTERSTITIAL_CLOSED", "INTERSTITIAL_SHOW_FAIL:not loaded"}));

    // Destroyed with a report pending and its overlay open: nothing arrives, nothing stays.
    ad->cacheInterstitial("unit", std::nullopt);
    frames(q, 2);
    ad->showInterstitial();
    // The show just before has posted reports and opened an overlay, and no pump has run since.
    // Destroying the plugin has to take back both.
    ad.reset();
    reports.clear();
    frames(q, 3);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(overlays.overlays().empty());
}

class BillingTest : public ::testing::Test {
  protected:
    std::unique_ptr<DesktopBilling> make() {
        auto b = std::make_unique<DesktopBilling>(
            q, overlays, clock,
            DesktopBillingSettings{.dataDir = dir.str(), .privateKeyPath = sharedKeyPath()});
        b->started.connect(owner.token(), [this] { log += "started;"; });
        b->startFailed.connect(owner.token(),
                               [this](const std::string&) { log += "startFailed;"; });
        b->purchased.connect(owner.token(), [this](const PurchaseRecord& r) {
            // Kept so that a test can compare the record from this run with what a later run
            // finds.
            last = r;
            log += "purchased " + r.productId + ";";
        });
        b->alreadyOwned.connect(owner.token(), [this](const PurchaseRecord& r) {
            last = r;
            log += "owned " + r.productId + ";";
        });
        b->purchaseFailed.connect(owner.token(), [this](const std::string&) { log += "failed;"; });
        b->refreshed.connect(owner.token(), [this] { log += "refreshed;"; });
        b->consumed.connect(owner.token(),
                            [this](const std::string& id) { log += "consumed " + id + ";"; });
        b->consumeFailed.connect(
            owner.token(), [this](const std::string& id) { log += "consumeFailed " + id + ";"; });
        return b;
    }
    std::string publicKey() {
        return PurchaseSigner::fromPemFile(sharedKeyPath())->publicKeyBase64();
    }

    testdevice::TempDir dir;
    PluginQueue q;
    OverlayHost overlays;
    ManualWallClock clock{1700000000000};
    Owner owner;
    std::string log;
    PurchaseRecord last;
};

TEST_F(BillingTest, PurchaseIsSignedKeptAcrossRestartsAndConsumed) {
    auto billing = make();
    billing->start(publicKey());
    q.pump();
    billing->purchase("tavo_ruby3", PurchaseType::InApp);
    // A purchase only opens the dialog; nothing is signed or reported until the tap below confirms
    // it.
    ASSERT_TRUE(billing->confirming());
    EXPECT_TRUE(overlays.tap(145, 520)) << "the documented buy button";
    q.pump();
    EXPECT_EQ(log, "started;purchased tavo_ruby3;");

    EXPECT_EQ(publicKey().size(), 392u) << "the store key's text form";
    EXPECT_TRUE(PurchaseSigner::verify(publicKey(), last.purchaseData, last.signature));
    // A single added space breaks the signature. It covers the exact text, so purchase data has to
    // be stored and passed on unchanged, never parsed and written out again.
    EXPECT_FALSE(PurchaseSigner::verify(publicKey(), last.purchaseData + " ", last.signature));
    auto data = engine::net::Json::parse(last.purchaseData);
    ASSERT_TRUE(data);
    EXPECT_EQ((*data)["productId"], "tavo_ruby3");
    EXPECT_EQ((*data)["orderId"], last.orderId);
    // The time of purchase comes from the injected clock, in milliseconds.
    EXPECT_EQ((*data)["purchaseTime"], 1700000000000);

    // A new run finds the purchase owned until it is consumed.
    billing = make();
    // Drops what the first run logged, so that the sequence compared at the end belongs to the
    // second run alone.
    log.clear();
    billing->start(publicKey());
    q.pump();
    billing->refresh();
    q.pump();
    auto owned = billing->getPurchase("tavo_ruby3");
    ASSERT_TRUE(owned);
    // The stored record returns with the signature it was bought with, so a game can still verify
    // it after a restart.
    EXPECT_EQ(owned->signature, last.signature);
    EXPECT_FALSE(billing->getPurchase("tavo_ruby1"));
    billing->purchase("tavo_ruby3", PurchaseType::InApp);
    EXPECT_FALSE(billing->confirming()) << "owned: answered without the dialog";
    q.pump();
    billing->consume("tavo_ruby3");
    q.pump();
    // The first consume removed the purchase, so this one finds nothing and must be reported as
    // failed rather than ignored.
    billing->consume("tavo_ruby3");
    q.pump();
    EXPECT_EQ(log,
              "started;refreshed;owned tavo_ruby3;consumed tavo_ruby3;consumeFailed tavo_ruby3;");
    EXPECT_TRUE(billing->owned().empty());
    EXPECT_FALSE(billing->getPurchase("tavo_ruby3"));
}

TEST_F(BillingTest, CancelUnstartedAndUnreadableStatesFail) {
    auto billing = make();
    billing->purchase("tavo_ruby1", PurchaseType::InApp);  // not started
    // Before start a refresh reports nothing at all, whereas a purchase is answered with a
    // failure; the log therefore holds a single entry.
    billing->refresh();
    q.pump();
    EXPECT_EQ(log, "failed;");
    log.clear();
    billing->start(publicKey());
    q.pump();
    billing->purchase("tavo_ruby1", PurchaseType::InApp);
    EXPECT_TRUE(overlays.tap(335, 520)) << "the documented cancel button";
    q.pump();
    EXPECT_EQ(log, "started;failed;");
    EXPECT_TRUE(billing->owned().empty());

    // A damaged purchases file reads as no purchases and never crashes.
    AtomicFile::write(dir / DesktopBilling::FILE_NAME, "{\"purchases\": [1, {\"x\": 2}, ");
    EXPECT_TRUE(billing->owned().empty());

    // Its private key path names no file, and start must answer with startFailed instead of
    // started.
    DesktopBilling noKey(q, overlays, clock,
                         {.dataDir = dir.str(), .privateKeyPath = dir / "none"});
    noKey.startFailed.connect(owner.token(), [this](const std::string&) { log += "startFailed;"; });
    log.clear();
    noKey.start(publicKey());
    q.pump();
    EXPECT_EQ(log, "startFailed;");
}

// Follows a receipt from purchase to verification and through several restarts of the store. A
// receipt carries the environment it was made in, and each verification service accepts only its
// own. A delivered purchase stays queued on disk until the game removes it.
TEST(IosStore, ReceiptsVerifyByEnvironmentAndQueueSurvivesRestart) {
    testdevice::TempDir dir;
    PluginQueue q;
    OverlayHost overlays;
    ManualWallClock clock{1700000000000};
    Owner owner;
    std::string pub = PurchaseSigner::fromPemFile(sharedKeyPath())->publicKeyBase64();

    engine::net::HttpClient http;
    // The two services are mounted inside the HTTP client under made-up base addresses, so no
    // request leaves the process. They share the public key and differ only in environment.
    ReceiptService(pub, ReceiptEnvironment::Production).mount(http, "https://buy.verify.test");
    ReceiptService(pub, ReceiptEnvironment::Sandbox).mount(http, "https://sandbox.verify.test");
    // Sends one request and returns the parsed reply. The callback writes to a local variable, so
    // the reply has to arrive within the single poll here, before the function returns.
    auto verifyAt = [&](const std::string& base, const std::string& body) {
        nlohmann::json reply;
        http.send(
            engine::net::HttpRequest::postRaw(base + "/verifyReceipt", body, "text/json"),
            owner.token(),
            [&](const engine::net::HttpResponse& r) { reply = *engine::net::Json::parse(r.body); },
            nullptr);
        http.poll();
        return reply;
    };

    std::vector<std::string> bought;
    // Connects both listeners before calling start, since start delivers the purchases left over
    // from an earlier run. A failure is recorded as the text "failed", so the size of the list
    // counts every answer.
    auto make = [&](ReceiptEnvironment env) {
        auto s = std::make_unique<DesktopIosStore>(
            q, overlays, clock,
            DesktopIosStoreSettings{
                .dataDir = dir.str(), .privateKeyPath = sharedKeyPath(), .environment = env});
        s->purchaseSucceeded.connect(owner.token(),
                                     [&](const std::string& d) { bought.push_back(d); });
        s->purchaseFailed.connect(owner.token(),
                                  [&](const std::string&) { bought.push_back("failed"); });
        s->start("", false);
        return s;
    };

    auto store = make(ReceiptEnvironment::Sandbox);
    store->purchase("tavo_ruby2");
    // Cancel and confirm are called directly here, without a tap. One pump then delivers both
    // answers in order: first the failure, then the purchase.
    store->cancel();
    store->purchase("tavo_ruby2");
    store->confirm();
    q.pump();
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_EQ(bought[0], "failed");
    auto data = engine::net::Json::parse(bought[1]);
    ASSERT_TRUE(data);
    EXPECT_EQ((*data)["productId"], "tavo_ruby2");
    std::string receipt = (*data)["receipt"];

    // The game's body: Base64 of the receipt, wrapped at 76 characters, put in unescaped.
    std::string b64 = Base64::encode(receipt);
    std::string wrapped;
    // Each piece, including the last shorter one, ends in a line break: 200 characters become
    // lines of 76, 76 and 48.
    for (size_t i = 0; i < b64.size(); i += 76) wrapped += b64.substr(i, 76) + "\n";
    // Raw line breaks inside a JSON string are not valid JSON, so the service has to tolerate them
    // to read this body.
    std::string body = "{\"receipt-data\" : \"" + wrapped + "\"}";

    // The same receipt gets two answers: 21007 at production, because it comes from the sandbox,
    // and 0 at the sandbox, along with its details.
    EXPECT_EQ(verifyAt("https://buy.verify.test", body)["status"], 21007);
    auto ok = verifyAt("https://sandbox.verify.test", body);
    EXPECT_EQ(ok["status"], 0);
    std::string tx = ok["receipt"]["transaction_id"];
    EXPECT_FALSE(tx.empty());
    EXPECT_EQ(ok["receipt"]["product_id"], "tavo_ruby2");

    // Forged or broken receipts are refused.
    std::string forged = receipt;
    // Flips the lowest bit of the third character before the first dot, so that "A" would become
    // "@". The length and everything after the dot stay the same. The receipt must contain a dot
    // with at least three characters before it.
    forged[forged.find('.') - 3] ^= 1;
    EXPECT_NE(verifyAt("https://sandbox.verify.test",
                       "{\"receipt-data\":\"" + Base64::encode(forged) + "\"}")["status"],
              0);
    // A body that cannot be parsed and receipt data that cannot be decoded share the code 21002.
    EXPECT_EQ(verifyAt("https://sandbox.verify.test", "not json")["status"], 21002);
    EXPECT_EQ(verifyAt("https://sandbox.verify.test", "{\"receipt-data\":\"!!\"}")["status"],
              21002);

    // Not removed from the queue: delivered again at the next start, until removed.
    store = make(ReceiptEnvironment::Sandbox);
    q.pump();
    ASSERT_EQ(bought.size(), 3u);
    // The redelivered text is identical to the first delivery, receipt included, so a game can
    // recognise a purchase it has already handled.
    EXPECT_EQ(bought[2], bought[1]);
    // Removal takes the product and the delivered text. The restart after it must bring nothing,
    // which is why the count stays at three.
    store->removePurchaseFromQueue("tavo_ruby2", bought[2]);
    store = make(ReceiptEnvironment::Sandbox);
    q.pump();
    EXPECT_EQ(bought.size(), 3u);

    // A production purchase verifies at production at once.
    store = make(ReceiptEnvironment::Production);
    store->purchase("tavo_ruby5");
    EXPECT_TRUE(overlays.tap(145, 520));
    q.pump();
    ASSERT_EQ(bought.size(), 4u);
    std::string r5 = (*engine::net::Json::parse(bought[3]))["receipt"];
    EXPECT_EQ(verifyAt("https://buy.verify.test",
                       "{\"receipt-data\":\"" + Base64::encode(r5) + "\"}")["status"],
              0);
}

// Time is counted in frames, 60 to the second, so a toast lives for 120 pumps.
TEST(DesktopHelper, ToastShowsForTwoSecondsAndShareCopiesThePicture) {
    testdevice::TempDir dir;
    PluginQueue q;
    OverlayHost overlays;
    std::vector<std::string> trace;
    DesktopHelper helper(q, overlays, dir / "share",
                         [&](const std::string& line) { trace.push_back(line); });
    EXPECT_EQ(helper.toastMsg("saved"), "OK");
    frames(q, 60);
    helper.toastMsg("again");  // replaces the first, with its own two seconds
    // 179 frames have now passed since the first toast, more than its 120, but only 119 since the
    // second. The text is still there because the replacement started its own count; the next pump
    // ends it.
    frames(q, 119);
    EXPECT_EQ(helper.toastText(), "again");
    EXPECT_FALSE(overlays.tap(240, 680)) << "a toast lets touches through";
    q.pump();
    EXPECT_EQ(helper.toastText(), "");
    EXPECT_TRUE(overlays.overlays().empty());

    std::string photo = dir / "FOOD_1.jpg";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is shared. The escape \xd8 ends at "j" because that is not a hex digit; a letter from a to f
    // there would become part of it.
    std::ofstream(photo, std::ios::binary) << "\xff\xd8jpeg";
    EXPECT_EQ(helper.mediaScan(photo), "OK");
    EXPECT_EQ(helper.shareImage(photo, "SHARE", "", ""), "OK");
    EXPECT_EQ(AtomicFile::read(dir / "share/FOOD_1.jpg"), "\xff\xd8jpeg");
    EXPECT_EQ(trace, (std::vector<std::string>{"share " + (dir / "share/FOOD_1.jpg")}));
    // A missing source picture gives "FAIL", and the trace was compared before this call.
    EXPECT_EQ(helper.shareImage(dir / "missing.jpg", "SHARE", "", ""), "FAIL");

    // Without a share folder (no storage directory) nothing is written, not even beside the
    // working directory.
    DesktopHelper nowhere(q, overlays, "");
    namespace fs = std::filesystem;
    fs::create_directory(dir / "cwd");
    // The working directory belongs to the whole process, so it is saved here and restored right
    // after the call. The result is kept in a variable and checked only once the directory is
    // back.
    const fs::path cwd = fs::current_path();
    fs::current_path(dir / "cwd");
    std::string shared = nowhere.shareImage(photo, "SHARE", "", "");
    fs::current_path(cwd);
    EXPECT_EQ(shared, "FAIL");
    // An empty folder shows that the picture was not copied to a path relative to the working
    // directory.
    EXPECT_TRUE(fs::is_empty(dir / "cwd"));
}

}  // namespace
