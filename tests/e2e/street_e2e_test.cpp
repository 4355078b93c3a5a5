// The street against the real local server: a shop levelled up, a menu picked, automatic
// cooking run to the end and the takings collected from the bubble.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/Storage.h"
#include "game/manager/AdIdSaveObj.h"
#include "game/manager/DataMgr.h"
#include "game/manager/QuestMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/ShopMgr.h"
#include "tests/e2e/E2eGame.h"
#include "tests/e2e/E2eProcess.h"

namespace fs = std::filesystem;

namespace {

using e2e::buildDir;
using e2e::dropSaves;
using e2e::lines;
using e2e::loadSaves;
using e2e::runGame;
using Server = e2e::LocalServer;

bool sql(const fs::path& db, const std::string& statement, const std::string& arg) {
    sqlite3* h = nullptr;
    bool ok = false;
    if (sqlite3_open(db.c_str(), &h) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, statement.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, arg.c_str(), -1, SQLITE_TRANSIENT);
            ok = sqlite3_step(st) == SQLITE_DONE;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return ok;
}

class StreetE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* bin : {"pelio", "pelio_server"})
            ASSERT_TRUE(fs::exists(buildDir() / bin)) << bin << " is not built";
        dir = fs::temp_directory_path() / ("pelio_street_e2e_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "server");
    }
    void TearDown() override { fs::remove_all(dir); }
    int play(const std::string& url, const std::string& script) {
        auto file = dir / "script.txt";
        std::ofstream(file) << script;
        return runGame({"--headless", "--trace", "--script", file.string(), "--data-dir",
                        (dir / "data").string(), "--server", url, "--seed", "3", "--lang", "en"},
                       dir);
    }
    fs::path dir;
};

TEST_F(StreetE2E, LevelPickAutoCookAndCollectAgainstTheServer) {
    Server server(dir / "server");
    ASSERT_FALSE(server.url.empty()) << "the server did not start";
    // A fresh start reaches the street and takes the day's attendance (500 gold).
    ASSERT_EQ(play(server.url, "wait 2\ntap 240 400\nwait 6\n"), 0)
        << ::testing::PrintToString(lines(dir / "stderr.txt"));
    auto first = lines(dir / "stderr.txt");
    EXPECT_NE(std::find(first.begin(), first.end(), "net < attend TRUE"), first.end());

    // Between the runs: the server has 600 gold waiting for the player, and one burger has
    // been cooked by hand (the cooking screen is not part of this run).
    auto saves = loadSaves(dir / "data");
    EXPECT_EQ(game::manager::DataMgr::getInstance().getGold(), 500);
    {
        // Cooked just now: its sale is due five minutes from now.
        auto& shops = game::manager::ShopMgr::getInstance();
        shops.incMadeMenuNum(4, 0, 1);
        auto record = shops.getSaveObj();
        record.sellStartT = static_cast<int64_t>(std::time(nullptr));
        shops.parseSaveObj(&record);
        game::manager::DataMgr::getInstance().saveShopLocal();
    }
    dropSaves(saves);
    auto storage = std::make_shared<engine::storage::Storage>(dir / "data");
    game::manager::SaveMgr::getInstance().setStorage(storage);
    std::vector<game::manager::SaveMgr::Item> tmpl{
        engine::storage::Value(engine::storage::Object{})};
    ASSERT_TRUE(game::manager::SaveMgr::getInstance().loadLocalFile(
        game::manager::SaveMgr::FILE_ADID, tmpl));
    auto adid = game::manager::AdIdSaveObj::fromValue(std::get<engine::storage::Value>(tmpl[0]));
    ASSERT_TRUE(adid);
    game::manager::SaveMgr::resetInstance();
    ASSERT_TRUE(sql(dir / "server" / "pelio.sqlite",
                    "UPDATE accounts SET upgold = 600 WHERE custno = "
                    "(SELECT custno FROM devices WHERE adid = ?)",
                    adid->id));

    // The burger shop (on screen at the start of the street): its panel, a level for 1000
    // gold, menu 0 picked for the interior and back, automatic cooking started; then the
    // cooking time (590 s at level 2) and both sales go by, and a tap collects the gold.
    const std::string script =
        "wait 2\ntap 240 400\nwait 6\n"
        "# the first arrival's interstitial\n"
        "tap 430 50\nwait 1\n"
        "tap 350 430\nwait 1\n"
        "tap 365 523\nwait 2\n"
        "# a quest the level completed may show its popup: its close button\n"
        "tap 413 200\nwait 1\n"
        "tap 90 688\nwait 2\n"
        "# the interstitial on the way into the shop\n"
        "tap 430 50\nwait 1\n"
        "tap 32 122\nwait 2\n"
        "tap 90 716\nwait 1\n"
        "tap 40 120\nwait 640\n"
        "# a quest cleared meanwhile: its popup's close button\n"
        "tap 413 200\nwait 1\n"
        "tap 350 430\nwait 2\n";
    ASSERT_EQ(play(server.url, script), 0) << ::testing::PrintToString(lines(dir / "stderr.txt"));
    auto err = lines(dir / "stderr.txt");
    auto has = [&](const std::string& l) {
        return std::find(err.begin(), err.end(), l) != err.end();
    };
    for (const char* l : {"tap street house4", "nav streetToGame", "nav gameToStreet",
                          "tap street bubble4", "net < game_info TRUE"})
        EXPECT_TRUE(has(l)) << l << "\n" << ::testing::PrintToString(err);
    for (const auto& l : err) EXPECT_NE(l.rfind("missing frame ", 0), 0u) << l;

    // The files: level 2, two burgers made (by hand and automatically), the first sold and
    // its takings collected, the second in stock (its sale comes five minutes after it was
    // made), no cooking running; the level paid from the credited gold.
    saves = loadSaves(dir / "data");
    auto& shops = game::manager::ShopMgr::getInstance();
    EXPECT_EQ(shops.getShopLv(4), 1);
    EXPECT_EQ(shops.getMadeMenuNum(4, 0), 2);
    EXPECT_EQ(shops.getSellMenuNum(4, 0), 1);
    EXPECT_EQ(shops.getHaveMenuNum(4, 0), 1);
    EXPECT_EQ(shops.getSellShopGold(4), 0);
    EXPECT_EQ(shops.getMenuFinishT(4, 0), -1);
    const int gold = game::manager::DataMgr::getInstance().getGold();
    const int takings = shops.getMenuPrice(4, 0);
    // 500 + 600 - 1000; the collected takings join it once the flying gold is credited.
    EXPECT_TRUE(gold == 100 || gold == 100 + takings) << gold;
    dropSaves(saves);
}

}  // namespace
