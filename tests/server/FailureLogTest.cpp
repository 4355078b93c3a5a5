// A database that refuses writes: each request is refused as before, and the operator sees
// one line per kind of failure, with the action and SQLite's text, never a secret.
#include <mutex>

#include "ServerFixture.h"
#include "server/FailureLog.h"

namespace servertest {
namespace {

class FailureLogTest : public ServerFixture {
  protected:
    void configure(server::ServerConfig& cfg) override {
        cfg.dbBusyTimeoutMs = 0;  // a writer elsewhere fails the request at once
        cfg.logSink = [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(_linesMutex);
            _lines.push_back(line);
        };
    }
    std::vector<std::string> lines() {
        std::lock_guard<std::mutex> lock(_linesMutex);
        return _lines;
    }
    // Another writer holds the database for as long as the scope lasts.
    struct HeldWrite {
        explicit HeldWrite(server::Database& db) : _db(db) { run("BEGIN IMMEDIATE"); }
        ~HeldWrite() { run("ROLLBACK"); }
        void run(const char* sql) {
            std::lock_guard<std::mutex> lock(_db.mutex());
            _db.exec(sql);
        }
        server::Database& _db;
    };

  private:
    std::mutex _linesMutex;
    std::vector<std::string> _lines;
};

TEST_F(FailureLogTest, EachDatabaseFailureIsLoggedOnceWithoutSecrets) {
    Account a = registerDevice("a");
    setRuby(a, 500);
    Account owner = registerDevice("owner");
    const std::string dataCode = issueDataCode(owner);
    ASSERT_EQ(dataCode.size(), 8u);
    Account mover = registerDevice("mover");
    struct Case {
        const char* flag;
        json req;
        const char* errcode;
    };
    const std::vector<Case> cases = {
        {"attend", {{"flag", "attend"}}, "E9000"},
        {"chargeGold", {{"flag", "chargeGold"}, {"charge_value", 4}}, "E9000"},
        {"set_data_code",
         {{"flag", "set_data_code"}, {"adid", "mover"}, {"code", dataCode}},
         "E9000"},
        {"new_user_db", registration("newcomer"), "E9000"},
    };
    {
        HeldWrite held(server->database());
        for (int round = 0; round < 3; ++round)
            for (const auto& c : cases) {
                const Account& who = std::string(c.flag) == "set_data_code" ? mover : a;
                EXPECT_EQ(code(act(who, c.req)), c.errcode) << c.flag;
            }
    }
    const auto logged = lines();
    for (const auto& c : cases) {
        int n = 0;
        for (const auto& line : logged)
            if (line.find(std::string("failure in ") + c.flag + ":") != std::string::npos) {
                ++n;
                EXPECT_NE(line.find("database is locked"), std::string::npos) << line;
            }
        EXPECT_EQ(n, 1) << c.flag << ": three failures, one line";
    }
    for (const auto& line : logged) {
        EXPECT_EQ(line.find(a.token), std::string::npos) << line;
        EXPECT_EQ(line.find(mover.token), std::string::npos) << line;
        EXPECT_EQ(line.find(owner.token), std::string::npos) << line;
        EXPECT_EQ(line.find(dataCode), std::string::npos) << line;
        EXPECT_EQ(line.find(secretOf("newcomer")), std::string::npos) << line;
    }
    // Nothing was changed, and with the writer gone the same requests pass.
    EXPECT_EQ(ruby(a), 500);
    EXPECT_EQ(code(act(a, {{"flag", "attend"}})), "TRUE");
    EXPECT_EQ(code(act(mover, cases[2].req)), "TRUE");
    EXPECT_EQ(code(act(cases[3].req)), "TRUE");
    // A repeat after the window is logged again with the count of the ones held back.
    clock += server::FailureLog::WINDOW_SECONDS;
    {
        HeldWrite held(server->database());
        EXPECT_EQ(code(act(a, {{"flag", "chargeGold"}, {"charge_value", 4}})), "E9000");
    }
    const auto later = lines();
    ASSERT_EQ(later.size(), logged.size() + 1);
    EXPECT_NE(later.back().find("failure in chargeGold: "), std::string::npos) << later.back();
    EXPECT_NE(later.back().find("and 2 more"), std::string::npos) << later.back();
}

}  // namespace
}  // namespace servertest
