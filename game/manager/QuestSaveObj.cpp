/*
 * Turns quest progress into a keyed record and back. Writing copies the lists as they stand;
 * reading checks every field through SaveField and gives up the whole record at the first bad one.
 */
#include "game/manager/QuestSaveObj.h"

#include <limits>

#include "game/manager/SaveField.h"

namespace game::manager {

using engine::storage::IntVector;
using engine::storage::Value;

Value QuestSaveObj::toValue() const {
    Value v{engine::storage::Object{}};
    v.set("level", IntVector(level));
    v.set("state", IntVector(state));
    v.set("achieve", IntVector(achieve));
    v.set("dailyA", IntVector(dailyA));
    v.set("dailyS", IntVector(dailyS));
    v.set("dailyT", Value(dailyT));
    return v;
}

std::optional<QuestSaveObj> QuestSaveObj::fromValue(const Value& v) {
    if (!v.isObject()) return std::nullopt;
    constexpr int32_t HI = std::numeric_limits<int32_t>::max();
    QuestSaveObj o;
    struct Field {
        const char* name;
        std::vector<int32_t>* out;
        int32_t lo, hi;
    } fields[] = {
        {"level", &o.level, 0, 10},   {"state", &o.state, 0, 2},   {"achieve", &o.achieve, 0, HI},
        {"dailyA", &o.dailyA, 0, HI}, {"dailyS", &o.dailyS, 0, 2},
    };
    // An absent list is not bad: its empty value is moved in, and the other fields are still read.
    // A level of 11 or a state of 3, however, refuses the entire record.
    for (const auto& f : fields) {
        auto r = SaveField::intList(v, f.name, MAX_LIST, f.lo, f.hi);
        if (r.bad()) return std::nullopt;
        *f.out = std::move(r.value);
    }
    auto t = SaveField::integer(v, "dailyT", 0, HI);
    if (t.bad()) return std::nullopt;
    o.dailyT = t.value;
    return o;
}

}  // namespace game::manager
