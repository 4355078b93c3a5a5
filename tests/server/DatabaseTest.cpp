// Schema versions and transactions of the server database.
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "server/Crypto.h"
#include "server/Database.h"
#include "server/DbError.h"
#include "server/Transaction.h"

namespace servertest {
namespace {

TEST(DatabaseTest, MigratesOnceAndRefusesANewerSchema) {
    auto dir = freshDir("db");
    std::string path = (dir / "t.sqlite").string();
    {
        server::Database db;
        db.open(path);
        EXPECT_EQ(db.schemaVersion(), 6);
        db.exec("INSERT INTO accounts(created) VALUES (1)");
    }
    {
        server::Database db;
        db.open(path);  // reopening keeps the data
        auto st = db.prepare("SELECT COUNT(*) FROM accounts");
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.getInt(0), 1);
        db.exec("PRAGMA user_version=99");
    }
    server::Database db;
    EXPECT_THROW(db.open(path), server::DbError);
    std::filesystem::remove_all(dir);
}

// A database of the version before the day's upload counters: the latest day's uploads are
// counted into them, so an account's allowance survives the upgrade; redeemed codes go, and
// the code still to be redeemed is kept as its hash.
TEST(DatabaseTest, UpgradeCountsTheLatestDaysUploads) {
    auto dir = freshDir("db");
    std::string path = (dir / "t.sqlite").string();
    {
        server::Database db;
        db.open(path);
        db.exec("DROP TABLE upload_days");
        db.exec("ALTER TABLE code_guard DROP COLUMN last_fail");
        db.exec("DROP INDEX data_codes_expires");
        db.exec("ALTER TABLE devices DROP COLUMN secret_hash");
        db.exec("PRAGMA user_version=2");
        // A redeemed code and one still to be redeemed.
        db.exec(
            "INSERT INTO data_codes(code, custno, gold, heart, shop, deco, quest, expires, used) "
            "VALUES ('AAAAAAAA', 7, 0, 0, '', '', '', 9, 1), ('BBBBBBBB', 8, 0, 0, '', '', '', 9, "
            "0)");
        // Account 7: three entries on day 100 (one removed since), one on day 90; account 8:
        // one on day 99.
        db.exec(
            "INSERT INTO contest(custno, nick, filename, regtime, day, removed) VALUES "
            "(7, 'a', 'x', 0, 100, 0), (7, 'a', 'x', 0, 100, 1), (7, 'a', 'x', 0, 100, 0), "
            "(7, 'a', 'x', 0, 90, 0), (8, 'b', 'x', 0, 99, 0)");
    }
    server::Database db;
    db.open(path);
    EXPECT_EQ(db.schemaVersion(), 6);
    {
        // Kept as its hash, as every code is from then on.
        const auto hash = server::Crypto::sha256("BBBBBBBB");
        auto st = db.prepare("SELECT COUNT(*), SUM(code = ?) FROM data_codes");
        st.bindBlob(1, hash.data(), hash.size());
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.getInt(0), 1) << "only the code still to be redeemed is kept";
        EXPECT_EQ(st.getInt(1), 1) << "as its hash";
    }
    struct Case {
        int64_t custno, day, uploads;
    };
    for (const Case& c : {Case{7, 100, 3}, Case{8, 99, 1}, Case{7, 90, -1}}) {
        auto st = db.prepare("SELECT uploads FROM upload_days WHERE custno = ? AND day = ?");
        st.bind(1, c.custno).bind(2, c.day);
        EXPECT_EQ(st.step() ? st.getInt(0) : -1, c.uploads) << c.custno << " on " << c.day;
    }
    std::filesystem::remove_all(dir);
}

// A database of the version before device secrets: its devices keep their accounts and
// tokens, and hold no secret until they present one.
TEST(DatabaseTest, UpgradeKeepsDevicesWithoutASecret) {
    auto dir = freshDir("db");
    std::string path = (dir / "t.sqlite").string();
    const auto tokenHash = server::Crypto::sha256("0123456789abcdef0123456789abcdef");
    {
        server::Database db;
        db.open(path);
        db.exec("ALTER TABLE devices DROP COLUMN secret_hash");
        db.exec("PRAGMA user_version=5");
        db.exec("INSERT INTO accounts(created) VALUES (1)");
        auto st = db.prepare("INSERT INTO devices(adid, custno, token_hash) VALUES ('p', 1, ?)");
        st.bindBlob(1, tokenHash.data(), tokenHash.size());
        st.run();
    }
    server::Database db;
    db.open(path);
    EXPECT_EQ(db.schemaVersion(), 6);
    auto st = db.prepare("SELECT custno, token_hash = ?, secret_hash IS NULL FROM devices");
    st.bindBlob(1, tokenHash.data(), tokenHash.size());
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.getInt(0), 1);
    EXPECT_EQ(st.getInt(1), 1) << "its token still works";
    EXPECT_EQ(st.getInt(2), 1) << "no secret yet";
    EXPECT_FALSE(st.step());
    st.reset();
    std::filesystem::remove_all(dir);
}

TEST(DatabaseTest, TransactionRollsBackUnlessCommitted) {
    auto dir = freshDir("db");
    server::Database db;
    db.open((dir / "t.sqlite").string());
    {
        server::Transaction tx(db);
        db.exec("INSERT INTO accounts(created) VALUES (1)");
        db.exec("INSERT INTO accounts(created) VALUES (2)");
    }
    {
        server::Transaction tx(db);
        db.exec("INSERT INTO accounts(created) VALUES (3)");
        tx.commit();
    }
    auto st = db.prepare("SELECT COUNT(*), MIN(created) FROM accounts");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.getInt(0), 1);
    EXPECT_EQ(st.getInt(1), 3);
    // A balance can never go below zero, whatever a caller tries.
    EXPECT_THROW(db.exec("UPDATE accounts SET ruby = -1"), server::DbError);
    std::filesystem::remove_all(dir);
}

TEST(DatabaseTest, CachedStatementsCanNest) {
    auto dir = freshDir("db");
    server::Database db;
    db.open((dir / "t.sqlite").string());
    db.exec("INSERT INTO accounts(created) VALUES (1), (2)");
    auto outer = db.prepare("SELECT created FROM accounts ORDER BY created");
    ASSERT_TRUE(outer.step());
    {
        auto inner = db.prepare("SELECT created FROM accounts ORDER BY created");
        ASSERT_TRUE(inner.step());
        EXPECT_EQ(inner.getInt(0), 1);
    }
    ASSERT_TRUE(outer.step());
    EXPECT_EQ(outer.getInt(0), 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace servertest
