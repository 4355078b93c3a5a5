/*
 * Converts the player's basic record to and from a storage object. Reading is all or nothing: one
 * bad member rejects the whole record, so no half-filled one reaches the caller.
 */
#include "game/manager/BasicSaveObj.h"

#include <limits>

#include "game/manager/SaveField.h"

namespace game::manager {

using engine::storage::Value;

Value BasicSaveObj::toValue() const {
    Value v{engine::storage::Object{}};
    // An absent nick is written as null, which fromValue reads back as absent.
    v.set("nick", nick ? Value(*nick) : Value());
    v.set("gold", gold);
    v.set("exp", exp);
    return v;
}

std::optional<BasicSaveObj> BasicSaveObj::fromValue(const Value& v) {
    if (!v.isObject()) return std::nullopt;
    BasicSaveObj o;
    // The limits are those of int32_t, so the casts below cannot lose digits. Gold may be
    // negative, exp may not.
    constexpr int64_t LO = std::numeric_limits<int32_t>::min();
    constexpr int64_t HI = std::numeric_limits<int32_t>::max();
    auto gold = SaveField::integer(v, "gold", LO, HI);
    auto exp = SaveField::integer(v, "exp", 0, HI);
    if (gold.bad() || exp.bad()) return std::nullopt;
    o.gold = static_cast<int32_t>(gold.value);
    o.exp = static_cast<int32_t>(exp.value);
    if (const Value* nick = v.get("nick"); nick && !nick->isNull()) {
        if (!nick->isString()) return std::nullopt;
        o.nick = nick->asString();
    }
    return o;
}

}  // namespace game::manager
