// The game against the real local server: from the logo to the street.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "E2eProcess.h"
#include "engine/media/PictureCodec.h"
#include "engine/storage/Storage.h"
#include "game/manager/AdIdSaveObj.h"
#include "game/manager/SaveMgr.h"

namespace fs = std::filesystem;

namespace {

using e2e::buildDir;
using e2e::lines;
using e2e::runGame;

// The game server on an ephemeral port with its own data directory.
class LocalServer : public e2e::Service {
  public:
    // Only fixes the command line; starting the process and finding its url are left to the base
    // class. The server runs as long as this object lives.
    explicit LocalServer(const fs::path& dataDir)
        : e2e::Service({(buildDir() / "pelio_server").string(), "--port", "0", "--data-dir",
                        dataDir.string()}) {}
};

// Counts the accounts joined to the given advertising id. The result is -1 when the database
// cannot be opened or queried, which keeps a failure apart from a real count of 0. Opening
// read-only also means that a missing file is reported, not created.
int accountsOf(const fs::path& db, const std::string& adid) {
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand out a handle even when opening fails, so it is closed on this path too.
        sqlite3_close(h);
        return -1;
    }
    sqlite3_stmt* st = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(h,
                           "SELECT COUNT(*) FROM devices d JOIN accounts a ON a.custno = d.custno "
                           "WHERE d.adid = ?",
                           -1, &st, nullptr) == SQLITE_OK) {
        // Parameters are numbered from 1. SQLITE_TRANSIENT makes SQLite keep its own copy of the
        // text.
        sqlite3_bind_text(st, 1, adid.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) n = sqlite3_column_int(st, 0);
    }
    // Also reached when the prepare failed; st is then null, and finalizing a null statement does
    // nothing.
    sqlite3_finalize(st);
    sqlite3_close(h);
    return n;
}

// Red, green and blue of a pixel (the alpha byte dropped).
uint32_t rgb(const engine::media::Bitmap& b, int x, int y) {
    // The alpha is the lowest byte, so 0xE0604AFF becomes 0xE0604A, the form of the colours in the
    // checks below.
    return b.getPixel(x, y) >> 8;
}

// Compares channel by channel, so a large error in one colour cannot hide behind two exact ones.
// With the default of 12, 0xE8604A is near 0xE0604A (red differs by 8), but 0xF0604A is not (red
// differs by 16).
bool near(uint32_t a, uint32_t b, int tol = 12) {
    for (int s : {0, 8, 16}) {
        // Both bytes are made signed before the subtraction; as unsigned values a small negative
        // difference would wrap to a huge one.
        int d = static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF);
        if (d > tol || d < -tol) return false;
    }
    return true;
}

