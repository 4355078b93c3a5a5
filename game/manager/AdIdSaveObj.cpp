/*
 * Converts the id record to and from a storage object, refusing a missing or non-string `id` but
 * accepting an empty string.
 */
#include "game/manager/AdIdSaveObj.h"

namespace game::manager {

using engine::storage::Value;

Value AdIdSaveObj::toValue() const {
    Value v{engine::storage::Object{}};
    v.set("id", id);
    return v;
}

std::optional<AdIdSaveObj> AdIdSaveObj::fromValue(const Value& v) {
    const Value* id = v.get("id");
    if (!id || !id->isString()) return std::nullopt;
    return AdIdSaveObj{id->asString()};
}

}  // namespace game::manager
