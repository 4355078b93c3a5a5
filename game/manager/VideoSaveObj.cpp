/*
 * Stores the video count with its date and reads them back, refusing the record if either is bad.
 */
#include "game/manager/VideoSaveObj.h"

#include <limits>

#include "game/manager/SaveField.h"

namespace game::manager {

using engine::storage::Value;

Value VideoSaveObj::toValue() const {
    Value v{engine::storage::Object{}};
    v.set("autoAds", autoAds);
    v.set("date", date);
    return v;
}

std::optional<VideoSaveObj> VideoSaveObj::fromValue(const Value& v) {
    if (!v.isObject()) return std::nullopt;
    constexpr int64_t HI = std::numeric_limits<int32_t>::max();
    auto ads = SaveField::integer(v, "autoAds", 0, HI);
    auto date = SaveField::integer(v, "date", 0, HI);
    if (ads.bad() || date.bad()) return std::nullopt;
    // The range check above keeps both casts lossless. The date is not checked as a calendar day,
    // so 17 passes.
    return VideoSaveObj{static_cast<int>(ads.value), static_cast<int>(date.value)};
}

}  // namespace game::manager
