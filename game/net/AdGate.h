#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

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
    };
    static Hooks& hooks();
    static void reset();

    static void preLoad();
    static void init(const nlohmann::json& result);
    static bool havePreload();
    static bool showFullBanner(double probability);
    // The server's interstitial probability: 0.5 until the version reply sets it.
    static double fullBannerProb() { return _prob; }

  private:
    static inline double _prob = 0.5;
};

}  // namespace game::net
