// The ad policy over the ad stand-ins: the interstitial's draw, its loads and retries, the
// game display around it, and the rewarded video's outcome.
#include "OnlineFixture.h"
#include "engine/device/DesktopAdOru.h"
#include "engine/device/DesktopInterstitialNetwork.h"
#include "engine/device/DesktopRewardedVideo.h"
#include "game/adoru/AdEvent.h"

namespace game::testing {
namespace {

using manager::AdMgr;

class AdMgrTest : public OnlineFixture {
  protected:
    void TearDown() override {
        AdMgr::resetInstance();
        AdMgr::setNetworks(nullptr, nullptr);
        video.reset();
        iosAds.reset();
        OnlineFixture::TearDown();
    }
    AdMgr& ads() { return AdMgr::getInstance(); }
    // The video network and, for iOS, the interstitial network as the stand-ins behave.
    void networks(engine::device::StandInAdSettings s = {.loadFrames = 2}) {
        // The fixture keeps ownership and registers raw pointers, so both objects must live until
        // TearDown unregisters them. With the default of 2 load frames, a step of 3 after preLoad
        // is enough to have an ad ready.
        video = std::make_unique<engine::device::DesktopRewardedVideo>(queue, overlays, s);
        iosAds = std::make_unique<engine::device::DesktopInterstitialNetwork>(queue, overlays, s);
        AdMgr::setNetworks(iosAds.get(), video.get());
    }
    // A started game whose display the policy hides and shows.
    void withMain() {
        Main::debug = true;  // no advertising id, no preload: the test drives the policy
        Main::Services s;
        s.stage = &harness().stage();
        _main = std::make_unique<Main>(s);
        _main->start();
        wait(0.2);
        ASSERT_NE(_main->game(), nullptr);
        // Debug is wanted only while the game starts. Left on, it would change the policy under
        // test: hasVideoAd, for one, answers false while it is set.
        Main::debug = false;
    }
    int drawsShown(double p, int n) {
        int shown = 0;
        for (int i = 0; i < n; ++i) {
            // The plug-in is marked ready again before each offer, so a refusal can come only from
            // the draw and not from an interstitial already used up.
            adOru.interstitial = true;
            shown += ads().showFullBanner(p);
        }
        return shown;
    }
    std::unique_ptr<engine::device::DesktopRewardedVideo> video;
    std::unique_ptr<engine::device::DesktopInterstitialNetwork> iosAds;
};

TEST_F(AdMgrTest, TheDrawPassesWhenTheProbabilityExceedsIt) {
    // Before any server data arrives the probability is one half.
    EXPECT_EQ(ads().fullBannerProb(), 0.5);
    struct Case {
        nlohmann::json prob;
        // At 0.5, 200 offers average 100 shown with a standard deviation of about 7, so 70 to 130
        // leaves more than four deviations on each side and a random failure is very unlikely. The
        // sure cases use equal bounds.
        int low, high;  // interstitials shown of 200 offers with the server's probability
    };
    for (const Case& c :
         {Case{1, 200, 200}, Case{0, 0, 0}, Case{2.5, 200, 200}, Case{"0.5", 70, 130},
          Case{"half", 0, 0}, Case{nullptr, 0, 0}, Case{0.5, 70, 130}}) {
        SCOPED_TRACE(c.prob.dump());
        ads().init({{"full_banner_prob", c.prob}}, nullptr);
        // A probability of -1 makes the policy use the server's value; a value such as 1 below
        // overrides it. The numeric string "0.5" draws like the number, while "half" and null
        // never pass.
        int shown = drawsShown(-1, 200);
        EXPECT_GE(shown, c.low);
        EXPECT_LE(shown, c.high);
        // The first street arrival's 1 passes whatever the server said.
        EXPECT_EQ(drawsShown(1, 20), 20);
    }
    // An answer without the key leaves NaN, neither the initial 0.5 nor the 0.5 of the last case.
    ads().init(nlohmann::json::object(), nullptr);
    EXPECT_TRUE(std::isnan(ads().fullBannerProb()));
    adOru.interstitial = false;
    EXPECT_FALSE(ads().showFullBanner(1)) << "nothing loaded";
    // With the ad flag off, even a certain draw over a loaded interstitial shows nothing, yet
    // havePreload still reports it as loaded.
    Main::adFlag = false;
    adOru.interstitial = true;
    EXPECT_FALSE(ads().showFullBanner(1));
    EXPECT_TRUE(ads().havePreload());
}

TEST_F(AdMgrTest, FailedLoadsRetryFourTimesTenSecondsApart) {
    // Without fill, each load fails after one frame, so the failure count moves only with the
    // retries.
    engine::device::DesktopAdOru plugin(queue, overlays, {.loadFrames = 1, .fill = false});
    // The wrapper is dropped before the context is replaced, so the instance that preLoad reaches
    // is built over this plug-in.
    adoru::AdORUANE::resetInstance();
    adoru::AdORUANE::setNativeContext(&plugin);
    ads().preLoad();
    std::vector<int> failedAt;
    // 3600 frames are 60 seconds. The first failure and four retries ten seconds apart take about
    // 40, which leaves some 20 seconds in which a sixth failure would show up.
    for (int f = 0; f < 60 * 60; ++f) {
        int before = ads().intersitialLoadFailCnt;
        step();
        if (ads().intersitialLoadFailCnt != before) failedAt.push_back(f);
    }
    ASSERT_EQ(failedAt.size(), 5u) << "none after the fifth failure";
    // Ten seconds are 600 frames; the tolerance of 3 takes in the frames a load needs to fail.
    for (size_t i = 1; i < failedAt.size(); ++i)
        EXPECT_NEAR(failedAt[i] - failedAt[i - 1], 600, 3) << i;
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "ad INTERSTITIAL_CACHE_FAIL"), 5);
}

