/*
 * Turns shop progress into a storage value and back. Writing stores each set member under its own
 * key, as a number or as nested arrays; reading goes through tables of keys, target members and
 * ranges. Reading gives a fully checked record or nullopt, never a partly filled one. The keys
 * must match in both directions.
 */
#include "game/manager/ShopSaveObj.h"

#include <limits>

#include "game/manager/SaveField.h"

namespace game::manager {

using engine::storage::Array;
using engine::storage::Value;

namespace {

Value list(const std::vector<int32_t>& l) {
    Array a;
    for (int32_t x : l) a.emplace_back(x);
    return Value(std::move(a));
}

Value rows(const ShopSaveObj::Rows& r) {
    Array a;
    for (const auto& l : r) a.push_back(list(l));
    return Value(std::move(a));
}

}  // namespace

// A list that is set but empty is still written, as an empty array; only an unset optional drops
// its key.
Value ShopSaveObj::toValue() const {
    Value v{engine::storage::Object{}};
    if (shopLvArr) v.set("shopLvArr", list(*shopLvArr));
    if (menuMadeArr) v.set("menuMadeArr", rows(*menuMadeArr));
    if (menuSellArr) v.set("menuSellArr", rows(*menuSellArr));
    if (shopSellGold) v.set("shopSellGold", list(*shopSellGold));
    if (menuFinishTArr) v.set("menuFinishTArr", rows(*menuFinishTArr));
    if (sellStartT) v.set("sellStartT", Value(*sellStartT));
    if (shopLockArr) v.set("shopLockArr", list(*shopLockArr));
    return v;
}

std::optional<ShopSaveObj> ShopSaveObj::fromValue(const Value& v) {
    if (!v.isObject()) return std::nullopt;
    constexpr int32_t HI = std::numeric_limits<int32_t>::max();
    ShopSaveObj o;
    // The table points into o, so o must be declared before it and stay in place while the loop
    // fills it.
    struct ListField {
        const char* name;
        std::optional<std::vector<int32_t>>* out;
        int32_t lo, hi;
    } lists[] = {{"shopLvArr", &o.shopLvArr, 0, 29},
                 {"shopSellGold", &o.shopSellGold, 0, HI},
                 {"shopLockArr", &o.shopLockArr, 0, 1}};
    for (const auto& f : lists) {
        auto r = SaveField::intList(v, f.name, MAX_LIST, f.lo, f.hi);
        if (r.bad()) return std::nullopt;
        if (r.ok()) *f.out = std::move(r.value);
    }
    // Finish times may go down to -1: a row of -1 and 0 is accepted, while a single -2 refuses the
    // whole record.
    struct RowField {
        const char* name;
        std::optional<Rows>* out;
        int32_t lo, hi;
    } rowFields[] = {{"menuMadeArr", &o.menuMadeArr, 0, HI},
                     {"menuSellArr", &o.menuSellArr, 0, HI},
                     {"menuFinishTArr", &o.menuFinishTArr, -1, HI}};
    for (const auto& f : rowFields) {
        auto r = SaveField::intRows(v, f.name, MAX_LIST, MAX_LIST, f.lo, f.hi);
        if (r.bad()) return std::nullopt;
        if (r.ok()) *f.out = std::move(r.value);
    }
    auto start = SaveField::integer(v, "sellStartT", 0, HI);
    if (start.bad()) return std::nullopt;
    if (start.ok()) o.sellStartT = start.value;
    return o;
}

}  // namespace game::manager
