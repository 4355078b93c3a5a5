#pragma once

#include <optional>
#include <string>

#include "engine/storage/Value.h"

namespace game::manager {

// JSON text for the records that travel in a data transfer.
class SaveJson {
  public:
    static constexpr size_t MAX_TEXT = 1 << 20;
    static constexpr int MAX_DEPTH = 32;

    // Compact JSON; vectors of int become arrays of numbers.
    static std::string stringify(const engine::storage::Value& v);
    // nullopt for text that is not JSON, too long or nested too deep.
    static std::optional<engine::storage::Value> parse(const std::string& text);
};

}  // namespace game::manager
