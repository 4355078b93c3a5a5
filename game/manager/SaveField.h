#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/storage/Value.h"

namespace game::manager {

// Checked reads of record members. Each answers "absent" (the member is missing or null, so the
// owner keeps its default) or "bad" (present with a wrong type, size or range).
class SaveField {
  public:
    enum class Status { OK, ABSENT, BAD };

    template <typename T>
    struct Result {
        Status status = Status::ABSENT;
        T value{};
        bool ok() const { return status == Status::OK; }
        bool bad() const { return status == Status::BAD; }
    };

    static Result<int64_t> integer(const engine::storage::Value& obj, std::string_view name,
                                   int64_t lo, int64_t hi);
    // A list of whole numbers (vector of int or array), at most maxLen long, each in [lo, hi].
    static Result<std::vector<int32_t>> intList(const engine::storage::Value& obj,
                                                std::string_view name, size_t maxLen, int32_t lo,
                                                int32_t hi);
    static Result<std::vector<int32_t>> intList(const engine::storage::Value& v, size_t maxLen,
                                                int32_t lo, int32_t hi);
    // A list of such lists.
    static Result<std::vector<std::vector<int32_t>>> intRows(const engine::storage::Value& obj,
                                                             std::string_view name, size_t maxRows,
                                                             size_t maxLen, int32_t lo, int32_t hi);
};

}  // namespace game::manager
