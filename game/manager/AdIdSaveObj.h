#pragma once

#include <optional>
#include <string>

#include "engine/storage/Value.h"

namespace game::manager {

// The advertising-id file: the first id the game ever used.
struct AdIdSaveObj {
    std::string id;

    engine::storage::Value toValue() const;
    // nullopt unless an object whose `id` is a text.
    static std::optional<AdIdSaveObj> fromValue(const engine::storage::Value& v);
};

}  // namespace game::manager
