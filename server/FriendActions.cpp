/*
 * Answers requests about players' kitchens from the houses table, which holds one row per account
 * and shop. Uploads pass every check on their texts and picture before the database is locked,
 * then store the row and the picture file together. The random list and the ranking share one
 * column order and one row builder, so what an upload stored comes back as the same text fields.
 * Likes go through a separate helper inside a transaction, and the ranking reads the like count
 * kept in each row.
 */
#include "server/FriendActions.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "game/rules/Economy.h"
#include "server/AccountActions.h"
#include "server/Crypto.h"
#include "server/FileStore.h"
#include "server/ImageCheck.h"
#include "server/JsonInput.h"
#include "server/Likes.h"
#include "server/RandomRows.h"
#include "server/Transaction.h"

namespace server {

namespace {

using nlohmann::json;

// The getters go by position, so both queries feeding this must keep the column order below.
// custno is answered as a string, the other numbers as numbers.
json kitchenRow(const Statement& st) {
    // Columns: idx, custno, nick, shop_id, cdata, hdata, like_cnt.
    return {{"idx", st.getInt(0)},     {"custno", std::to_string(st.getInt(1))},
            {"nick", st.getText(2)},   {"shopId", st.getInt(3)},
            {"cdata", st.getText(4)},  {"hdata", st.getText(5)},
            {"like_cnt", st.getInt(6)}};
}

// An integer within [lo, hi] (lo <= 0 <= hi); large values held unsigned are not wrapped.
bool integerIn(const json& v, int64_t lo, int64_t hi) {
    // The parser holds non-negative integers unsigned, so most values end here, and lo needs no
    // check since it is at most 0. Read as signed, 18446744073709551615 would become -1 and pass
    // the -1 to 999 range of charItem.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(hi);
    if (!v.is_number_integer()) return false;
    int64_t n = v.get<int64_t>();
    return n >= lo && n <= hi;
}

// Booleans, strings, null and nested values all fall through to false.
bool smallNumber(const json& v) {
    if (v.is_number_integer()) return integerIn(v, -1000000, 1000000);
    if (v.is_number_float()) {
        double d = v.get<double>();
        return std::isfinite(d) && std::fabs(d) <= 1000000.0;
    }
    return false;
}

}  // namespace

bool FriendActions::validCharData(const std::string& text) {
    auto j = JsonInput::parse(text, CDATA_MAX);
    // Exactly one key is allowed, so no extra data can ride along to other players.
    if (!j || !j->is_object() || j->size() != 1 || !j->contains("charItem")) return false;
    const json& items = (*j)["charItem"];
    if (!items.is_array() || items.size() != 7) return false;
    return std::all_of(items.begin(), items.end(),
                       [](const json& v) { return integerIn(v, -1, 999); });
}

bool FriendActions::validHouseData(const std::string& text) {
    auto j = JsonInput::parse(text, HDATA_MAX);
    if (!j || !j->is_object() || j->size() != 1 || !j->contains("houseItem")) return false;
    const json& items = (*j)["houseItem"];
    // An empty list is a valid room; only the upper count is bounded.
    if (!items.is_array() || items.size() > HOUSE_ITEMS_MAX) return false;
    return std::all_of(items.begin(), items.end(), [](const json& rec) {
        return rec.is_array() && rec.size() == 8 &&
               std::all_of(rec.begin(), rec.end(), smallNumber);
    });
}

Reply FriendActions::randFriend(const ActionRequest& r) {
    RandomRows::Query q{.table = "houses",
                        .columns = "idx, custno, nick, shop_id, cdata, hdata, like_cnt",
                        .excludeCustno = r.custno,
                        .want = RAND_COUNT,
                        .probes = RAND_COUNT * 2};
    json list = RandomRows::pick(_ctx.db(), q, kitchenRow);
    Reply rep;
    rep.result = {{"list", list}, {"cnt", list.size()}};
    return rep;
}

Reply FriendActions::houseRank(const ActionRequest& r) {
    Database& db = _ctx.db();
    int64_t maxCnt = RANK_MAX;
    if (r.obj.contains("max_cnt")) {
        // The full integer range is read so that a number out of bounds is clamped, not refused: 0
        // becomes 1 and 500 becomes 50. What is not an integer is refused.
        auto asked = JsonInput::getInt(r.obj, "max_cnt", INT64_MIN, INT64_MAX);
        if (!asked) return Reply::refuse(errcode::BAD_VALUE);
        maxCnt = std::clamp<int64_t>(*asked, 1, RANK_MAX);
    }
    json rank = json::array();
    {
        // Ties go to the lower idx, which gives every row a definite place. The count for my_rank
        // below must use this same order.
        Statement st = db.prepare(
            "SELECT idx, custno, nick, shop_id, cdata, hdata, like_cnt FROM houses "
            "ORDER BY like_cnt DESC, idx ASC LIMIT ?");
        st.bind(1, maxCnt);
        while (st.step()) {
            json row = kitchenRow(st);
            row.erase("idx");
            rank.push_back(row);
        }
    }
    int64_t myRank = 0, myLike = 0, myShop = 0;
    {
        // An account may have a kitchen in several shops; the one that ranks highest stands for
        // it. With none, all three numbers stay 0.
        Statement st = db.prepare(
            "SELECT idx, like_cnt, shop_id FROM houses WHERE custno = ? ORDER BY like_cnt DESC, "
            "idx ASC LIMIT 1");
        st.bind(1, r.custno);
        if (st.step()) {
            int64_t idx = st.getInt(0);
            myLike = st.getInt(1);
            myShop = st.getInt(2);
            // The rank is one more than the rows ahead. With rows of 9 likes, 7 likes (idx 3) and
            // 7 likes (idx 5), the last has two ahead of it and ranks 3.
            Statement above = db.prepare(
                "SELECT COUNT(*) FROM houses WHERE like_cnt > ?1 OR (like_cnt = ?1 AND idx < ?2)");
            above.bind(1, myLike).bind(2, idx);
            above.step();
            myRank = above.getInt(0) + 1;
        }
    }
    Reply rep;
    rep.result = {{"rank", rank}, {"my_rank", myRank}, {"my_like", myLike}, {"my_shopId", myShop}};
    return rep;
}

Reply FriendActions::like(const ActionRequest& r) {
    Database& db = _ctx.db();
    auto idx = JsonInput::getInt(r.obj, "idx", 1, INT64_MAX);
    if (!idx) return Reply::refuse(errcode::BAD_VALUE);
    // A refused like returns before the commit.
    Transaction tx(db);
    // Always exactly one like, whatever count the request names.
    if (!Likes::add(db, Likes::Kind::KITCHEN, *idx, r.custno))
        return Reply::refuse(errcode::LIKE_REFUSED);
    tx.commit();
    Reply rep;
    rep.result = {{"idx", *idx}};
    return rep;
}

Reply FriendActions::upload(const UploadForm& form, int64_t custno) {
    Database& db = _ctx.db();
    const std::string* nick = form.field("nick");
    if (!nick || !AccountActions::validNick(*nick)) return Reply::refuse(errcode::BAD_NICK);
    const std::string* shopText = form.field("shopId");
    // One or two digits only, so stoi below cannot throw or overflow: the largest value is 99.
    if (!shopText || shopText->empty() || shopText->size() > 2 ||
        shopText->find_first_not_of("0123456789") != std::string::npos)
        return Reply::refuse(errcode::BAD_VALUE);
    int shop = std::stoi(*shopText);
    if (shop < 0 || shop >= game::rules::SHOP_MAX_NUM) return Reply::refuse(errcode::BAD_VALUE);
    const std::string* cdata = form.field("cdata");
    const std::string* hdata = form.field("hdata");
    if (!cdata || !hdata || !validCharData(*cdata) || !validHouseData(*hdata))
        return Reply::refuse(errcode::BAD_ROOM);
    if (!form.hasFile) return Reply::refuse(errcode::MALFORMED);
    // Decoded outside the database lock; only the server's own encoding is stored.
    std::string picture;
    // A null refusal means the picture passed. What is stored later is picture, filled by the
    // check, not the uploaded form.file.
    if (const char* refusal =
            ImageCheck::refusal(ImageCheck::check(form.file, ImageCheck::Kind::PNG, THUMB_MAX_BYTES,
                                                  THUMB_MAX_SIDE, THUMB_MAX_SIDE, &picture)))
        return Reply::refuse(refusal);
    std::lock_guard<std::mutex> lock(db.mutex());
    // Compact texts: other players' games parse exactly what the check accepted.
    std::string c = nlohmann::json::parse(*cdata).dump();
    std::string h = nlohmann::json::parse(*hdata).dump();
    // The path is built from the parsed number, so "7" and "07" lead to the same file. It has the
    // same key as the row, shop and account, so a new upload replaces the old picture.
    std::string filename = "thumb/" + std::to_string(shop) + "/" + std::to_string(custno) + ".img";
    Transaction tx(db);
    // On a repeated upload idx and like_cnt are not in the update list, so a kitchen keeps its
    // identity and its likes.
    Statement st = db.prepare(
        "INSERT INTO houses(custno, shop_id, nick, cdata, hdata, updated) VALUES (?, ?, ?, ?, ?, "
        "?) "
        "ON CONFLICT(custno, shop_id) DO UPDATE SET nick = excluded.nick, cdata = excluded.cdata, "
        "hdata = excluded.hdata, updated = excluded.updated");
    st.bind(1, custno).bind(2, shop).bind(3, *nick).bind(4, c).bind(5, h).bind(6,
                                                                               _ctx.config.now());
    st.run();
    // Written before the commit, so a failed write returns with the row uncommitted and no new row
    // points to a picture that was never stored.
    if (!FileStore::write(_ctx.imageDir, filename, picture)) {
        _ctx.failures.report("room_upload", "cannot store the picture in the image folder");
        return Reply::refuse(errcode::INTERNAL);
    }
    tx.commit();
    Reply rep;
    rep.result = {{"filename", filename}};
    return rep;
}

}  // namespace server
