#pragma once

#include <optional>

#include "engine/storage/Value.h"

namespace game::manager {

// The video file: how many videos completed automatic cooking on a day.
struct VideoSaveObj {
    int autoAds = 0;
    int date = 0;  // local date as yyyymmdd (older files hold a day of the month)

    engine::storage::Value toValue() const;
    static std::optional<VideoSaveObj> fromValue(const engine::storage::Value& v);
};

}  // namespace game::manager
