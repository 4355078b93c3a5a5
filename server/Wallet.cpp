/*
 * Keeps ruby balances in accounts, their changes in ledger, and one-time grants in claims. A
 * change and its ledger row are separate statements, so the caller's transaction is what keeps
 * them together.
 */
#include "server/Wallet.h"

namespace server {

namespace {
constexpr int64_t MAX_BALANCE = 2000000000;
}

int64_t Wallet::balance(Database& db, int64_t custno) {
    Statement st = db.prepare("SELECT ruby FROM accounts WHERE custno = ?");
    st.bind(1, custno);
    // An unknown account reads as 0, just like an empty one.
    return st.step() ? st.getInt(0) : 0;
}

int64_t Wallet::credit(Database& db, int64_t custno, int64_t amount, int64_t now,
                       const std::string& reason) {
    if (amount <= 0) return 0;
    // Balances stop at the cap; the ledger records what was really added.
    int64_t room = MAX_BALANCE - balance(db, custno);
    // With a balance of 1999999950, a credit of 100 is cut to 50, and 50 is what gets logged and
    // returned. At the cap nothing is written.
    if (amount > room) amount = room;
    if (amount <= 0) return 0;
    Statement up = db.prepare("UPDATE accounts SET ruby = ruby + ? WHERE custno = ?");
    up.bind(1, amount).bind(2, custno);
    up.run();
    Statement log =
        db.prepare("INSERT INTO ledger(custno, time, reason, amount) VALUES (?, ?, ?, ?)");
    log.bind(1, custno).bind(2, now).bind(3, reason).bind(4, amount);
    log.run();
    return amount;
}

bool Wallet::debit(Database& db, int64_t custno, int64_t amount, int64_t now,
                   const std::string& reason) {
    if (amount < 0) return false;
    // The balance test sits inside the UPDATE, so checking and subtracting are one step and the
    // balance cannot go below zero here.
    Statement up = db.prepare("UPDATE accounts SET ruby = ruby - ? WHERE custno = ? AND ruby >= ?");
    up.bind(1, amount).bind(2, custno).bind(3, amount);
    up.run();
    // No changed row means too little ruby or no such account. This is read before the ledger
    // insert, which is a change of its own.
    if (db.changes() != 1) return false;
    Statement log =
        db.prepare("INSERT INTO ledger(custno, time, reason, amount) VALUES (?, ?, ?, ?)");
    log.bind(1, custno).bind(2, now).bind(3, reason).bind(4, -amount);
    log.run();
    return true;
}

bool Wallet::claim(Database& db, int64_t custno, const std::string& item) {
    Statement st = db.prepare("INSERT OR IGNORE INTO claims(custno, item) VALUES (?, ?)");
    st.bind(1, custno).bind(2, item);
    st.run();
    // An ignored duplicate changes no row, so only the first claim of an item returns true.
    return db.changes() == 1;
}

bool Wallet::claimed(Database& db, int64_t custno, const std::string& item) {
    Statement st = db.prepare("SELECT 1 FROM claims WHERE custno = ? AND item = ?");
    st.bind(1, custno).bind(2, item);
    return st.step();
}

}  // namespace server
