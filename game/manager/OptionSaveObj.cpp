/*
 * Converts the sound and music switches to and from the stored value.
 */
#include "game/manager/OptionSaveObj.h"

#include "game/manager/SaveField.h"

namespace game::manager {

using engine::storage::Value;

Value OptionSaveObj::toValue() const {
    Value v{engine::storage::Object{}};
    v.set("sound", sound);
    v.set("music", music);
    return v;
}

std::optional<OptionSaveObj> OptionSaveObj::fromValue(const Value& v) {
    if (!v.isObject()) return std::nullopt;
    OptionSaveObj o;
    auto s = SaveField::integer(v, "sound", 0, 1);
    auto m = SaveField::integer(v, "music", 0, 1);
    // One bad field rejects the whole object, so no half-read options come back.
    if (s.bad() || m.bad()) return std::nullopt;
    // A field that is neither bad nor ok keeps the default 1.
    if (s.ok()) o.sound = static_cast<int>(s.value);
    if (m.ok()) o.music = static_cast<int>(m.value);
    return o;
}

}  // namespace game::manager
