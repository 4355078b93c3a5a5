// The popups of the player's progress against the real local server, driven by taps.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/Storage.h"
#include "game/manager/DataMgr.h"
#include "game/manager/QuestMgr.h"
#include "game/manager/SaveMgr.h"
#include "tests/e2e/E2eProcess.h"

namespace fs = std::filesystem;

namespace {

using game::manager::DataMgr;
using game::manager::QuestMgr;
using game::manager::SaveMgr;

// One whole number of the server's database, or -1.
long long queryOne(const fs::path& db, const std::string& sql) {
    sqlite3* h = nullptr;
    long long n = -1;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return n;
}

class ProgressPopups : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* bin : {"pelio", "pelio_server"})
            ASSERT_TRUE(fs::exists(e2e::buildDir() / bin)) << bin << " is not built";
        dir = fs::temp_directory_path() / ("pelio_progress_e2e_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "server");
    }
    void TearDown() override {
        SaveMgr::resetInstance();
        DataMgr::resetInstance();
        QuestMgr::resetInstance();
        fs::remove_all(dir);
    }
    int play(const std::string& url, const std::string& script, const std::string& lang) {
        auto file = dir / "script.txt";
        std::ofstream(file) << script;
        return e2e::runGame(
            {"--headless", "--trace", "--script", file.string(), "--data-dir",
             (dir / "data").string(), "--server", url, "--seed", "5", "--lang", lang},
            dir);
    }
    fs::path dir;
};

// PELIO_E2E_SHOTS names a folder that keeps the screenshots of each language for a look.
class ProgressPopupsIn : public ProgressPopups,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(ProgressPopupsIn, AttendQuestPurchaseAndSettingsFromTheStreet) {
    const std::string lang = GetParam();
    // Screenshots only on request: they need the software rasteriser, which is slow.
    const char* keep = std::getenv("PELIO_E2E_SHOTS");
    const bool shoot = keep && *keep;
    const fs::path shots = shoot ? fs::path(keep) : fs::path();
    if (shoot) fs::create_directories(shots);
    auto shot = [&](const std::string& name) {
        return shoot ? "shot " + (shots / (lang + "_" + name + ".png")).string() + "\n"
                     : std::string();
    };
    e2e::LocalServer server(dir / "server");
    ASSERT_FALSE(server.url.empty()) << "the server did not start";
    // First run: the device registers and stops on the title.
    ASSERT_EQ(play(server.url, "wait 2\n", lang), 0)
        << ::testing::PrintToString(e2e::lines(dir / "stderr.txt"));
    // Two attendances are already counted on this device, so today's makes the quest ready.
    {
        auto storage = std::make_shared<engine::storage::Storage>(dir / "data");
        SaveMgr::getInstance().setStorage(storage);
        QuestMgr::getInstance().init(nullptr);
        QuestMgr::getInstance().chkQuest(QuestMgr::QUEST_ATTEND, 2);
        storage->waitIdle();
        SaveMgr::resetInstance();
        QuestMgr::resetInstance();
    }
    // Each line: what it does.
    const std::string script =
        "wait 2\ntap 240 400\n"
        "# the street: the day's attendance opens the card, the ready quest its popup above\n"
        "wait 5\n"
        "tap 430 50\nwait 1\n" +  // close the first arrival's interstitial over them
        shot("quest") +
        "tap 382 299\nwait 1\n"    // claim the attendance quest's rubies
        "tap 413 200\nwait 1\n" +  // close the quest popup
        shot("attend") +
        "tap 413 200\nwait 1\n"   // close the card
        "tap 120 35\nwait 1\n" +  // the gold counter: the purchase popup
        shot("shop") +
        "tap 300 207\nwait 0.5\n"  // its ruby tab
        "tap 413 155\nwait 1\n"    // close it
        "tap 42 40\nwait 1\n" +    // the heart button: the level popup
        shot("heart") +
        "tap 413 200\nwait 1\n"   // close it
        "tap 440 30\nwait 1\n" +  // the settings
        shot("setup") +
        "tap 185 492\nwait 1\n"   // its attendance button: the card again
        "tap 413 200\nwait 1\n"   // close the card
        "tap 413 200\nwait 1\n";  // close the settings
    int rc = play(server.url, script, lang);
    auto err = e2e::lines(dir / "stderr.txt");
    ASSERT_EQ(rc, 0) << ::testing::PrintToString(err);
    std::vector<std::string> shown;
    for (const auto& l : err) {
        if (l.rfind("popup ", 0) == 0 || l.rfind("net > attend", 0) == 0 ||
            l.rfind("net < attend", 0) == 0 || l.rfind("net > earnRuby", 0) == 0 ||
            l.rfind("net < earnRuby", 0) == 0)
            shown.push_back(l);
        EXPECT_NE(l.rfind("missing frame ", 0), 0u) << l;
    }
    const std::vector<std::string> expected = {
        "popup topInter", "net > attend",   "net < attend TRUE",   "popup attend",
        "popup quest",    "net > earnRuby", "net < earnRuby TRUE", "popup shop",
        "popup heart",    "popup setup",    "popup attend"};
    EXPECT_EQ(shown, expected);

    // The server counted one attendance and paid the quest once.
    const fs::path db = dir / "server" / "pelio.sqlite";
    EXPECT_EQ(queryOne(db, "SELECT SUM(attend_total) FROM accounts"), 1);
    const long long rubies = queryOne(db, "SELECT SUM(ruby) FROM accounts");
    EXPECT_GT(rubies, 0);
    // The data file holds the day's gold and the rubies the server answered.
    auto storage = std::make_shared<engine::storage::Storage>(dir / "data");
    SaveMgr::getInstance().setStorage(storage);
    DataMgr::getInstance().loadBasicLocal();
    EXPECT_EQ(DataMgr::getInstance().getGold(), 500);
    for (const char* name : {"quest", "attend", "shop", "heart", "setup"})
        if (shoot) {
            EXPECT_TRUE(fs::exists(shots / (lang + "_" + name + ".png"))) << name;
        }
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgressPopupsIn, ::testing::Values("ko", "ja", "en"));

}  // namespace
