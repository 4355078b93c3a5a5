// The platform stand-ins driven the way a touch script drives them: through the app, with
// taps at the overlays' documented button positions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/app/Harness.h"
#include "engine/device/Platform.h"
#include "engine/device/PurchaseSigner.h"
#include "engine/device/TestKey.h"
#include "engine/display/Quad.h"
#include "engine/display/TouchEvent.h"

using namespace engine;
using engine::app::Harness;

namespace {

// A running app with the platform attached, and a full-stage game layer that counts the
// taps reaching it.
class OverlayStandIns : public ::testing::Test {
  protected:
    // settings() reads dir, so dir must already be built when platform is initialised. Members are
    // built in the order of their declaration, which is why dir stands above platform.
    OverlayStandIns() : platform(settings()) {
        h.app().attachPlatform(platform);
        auto game = h.stage().addChild(std::make_shared<display::Quad>(480, 800));
        game->on<display::TouchEvent>(display::TouchEvent::TOUCH, [this](display::TouchEvent& e) {
            // Counting the Ended phase alone makes a tap, which is a down and an up, count once.
            if (e.touch().phase() == display::TouchPhase::Ended) ++gameTaps;
        });
        h.frames(1);
    }
    ~OverlayStandIns() override {
        std::error_code ec;
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::filesystem::remove_all(dir, ec);
    }
    device::PlatformSettings settings() {
        device::PlatformSettings s;
        s.dataDir = dir.string();
        s.storeKeyPath = testdevice::testKeyPath();
        // Ads are ready after two frames, so the "frames 3" in the tests is enough to load one.
        s.ads.loadFrames = 2;
        return s;
    }
    void script(const std::string& text) {
        std::string error;
        // A fatal assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(h.run(text, &error)) << error;
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pelio_overlay_" + std::to_string(::getpid()));
    device::Platform platform;
    // Declared after platform, so it is destroyed first, while the platform attached to its app
    // still exists.
    Harness h;
    core::Owner owner;
    int gameTaps = 0;
    std::string log;
};

TEST_F(OverlayStandIns, RewardedVideoWatchedOrClosedByTaps) {
    auto& video = platform.rewardedVideo();
    video.completed.connect(owner.token(), [&] { log += "completed "; });
    video.closed.connect(owner.token(), [&] { log += "closed "; });
    video.init("game");

    struct Case {
        const char* taps;
        const char* expect;
    };
    // Both passes use the same video object, so the second also shows that an ad loads again after
    // one was shown and closed.
    for (const Case& c :
         {Case{"tap 240 540", "completed closed "}, Case{"tap 430 50", "closed "}}) {
        SCOPED_TRACE(c.taps);
        log.clear();
        script("frames 3");
        ASSERT_TRUE(video.isReady());
        video.show();
        // Two frames are enough for the whole tap: down on the first, up on the second.
        script("tap 20 300\nframes 2");  // off the buttons: swallowed, still playing
        EXPECT_TRUE(video.playing());
        script(std::string(c.taps) + "\nframes 2");
        EXPECT_FALSE(video.playing());
        EXPECT_EQ(log, c.expect);
    }
    EXPECT_EQ(gameTaps, 0) << "the overlay kept every tap from the game";
    // The same spot that finished the video now reaches the game layer, so the zero above is not
    // just a layer that hears nothing.
    script("frames 3\ntap 240 540\nframes 1");
    EXPECT_EQ(gameTaps, 1) << "with no overlay open the game gets the tap";
}

TEST_F(OverlayStandIns, InterstitialClosedByTap) {
    auto& ads = platform.adOru();
    ads.status.connect(owner.token(),
                       [&](const device::AdOruNative::Status& s) { log += s.code + " "; });
    ads.cacheInterstitial("unit", std::nullopt);
    script("frames 3");
    ASSERT_EQ(ads.isInterstitial(), "TRUE");
    // Drops what was reported while the ad was loading; the comparisons below cover showing and
    // closing alone.
    log.clear();
    ads.showInterstitial();
    // This position finishes a rewarded video, but an interstitial stays open until the tap at 430
    // 50.
    script("frames 2\ntap 240 540\nframes 2");
    EXPECT_EQ(log, "INTERSTITIAL_OPENED INTERSTITIAL_SHOW_OK ");
    script("tap 430 50\nframes 2");
    EXPECT_EQ(log, "INTERSTITIAL_OPENED INTERSTITIAL_SHOW_OK INTERSTITIAL_CLOSED ");
    EXPECT_EQ(gameTaps, 0);
}

TEST_F(OverlayStandIns, PurchaseCancelledThenBoughtByTaps) {
    auto& billing = platform.billing();
    device::PurchaseRecord bought;
    billing.started.connect(owner.token(), [&] { log += "started "; });
    billing.purchaseFailed.connect(owner.token(),
                                   [&](const std::string& why) { log += "failed:" + why + " "; });
    billing.purchased.connect(owner.token(), [&](const device::PurchaseRecord& r) {
        log += "bought:" + r.productId + " ";
        bought = r;
    });
    billing.start("");
    script("frames 2");
    // The first tap cancels and the second buys. Both passes ask for the same product, so a
    // cancelled purchase must not block the next one.
    for (const char* tap : {"tap 335 520", "tap 145 520"}) {
        billing.purchase("tavo_ruby1", device::PurchaseType::InApp);
        // The dialog counts as open right after purchase(), before another frame has run.
        ASSERT_TRUE(billing.confirming());
        script(std::string(tap) + "\nframes 2");
        EXPECT_FALSE(billing.confirming());
    }
    EXPECT_EQ(log, "started failed:cancelled bought:tavo_ruby1 ");
    EXPECT_EQ(gameTaps, 0);

    // What the game server gets: the record text signed with the store key.
    auto signer = device::PurchaseSigner::fromPemFile(testdevice::testKeyPath());
    ASSERT_TRUE(signer);
    // The public key comes from the same key file that settings() gives the store, so the check
    // passes only if the record text is exactly what was signed.
    EXPECT_TRUE(device::PurchaseSigner::verify(signer->publicKeyBase64(), bought.purchaseData,
                                               bought.signature));
    // One record, not two: the cancelled attempt leaves nothing owned.
    ASSERT_EQ(billing.owned().size(), 1u);
    EXPECT_EQ(billing.owned()[0].orderId, bought.orderId);
}

}  // namespace
