/*
 * Runs interstitials and rewarded videos through one instance that listens to the platform's ad
 * sources. preLoad connects the handlers and requests the first interstitial; showFullBanner then
 * draws against a probability and hides the game, and the closed or failed handler shows it again.
 * A video starts in showVideoAd, which keeps the call type and data until the completed and closed
 * handlers lead to requestReward. Main::adFlag switches off the interstitial side, while
 * Main::debug makes hasVideoAd answer false.
 */
#include "game/manager/AdMgr.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/device/InterstitialNetwork.h"
#include "engine/device/RewardedVideoNetwork.h"
#include "game/Main.h"
#include "game/adoru/AdEvent.h"
#include "game/adoru/AdORUANE.h"
#include "game/custom/AdMgrConst.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopMsg.h"
#include "game/util/Tracer.h"

namespace game::manager {

using adoru::AdEvent;
using adoru::AdORUANE;
using custom::AdMgrConst;

namespace {
std::unique_ptr<AdMgr>& slot() {
    static std::unique_ptr<AdMgr> s;
    return s;
}

// The reply's value read as a number: a number, or a text that is one; anything else is not a
// number, which fails every draw.
double numberOf(const nlohmann::json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        double d = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), d);
        // The whole text must be consumed: "0.3" gives 0.3, but "0.3x" falls through to NaN.
        if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return d;
    }
    return std::numeric_limits<double>::quiet_NaN();
}
}  // namespace

void AdMgr::setNetworks(engine::device::InterstitialNetwork* interstitials,
                        engine::device::RewardedVideoNetwork* video) {
    _interstitials = interstitials;
    _video = video;
}

AdMgr& AdMgr::getInstance() {
    if (!slot()) slot() = std::make_unique<AdMgr>();
    return *slot();
}

void AdMgr::resetInstance() {
    slot().reset();
}

AdMgr::AdMgr() {
    // _instance also catches an AdMgr constructed directly, which the slot behind getInstance
    // knows nothing about.
    if (_instance) throw std::logic_error("인스턴스 생성 오류");
    _instance = this;
}

AdMgr::~AdMgr() {
    if (_instance == this) _instance = nullptr;
}

bool AdMgr::android() const {
    return Main::PLATFORM != Main::IOS;
}

void AdMgr::trace(const std::string& event) {
    util::Tracer::line("ad " + event);
}

void AdMgr::preLoad() {
    if (!Main::adFlag) return;
    if (android()) {
        auto& plugin = AdORUANE::getInstance();
        plugin.init(AdMgrConst::admob_app_id);
        // Dropping this object's earlier listeners first lets preLoad run again without each event
        // being handled twice.
        plugin.removeEventListenersOf(this);
        plugin.addEventListener(
            AdEvent::INTERSTITIAL_CACHE_FAIL, [this](engine::core::Event&) { onLoadFailed(); },
            this);
        plugin.addEventListener(
            AdEvent::INTERSTITIAL_CLOSED, [this](engine::core::Event&) { onInterstitialClosed(); },
            this);
        plugin.addEventListener(
            AdEvent::INTERSTITIAL_SHOW_FAIL, [this](engine::core::Event&) { onShowFailed(); },
            this);
        plugin.cacheInterstitial(AdMgrConst::admob_full_id);
    } else if (_interstitials) {
        _interstitials->setKeys(AdMgrConst::admob_ios_banner, AdMgrConst::admob_ios_full);
        // Disconnected before connecting for the same reason: a doubled loadFailed handler would
        // count each failure twice and use up the retries early.
        _interstitials->loadFailed.disconnectOwner(token());
        _interstitials->dismissed.disconnectOwner(token());
        _interstitials->presentFailed.disconnectOwner(token());
        _interstitials->loadFailed.connect(token(), [this] { onLoadFailed(); });
        _interstitials->dismissed.connect(token(), [this] { onInterstitialClosed(); });
        _interstitials->presentFailed.connect(token(), [this] { onShowFailed(); });
        _interstitials->loadInterstitial();
    }
    // A completion left over from before must not earn a reward when the next video closes.
    _videoRewardConn = false;
    if (_video) {
        _video->completed.disconnectOwner(token());
        _video->closed.disconnectOwner(token());
        _video->init(android() ? AdMgrConst::unity_ads_id : AdMgrConst::unity_ads_id_ios);
        _video->completed.connect(token(), [this] { onVideoCompleted(); });
        _video->closed.connect(token(), [this] { onVideoClosed(); });
    }
}

void AdMgr::init(const nlohmann::json& result, Main* main) {
    _main = main;
    // The token tells setVisibleGame whether the raw pointer may still be used; a null main gets a
    // default token.
    _mainLife = main ? main->token() : engine::core::LifeToken();
    if (!Main::adFlag) return;
    const nlohmann::json* p = nullptr;
    if (result.is_object()) {
        auto it = result.find("full_banner_prob");
        if (it != result.end()) p = &*it;
    }
    // Once a reply has been handled, a missing or unreadable probability becomes NaN instead of
    // staying at DEFAULT_FULL_BANNER_PROB, so default draws show nothing.
    _full_banner_prob = p ? numberOf(*p) : std::numeric_limits<double>::quiet_NaN();
}

