#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/storage/Value.h"

namespace game::manager {

// Quest progress: per quest level index, state and progress; per daily mission progress and
// state; and the local date (yyyymmdd) the daily lists belong to. A list missing from a stored
// record is empty here, so its owner takes the defaults.
struct QuestSaveObj {
    static constexpr size_t MAX_LIST = 256;  // longer lists are refused, extra entries ignored

    std::vector<int32_t> level;
    std::vector<int32_t> state;
    std::vector<int32_t> achieve;
    std::vector<int32_t> dailyA;
    std::vector<int32_t> dailyS;
    int64_t dailyT = 0;

    // Lists as vectors of int (the file form); JSON turns them into arrays.
    engine::storage::Value toValue() const;
    // Accepts vectors of int or arrays of whole numbers; nullopt for wrong types or ranges.
    static std::optional<QuestSaveObj> fromValue(const engine::storage::Value& v);
};

}  // namespace game::manager
