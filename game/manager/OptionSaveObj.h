#pragma once

#include <optional>

#include "engine/storage/Value.h"

namespace game::manager {

// The option file: sound effects and music, 1 on, 0 off.
struct OptionSaveObj {
    int sound = 1;
    int music = 1;

    engine::storage::Value toValue() const;
    static std::optional<OptionSaveObj> fromValue(const engine::storage::Value& v);
};

}  // namespace game::manager
