/*
 * Classifies status codes by looking them up in two fixed tables of the AdEvent constants: one
 * tells whether a code is known, the other whether its event carries the level text.
 */
#include "game/adoru/AdEvent.h"

#include <algorithm>
#include <array>

namespace game::adoru {

namespace {
// The size must match the list: with fewer entries the rest would be empty views, and isStatus("")
// would become true. A new status constant has to be added here too, or its reports are dropped.
constexpr std::array<std::string_view, 30> STATUSES = {
    AdEvent::INIT_OK,
    AdEvent::INIT_FAIL,
    AdEvent::BANNER_SHOW_OK,
    AdEvent::BANNER_SHOW_FAIL,
    AdEvent::BANNER_LEFT_APP,
    AdEvent::BANNER_OPENED,
    AdEvent::BANNER_CLOSED,
    AdEvent::MEDIUM_SHOW_OK,
    AdEvent::MEDIUM_SHOW_FAIL,
    AdEvent::MEDIUM_LEFT_APP,
    AdEvent::MEDIUM_OPENED,
    AdEvent::MEDIUM_CLOSED,
    AdEvent::INTERSTITIAL_SHOW_OK,
    AdEvent::INTERSTITIAL_SHOW_FAIL,
    AdEvent::INTERSTITIAL_LEFT_APP,
    AdEvent::INTERSTITIAL_CACHE_OK,
    AdEvent::INTERSTITIAL_CACHE_FAIL,
    AdEvent::INTERSTITIAL_OPENED,
    AdEvent::INTERSTITIAL_CLOSED,
    AdEvent::VIDEO_INIT_FAIL,
    AdEvent::VIDEO_LOAD_FAIL,
    AdEvent::VIDEO_SHOW_FAIL,
    AdEvent::VIDEO_ISLOAD_FAIL,
    AdEvent::VIDEO_ON_REWARDED,
    AdEvent::VIDEO_AD_CLOSED,
    AdEvent::VIDEO_AD_FAILED_TO_LOAD,
    AdEvent::VIDEO_AD_LEFT_APP,
    AdEvent::VIDEO_AD_LOADED,
    AdEvent::VIDEO_AD_OPENED,
    AdEvent::VIDEO_STARTED,
};
// Not only failures: the two OPENED codes of banner and medium are here, while INTERSTITIAL_OPENED
// and the VIDEO codes are not.
constexpr std::array<std::string_view, 7> WITH_LEVEL = {
    AdEvent::INIT_FAIL,
    AdEvent::BANNER_SHOW_FAIL,
    AdEvent::BANNER_OPENED,
    AdEvent::MEDIUM_SHOW_FAIL,
    AdEvent::MEDIUM_OPENED,
    AdEvent::INTERSTITIAL_SHOW_FAIL,
    AdEvent::INTERSTITIAL_CACHE_FAIL,
};
}  // namespace

bool AdEvent::isStatus(std::string_view code) {
    return std::find(STATUSES.begin(), STATUSES.end(), code) != STATUSES.end();
}

bool AdEvent::carriesLevel(std::string_view code) {
    return std::find(WITH_LEVEL.begin(), WITH_LEVEL.end(), code) != WITH_LEVEL.end();
}

}  // namespace game::adoru
