#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace game::net {

// What the shell asks of the ad policy: start preloading, take the version reply's settings,
// whether an ad is ready, and the offer of an interstitial. Until the ad policy plugs in its
// own calls, no interstitial is ever loaded and an ad counts as ready.
class AdGate {
  public:
    struct Hooks {
        std::function<void()> preLoad;
        std::function<void(const nlohmann::json& result)> init;
        std::function<bool()> havePreload;
        // Shows an interstitial with this probability (-1: the server's) when one is loaded.
        std::function<bool(double probability)> showFullBanner;
        // A rewarded video is ready; plays one of a call type, `watched` after the reward.
        std::function<bool()> hasVideoAd;
        std::function<void(const std::string& callType, std::function<void()> watched)> showVideoAd;
    };
    static Hooks& hooks();
    static void reset();

    static void preLoad();
    static void init(const nlohmann::json& result);
    static bool havePreload();
    static bool showFullBanner(double probability);
    // No video without an ad network behind it.
    static bool hasVideoAd();
    static void showVideoAd(const std::string& callType, std::function<void()> watched);
    // The server's interstitial probability: 0.5 until the version reply sets it.
    static double fullBannerProb() { return _prob; }

  private:
    static inline double _prob = 0.5;
};

}  // namespace game::net