// Each test gets an empty folder, so the game starts as on a new device, with no saved id and no
// account on the server.
class ShellStartup : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* bin : {"pelio", "pelio_server"})
            ASSERT_TRUE(fs::exists(buildDir() / bin)) << bin << " is not built";
        dir = fs::temp_directory_path() / ("pelio_shell_e2e_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "server");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// The game runs to its end as a separate process. Afterwards the test reads what it left: the
// trace on standard error, the saved id, the server's database and three screenshots.
TEST_F(ShellStartup, AFreshDeviceReachesTheStreetAgainstTheLocalServer) {
    LocalServer server(dir / "server");
    ASSERT_FALSE(server.url.empty()) << "the server did not start";
    auto script = dir / "start.txt";
    // The temporary stream closes with this statement, so the game finds the whole script.
    std::ofstream(script)
        << "# logo, registration, title\nwait 2\ntap 240 400\n# game "
           "information, ad wait, street\nwait 3\n# the first arrival's interstitial\ntap 430 "
           "50\nwait 2\n";
    int rc = runGame({"--headless", "--trace", "--script", script.string(), "--data-dir",
                      (dir / "data").string(), "--server", server.url, "--seed", "3", "--lang",
                      "en", "--screenshot", "10:" + (dir / "logo.png").string(), "--screenshot",
                      "90:" + (dir / "title.png").string(), "--screenshot",
                      "400:" + (dir / "street.png").string()},
                     dir);
    auto err = lines(dir / "stderr.txt");
    ASSERT_EQ(rc, 0) << ::testing::PrintToString(err);

    // The trace tells the start-up in order.
    std::vector<std::string> shell;
    // rfind with position 0 tests for a prefix. Only requests, navigation and messages are kept,
    // so the exact comparison below also fails on a repeated request or on a message box that
    // should not appear.
    for (const auto& l : err)
        if (l.rfind("net ", 0) == 0 || l.rfind("nav ", 0) == 0 || l.rfind("msg ", 0) == 0)
            shell.push_back(l);
    const std::vector<std::string> expected = {
        "net > version",   "net < version TRUE",   "net > new_user_db", "net < new_user_db TRUE",
        "net > game_info", "net < game_info TRUE", "nav introToStreet"};
    EXPECT_EQ(shell, expected);
    for (const auto& l : err) EXPECT_NE(l.rfind("missing frame ", 0), 0u) << l;

    // The advertising id was fixed once and the server holds its account.
    auto storage = std::make_shared<engine::storage::Storage>(dir / "data");
    // The test process reads the game's save through the same manager the game uses, after the
    // game has exited and its files no longer change.
    auto& save = game::manager::SaveMgr::getInstance();
    save.setStorage(storage);
    // The list tells the loader what to expect, a single object, and receives the loaded value in
    // the same place, from where tmpl[0] is read.
    std::vector<game::manager::SaveMgr::Item> tmpl{
        engine::storage::Value(engine::storage::Object{})};
    ASSERT_TRUE(save.loadLocalFile(game::manager::SaveMgr::FILE_ADID, tmpl));
    auto adid = game::manager::AdIdSaveObj::fromValue(std::get<engine::storage::Value>(tmpl[0]));
    // Fatal, because the id is read through adid in the next lines.
    ASSERT_TRUE(adid);
    EXPECT_FALSE(adid->id.empty());
    // Exactly one: 0 would mean the saved id never reached the server, and 2 that the device was
    // registered twice.
    EXPECT_EQ(accountsOf(dir / "server" / "pelio.sqlite", adid->id), 1);
    // Drops the storage set above, so the next test in this process does not start with this
    // folder's manager.
    game::manager::SaveMgr::resetInstance();

    // The logo, the title and the street stand-in.
    auto logo = engine::media::PictureCodec::decodeFile((dir / "logo.png").string());
    auto title = engine::media::PictureCodec::decodeFile((dir / "title.png").string());
    auto street = engine::media::PictureCodec::decodeFile((dir / "street.png").string());
    // Stops here if one of the pictures could not be decoded, since all three are dereferenced
    // below.
    ASSERT_TRUE(logo && title && street);
    EXPECT_TRUE(near(rgb(*logo, 120, 470), 0xE0604A)) << std::hex << rgb(*logo, 120, 470);
    // The title box is white inside its red frame; the prompt is red below.
    EXPECT_TRUE(near(rgb(*title, 70, 100), 0xFFFFFF)) << std::hex << rgb(*title, 70, 100);
    // A wider tolerance than elsewhere: with 30, a red of 0xC0 (192) accepts 162 to 222.
    EXPECT_TRUE(near(rgb(*title, 120, 640), 0xC0502C, 30)) << std::hex << rgb(*title, 120, 640);
    EXPECT_TRUE(near(rgb(*street, 10, 300), 0x3C8D5A)) << std::hex << rgb(*street, 10, 300);
}

// The failing run is the expected one: the version request gets no answer, the message appears,
// and the tap on its button ends the game while the script still has steps left.
TEST_F(ShellStartup, WithoutAServerTheNetworkMessageQuitsTheGame) {
    auto script = dir / "s.txt";
    // Nothing listens on port 9 of the loopback; the message's ok sits at the dialog's centre.
    auto after = dir / "after.png";
    // The shot stands after the tap, so its file tells whether the game lived on past the button.
    std::ofstream(script) << "wait 1.5\ntap 240 464\nwait 1\nshot " << after.string() << "\n";
    int rc = runGame({"--headless", "--trace", "--script", script.string(), "--data-dir",
                      (dir / "data").string(), "--server", "http://127.0.0.1:9", "--lang", "en"},
                     dir);
    // The script's shot was never reached, which fails the run.
    EXPECT_EQ(rc, 1);
    auto err = lines(dir / "stderr.txt");
    EXPECT_NE(std::find(err.begin(), err.end(), "msg network_err_exit"), err.end())
        << ::testing::PrintToString(err);
    // Registration must not be tried once the first request has failed, so its trace line has to
    // be absent.
    EXPECT_EQ(std::find(err.begin(), err.end(), "net > new_user_db"), err.end());
    // The ok quit before the rest of the script ran.
    EXPECT_FALSE(fs::exists(after));
}

}  // namespace
