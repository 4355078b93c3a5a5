#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Owner.h"
#include "game/ui/MsgData.h"

namespace engine::device {
class InterstitialNetwork;
class RewardedVideoNetwork;
}  // namespace engine::device

namespace game {
class Main;
}

namespace game::manager {

// When ads are shown: an interstitial offered after screen changes, the rewarded video the
// player chooses to watch for a reward, and whether the title's first ad is ready. Android
// takes its interstitials from the game's own ad plug-in, iOS from the interstitial network;
// both play rewarded videos of the video network.
class AdMgr : public engine::core::Owner {
  public:
    static constexpr double DEFAULT_FULL_BANNER_PROB = 0.5;
    static constexpr int MAX_LOAD_FAILS = 5;  // failures after which no retry follows
    static constexpr double LOAD_RETRY = 10;  // seconds
    static constexpr const char* VIDEO_TYPE = "unity";

    // The platform's networks (not owned; null: none). Set before preLoad.
    static void setNetworks(engine::device::InterstitialNetwork* interstitials,
                            engine::device::RewardedVideoNetwork* video);

    static AdMgr& getInstance();
    static void resetInstance();
    // Throws when an instance exists already.
    AdMgr();
    ~AdMgr() override;

    void preLoad();
    // The version reply's result: the interstitial probability; keeps Main for hiding the game.
    void init(const nlohmann::json& result, Main* main);
    bool havePreload() const;
    // -1: the server's probability. True only when an interstitial was shown.
    bool showFullBanner(double probability = -1);
    bool hasVideoAd() const;
    void showVideoAd(const std::string& callType, ui::MsgData data = {});
    // Runs `fn` once, just before the report of the next watched video of `callType` is sent
    // (while `owner` lives), so what the player had earned without it is kept whatever the
    // report meets.
    void beforeReport(const std::string& callType, std::function<void()> fn,
                      engine::core::LifeToken owner);

    double fullBannerProb() const { return _full_banner_prob; }
    int intersitialLoadFailCnt = 0;
    const std::string& callType() const { return _callType; }

  private:
    bool android() const;
    void onInterstitialClosed();
    void onLoadFailed();
    void onShowFailed();
    void onVideoCompleted();
    void onVideoClosed();
    void requestReward();
    void setVisibleGame(bool visible);
    static void trace(const std::string& event);

    static inline engine::device::InterstitialNetwork* _interstitials = nullptr;
    static inline engine::device::RewardedVideoNetwork* _video = nullptr;
    static inline AdMgr* _instance = nullptr;

    double _full_banner_prob = DEFAULT_FULL_BANNER_PROB;
    std::string _callType;
    ui::MsgData _videoData;
    std::string _beforeType;
    std::function<void()> _before;
    engine::core::LifeToken _beforeOwner;
    bool _videoRewardConn = false;
    bool _videoPlaying = false;  // iOS: the music waits for the video's end
    Main* _main = nullptr;
    engine::core::LifeToken _mainLife;
};

}  // namespace game::manager
