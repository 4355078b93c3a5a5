#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/storage/Value.h"

namespace game::manager {

// The data file: nickname, gold and experience.
struct BasicSaveObj {
    std::optional<std::string> nick;  // absent in the file: the caller's default
    int32_t gold = 0;
    int32_t exp = 0;

    engine::storage::Value toValue() const;
    // nullopt for a value that is not an object or has a member of the wrong type.
    static std::optional<BasicSaveObj> fromValue(const engine::storage::Value& v);
};

}  // namespace game::manager
