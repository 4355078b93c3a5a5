#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/storage/Value.h"

namespace game::manager {

// Shop progress. Every member is optional in a stored record: what is missing (or shorter than
// the catalogue) keeps the defaults when the record is applied.
struct ShopSaveObj {
    static constexpr size_t MAX_LIST = 256;

    using Rows = std::vector<std::vector<int32_t>>;
    std::optional<std::vector<int32_t>> shopLvArr;
    std::optional<Rows> menuMadeArr;
    std::optional<Rows> menuSellArr;
    std::optional<std::vector<int32_t>> shopSellGold;
    std::optional<Rows> menuFinishTArr;
    std::optional<int64_t> sellStartT;
    std::optional<std::vector<int32_t>> shopLockArr;

    engine::storage::Value toValue() const;
    // nullopt for wrong types, oversized lists or values out of range (levels 0..29, locks 0/1,
    // counts and gold not negative, finish times -1 or later).
    static std::optional<ShopSaveObj> fromValue(const engine::storage::Value& v);
};

}  // namespace game::manager
