/*
 * Defines the event that carries one ad status to listeners, together with the status names and
 * the two lookups that sort them. AdORUANE::onStatus asks isStatus first, then uses carriesLevel
 * to decide whether to fill _data, and dispatches the result. The constants serve both as event
 * types to listen for and as the codes compared with the native reports, so a changed value has to
 * match on both sides.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace game::adoru {

// A status report of the ad plug-in; its type is the status name. Seven statuses carry the
// plug-in's level text in _data.
class AdEvent : public engine::core::Event {
  public:
    static constexpr std::string_view INIT_OK = "INIT_OK";
    // Also dispatched by AdORUANE::init itself when there is no native context; _data then holds
    // NO_EXTENSION instead of a level.
    static constexpr std::string_view INIT_FAIL = "INIT_FAIL";
    static constexpr std::string_view BANNER_SHOW_OK = "BANNER_SHOW_OK";
    static constexpr std::string_view BANNER_SHOW_FAIL = "BANNER_SHOW_FAIL";
    static constexpr std::string_view BANNER_LEFT_APP = "BANNER_LEFT_APP";
    static constexpr std::string_view BANNER_OPENED = "BANNER_OPENED";
    static constexpr std::string_view BANNER_CLOSED = "BANNER_CLOSED";
    static constexpr std::string_view MEDIUM_SHOW_OK = "MEDIUM_SHOW_OK";
    static constexpr std::string_view MEDIUM_SHOW_FAIL = "MEDIUM_SHOW_FAIL";
    static constexpr std::string_view MEDIUM_LEFT_APP = "MEDIUM_LEFT_APP";
    static constexpr std::string_view MEDIUM_OPENED = "MEDIUM_OPENED";
    static constexpr std::string_view MEDIUM_CLOSED = "MEDIUM_CLOSED";
    static constexpr std::string_view INTERSTITIAL_SHOW_OK = "INTERSTITIAL_SHOW_OK";
    static constexpr std::string_view INTERSTITIAL_SHOW_FAIL = "INTERSTITIAL_SHOW_FAIL";
    static constexpr std::string_view INTERSTITIAL_LEFT_APP = "INTERSTITIAL_LEFT_APP";
    static constexpr std::string_view INTERSTITIAL_CACHE_OK = "INTERSTITIAL_CACHE_OK";
    static constexpr std::string_view INTERSTITIAL_CACHE_FAIL = "INTERSTITIAL_CACHE_FAIL";
    static constexpr std::string_view INTERSTITIAL_OPENED = "INTERSTITIAL_OPENED";
    static constexpr std::string_view INTERSTITIAL_CLOSED = "INTERSTITIAL_CLOSED";
    // None of the VIDEO statuses carries the level, so even the failures arrive with _data unset.
    static constexpr std::string_view VIDEO_INIT_FAIL = "VIDEO_INIT_FAIL";
    static constexpr std::string_view VIDEO_LOAD_FAIL = "VIDEO_LOAD_FAIL";
    static constexpr std::string_view VIDEO_SHOW_FAIL = "VIDEO_SHOW_FAIL";
    static constexpr std::string_view VIDEO_ISLOAD_FAIL = "VIDEO_ISLOAD_FAIL";
    static constexpr std::string_view VIDEO_ON_REWARDED = "VIDEO_ON_REWARDED";
    static constexpr std::string_view VIDEO_AD_CLOSED = "VIDEO_AD_CLOSED";
    static constexpr std::string_view VIDEO_AD_FAILED_TO_LOAD = "VIDEO_AD_FAILED_TO_LOAD";
    static constexpr std::string_view VIDEO_AD_LEFT_APP = "VIDEO_AD_LEFT_APP";
    static constexpr std::string_view VIDEO_AD_LOADED = "VIDEO_AD_LOADED";
    static constexpr std::string_view VIDEO_AD_OPENED = "VIDEO_AD_OPENED";
    static constexpr std::string_view VIDEO_STARTED = "VIDEO_STARTED";

    // The type is not checked against the status table here; onStatus does that before it builds
    // an event.
    AdEvent(std::string_view type, std::optional<std::string> data = std::nullopt)
        : engine::core::Event(type, false), _data(std::move(data)) {}

    // Whether a status code names an event, and whether that event carries the level.
    static bool isStatus(std::string_view code);
    // An unknown code gives false, the same answer as a known status without a level; only
    // isStatus tells them apart.
    static bool carriesLevel(std::string_view code);

    // Unset when the status carries no level. A level reported as "" is still set, so test for
    // presence rather than for an empty text.
    std::optional<std::string> _data;
};

}  // namespace game::adoru
