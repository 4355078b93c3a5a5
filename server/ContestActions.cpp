/*
 * Serves the photo contest: pages of the board, likes, random pairs, removal and upload of
 * entries. Removing an entry sets a flag, and the contest_active counter changes in the same
 * transaction as the entries, so that list() can give a total without counting rows. upload()
 * locks the database mutex itself and must be called without it, since decoding happens between
 * two locked stretches; the other handlers take no lock and rely on the caller holding it.
 */
#include "server/ContestActions.h"

#include <algorithm>
#include <mutex>

#include "server/AccountActions.h"
#include "server/ContestRows.h"
#include "server/Crypto.h"
#include "server/FileStore.h"
#include "server/ImageCheck.h"
#include "server/ImageFolder.h"
#include "server/JsonInput.h"
#include "server/Likes.h"
#include "server/RandomRows.h"
#include "server/Transaction.h"

namespace server {

namespace {
using nlohmann::json;
// The list queries select these in this order and pass the row to ContestRows::row, so both have
// to change together. Each query must call the contest table c.
constexpr const char* COLUMNS = "c.idx, c.custno, c.nick, c.filename, c.vote, c.regtime";

// Adds to one of the account's counters of the day; earlier days' rows go.
void countOfDay(Database& db, int64_t custno, int64_t day, const char* column) {
    // A column name cannot be a bound parameter, so it is joined into the SQL; column must be a
    // literal from this code, never request text.
    Statement up = db.prepare(std::string("INSERT INTO upload_days(custno, day, ") + column +
                              ") VALUES (?, ?, 1) ON CONFLICT(custno, day) DO UPDATE SET " +
                              column + " = " + column + " + 1");
    up.bind(1, custno).bind(2, day);
    up.run();
    Statement old = db.prepare("DELETE FROM upload_days WHERE custno = ? AND day < ?");
    old.bind(1, custno).bind(2, day);
    old.run();
}
}  // namespace

// No row means no upload and no like today, so the upload is allowed. The division drops the
// remainder: were the constants 3 and 10, 25 likes would add 2, so an account with 4 uploads could
// send one more and an account with 5 could not.
bool ContestActions::uploadAllowed(Database& db, int64_t custno, int64_t day) {
    Statement st =
        db.prepare("SELECT uploads, likes FROM upload_days WHERE custno = ? AND day = ?");
    st.bind(1, custno).bind(2, day);
    if (!st.step()) return true;
    return st.getInt(0) < DAILY_UPLOADS + st.getInt(1) / LIKES_PER_BONUS_UPLOAD;
}

Reply ContestActions::list(const ActionRequest& r) {
    Database& db = _ctx.db();
    auto lType = JsonInput::getInt(r.obj, "lType", 0, 4);
    auto sidx = JsonInput::getInt(r.obj, "sidx", 0, MAX_SIDX);
    // 1 lies inside the accepted range but has no list; unrefused, it could reach the default
    // branch below.
    if (!lType || !sidx || *lType == 1) return Reply::refuse(errcode::BAD_VALUE);
    // No page the board cannot show is looked for, so no request walks the index deeper.
    const bool shown = *sidx <= LAST_SHOWN_SIDX;
    std::string sql, countSql;
    const std::string cols = COLUMNS;
    switch (*lType) {
        case ORDER_MY_DB:
            sql = "SELECT " + cols +
                  " FROM contest c WHERE c.custno = ?1 AND c.removed = 0 ORDER BY c.idx DESC";
            countSql = "SELECT COUNT(*) FROM contest WHERE custno = ?1 AND removed = 0";
            break;
        // The page's keys are found on the index alone; only its ten rows are read.
        case ORDER_TIME:
            sql = "SELECT " + cols +
                  " FROM (SELECT idx FROM contest WHERE removed = 0 ORDER BY idx DESC LIMIT " +
                  std::to_string(PAGE_SIZE) +
                  " OFFSET ?2) p JOIN contest c ON c.idx = p.idx ORDER BY c.idx DESC";
            countSql = "SELECT value FROM counters WHERE name = 'contest_active'";
            break;
        case ORDER_VOTE:
            // idx breaks ties, so entries with equal votes keep one order from page to page. The
            // outer ORDER BY repeats the inner one because a join does not promise to keep a
            // subquery's order.
            sql = "SELECT " + cols +
                  " FROM (SELECT idx FROM contest WHERE removed = 0 ORDER BY vote DESC, idx DESC "
                  "LIMIT " +
                  std::to_string(PAGE_SIZE) +
                  " OFFSET ?2) p JOIN contest c ON c.idx = p.idx ORDER BY c.vote DESC, c.idx DESC";
            countSql = "SELECT value FROM counters WHERE name = 'contest_active'";
            break;
        default:
            sql = "SELECT " + cols +
                  " FROM kings k JOIN contest c ON c.idx = k.idx WHERE c.removed = 0 ORDER BY "
                  "k.day DESC";
            countSql =
                "SELECT COUNT(*) FROM kings k JOIN contest c ON c.idx = k.idx WHERE c.removed = 0";
            break;
    }
    // The time and vote queries already carry their LIMIT inside the subquery; the other two get
    // it here.
    if (*lType != ORDER_TIME && *lType != ORDER_VOTE)
        sql += " LIMIT " + std::to_string(PAGE_SIZE) + " OFFSET ?2";
    // Must come before both queries, so that the page and cnt already include a king chosen by
    // this call.
    if (*lType == ORDER_WIN) AccountActions::ensureKing(db, _ctx.config.today());
    json rows = json::array();
    // Past the last shown offset the reply is still a success, with an empty rank and the usual
    // cnt.
    if (shown) {
        Statement st = db.prepare(sql);
        if (*lType == ORDER_MY_DB) st.bind(1, r.custno);
        // The offset is numbered ?2 in each query, also where ?1 does not occur, so this bind fits
        // them all.
        st.bind(2, *sidx);
        while (st.step()) rows.push_back(ContestRows::row(st, _ctx.config));
    }
    int64_t cnt = 0;
    {
        Statement st = db.prepare(countSql);
        // The other count queries have no parameter to bind.
        if (*lType == ORDER_MY_DB) st.bind(1, r.custno);
        if (st.step()) cnt = st.getInt(0);
    }
    Reply rep;
    rep.result = {{"rank", rows}, {"cnt", cnt}, {"lType", *lType}, {"sidx", *sidx}};
    return rep;
}

Reply ContestActions::vote(const ActionRequest& r) {
    Database& db = _ctx.db();
    auto idx = JsonInput::getInt(r.obj, "idx", 1, INT64_MAX);
    if (!idx) return Reply::refuse(errcode::BAD_VALUE);
    Transaction tx(db);
    // The like, the day's counter and the total read back share one transaction; a refused like
    // returns before the commit and counts for nothing.
    if (!Likes::add(db, Likes::Kind::CONTEST_ENTRY, *idx, r.custno))
        return Reply::refuse(errcode::LIKE_REFUSED);
    // Likes from the board earn uploads back; those of the random vote do not.
    if (r.flag == "vote") countOfDay(db, r.custno, _ctx.config.today(), "likes");
    int64_t votes = 0;
    {
        Statement st = db.prepare("SELECT vote FROM contest WHERE idx = ?");
        st.bind(1, *idx);
        if (st.step()) votes = st.getInt(0);
    }
    tx.commit();
    Reply rep;
    rep.result = {{"idx", *idx}, {"vote", votes}};
    return rep;
}

Reply ContestActions::remove(const ActionRequest& r) {
    Database& db = _ctx.db();
    auto idx = JsonInput::getInt(r.obj, "idx", 1, INT64_MAX);
    if (!idx) return Reply::refuse(errcode::BAD_VALUE);
    Transaction tx(db);
    std::string filename;
    {
        // Someone else's entry and one already removed are both answered NOT_FOUND. The removed =
        // 0 test also keeps a repeated request from lowering contest_active twice.
        Statement st =
            db.prepare("SELECT filename FROM contest WHERE idx = ? AND custno = ? AND removed = 0");
        st.bind(1, *idx).bind(2, r.custno);
        if (!st.step()) return Reply::refuse(errcode::NOT_FOUND);
        filename = st.getText(0);
    }
    Statement st = db.prepare("UPDATE contest SET removed = 1 WHERE idx = ?");
    st.bind(1, *idx);
    st.run();
    db.exec("UPDATE counters SET value = value - 1 WHERE name = 'contest_active'");
    // Committed before the file is deleted: if the commit fails, the entry is still on the board
    // and still has its photo.
    tx.commit();
    // The photo goes with its entry: a removed entry is served to nobody.
    if (ImageFolder::safePath(filename)) FileStore::remove(_ctx.imageDir, filename);
    Reply rep;
    rep.result = {{"idx", *idx}};
    return rep;
}

Reply ContestActions::selectRand(const ActionRequest& r) {
    RandomRows::Query q{.table = "contest",
                        .columns = "idx, vote, nick, filename",
                        .filter = "removed = 0",
                        .excludeCustno = r.custno,
                        .want = 2,
                        .probes = 8};
    json select = RandomRows::pick(_ctx.db(), q, [](const Statement& st) {
        return json{{"idx", st.getInt(0)},
                    {"vote", st.getInt(1)},
                    {"nick", st.getText(2)},
                    {"filename", st.getText(3)}};
    });
    Reply rep;
    // cnt is the number of entries picked, which need not reach the 2 wanted.
    rep.result = {{"cnt", select.size()}, {"select", select}};
    return rep;
}

Reply ContestActions::upload(const UploadForm& form, int64_t custno) {
    Database& db = _ctx.db();
    const std::string* nick = form.field("nick");
    if (!nick || !AccountActions::validNick(*nick)) return Reply::refuse(errcode::BAD_NICK);
    if (!form.hasFile) return Reply::refuse(errcode::MALFORMED);
    {
        // Refused before any decoding; checked again below, with the entry's insertion.
        std::lock_guard<std::mutex> lock(db.mutex());
        if (!uploadAllowed(db, custno, _ctx.config.today()))
            return Reply::refuse(errcode::LIMIT_REACHED);
    }
    // Decoded outside the database lock; only the server's own encoding is stored.
    std::string picture;
    if (const char* refusal = ImageCheck::refusal(
            ImageCheck::check(form.file, ImageCheck::Kind::JPEG, PHOTO_MAX_BYTES, PHOTO_MAX_SIDE,
                              PHOTO_MAX_SIDE, &picture)))
        return Reply::refuse(refusal);
    // The mutex was free during decoding, so two uploads of one account may both have passed the
    // first check; the check under this lock decides.
    std::lock_guard<std::mutex> lock(db.mutex());
    // The name is 32 random hex digits, so nothing the client sent enters the path. The file is
    // written before the row, so that no committed entry names a picture that was never stored;
    // the exits that insert nothing must delete it again.
    std::string filename = "contest/" + Crypto::hex(Crypto::randomBytes(16)) + ".jpg";
    if (!FileStore::write(_ctx.imageDir, filename, picture)) {
        _ctx.failures.report("contest_upload", "cannot store the picture in the image folder");
        return Reply::refuse(errcode::INTERNAL);
    }
    int64_t now = _ctx.config.now();
    // Derived from the same now as regtime, so both agree even if midnight passes during the
    // upload.
    const int64_t day = _ctx.config.dayOf(now);
    int64_t idx = 0;
    try {
        Transaction tx(db);
        if (!uploadAllowed(db, custno, day)) {
            FileStore::remove(_ctx.imageDir, filename);
            return Reply::refuse(errcode::LIMIT_REACHED);
        }
        Statement st = db.prepare(
            "INSERT INTO contest(custno, nick, filename, regtime, day) VALUES (?, ?, ?, ?, ?)");
        st.bind(1, custno).bind(2, *nick).bind(3, filename).bind(4, now).bind(5, day);
        st.run();
        // Read before countOfDay(), whose own insert could replace the last id.
        idx = db.lastInsertId();
        countOfDay(db, custno, day, "uploads");
        db.exec("UPDATE counters SET value = value + 1 WHERE name = 'contest_active'");
        tx.commit();
    } catch (...) {
        // The transaction has already gone out of scope here, so the entry is undone before its
        // picture goes. Rethrowing lets guarded() log the failure and answer it.
        FileStore::remove(_ctx.imageDir, filename);
        throw;
    }
    Reply rep;
    rep.result = {{"idx", idx}, {"filename", filename}};
    return rep;
}

}  // namespace server
