/*
 * Reads numbers and lists of numbers out of a stored record, answering with a status and a value.
 * The list readers build on each other: rows and named members both go through the check for a
 * single list, which accepts a list whole or not at all.
 */
#include "game/manager/SaveField.h"

namespace game::manager {

using engine::storage::Value;

SaveField::Result<int64_t> SaveField::integer(const Value& obj, std::string_view name, int64_t lo,
                                              int64_t hi) {
    Result<int64_t> r;
    const Value* v = obj.get(name);
    // The result starts as ABSENT with a zero value, so a missing member and a null one look the
    // same to the caller.
    if (!v || v->isNull()) return r;
    auto i = v->asInt64();
    if (!i || *i < lo || *i > hi) {
        r.status = Status::BAD;
        return r;
    }
    r.status = Status::OK;
    r.value = *i;
    return r;
}

SaveField::Result<std::vector<int32_t>> SaveField::intList(const Value& v, size_t maxLen,
                                                           int32_t lo, int32_t hi) {
    Result<std::vector<int32_t>> r;
    if (v.isNull()) return r;
    // Set ahead of the checks so each early return below reports BAD; the value is filled in last,
    // so a refused list comes back empty.
    r.status = Status::BAD;
    auto list = v.asIntList();
    if (!list || list->size() > maxLen) return r;
    for (int32_t x : *list) {
        if (x < lo || x > hi) return r;
    }
    r.status = Status::OK;
    r.value = std::move(*list);
    return r;
}

SaveField::Result<std::vector<int32_t>> SaveField::intList(const Value& obj, std::string_view name,
                                                           size_t maxLen, int32_t lo, int32_t hi) {
    const Value* v = obj.get(name);
    if (!v) return {};
    return intList(*v, maxLen, lo, hi);
}

SaveField::Result<std::vector<std::vector<int32_t>>> SaveField::intRows(const Value& obj,
                                                                        std::string_view name,
                                                                        size_t maxRows,
                                                                        size_t maxLen, int32_t lo,
                                                                        int32_t hi) {
    Result<std::vector<std::vector<int32_t>>> r;
    const Value* v = obj.get(name);
    if (!v || v->isNull()) return r;
    r.status = Status::BAD;
    if (!v->isArray() || v->asArray().size() > maxRows) return r;
    for (const Value& row : v->asArray()) {
        auto list = intList(row, maxLen, lo, hi);
        // Rows read before the bad one are still in the value here, so callers must look at the
        // status before using it.
        if (list.bad()) return r;
        r.value.push_back(std::move(list.value));  // a null row reads as empty
    }
    r.status = Status::OK;
    return r;
}

}  // namespace game::manager