bool AdMgr::havePreload() const {
    // With ads off there is nothing to wait for, so the answer is ready.
    if (!Main::adFlag) return true;
    if (android()) return AdORUANE::getInstance().isVideo() == "TRUE";
    return _interstitials && _interstitials->isInterstitialReady();
}

bool AdMgr::showFullBanner(double probability) {
    if (!Main::adFlag) return false;
    double p = probability == -1 ? _full_banner_prob : probability;
    double r = engine::core::Random::game().random();
    // Written as a negated comparison so that NaN also ends here; `p <= r` would let it through.
    // With p = 0.3, a draw of 0.2 goes on to show and a draw of 0.3 does not.
    if (!(p > r)) return false;
    if (android()) {
        auto& plugin = AdORUANE::getInstance();
        if (plugin.isInterstitial() != "TRUE") return false;
        plugin.showInterstitial();
        setVisibleGame(false);
        return true;
    }
    if (!_interstitials) return false;
    if (_interstitials->isInterstitialReady()) {
        _interstitials->showInterstitial();
        setVisibleGame(false);
        return true;
    }
    // Nothing is shown this time, but the load started here may serve a later call.
    _interstitials->loadInterstitial();
    return false;
}

void AdMgr::onInterstitialClosed() {
    trace(android() ? std::string(AdEvent::INTERSTITIAL_CLOSED) : "dismissed");
    // The interstitial just shown is used up, so the next one is requested at once.
    if (android())
        AdORUANE::getInstance().cacheInterstitial(AdMgrConst::admob_full_id);
    else if (_interstitials)
        _interstitials->loadInterstitial();
    setVisibleGame(true);
}

void AdMgr::onShowFailed() {
    // An interstitial that never covered the screen must not leave the game hidden.
    trace(android() ? std::string(AdEvent::INTERSTITIAL_SHOW_FAIL) : "presentFailed");
    setVisibleGame(true);
}

void AdMgr::onLoadFailed() {
    trace(android() ? std::string(AdEvent::INTERSTITIAL_CACHE_FAIL) : "loadFailed");
    ++intersitialLoadFailCnt;
    // Failures one to four each schedule another load 10 seconds later; the fifth schedules none.
    // The delayed call is owned by this object's token.
    if (intersitialLoadFailCnt >= MAX_LOAD_FAILS) return;
    engine::core::Juggler::main().delayedCall(
        LOAD_RETRY,
        [this] {
            if (android())
                AdORUANE::getInstance().cacheInterstitial(AdMgrConst::admob_full_id);
            else if (_interstitials)
                _interstitials->loadInterstitial();
        },
        {.owner = token()});
}

bool AdMgr::hasVideoAd() const {
    if (Main::debug) return false;
    // Only the network that plays the video counts: an offer accepted must play.
    return _video && _video->isReady();
}

void AdMgr::showVideoAd(const std::string& callType, ui::MsgData data) {
    // Stored before the readiness check and read again in requestReward, because the reward is
    // reported long after this call returns. A second call before then replaces both values.
    _callType = callType;
    _videoData = std::move(data);
    if (!_video || !_video->isReady()) return;
    // Only off Android is the sound paused here. _videoPlaying records that it was, so whichever
    // of completed and closed arrives first resumes it and the other leaves it alone.
    if (!android()) {
        SoundMgr::getInstance().pauseSound();
        _videoPlaying = true;
    }
    _video->show();
}

void AdMgr::onVideoCompleted() {
    trace("videoCompleted");
    // On Android completion is only noted; the report waits for onVideoClosed. Elsewhere it is
    // sent straight from here.
    if (android()) {
        _videoRewardConn = true;
        return;
    }
    if (_videoPlaying) {
        _videoPlaying = false;
        SoundMgr::getInstance().continueSound();
    }
    requestReward();
}

void AdMgr::onVideoClosed() {
    trace("videoClosed");
    if (android()) {
        // The flag is cleared before the report so one completion pays once. Closing without a
        // completion shows the failure message and sends no report.
        if (_videoRewardConn) {
            _videoRewardConn = false;
            requestReward();
        } else {
            ui::PopMsg::init("ad_reward_fail");
        }
        return;
    }
    if (_videoPlaying) {
        _videoPlaying = false;
        SoundMgr::getInstance().continueSound();
    }
}

void AdMgr::beforeReport(const std::string& callType, std::function<void()> fn,
                         engine::core::LifeToken owner) {
    // There is a single slot: a new registration replaces a pending one, even one for another call
    // type.
    _beforeType = callType;
    _before = std::move(fn);
    _beforeOwner = std::move(owner);
}

void AdMgr::requestReward() {
    // A callback registered for another call type stays pending. If the type matches but the owner
    // is gone, the callback is dropped unrun, and the report is still sent.
    if (_before && _beforeType == _callType) {
        // Taken out of the member before it runs, so the callback can register a new one without
        // that being wiped afterwards. The explicit null is needed because a moved-from
        // std::function has no specified content.
        auto fn = std::move(_before);
        _before = nullptr;
        if (_beforeOwner.alive()) fn();
    }
    net::ConnectMgr::getInstance().rewardVideo(VIDEO_TYPE, _callType, _videoData);
}

void AdMgr::setVisibleGame(bool visible) {
    if (_main && _mainLife.alive()) _main->setVisibleGame(visible);
}

}  // namespace game::manager
