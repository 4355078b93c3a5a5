/*
 * Forwards ad requests to replaceable hooks and answers with fixed defaults where a hook is not
 * set. The global ad and debug flags can settle a request before its hook is asked.
 */
#include "game/net/AdGate.h"

#include <nlohmann/json.hpp>

#include "game/Main.h"

namespace game::net {

AdGate::Hooks& AdGate::hooks() {
    static Hooks h;
    return h;
}

void AdGate::reset() {
    hooks() = Hooks{};
    _prob = 0.5;
}

void AdGate::preLoad() {
    if (!Main::adFlag) return;
    if (hooks().preLoad) hooks().preLoad();
}

void AdGate::init(const nlohmann::json& result) {
    if (result.is_object() && result.contains("full_banner_prob") &&
        result["full_banner_prob"].is_number()) {
        double p = result["full_banner_prob"].get<double>();
        // Both ends count: 0 and 1 are taken, while 1.5 keeps the previous value. Stored before
        // the hook runs, so the hook can already read it.
        if (p >= 0 && p <= 1) _prob = p;
    }
    if (hooks().init) hooks().init(result);
}

bool AdGate::havePreload() {
    if (!Main::adFlag) return true;
    return hooks().havePreload ? hooks().havePreload() : true;
}

bool AdGate::showFullBanner(double probability) {
    if (!Main::adFlag) return false;
    return hooks().showFullBanner ? hooks().showFullBanner(probability) : false;
}

bool AdGate::hasVideoAd() {
    if (Main::debug) return false;
    return hooks().hasVideoAd ? hooks().hasVideoAd() : false;
}

void AdGate::showVideoAd(const std::string& callType, std::function<void()> watched) {
    // Without a hook, watched is never called.
    if (hooks().showVideoAd) hooks().showVideoAd(callType, std::move(watched));
}

}  // namespace game::net
