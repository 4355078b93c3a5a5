/*
 * Turns server replies about other players' kitchens into checked FriendData rows, held as a queue
 * of random kitchens and one ranking list. A random visit takes the front of the queue; when the
 * queue is empty a request goes out through ConnectMgr, and setRandData fills the queue from the
 * reply and makes the visit. The ranking is requested on first use, and setRankData stores it and
 * opens the popup. Both need the Game given to init: without it rows are still stored, but nothing
 * is shown.
 */
#include "game/manager/FriendMgr.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "game/Game.h"
#include "game/custom/InGameConst.h"
#include "game/manager/DataMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/util/OruUtil.h"

namespace game::manager {

using nlohmann::json;

namespace {

// Ranking rows kept: the popup shows no more.
constexpr size_t RANK_KEEP = 50;
constexpr int SHOP_COUNT = 12;
// Longer digit strings are no account number of ours.
constexpr size_t CUSTNO_MAX = 20;

std::unique_ptr<FriendMgr>& slot() {
    static std::unique_ptr<FriendMgr> s;
    return s;
}

// A whole number from a JSON number or a numeric text (a fraction is cut off).
std::optional<int64_t> whole(const json& v) {
    double d = 0;
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_float()) {
        d = v.get<double>();
    } else if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        auto r = std::from_chars(s.data(), s.data() + s.size(), d);
        // The number must fill the text: "12.7" passes and becomes 12, while "12a", " 12" and an
        // empty text are refused.
        if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Up to 9e15, below 2^53, a double holds every whole number exactly and the cast to int64_t
    // cannot overflow. The finite test is needed because from_chars also accepts "inf" and "nan".
    if (!std::isfinite(d) || std::fabs(d) > 9e15) return std::nullopt;
    return static_cast<int64_t>(std::trunc(d));
}

int toInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

std::string textOf(const json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing key yields a shared static null, so the returned reference stays valid and whole and
// custnoOf both answer nullopt for it.
const json& field(const json& row, const char* key) {
    static const json none;
    auto it = row.find(key);
    return it == row.end() ? none : *it;
}

// Account numbers compared by value: leading zeros do not count.
std::string byValue(const std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

// With no readable account number of the player's own, no row counts as own.
bool isOwn(const std::string& custno) {
    const auto own = FriendMgr::custnoOf(json(DataMgr::getInstance().custno));
    return own && byValue(*own) == byValue(custno);
}

}  // namespace

FriendMgr& FriendMgr::getInstance() {
    if (!slot()) slot().reset(new FriendMgr());
    return *slot();
}

void FriendMgr::resetInstance() {
    slot().reset();
}

// Only the registered Game is detached, so a late call from an older one leaves its successor in
// place. Testing slot() directly avoids creating an instance here.
void FriendMgr::release(const Game* game) {
    if (slot() && slot()->_game == game) slot()->_game = nullptr;
}

// Queued kitchens are dropped, but a ranking already loaded stays.
void FriendMgr::init(Game* game) {
    _game = game;
    _store.clear();
}

std::optional<std::string> FriendMgr::custnoOf(const json& v) {
    if (v.is_number_integer() || v.is_number_float()) {
        auto n = whole(v);
        // Comparing with the uncut value refuses fractions: 12.5 becomes 12 and no longer matches,
        // while 12.0 gives "12".
        if (!n || *n < 0 || (v.is_number_float() && static_cast<double>(*n) != v.get<double>()))
            return std::nullopt;
        return std::to_string(*n);
    }
    if (!v.is_string()) return std::nullopt;
    const auto& s = v.get_ref<const std::string&>();
    if (s.empty() || s.size() > CUSTNO_MAX) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    return s;
}

std::optional<std::string> FriendMgr::thumbUrl(int shopId, const std::string& custno) {
    if (shopId < 0 || shopId >= SHOP_COUNT) return std::nullopt;
    if (!custnoOf(json(custno))) return std::nullopt;
    return custom::InGameConst::IMG_URL() + "thumb/" + std::to_string(shopId) + "/" + custno +
           ".img";
}

// Account number and shop are required; without either the row is dropped. Likes fall back to 0
// when missing or negative, and texts to empty. The two snapshots are passed on unparsed.
std::optional<FriendData> FriendMgr::rowOf(const json& row, int idx) {
    if (!row.is_object()) return std::nullopt;
    auto custno = custnoOf(field(row, "custno"));
    auto shop = whole(field(row, "shopId"));
    if (!custno || !shop || *shop < 0 || *shop >= SHOP_COUNT) return std::nullopt;
    const int like = toInt(std::max<int64_t>(0, whole(field(row, "like_cnt")).value_or(0)));
    return FriendData(idx, *custno, util::OruUtil::cleanNick(textOf(row, "nick")),
                      static_cast<int>(*shop), textOf(row, "cdata"), textOf(row, "hdata"), like);
}

// ---- random kitchens ----

void FriendMgr::goRandFriend() {
    if (!_store.empty()) {
        visitFirst();
        return;
    }
    net::ConnectMgr::getInstance().getRandFriend();
}

bool FriendMgr::setRandData(const json& reply) {
    const json* list = nullptr;
    if (reply.is_object()) {
        auto r = reply.find("result");
        if (r != reply.end() && r->is_object()) {
            auto l = r->find("list");
            if (l != r->end() && l->is_array()) list = &*l;
        }
    }
    if (list) {
        for (const json& row : *list) {
            // A random kitchen needs its record number: a like names it.
            auto idx = row.is_object() ? whole(field(row, "idx")) : std::nullopt;
            if (!idx || *idx <= 0 || *idx > std::numeric_limits<int>::max()) continue;
            auto rec = rowOf(row, static_cast<int>(*idx));
            if (!rec || isOwn(rec->custno())) continue;
            _store.push_back(std::move(*rec));
        }
    }
    // Tests the whole queue, not just this reply: kitchens left from before still lead to a visit.
    if (_store.empty()) return false;
    visitFirst();
    return true;
}

void FriendMgr::visitFirst() {
    if (!_game || _store.empty()) return;
    // The row leaves the queue before the visit starts, so anything the visit calls back into
    // finds the next kitchen at the front.
    FriendData rec = std::move(_store.front());
    _store.erase(_store.begin());
    _game->visitFriend(rec, false);
}

// ---- ranking ----

const std::vector<FriendData>* FriendMgr::getRankData() {
    if (!_rank) {
        // The empty list marks the ranking as asked for, so later calls return it instead of
        // sending another request. It is set before the request so that it cannot wipe an answer.
        _rank.emplace();
        net::ConnectMgr::getInstance().getHouseRank();
        return nullptr;
    }
    return &*_rank;
}

void FriendMgr::setRankData(const json& rank, int myRank, int myLike, int myShopId) {
    // Destroys the earlier rows: references into the old list end here.
    _rank.emplace();
    if (rank.is_array()) {
        for (const json& row : rank) {
            if (_rank->size() >= RANK_KEEP) break;
            // Position follows the rows kept, so a dropped row leaves no gap: if the second of
            // three is invalid, the third gets 2.
            auto rec = rowOf(row, static_cast<int>(_rank->size()) + 1);
            if (rec) _rank->push_back(std::move(*rec));
        }
    }
    // A negative rank or like count keeps the earlier value; the shop is always replaced.
    if (myRank > -1) _myRank = myRank;
    if (myLike > -1) _myLike = myLike;
    _myShopId = myShopId;
    if (_game) _game->showCustomPopup("houseRank");
}

}  // namespace game::manager
