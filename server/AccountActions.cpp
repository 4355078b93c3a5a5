#include "server/AccountActions.h"

#include <array>
#include <charconv>

#include "server/Auth.h"
#include "server/CodeGuard.h"
#include "server/ContestActions.h"
#include "server/ContestRows.h"
#include "server/Crypto.h"
#include "server/JsonInput.h"
#include "server/JsonWriter.h"
#include "server/Transaction.h"
#include "server/Wallet.h"

namespace server {

namespace {

using nlohmann::json;

// What each day of the seven-day attendance card pays.
struct AttendReward {
    int gold;
    int ruby;
};
constexpr std::array<AttendReward, 7> ATTEND_REWARDS = {
    {{500, 0}, {1000, 0}, {1500, 0}, {2000, 0}, {2500, 0}, {3000, 0}, {5000, 5}}};

constexpr int64_t MAX_SAVED_NUMBER = 2000000000;

// A save record travels as JSON text; accept the text (or an object) when it parses to an
// object within the caps, and keep it as compact text.
std::optional<std::string> saveRecord(const json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) return std::nullopt;
    if (it->is_object()) {
        if (JsonInput::depth(it->dump(), JsonInput::MAX_DEPTH) > JsonInput::MAX_DEPTH)
            return std::nullopt;
        std::string s = it->dump();
        if (s.size() > AccountActions::SAVE_TEXT_MAX) return std::nullopt;
        return s;
    }
    if (!it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    if (text.empty()) return std::string();
    auto parsed = JsonInput::parse(text, AccountActions::SAVE_TEXT_MAX);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed->dump();
}

}  // namespace

bool AccountActions::validNick(const std::string& nick) {
    if (nick.empty() || !JsonInput::validUtf8(nick) || JsonInput::hasControl(nick)) return false;
    return JsonInput::codePoints(nick) <= 12;
}

Reply AccountActions::newUser(const ActionRequest& r) {
    auto adid = JsonInput::getText(r.obj, "adid", 100);
    if (!adid || !Auth::validAdid(*adid)) return Reply::refuse(errcode::MALFORMED);
    std::string platform = JsonInput::getText(r.obj, "platform", 16).value_or("");
    if (platform != "android" && platform != "ios") return Reply::refuse(errcode::BAD_VALUE);
    // Every ad network learns the advertising id: only the secret the device made itself
    // speaks for its account.
    auto secret = JsonInput::getText(r.obj, "secret", 64);
    if (!secret || !Auth::validSecret(*secret)) return Reply::refuse(errcode::BAD_VALUE);
    const auto secretHash = Crypto::sha256(*secret);
    Database& db = _ctx.db();
    Transaction tx(db);
    int64_t custno = 0;
    bool isNew = false;
    {
        Statement st = db.prepare("SELECT custno, secret_hash FROM devices WHERE adid = ?");
        st.bind(1, *adid);
        if (st.step()) {
            // A device registered before secrets existed takes the first one it presents.
            if (!st.isNull(1) && !Auth::sameHash(st.blobView(1), secretHash))
                return Reply::refuse(errcode::WRONG_SECRET);
            custno = st.getInt(0);
        }
    }
    if (!custno) {
        Statement ins = db.prepare("INSERT INTO accounts(platform, created) VALUES (?, ?)");
        ins.bind(1, platform).bind(2, _ctx.config.now());
        ins.run();
        custno = db.lastInsertId();
        isNew = true;
    }
    std::string token = Auth::issue(db, *adid, custno, secretHash);
    tx.commit();
    Reply rep;
    rep.result = {{"custno", std::to_string(custno)},
                  {"newUser", isNew ? "TRUE" : "FALSE"},
                  {"token", token}};
    return rep;
}

void AccountActions::ensureKing(Database& db, int64_t day) {
    {
        Statement st = db.prepare("SELECT 1 FROM kings WHERE day = ?");
        st.bind(1, day);
        if (st.step()) return;
    }
    Statement best = db.prepare(
        "SELECT idx, custno FROM contest WHERE day = ? AND removed = 0 AND vote > 0 "
        "ORDER BY vote DESC, idx ASC LIMIT 1");
    best.bind(1, day - 1);
    Statement ins = db.prepare("INSERT OR IGNORE INTO kings(day, idx, custno) VALUES (?, ?, ?)");
    ins.bind(1, day);
    if (best.step()) {
        ins.bind(2, best.getInt(0)).bind(3, best.getInt(1));
    } else {
        ins.bindNull(2).bindNull(3);
    }
    ins.run();
}

namespace {

// Everything the game information reads: the account, the day's king (when chosen), the day's
// uploads and the wins not yet claimed. ?1 is the account, ?2 the day. A king its owner has
// removed is shown to nobody.
constexpr const char* INFO_COLUMNS =
    "a.heart_cnt, a.like_cnt, a.upgold, a.upheart, a.ruby, k.day IS NOT NULL, "
    "c.idx, c.custno, c.nick, c.filename, c.vote, c.regtime, "
    "(SELECT uploads FROM upload_days WHERE custno = ?1 AND day = ?2), "
    "(SELECT COUNT(*) FROM kings WHERE custno = ?1 AND paid = 0 AND idx IS NOT NULL)";
constexpr const char* INFO_JOINS =
    " LEFT JOIN kings k ON k.day = ?2 LEFT JOIN contest c ON c.idx = k.idx AND c.removed = 0";
// The reply's result with a king of long names, and the envelope written around it.
constexpr size_t RESULT_ROOM = 512;

}  // namespace

std::optional<Reply> AccountActions::gameInfoOf(const Statement& st, int first, int64_t now,
                                                bool* handOver) const {
    auto col = [&](int i) { return st.getInt(first + i); };
    if (!col(5)) return std::nullopt;  // the day's king is not chosen yet
    // Asked at every start: written as text straight away, keys in the order a tree sorts them.
    Reply rep;
    rep.resultText.reserve(RESULT_ROOM);
    JsonWriter w(rep.resultText);
    w.beginObject().key("heart_cnt").value(col(0)).key("king");
    if (st.isNull(first + 6)) {
        w.null();
    } else {
        // The king's account number is answered as text, as every custno is.
        char id[24];
        const int k = first + 6;
        const std::string_view idText(id, std::to_chars(id, id + sizeof id, st.getInt(k + 1)).ptr);
        ContestRows::TimeText regdt;
        w.beginObject()
            .key("filename")
            .value(st.textView(k + 3))
            .key("id")
            .value(idText)
            .key("idx")
            .value(st.getInt(k))
            .key("nick")
            .value(st.textView(k + 2))
            .key("regdt")
            .value(ContestRows::formatTime(st.getInt(k + 5), _ctx.config, regdt))
            .key("vote")
            .value(st.getInt(k + 4))
            .endObject();
    }
    w.key("king_reward").value(col(13)).key("like_cnt").value(col(1));
    w.key("remad").value(0).key("svrtime").value(now);
    w.key("upgold").value(col(2)).key("upheart").value(col(3));
    w.key("uploadCnt").value(col(12)).key("userruby").value(col(4));
    w.endObject();
    // Reported counters are the game's to credit now; a later visit must not pay them again.
    *handOver = col(0) != 0 || col(1) != 0 || col(2) != 0 || col(3) != 0;
    return rep;
}

std::optional<Reply> AccountActions::gameInfoRead(const Auth::Credentials& who, int64_t& account) {
    Database& db = _ctx.db();
    int64_t now = _ctx.config.now();
    // One statement in one snapshot: the token's check beside what the reply reads.
    static const std::string SQL = std::string("SELECT d.token_hash, ") + INFO_COLUMNS +
                                   " FROM devices d JOIN accounts a ON a.custno = d.custno" +
                                   INFO_JOINS + " WHERE d.custno = ?1";
    Statement st = db.prepare(SQL);
    st.bind(1, who.custno).bind(2, _ctx.config.dayOf(now));
    while (st.step()) {
        if (!Auth::matches(who, st.blobView(0))) continue;
        account = who.custno;
        bool handOver = false;
        auto rep = gameInfoOf(st, 1, now, &handOver);
        if (handOver) return std::nullopt;
        return rep;
    }
    return Reply::refuse(errcode::UNAUTHORIZED);
}

Reply AccountActions::gameInfo(const ActionRequest& r) {
    Database& db = _ctx.db();
    int64_t now = _ctx.config.now();
    int64_t day = _ctx.config.dayOf(now);
    Transaction tx(db);
    ensureKing(db, day);
    static const std::string SQL = std::string("SELECT ") + INFO_COLUMNS + " FROM accounts a" +
                                   INFO_JOINS + " WHERE a.custno = ?1";
    bool handOver = false;
    Reply rep;
    {
        Statement st = db.prepare(SQL);
        st.bind(1, r.custno).bind(2, day);
        if (!st.step()) return Reply::refuse(errcode::UNAUTHORIZED);
        rep = *gameInfoOf(st, 0, now, &handOver);
    }
    if (handOver) {
        Statement up = db.prepare(
            "UPDATE accounts SET heart_cnt = 0, like_cnt = 0, upgold = 0, upheart = 0 WHERE custno "
            "= ?");
        up.bind(1, r.custno);
        up.run();
    }
    tx.commit();
    return rep;
}

Reply AccountActions::attend(const ActionRequest& r) {
    Database& db = _ctx.db();
    int64_t now = _ctx.config.now();
    int64_t day = _ctx.config.dayOf(now);
    Transaction tx(db);
    int64_t total = 0, lastDay = -1;
    {
        Statement st = db.prepare("SELECT attend_total, attend_day FROM accounts WHERE custno = ?");
        st.bind(1, r.custno);
        if (!st.step()) return Reply::refuse(errcode::UNAUTHORIZED);
        total = st.getInt(0);
        lastDay = st.getInt(1);
    }
    if (lastDay == day) {
        Reply rep = Reply::refuse(errcode::ALREADY_DONE);
        rep.result = {{"attend_cnt", total > 0 ? total - 1 : 0},
                      {"ruby", Wallet::balance(db, r.custno)},
                      {"upgold", 0}};
        return rep;
    }
    // attend_cnt is the zero-based index of today's stamp on the card.
    int64_t index = total;
    const AttendReward& reward = ATTEND_REWARDS[static_cast<size_t>(index % 7)];
    {
        Statement st = db.prepare(
            "UPDATE accounts SET attend_total = attend_total + 1, attend_day = ? WHERE custno = ?");
        st.bind(1, day).bind(2, r.custno);
        st.run();
    }
    Wallet::credit(db, r.custno, reward.ruby, now, "attend");
    tx.commit();
    Reply rep;
    rep.result = {
        {"attend_cnt", index}, {"ruby", Wallet::balance(db, r.custno)}, {"upgold", reward.gold}};
    return rep;
}

Reply AccountActions::saveNick(const ActionRequest& r) {
    auto nick = JsonInput::getText(r.obj, "nick", 64);
    if (!nick || !validNick(*nick)) return Reply::refuse(errcode::BAD_NICK);
    Statement st = _ctx.db().prepare("UPDATE accounts SET nick = ? WHERE custno = ?");
    st.bind(1, *nick).bind(2, r.custno);
    st.run();
    Reply rep;
    rep.result = {{"nick", *nick}};
    return rep;
}

Reply AccountActions::getDataCode(const ActionRequest& r) {
    // Rubies stay on the server: the balance the client sends plays no part.
    auto gold = JsonInput::getInt(r.obj, "gold", 0, MAX_SAVED_NUMBER);
    auto heart = JsonInput::getInt(r.obj, "heart", 0, MAX_SAVED_NUMBER);
    auto shop = saveRecord(r.obj, "shop");
    auto deco = saveRecord(r.obj, "deco");
    auto quest = saveRecord(r.obj, "quest");
    if (!gold || !heart || !shop || !deco || !quest) return Reply::refuse(errcode::BAD_VALUE);
    Database& db = _ctx.db();
    int64_t now = _ctx.config.now();
    Transaction tx(db);
    {
        // Only the newest code of an account can be redeemed, and none past its time: their
        // records, up to three save texts each, are not kept.
        Statement del = db.prepare("DELETE FROM data_codes WHERE custno = ? OR expires <= ?");
        del.bind(1, r.custno).bind(2, now);
        del.run();
    }
    std::string code;
    for (int attempt = 0; attempt < 8 && code.empty(); ++attempt) {
        std::string candidate = Crypto::randomCode(CODE_ALPHABET, CODE_LENGTH);
        // Only the code's hash is kept, as for tokens: the database holds no code to redeem.
        const auto hash = Crypto::sha256(candidate);
        Statement ins = db.prepare(
            "INSERT OR IGNORE INTO data_codes(code, custno, gold, heart, shop, deco, quest, "
            "expires) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        ins.bindBlob(1, hash.data(), hash.size())
            .bind(2, r.custno)
            .bind(3, *gold)
            .bind(4, *heart)
            .bind(5, *shop)
            .bind(6, *deco);
        ins.bind(7, *quest).bind(8, now + _ctx.config.dataCodeLifetime);
        ins.run();
        if (db.changes() == 1) code = candidate;
    }
    if (code.empty()) return Reply::refuse(errcode::INTERNAL);
    tx.commit();
    Reply rep;
    rep.result = {{"data_code", code}, {"expires_in", _ctx.config.dataCodeLifetime}};
    return rep;
}

Reply AccountActions::setDataCode(const ActionRequest& r) {
    Database& db = _ctx.db();
    int64_t now = _ctx.config.now();
    auto device = Auth::check(db, r.obj);
    if (!device) return Reply::refuse(errcode::UNAUTHORIZED);
    auto adid = JsonInput::getText(r.obj, "adid", 100);
    if (!adid || *adid != device->adid) return Reply::refuse(errcode::UNAUTHORIZED);
    Transaction tx(db);
    {
        // The account is held from now on by this device's secret: a token from before the
        // device had one registers again first.
        Statement st = db.prepare("SELECT secret_hash IS NOT NULL FROM devices WHERE adid = ?");
        st.bind(1, *adid);
        if (!st.step() || !st.getInt(0)) return Reply::refuse(errcode::WRONG_SECRET);
    }
    if (CodeGuard::blocked(db, _ctx.config, r.peer, now))
        return Reply::refuse(errcode::TOO_MANY_TRIES);
    int64_t hour = now / 3600;
    {
        Statement st = db.prepare("SELECT cnt FROM code_attempts WHERE adid = ? AND hour = ?");
        st.bind(1, *adid).bind(2, hour);
        if (st.step() && st.getInt(0) >= _ctx.config.dataCodeTriesPerHour)
            return Reply::refuse(errcode::TOO_MANY_TRIES);
    }
    {
        Statement st = db.prepare(
            "INSERT INTO code_attempts(adid, hour, cnt) VALUES (?, ?, 1) "
            "ON CONFLICT(adid, hour) DO UPDATE SET cnt = cnt + 1");
        st.bind(1, *adid).bind(2, hour);
        st.run();
        Statement old = db.prepare("DELETE FROM code_attempts WHERE hour < ?");
        old.bind(1, hour - 1);
        old.run();
    }
    std::string code = JsonInput::getText(r.obj, "code", 32).value_or("");
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    bool wellFormed =
        code.size() == CODE_LENGTH && code.find_first_not_of(CODE_ALPHABET) == std::string::npos;
    Reply refused = Reply::refuse(errcode::BAD_CODE);
    if (!wellFormed) {
        CodeGuard::recordFailure(db, _ctx.config, r.peer, now);
        tx.commit();  // the attempt still counts
        return refused;
    }
    const auto hash = Crypto::sha256(code);
    Statement st = db.prepare(
        "SELECT custno, gold, heart, shop, deco, quest FROM data_codes WHERE code = ? AND used = 0 "
        "AND expires > ?");
    st.bindBlob(1, hash.data(), hash.size()).bind(2, now);
    if (!st.step()) {
        st.reset();
        CodeGuard::recordFailure(db, _ctx.config, r.peer, now);
        tx.commit();
        return refused;
    }
    int64_t owner = st.getInt(0);
    json res = {{"gold", st.getInt(1)},
                {"heart", st.getInt(2)},
                {"shop", st.getText(3)},
                {"deco", st.getText(4)},
                {"quest", st.getText(5)}};
    st.reset();
    {
        // Redeemed once: nothing of it is kept.
        Statement use = db.prepare("DELETE FROM data_codes WHERE code = ?");
        use.bindBlob(1, hash.data(), hash.size());
        use.run();
    }
    // The account moves: its old devices lose it, this device holds it from now on.
    {
        Statement drop = db.prepare("DELETE FROM devices WHERE custno = ? AND adid <> ?");
        drop.bind(1, owner).bind(2, *adid);
        drop.run();
        Statement move = db.prepare("UPDATE devices SET custno = ? WHERE adid = ?");
        move.bind(1, owner).bind(2, *adid);
        move.run();
    }
    res["custno"] = std::to_string(owner);
    res["ruby"] = Wallet::balance(db, owner);
    tx.commit();
    Reply rep;
    rep.result = res;
    return rep;
}

}  // namespace server
