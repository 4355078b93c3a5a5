// Two players against the real local server: the first dresses up in the burger shop and
// leaves the dress-up screen (its kitchen goes up); the second opens the kitchen ranking,
// visits the first player's kitchen from it (no like there), goes on to a random kitchen -
// the same one - and likes it, twice pressed; the server holds exactly one like.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "E2eDb.h"
#include "E2eProcess.h"
#include "engine/media/PictureCodec.h"

namespace {

namespace fs = std::filesystem;
using e2e::lines;
using e2e::query;

class FriendsE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* bin : {"pelio", "pelio_server"})
            ASSERT_TRUE(fs::exists(e2e::buildDir() / bin)) << bin << " is not built";
        dir = fs::temp_directory_path() / ("pelio_friends_e2e_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "server");
        for (const char* p : {"one", "two"}) fs::create_directories(dir / p);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }
    // One player's run in its own data directory; its trace is returned.
    std::vector<std::string> play(const std::string& url, const std::string& player,
                                  const std::string& script) {
        const fs::path out = dir / player;
        std::ofstream(out / "script.txt") << script;
        const int rc = e2e::runGame(
            {"--headless", "--trace", "--script", (out / "script.txt").string(), "--data-dir",
             (out / "data").string(), "--server", url, "--seed", "3", "--lang", "en"},
            out);
        auto err = lines(out / "stderr.txt");
        EXPECT_EQ(rc, 0) << ::testing::PrintToString(err);
        return err;
    }
    // Where the two screenshots go: PELIO_FRIEND_SHOTS to keep them, else the run's folder.
    fs::path shots() const {
        const char* keep = std::getenv("PELIO_FRIEND_SHOTS");
        return keep && *keep ? fs::path(keep) : dir;
    }
    static bool has(const std::vector<std::string>& err, const std::string& l) {
        return std::find(err.begin(), err.end(), l) != err.end();
    }
    static int countOf(const std::vector<std::string>& err, const std::string& l) {
        return static_cast<int>(std::count(err.begin(), err.end(), l));
    }
    fs::path dir;
};

TEST_F(FriendsE2E, SecondPlayerVisitsAndLikesTheFirstPlayersKitchenOnce) {
    // Interstitials only where they always come (the first arrival on the street), so the
    // touches below land on the screens they are meant for.
    e2e::Service server({(e2e::buildDir() / "pelio_server").string(), "--port", "0", "--data-dir",
                         (dir / "server").string(), "--interstitial-prob", "0"});
    ASSERT_FALSE(server.url.empty()) << "the server did not start";

    // Player one: title, the first arrival's interstitial and attendance card closed, the
    // burger shop's panel, its first menu into the shop, the heroine button, the door moved in
    // the room, then back out of the dress-up screen.
    const std::string one =
        "wait 2\ntap 240 400\nwait 6\n"
        "tap 430 50\nwait 1\ntap 413 200\nwait 1\n"
        "tap 350 430\nwait 1\n"
        "tap 90 688\nwait 2\n"
        "tap 377 702\nwait 2\n"
        "# the room tab, the door dragged into the middle of the kitchen\n"
        "tap 155 420\nwait 1\ndrag 395 150 300 330 0.5\nwait 1\n"
        "tap 32 122\nwait 3\n";
    auto first = play(server.url, "one", one);
    for (const char* l : {"nav streetToGame", "nav gameToLumi", "net < lumi_upload TRUE"})
        EXPECT_TRUE(has(first, l)) << l << "\n" << ::testing::PrintToString(first);
    const fs::path db = dir / "server" / "pelio.sqlite";
    const auto owners = query(db, "SELECT custno FROM houses");
    ASSERT_EQ(owners.size(), 1u);
    const auto hdata = query(db, "SELECT hdata FROM houses");
    EXPECT_NE(hdata[0].find(",9,1,301,332,"), std::string::npos) << hdata[0];

    // Player two: the ranking (the first press fetches it, the reply opens it), the first
    // ranked kitchen, its like button (a ranking visit takes none), the next-friend button (a
    // random kitchen: the only other player's), and its like pressed twice.
    const std::string two =
        "wait 2\ntap 240 400\nwait 6\n"
        "tap 430 50\nwait 1\ntap 413 200\nwait 1\n"
        "tap 437 127\nwait 1\n"
        "shot " +
        (shots() / "ranking.png").string() +
        "\n"
        "tap 300 340\nwait 2\n"
        "tap 363 751\nwait 1\n"
        "tap 437 127\nwait 2\n"
        "tap 363 751\nwait 1\n"
        "tap 363 751\nwait 1\n"
        "shot " +
        (shots() / "kitchen.png").string() + "\n";
    auto second = play(server.url, "two", two);
    for (const char* l : {"popup houseRank", "net < get_house_rank TRUE", "nav streetToFriend",
                          "net < get_rand_friend TRUE", "net < save_fri_like TRUE"})
        EXPECT_TRUE(has(second, l)) << l << "\n" << ::testing::PrintToString(second);
    EXPECT_EQ(countOf(second, "net > save_fri_like"), 1) << ::testing::PrintToString(second);
    for (const auto& l : second) EXPECT_NE(l.rfind("missing frame ", 0), 0u) << l;

    // The server: one like, from player two, on player one's kitchen.
    EXPECT_EQ(query(db, "SELECT like_cnt FROM houses"), std::vector<std::string>{"1"});
    EXPECT_EQ(query(db, "SELECT COUNT(*) FROM house_likes"), std::vector<std::string>{"1"});
    EXPECT_EQ(query(db,
                    "SELECT COUNT(*) FROM house_likes l JOIN houses h ON h.idx = l.idx "
                    "WHERE l.sender <> h.custno"),
              std::vector<std::string>{"1"});
    for (const char* shot : {"ranking.png", "kitchen.png"}) {
        auto png = engine::media::PictureCodec::decodeFile((shots() / shot).string());
        ASSERT_TRUE(png) << shot;
        EXPECT_EQ(png->width(), 480);
        EXPECT_EQ(png->height(), 800);
    }
}

}  // namespace