TEST_F(AdMgrTest, AnInterstitialHidesTheGameUntilItClosesOrFailsToShow) {
    withMain();
    engine::device::DesktopAdOru plugin(queue, overlays, {.loadFrames = 2});
    adoru::AdORUANE::resetInstance();
    adoru::AdORUANE::setNativeContext(&plugin);
    // A server probability of 0 takes chance out of the test: -1 is always refused and 1 always
    // passes.
    ads().init({{"full_banner_prob", 0}}, _main.get());
    ads().preLoad();
    step(4);
    // The refused offer must not use up the loaded interstitial, which the next line shows without
    // another load.
    EXPECT_FALSE(ads().showFullBanner(-1));
    ASSERT_TRUE(ads().showFullBanner(1));
    EXPECT_FALSE(_main->game()->visible());
    step(2);
    ASSERT_TRUE(overlays.tap(430, 50));
    step(2);
    EXPECT_TRUE(_main->game()->visible());
    EXPECT_TRUE(traced("ad INTERSTITIAL_CLOSED"));
    step(4);
    EXPECT_EQ(plugin.isInterstitial(), "TRUE") << "the next one was cached at the close";
    // A presentation that fails shows the game again.
    ASSERT_TRUE(ads().showFullBanner(1));
    EXPECT_FALSE(_main->game()->visible());
    // The failure is reported straight to the wrapper while the game is hidden, so the display has
    // to come back without any close event.
    adoru::AdORUANE::getInstance().onStatus("INTERSTITIAL_SHOW_FAIL", "no fill");
    EXPECT_TRUE(_main->game()->visible());
}

TEST_F(AdMgrTest, IosInterstitialsLoadAtOfferTimeAndShowTheGameAgain) {
    // The platform is set before the game starts and the networks are registered, so the whole run
    // takes the iOS path.
    Main::PLATFORM = Main::IOS;
    withMain();
    networks();
    ads().init({{"full_banner_prob", 0}}, _main.get());
    ads().preLoad();
    step(3);
    ASSERT_TRUE(ads().havePreload());
    ASSERT_TRUE(ads().showFullBanner(1));
    EXPECT_FALSE(_main->game()->visible());
    iosAds->close();
    step(1);
    EXPECT_TRUE(_main->game()->visible());
    // One frame after the close is too early for a load of two frames; three more are enough.
    EXPECT_FALSE(ads().showFullBanner(1)) << "the next one is still loading";
    step(3);
    EXPECT_TRUE(ads().showFullBanner(1));
}

