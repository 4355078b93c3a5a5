/*
 * Owns the outfits and furniture of the shops, together with the catalogue they are chosen from.
 * Furniture is one flat list of eight-number records, where a shop id of -1 means the piece is in
 * storage; placing, storing and buying only change or add records. parseSaveObj builds the whole
 * state, starting from the defaults and laying the sound parts of a save over them, and getSaveObj
 * writes it back in the same layout. Records are addressed by their idx and not by position, since
 * sorting by depth reorders the list. The snapshot functions turn one shop into JSON and read such
 * JSON without touching the state.
 */
#include "game/manager/DecoMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/rules/DecoCatalogue.h"

namespace game::manager {

using engine::storage::Array;
using engine::storage::IntVector;
using engine::storage::Object;
using engine::storage::Value;
using nlohmann::json;

namespace {

std::unique_ptr<DecoMgr>& slot() {
    static std::unique_ptr<DecoMgr> s;
    return s;
}

// One-letter aliases keep the room table below readable.
constexpr int W = DecoMgr::CATE_WALL, F = DecoMgr::CATE_FLOOR, D = DecoMgr::CATE_DOOR,
              S = DecoMgr::CATE_SINK, T = DecoMgr::CATE_TABLE, C = DecoMgr::CATE_CHAIR,
              K = DecoMgr::CATE_CARPET, P = DecoMgr::CATE_PARTITION, E = DecoMgr::CATE_ETC,
              L = DecoMgr::CATE_LUMI;

// The initialisers below are positional, so the field order must not change. {D, 2, 45, 167, 0, 0}
// is door frame 2 at x 45, y 167, depth 0, not mirrored.
struct Row {
    int cate, frm, x, y, dep, mirrored;
};
// `wall` and `floor` are frame numbers; defaultRoom turns them into records ahead of the rows.
struct Room {
    int wall, floor;
    std::vector<Row> rows;
};

// The furnished rooms a new player starts with, shop 0 to 11.
const std::vector<Room>& defaultRooms() {
    // Indexed by shop number, so there must be a room for each shop. Each also needs its one L
    // row, because normaliseRooms takes a missing heroine from here.
    static const std::vector<Room> rooms = {
        {0,
         8,
         {{D, 2, 45, 167, 0, 0},
          {S, 18, 274, 148, 1, 1},
          {S, 17, 351, 174, 2, 1},
          {S, 20, 205, 209, 3, 1},
          {C, 1, 85, 306, 4, 0},
          {L, 0, 338, 381, 5, 0},
          {T, 0, 139, 316, 6, 0},
          {C, 1, 187, 336, 7, 0},
          {E, 49, 218, 180, 8, 0}}},
        {13,
         9,
         {{D, 28, 170, 116, 2, 0},
          {C, 3, 262, 176, 3, 0},
          {T, 1, 308, 178, 4, 0},
          {T, 25, 382, 306, 5, 0},
          {C, 3, 345, 195, 6, 0},
          {E, 24, 408, 281, 7, 0},
          {D, 38, 338, 106, 8, 1},
          {L, 0, 137, 284, 9, 0},
          {S, 14, 206, 344, 11, 0},
          {S, 15, 281, 320, 10, 0},
          {P, 7, 199, 327, 1, 1},
          {P, 7, 298, 304, 0, 1}}},
        {10,
         6,
         {{D, 23, 138, 94, 0, 0},
          {P, 1, 435, 296, 1, 1},
          {P, 1, 337, 320, 2, 1},
          {C, 1, 45, 284, 3, 0},
          {T, 0, 78, 302, 4, 0},
          {C, 1, 118, 336, 5, 0},
          {L, 0, 210, 307, 6, 0},
          {S, 5, 431, 310, 7, 0},
          {S, 4, 352, 337, 8, 0},
          {E, 45, 78, 259, 9, 0},
          {D, 6, 337, 148, 10, 1}}},
        {16,
         12,
         {{L, 0, 79, 343, 8, 0},
          {D, 3, 142, 144, 2, 0},
          {D, 15, 352, 126, 3, 1},
          {T, 6, 284, 238, 4, 0},
          {C, 4, 331, 263, 5, 0},
          {C, 4, 238, 217, 1, 0},
          {K, 3, 279, 249, 0, 0},
          {S, 11, 164, 344, 6, 1},
          {S, 12, 245, 360, 7, 1}}},
        {6,
         5,
         {{C, 2, 229, 172, 0, 0},
          {T, 1, 273, 188, 1, 0},
          {D, 14, 311, 104, 2, 1},
          {C, 2, 311, 201, 3, 0},
          {P, 7, 74, 194, 4, 0},
          {P, 7, 171, 218, 5, 0},
          {S, 8, 61, 217, 6, 1},
          {S, 9, 140, 231, 7, 1},
          {L, 0, 320, 364, 8, 0},
          {E, 42, 273, 157, 9, 0},
          {D, 1, 396, 152, 10, 1}}},
        {8,
         11,
         {{L, 0, 149, 361, 4, 0},
          {D, 20, 341, 110, 0, 1},
          {D, 5, 206, 127, 1, 0},
          {S, 9, 119, 180, 2, 1},
          {S, 8, 196, 208, 3, 1},
          {T, 4, 347, 294, 6, 0},
          {C, 2, 393, 277, 5, 1},
          {C, 2, 300, 316, 7, 0},
          {E, 34, 349, 266, 8, 0}}},
        {5,
         18,
         {{L, 0, 371, 272, 8, 0},
          {D, 16, 177, 106, 0, 0},
          {D, 16, 94, 131, 1, 0},
          {T, 11, 227, 272, 4, 1},
          {C, 6, 238, 238, 2, 0},
          {C, 6, 284, 257, 3, 0},
          {S, 25, 193, 281, 6, 1},
          {S, 22, 101, 249, 5, 1},
          {D, 0, 276, 119, 7, 1},
          {E, 38, 249, 235, 9, 0},
          {E, 15, 84, 199, 10, 0}}},
        {11,
         7,
         {{C, 6, 266, 170, 0, 0},
          {D, 14, 150, 89, 1, 0},
          {T, 7, 209, 182, 2, 1},
          {P, 19, 73, 329, 3, 0},
          {P, 19, 158, 347, 4, 0},
          {S, 21, 56, 338, 5, 1},
          {S, 22, 136, 358, 6, 1},
          {E, 20, 219, 162, 7, 0},
          {D, 2, 387, 155, 8, 1},
          {L, 0, 286, 376, 9, 0},
          {C, 6, 171, 203, 10, 0}}},
        {6,
         8,
         {{L, 0, 334, 368, 4, 0},
          {D, 12, 128, 102, 0, 0},
          {S, 9, 359, 188, 1, 0},
          {S, 8, 285, 215, 2, 0},
          {T, 1, 136, 293, 5, 0},
          {C, 3, 175, 313, 6, 0},
          {C, 3, 87, 282, 3, 0},
          {P, 2, 212, 213, 7, 0},
          {D, 37, 291, 91, 8, 1}}},
        {1,
         19,
         {{D, 22, 151, 93, 0, 0},
          {S, 5, 275, 359, 3, 1},
          {L, 0, 310, 259, 9, 0},
          {C, 23, 219, 158, 4, 0},
          {T, 3, 175, 186, 5, 0},
          {T, 24, 118, 183, 6, 0},
          {E, 21, 177, 154, 8, 0},
          {P, 1, 309, 335, 1, 0},
          {P, 1, 409, 361, 2, 0},
          {D, 1, 363, 148, 7, 1},
          {S, 33, 357, 388, 10, 1}}},
        {7,
         4,
         {{D, 0, 88, 153, 0, 0},
          {S, 0, 267, 155, 2, 1},
          {C, 5, 99, 275, 3, 0},
          {S, 1, 346, 168, 4, 1},
          {T, 2, 138, 290, 5, 0},
          {C, 5, 181, 306, 6, 0},
          {D, 13, 353, 96, 7, 1},
          {L, 0, 309, 381, 9, 0},
          {P, 6, 403, 196, 8, 1},
          {K, 2, 145, 303, 1, 0}}},
        {22,
         7,
         {{L, 0, 286, 360, 5, 0},
          {D, 18, 130, 106, 0, 0},
          {S, 0, 286, 153, 1, 1},
          {S, 3, 365, 177, 3, 1},
          {T, 1, 144, 264, 4, 0},
          {C, 2, 190, 277, 6, 0},
          {C, 2, 93, 243, 2, 0},
          {D, 32, 336, 99, 7, 1}}},
    };
    return rooms;
}

// The argument order is the record's layout, in memory as well as in the save.
HouseItem record(int idx, int shop, int cate, int frm, int px, int py, int dep, int xs) {
    return HouseItem{{idx, shop, cate, frm, px, py, dep, xs}};
}

// A finite number cut toward zero into the int range; nullopt for anything else.
std::optional<int> wholeValue(const Value& v) {
    if (!v.isNumber()) return std::nullopt;
    const double d = v.asDouble();
    // NaN and infinity are refused before the range test; casting them or an oversized number to
    // int would be undefined. 3.9 becomes 3 and -0.5 becomes 0.
    if (!std::isfinite(d)) return std::nullopt;
    const double t = std::trunc(d);
    if (t < std::numeric_limits<int>::min() || t > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(t);
}

// The JSON counterpart of wholeValue. Numbers written as text are refused.
std::optional<int> wholeJson(const json& j) {
    if (j.is_number_integer()) {
        const auto v = j.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(v);
    }
    if (!j.is_number_float()) return std::nullopt;
    return wholeValue(Value(j.get<double>()));
}

// Unlike wholeValue this always answers: NaN and infinity become 0, and numbers beyond the int
// range stop at its ends.
int clampToInt(double d) {
    if (!std::isfinite(d)) return 0;
    d = std::trunc(d);
    if (d < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (d > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(d);
}

// The entries of a list value, whether a vector of int or an array.
std::vector<Value> entries(const Value* v) {
    std::vector<Value> out;
    // Null and values of any other kind give an empty list, so the loops over a damaged field
    // simply do not run.
    if (!v) return out;
    if (v->isIntVector()) {
        for (int32_t i : v->asIntVector()) out.emplace_back(static_cast<int>(i));
    } else if (v->isArray()) {
        out = v->asArray();
    }
    return out;
}

// Tells what may stand in a room. Categories below CATE_WALL are refused unless they are the
// heroine, who has a category of her own.
bool roomCate(int cate) {
    return cate == DecoMgr::CATE_LUMI || (cate >= DecoMgr::CATE_WALL && cate < DecoMgr::CATE_NUM);
}

}  // namespace

DecoMgr& DecoMgr::getInstance() {
    if (!slot()) {
        slot().reset(new DecoMgr());
        // Fills the catalogue and the default rooms at once, so the manager can be used before a
        // save is loaded.
        slot()->parseSaveObj(nullptr);
    }
    return *slot();
}

void DecoMgr::resetInstance() {
    slot().reset();
}

// ---- catalogue ----

void DecoMgr::init() {
    // parseSaveObj runs this on each load; without the clear the catalogue would be appended
    // again.
    _data.clear();
    setDecoData();
}

// The catalogue's order is kept, because getDataOne finds a row by its position.
void DecoMgr::setDecoData() {
    _data.reserve(rules::decoCatalogue().size());
    for (const auto& r : rules::decoCatalogue())
        _data.emplace_back(r.cate, r.frm, r.kind, r.price, r.lv);
}

// Frames run from 0 to the category's maximum less one. The heroine has only frame 0 and is tested
// first, so her category never indexes the array.
bool DecoMgr::validFrame(int cate, int frm) {
    if (cate == CATE_LUMI) return frm == 0;
    return cate >= 0 && cate < CATE_NUM && frm >= 0 && frm < CATE_MAX_ARR[cate];
}

// Frame -1 means an empty slot, which is valid for worn items only.
bool DecoMgr::validWorn(int cate, int frm) {
    if (cate < 0 || cate >= FASHION_NUM) return false;
    // The face and the clothes are always worn.
    if (frm == -1) return cate != CATE_CHAR && cate != CATE_CLOTH;
    return validFrame(cate, frm);
}

const DecoData* DecoMgr::getDataOne(int cate, int frm) const {
    if (!validFrame(cate, frm) || cate == CATE_LUMI) return nullptr;
    int first = 0;
    // The frames of all earlier categories come first in the list. If categories 0 and 1 had 5 and
    // 7 frames, category 2 frame 3 would be row 5 + 7 + 3 = 15. The pointer returned lasts until
    // the next init, which parseSaveObj also triggers.
    for (int c = 0; c < cate; ++c) first += CATE_MAX_ARR[c];
    const size_t at = static_cast<size_t>(first + frm);
    return at < _data.size() ? &_data[at] : nullptr;
}

// ---- outfits ----

int DecoMgr::getMyCharItemOwn(int cate, int frm) const {
    // Anything outside the lists counts as not owned.
    if (cate < 0 || cate >= FASHION_NUM || frm < 0) return 0;
    const auto& list = _myCharItemOwn[cate];
    return static_cast<size_t>(frm) < list.size() ? list[frm] : 0;
}

void DecoMgr::setMyCharItemOwn(int cate, int frm) {
    // validWorn lets -1 through for slots that may be empty, so the negative frame is refused
    // separately before it can index the list.
    if (!validWorn(cate, frm) || frm < 0) return;
    auto& list = _myCharItemOwn[cate];
    if (static_cast<size_t>(frm) >= list.size()) list.resize(frm + 1, 0);
    list[frm] = 1;
}

int DecoMgr::getMyCharItemUse(int shop, int cate) const {
    // An invalid shop or slot gives the same -1 as a slot with nothing worn.
    if (!validShop(shop) || cate < 0 || cate >= FASHION_NUM) return -1;
    return _myCharItemUse[shop][cate];
}

// Does not ask whether the frame is owned; invalid arguments leave the outfit unchanged.
void DecoMgr::setMyCharItemUse(int shop, int cate, int frm) {
    if (!validShop(shop) || !validWorn(cate, frm)) return;
    _myCharItemUse[shop][cate] = frm;
}

// Puts the item on and marks it as owned; no gold is taken here. With frame -1 the slot is
// emptied, where that is allowed, and nothing becomes owned.
void DecoMgr::buyCharItem(int shop, int cate, int frm) {
    setMyCharItemUse(shop, cate, frm);
    setMyCharItemOwn(cate, frm);
}

DecoMgr::CharItem DecoMgr::getCharItem(int shop) const {
    return validShop(shop) ? _myCharItemUse[shop] : defaultCharItem();
}

// ---- room records ----

void DecoMgr::sortDep() {
    // A stable sort keeps pieces of equal depth in their present order, so they do not swap places
    // between calls. It moves the stored records themselves, so a pointer from findIdx must not be
    // held across it.
    std::stable_sort(_myHouseItem.begin(), _myHouseItem.end(),
                     [](const HouseItem& a, const HouseItem& b) { return a[DEP] < b[DEP]; });
}

// Returns copies, so edits have to go through updateHouseItem. The sort reorders the whole list,
// which is why this cannot be const.
std::vector<HouseItem> DecoMgr::getMyHouseUseItem(int shop) {
    sortDep();
    std::vector<HouseItem> out;
    for (const auto& r : _myHouseItem)
        if (r[SHOP_ID] == shop) out.push_back(r);
    return out;
}

// The first match is enough: loading and placing both keep a shop to one wall and one floor.
std::optional<HouseItem> DecoMgr::getMyUsedWall(int shop) const {
    for (const auto& r : _myHouseItem)
        if (r[SHOP_ID] == shop && r[CATE] == CATE_WALL) return r;
    return std::nullopt;
}

std::optional<HouseItem> DecoMgr::getMyUsedFloor(int shop) const {
    for (const auto& r : _myHouseItem)
        if (r[SHOP_ID] == shop && r[CATE] == CATE_FLOOR) return r;
    return std::nullopt;
}

// The pointer is good only until the list grows, shrinks or is sorted.
HouseItem* DecoMgr::findIdx(int idx) {
    for (auto& r : _myHouseItem)
        if (r[IDX] == idx) return &r;
    return nullptr;
}

void DecoMgr::setMyHouseUnUsedItem(int idx) {
    // The heroine's own place never goes into the storage.
    if (auto* r = findIdx(idx); r && (*r)[CATE] != CATE_LUMI) (*r)[SHOP_ID] = -1;
}

// Any category but the wall is taken as the floor, so callers test for the two first.
void DecoMgr::storeUsedBg(int shop, int cate) {
    auto used = cate == CATE_WALL ? getMyUsedWall(shop) : getMyUsedFloor(shop);
    if (used) setMyHouseUnUsedItem((*used)[IDX]);
}

// Takes the first stored piece of this kind and frame into the shop and returns its idx, or -1
// when none is stored. Position and depth stay as they were when it was put away.
int DecoMgr::setMyHouseUsedItem(int shop, int cate, int frm) {
    if (!validShop(shop)) return -1;
    for (auto& r : _myHouseItem) {
        if (r[SHOP_ID] != -1 || r[CATE] != cate || r[FRM] != frm) continue;
        const int idx = r[IDX];
        // The old wall or floor has to leave before the new one gets the shop id. Otherwise the
        // search for the one in use could find the new piece and send it straight back to storage.
        if (cate == CATE_WALL || cate == CATE_FLOOR) storeUsedBg(shop, cate);
        if (auto* found = findIdx(idx)) (*found)[SHOP_ID] = shop;
        return idx;
    }
    return -1;
}

// Checks nothing, so callers validate first. _startIdx stays above every idx in the list, which
// keeps new numbers unique.
int DecoMgr::addMyHouseItem(int shop, int cate, int frm, int px, int py, int dep, int xscale) {
    const int idx = _startIdx++;
    _myHouseItem.push_back(record(idx, shop, cate, frm, px, py, dep, xscale));
    return idx;
}

int DecoMgr::buyHouseItem(int shop, int cate, int frm, int px, int py, int dep, int xscale) {
    // A refused purchase returns before storeUsedBg, so the current wall or floor stays in place.
    if (!validShop(shop) || cate < CATE_WALL || !validFrame(cate, frm)) return -1;
    if (cate == CATE_WALL || cate == CATE_FLOOR) storeUsedBg(shop, cate);
    return addMyHouseItem(shop, cate, frm, px, py, dep, xscale < 0 ? -1 : 1);
}

void DecoMgr::updateHouseItem(int idx, double px, double py, int dep, int xscale) {
    auto* r = findIdx(idx);
    // An unknown idx is ignored.
    if (!r) return;
    (*r)[PX] = clampToInt(px);
    (*r)[PY] = clampToInt(py);
    (*r)[DEP] = dep;
    (*r)[XSCALE] = xscale < 0 ? -1 : 1;
}

// Lists each stored frame once, however many pieces there are. With chairs of frames 2, 2 and 5 in
// storage it returns two records, and getMyHouseUnUsedItemNum answers 2 for frame 2.
std::vector<HouseItem> DecoMgr::getMyHouseUnUseItem(int cate) const {
    std::vector<HouseItem> out;
    for (const auto& r : _myHouseItem) {
        if (r[SHOP_ID] != -1 || r[CATE] != cate) continue;
        const bool seen = std::any_of(out.begin(), out.end(),
                                      [&](const HouseItem& o) { return o[FRM] == r[FRM]; });
        if (!seen) out.push_back(r);
    }
    return out;
}

int DecoMgr::getMyHouseUnUsedItemNum(int cate, int frm) const {
    return static_cast<int>(std::count_if(
        _myHouseItem.begin(), _myHouseItem.end(),
        [&](const HouseItem& r) { return r[SHOP_ID] == -1 && r[CATE] == cate && r[FRM] == frm; }));
}

// ---- save object ----

Value DecoMgr::getSaveObj() const {
    // parseSaveObj reads these same three keys and relies on the order inside each list: by
    // category, by shop and category, and by record field.
    Array own, use, house;
    for (const auto& list : _myCharItemOwn) own.emplace_back(IntVector(list.begin(), list.end()));
    for (const auto& list : _myCharItemUse) use.emplace_back(IntVector(list.begin(), list.end()));
    for (const auto& r : _myHouseItem) house.emplace_back(IntVector(r.v.begin(), r.v.end()));
    return Value(Object{{"myCharItemOwn", Value(std::move(own))},
                        {"myCharItemUse", Value(std::move(use))},
                        {"myHouseItem", Value(std::move(house))}});
}

void DecoMgr::applyDefaults() {
    // Sizes each owned list to its category's frame count; parseSaveObj writes into these lists by
    // index without resizing them.
    for (int c = 0; c < FASHION_NUM; ++c) _myCharItemOwn[c].assign(CATE_MAX_FASHION_ARR[c], 0);
    _myCharItemOwn[CATE_CHAR][0] = 1;
    _myCharItemOwn[CATE_CLOTH][0] = 1;
    _myCharItemUse.fill(defaultCharItem());
    // Numbering runs on across the shops. Shop 0 has a wall, a floor and 9 pieces, idx 0 to 10, so
    // shop 1 begins at 11.
    _startIdx = 0;
    _myHouseItem.clear();
    for (int s = 0; s < SHOP_NUM; ++s) {
        for (const auto& r : defaultRoom(s))
            addMyHouseItem(s, r[CATE], r[FRM], r[PX], r[PY], r[DEP], r[XSCALE]);
    }
}

// A saved object is read as far as it is sound: owned lists cut or padded to the catalogue,
// worn frames outside it replaced by the defaults, malformed records dropped, and a shop
// left without its wall, floor or heroine given back its default one.
void DecoMgr::parseSaveObj(const Value* obj) {
    // Everything is set to the defaults first, so a null object or a missing field leaves a
    // complete state and nothing of the previous one.
    init();
    applyDefaults();
    if (!obj || !obj->isObject()) return;

    const auto ownLists = entries(obj->get("myCharItemOwn"));
    for (int c = 0; c < FASHION_NUM && static_cast<size_t>(c) < ownLists.size(); ++c) {
        const auto list = entries(&ownLists[c]);
        for (int f = 0; f < CATE_MAX_FASHION_ARR[c] && static_cast<size_t>(f) < list.size(); ++f) {
            auto v = wholeValue(list[f]);
            // An entry that is not a number counts as not owned, and any number that is not 0 once
            // cut counts as owned.
            _myCharItemOwn[c][f] = v && *v != 0 ? 1 : 0;
        }
    }
    // The saved list may have said 0 for these two, but the first face and the first clothes are
    // always owned.
    _myCharItemOwn[CATE_CHAR][0] = 1;
    _myCharItemOwn[CATE_CLOTH][0] = 1;

    const auto useLists = entries(obj->get("myCharItemUse"));
    for (int s = 0; s < SHOP_NUM && static_cast<size_t>(s) < useLists.size(); ++s) {
        const auto list = entries(&useLists[s]);
        for (int c = 0; c < FASHION_NUM && static_cast<size_t>(c) < list.size(); ++c) {
            auto v = wholeValue(list[c]);
            if (v && validWorn(c, *v)) _myCharItemUse[s][c] = *v;
        }
    }

    const Value* houseField = obj->get("myHouseItem");
    if (houseField && houseField->isArray()) {
        // The default furniture goes only when the save has a list of its own. An empty list
        // therefore gives rooms with just wall, floor and heroine, not the furnished defaults.
        _myHouseItem.clear();
        _startIdx = 0;
        size_t taken = 0;
        for (const Value& row : houseField->asArray()) {
            // Only accepted records count towards the limit; malformed ones use up none of it.
            if (taken >= MAX_RECORDS) break;
            const auto fields = entries(&row);
            if (fields.size() != 8) continue;
            std::array<int, 8> v{};
            bool ok = true;
            // Starts at 1 because the saved idx is not used: addMyHouseItem gives a new one, so
            // duplicates in the save do no harm.
            for (int i = 1; i < 8 && ok; ++i) {
                auto n = wholeValue(fields[i]);
                ok = n.has_value();
                if (ok) v[i] = *n;
            }
            if (!ok || (v[SHOP_ID] != -1 && !validShop(v[SHOP_ID])) || !roomCate(v[CATE]) ||
                !validFrame(v[CATE], v[FRM]))
                continue;
            // The heroine cannot be in storage. Dropping this record lets normaliseRooms put her
            // back in her shop.
            if (v[CATE] == CATE_LUMI && v[SHOP_ID] == -1) continue;
            addMyHouseItem(v[SHOP_ID], v[CATE], v[FRM], v[PX], v[PY], v[DEP],
                           v[CATE] == CATE_LUMI || v[XSCALE] >= 0 ? 1 : -1);
            ++taken;
        }
        normaliseRooms();
    }
}

// Leaves each shop with one wall, one floor and one heroine, then renumbers the list. It must run
// after all records are in, since it judges a room by everything found there.
void DecoMgr::normaliseRooms() {
    for (int s = 0; s < SHOP_NUM; ++s) {
        bool wall = false, floor = false, lumi = false;
        int topDep = -1;
        // erase already returns the next record, so the iterator is advanced only on the other
        // paths.
        for (auto it = _myHouseItem.begin(); it != _myHouseItem.end();) {
            auto& r = *it;
            if (r[SHOP_ID] != s) {
                ++it;
                continue;
            }
            if (r[CATE] == CATE_LUMI) {
                // One heroine a room; a second record of her is dropped.
                if (lumi) {
                    it = _myHouseItem.erase(it);
                    continue;
                }
                lumi = true;
            } else if (r[CATE] == CATE_WALL || r[CATE] == CATE_FLOOR) {
                bool& seen = r[CATE] == CATE_WALL ? wall : floor;
                if (seen) r[SHOP_ID] = -1;  // a second one is kept in the storage
                seen = true;
            }
            // Walls and floors are left out, so topDep is the greatest depth among furniture and
            // heroine, or -1 in an empty room.
            if (r[CATE] != CATE_WALL && r[CATE] != CATE_FLOOR) topDep = std::max(topDep, r[DEP]);
            ++it;
        }
        const auto defaults = defaultRoom(s);
        for (const auto& d : defaults) {
            const bool missing = (d[CATE] == CATE_WALL && !wall) ||
                                 (d[CATE] == CATE_FLOOR && !floor) ||
                                 (d[CATE] == CATE_LUMI && !lumi);
            if (!missing) continue;
            // A restored heroine sorts after all the furniture: if the pieces reach depth 7 she
            // gets 8, and in an empty room 0.
            const int dep = d[CATE] == CATE_LUMI ? topDep + 1 : 0;
            addMyHouseItem(s, d[CATE], d[FRM], d[PX], d[PY], dep, 1);
        }
    }
    // Dropping records leaves gaps: number them again in list order.
    for (size_t i = 0; i < _myHouseItem.size(); ++i) _myHouseItem[i][IDX] = static_cast<int>(i);
    // The next free number equals the list size, as the records now run from 0 without gaps.
    _startIdx = static_cast<int>(_myHouseItem.size());
}

// Builds the records afresh on each call; an invalid shop gives an empty list. The idx counts from
// 0 within this room only, so records going into the state are numbered again by addMyHouseItem.
std::vector<HouseItem> DecoMgr::defaultRoom(int shop) {
    std::vector<HouseItem> out;
    if (!validShop(shop)) return out;
    const Room& room = defaultRooms()[shop];
    int idx = 0;
    out.push_back(record(idx++, shop, CATE_WALL, room.wall, 0, 0, 0, 1));
    out.push_back(record(idx++, shop, CATE_FLOOR, room.floor, 0, 0, 0, 1));
    for (const Row& r : room.rows)
        out.push_back(record(idx++, shop, r.cate, r.frm, r.x, r.y, r.dep, r.mirrored ? -1 : 1));
    return out;
}

// ---- snapshots ----

json DecoMgr::getCharObj(int shop) const {
    // An invalid shop gives the default outfit. parseCharData reads this form back.
    const CharItem item = getCharItem(shop);
    return json{{"charItem", json(std::vector<int>(item.begin(), item.end()))}};
}

json DecoMgr::getDecoObj(int shop) const {
    // Sorts a copy instead of calling sortDep, so taking a snapshot leaves the stored order alone.
    std::vector<HouseItem> placed;
    for (const auto& r : _myHouseItem)
        if (r[SHOP_ID] == shop) placed.push_back(r);
    std::stable_sort(placed.begin(), placed.end(),
                     [](const HouseItem& a, const HouseItem& b) { return a[DEP] < b[DEP]; });
    json list = json::array();
    for (const auto& r : placed) list.push_back(std::vector<int>(r.v.begin(), r.v.end()));
    return json{{"houseItem", list}};
}

std::optional<DecoMgr::CharItem> DecoMgr::parseCharData(const std::string& cdata) {
    if (cdata.empty() || cdata.size() > MAX_SNAPSHOT_TEXT) return std::nullopt;
    // With exceptions turned off, broken text gives a discarded value, which fails the object test
    // below.
    const json j = json::parse(cdata, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    auto it = j.find("charItem");
    if (it == j.end() || !it->is_array()) return std::nullopt;
    // What is valid is worn; a slot missing or naming no item of ours keeps its default.
    CharItem out = defaultCharItem();
    for (int c = 0; c < FASHION_NUM && static_cast<size_t>(c) < it->size(); ++c) {
        auto v = wholeJson((*it)[c]);
        if (v && validWorn(c, *v)) out[c] = *v;
    }
    return out;
}

std::optional<std::vector<HouseItem>> DecoMgr::parseHouseData(const std::string& hdata) {
    if (hdata.empty() || hdata.size() > MAX_SNAPSHOT_TEXT) return std::nullopt;
    const json j = json::parse(hdata, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    auto it = j.find("houseItem");
    // A list over the limit is refused whole, not cut short.
    if (it == j.end() || !it->is_array() || it->size() > MAX_FRIEND_RECORDS) return std::nullopt;
    // Records that are malformed or name no item of ours are left out; the others show.
    std::vector<HouseItem> out;
    for (const json& row : *it) {
        if (!row.is_array() || row.size() != 8) continue;
        HouseItem r;
        bool ok = true;
        // All eight numbers are needed here, idx included, and the idx is kept as it came. Missing
        // walls or heroines are not filled in either, unlike in parseSaveObj.
        for (int i = 0; i < 8 && ok; ++i) {
            auto v = wholeJson(row[i]);
            ok = v.has_value();
            if (ok) r[i] = *v;
        }
        if (!ok || !roomCate(r[CATE]) || !validFrame(r[CATE], r[FRM])) continue;
        // Far outside the stage is as bad as not a number.
        if (std::abs(r[PX]) > 100000 || std::abs(r[PY]) > 100000) continue;
        // Any scale is reduced to 1 or -1, and the heroine is never mirrored.
        r[XSCALE] = r[CATE] == CATE_LUMI || r[XSCALE] >= 0 ? 1 : -1;
        out.push_back(r);
    }
    return out;
}

}  // namespace game::manager