// The video: the reward is asked for only once it was watched to the end and closed.
TEST_F(AdMgrTest, AVideoWatchedToTheEndAsksForItsRewardAtTheClose) {
    registered();
    networks();
    EXPECT_FALSE(ads().hasVideoAd());
    adOru.video = true;
    EXPECT_FALSE(ads().hasVideoAd()) << "the plug-in's own video would not play";
    ads().preLoad();
    step(3);
    ASSERT_TRUE(ads().hasVideoAd());
    Main::debug = true;
    EXPECT_FALSE(ads().hasVideoAd());
    Main::debug = false;
    int called = 0;
    // Both requests come before the video ends. The reward request must carry the second type, and
    // only the second callback may run.
    ads().showVideoAd("double", [] {});
    ads().showVideoAd("cook", [&] { ++called; });  // the last request counts
    ASSERT_TRUE(video->playing());
    video->watchToEnd();
    step(1);
    // Asked for at the close that follows the completion.
    auto at = [&](const std::string& l) { return std::find(trace.begin(), trace.end(), l); };
    // A search that finds nothing returns the end of the trace, so the request's presence is
    // asserted first. After that, a missing completion or close makes one of the two order checks
    // fail.
    ASSERT_NE(at("net > video_reward"), trace.end());
    EXPECT_LT(at("ad videoCompleted"), at("ad videoClosed"));
    EXPECT_LT(at("ad videoClosed"), at("net > video_reward"));
    EXPECT_EQ(transport.last("video_reward")->body["call_type"], "cook");
    EXPECT_EQ(transport.last("video_reward")->body["video_type"], "unity");
    // The server's answer is what releases the caller's callback; the request itself must have
    // gone out only once.
    transport.answer("video_reward", {{"call_type", "cook"}});
    EXPECT_EQ(called, 1);
    auto flags = transport.flags();
    EXPECT_EQ(std::count(flags.begin(), flags.end(), "video_reward"), 1);
}

TEST_F(AdMgrTest, AVideoClosedEarlyGivesNothing) {
    registered();
    networks();
    ads().preLoad();
    step(3);
    int called = 0;
    ads().showVideoAd("ruby", [&] { ++called; });
    video->closeEarly();
    step(2);
    EXPECT_EQ(msg().key(), "ad_reward_fail");
    EXPECT_EQ(transport.last("video_reward"), nullptr);
    EXPECT_EQ(called, 0);
    // No video ready: nothing at all.
    msg().tapOk();
    // The first message needs time to leave the screen, otherwise the last check would see it
    // instead of a new one.
    wait(0.5);
    ads().showVideoAd("ruby", [&] { ++called; });
    EXPECT_FALSE(video->playing());
    EXPECT_FALSE(msg().showing());
}

TEST_F(AdMgrTest, IosVideosPauseTheMusicAndAskForTheRewardAtCompletion) {
    Main::PLATFORM = Main::IOS;
    registered();
    networks();
    ads().preLoad();
    step(3);
    // Music has to be playing first, so that the pause and the resumption can be told apart.
    sound().playMusic(manager::SoundMgr::BGM0);
    ads().showVideoAd("cook", [] {});
    EXPECT_TRUE(sound().paused());
    video->watchToEnd();
    step(1);
    EXPECT_FALSE(sound().paused());
    EXPECT_NE(transport.last("video_reward"), nullptr);
    // Five frames give the next video time to load before the second request.
    step(5);
    ads().showVideoAd("cook", [] {});
    EXPECT_TRUE(sound().paused());
    video->closeEarly();
    step(1);
    EXPECT_FALSE(sound().paused());
    // Closing early on iOS resumes the music but brings no failure message, unlike the test above.
    EXPECT_NE(msg().key(), "ad_reward_fail");
}

TEST_F(AdMgrTest, ASecondConstructionThrows) {
    // The first call builds the single instance, so the direct construction is the second one.
    ads();
    EXPECT_THROW(AdMgr(), std::logic_error);
}

}  // namespace
}  // namespace game::testing
