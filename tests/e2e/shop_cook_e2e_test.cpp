// Every menu of the toast and hamburger shops cooked from the street against the real local
// server: the player taps the shop's house, the menu's card and the interior's cook button,
// the guide-following player cooks every step to the reward, and the run ends in the shop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/E2eGame.h"
#include "tests/e2e/E2eProcess.h"

namespace {

namespace fs = std::filesystem;

struct Menu {
    int shop, menu;
};

// The menu cards' row shows four cards; the last two are reached by pulling it to its end.
constexpr int CARDS_SHOWN = 4;
constexpr int CARD_SPACING = 95;

// A player's touches from the title to the menu's cook button. The street starts with the
// hamburger shop in view; the toast shop is pulled in from the right. Drags hold still before
// the release, so nothing drifts on. The player closes the ads that cover the way.
std::string streetScript(const Menu& m) {
    std::string s =
        "# logo and registration, then the title's first touch and the street\n"
        "wait 2\ntap 240 400\nwait 8\n";
    int houseX = m.shop == 4 ? 350 : 344;
    int houseY = m.shop == 4 ? 430 : 392;
    if (m.shop == 0)
        s += "# the street pulled left\ndown 400 300\nmove 325 300\nmove 250 300\n"
             "wait 0.5\nup 250 300\nwait 1\n";
    s += "tap " + std::to_string(houseX) + " " + std::to_string(houseY) + "\nwait 2\n";
    int cardX = 90 + CARD_SPACING * m.menu;
    if (m.menu >= CARDS_SHOWN) {
        s += "# the menu row pulled to its end\ndown 380 688\nmove 280 688\nmove 180 688\n"
             "move 80 688\nwait 0.5\nup 80 688\nwait 1\n";
        cardX -= 180;
    }
    s += "tap " + std::to_string(cardX) + " 688\nwait 3\n";
    s += "# the interior's cook button\ntap 87 710\n";
    return s;
}

class ShopCookE2E : public ::testing::TestWithParam<Menu> {
  protected:
    void SetUp() override {
        for (const char* bin : {"pelio", "pelio_server"})
            ASSERT_TRUE(fs::exists(e2e::buildDir() / bin)) << bin << " is not built";
        const Menu m = GetParam();
        dir =
            fs::temp_directory_path() / ("pelio_shop_cook_e2e_" + std::to_string(::getpid()) + "_" +
                                         std::to_string(m.shop) + "_" + std::to_string(m.menu));
        fs::remove_all(dir);
        fs::create_directories(dir / "server");
    }
    void TearDown() override { fs::remove_all(dir); }
    int play(const std::string& url, const std::string& script,
             std::vector<std::string> extra = {}) {
        auto file = dir / "script.txt";
        std::ofstream(file) << script;
        std::vector<std::string> args{"--headless",  "--trace",    "--script",
                                      file.string(), "--data-dir", (dir / "data").string(),
                                      "--server",    url,          "--seed",
                                      "5",           "--lang",     "en"};
        args.insert(args.end(), extra.begin(), extra.end());
        return e2e::runGame(args, dir);
    }
    fs::path dir;
};

TEST_P(ShopCookE2E, FromTheStreetThroughEveryStepBackToTheShop) {
    const Menu m = GetParam();
    e2e::LocalServer server(dir / "server");
    ASSERT_FALSE(server.url.empty()) << "the server did not start";
    // A first start registers and reaches the street; then the shop is raised to its top menu
    // level, as a player who has played long would have it.
    ASSERT_EQ(play(server.url, "wait 2\ntap 240 400\nwait 6\n"), 0)
        << ::testing::PrintToString(e2e::lines(dir / "stderr.txt"));
    auto saves = e2e::loadSaves(dir / "data");
    {
        // Written into the record, as a later start reads it (no quest sees a level-up).
        auto& shops = game::manager::ShopMgr::getInstance();
        auto record = shops.getSaveObj();
        ASSERT_TRUE(record.shopLvArr);
        auto& lv = record.shopLvArr->at(static_cast<size_t>(m.shop));
        lv = std::max(lv, shops.getMenuUnLockLv(m.shop, m.menu) - 1);
        shops.parseSaveObj(&record);
        ASSERT_TRUE(shops.isMenuOpen(m.shop, m.menu));
    }
    game::manager::DataMgr::getInstance().saveShopLocal();
    e2e::dropSaves(saves);
    auto before = e2e::readBasic(dir / "data");
    ASSERT_TRUE(before);

    const std::string dish = std::to_string(m.shop) + ":" + std::to_string(m.menu);
    int rc = play(server.url, streetScript(m), {"--cook", dish, "--from-street", "--autoplay"});
    auto err = e2e::lines(dir / "stderr.txt");
    ASSERT_EQ(rc, 0) << ::testing::PrintToString(err);
    for (const auto& l : err) EXPECT_NE(l.rfind("missing frame ", 0), 0u) << l;
    const std::string house = "tap street house" + std::to_string(m.shop);
    EXPECT_EQ(e2e::linesStarting(err, "tap street "), (std::vector<std::string>{house}));
    EXPECT_EQ(e2e::linesStarting(err, "nav "),
              (std::vector<std::string>{"nav introToStreet", "nav streetToGame", "nav gameToCook",
                                        "nav cookToGame"}));
    EXPECT_EQ(e2e::linesStarting(err, "step "), e2e::menuSteps(m.shop, m.menu));
    auto dishes = e2e::linesStarting(err, "dish ");
    ASSERT_EQ(dishes.size(), 1u) << ::testing::PrintToString(err);
    const std::string prefix =
        "dish " + std::to_string(m.shop) + " " + std::to_string(m.menu) + " 300 ";
    ASSERT_EQ(dishes[0].rfind(prefix, 0), 0u) << dishes[0];
    const int exp = std::stoi(dishes[0].substr(prefix.size()));
    EXPECT_TRUE(exp == 20 || exp == 30) << dishes[0];

    // The reward credited once; the shop file has the dish made once.
    auto after = e2e::readBasic(dir / "data");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->gold, before->gold + 300);
    EXPECT_EQ(after->exp, before->exp + exp);
    saves = e2e::loadSaves(dir / "data");
    auto& made = game::manager::ShopMgr::getInstance();
    for (int k = 0; k < made.getMenuNumByShop(m.shop); ++k)
        EXPECT_EQ(made.getMadeMenuNum(m.shop, k), k == m.menu ? 1 : 0) << "menu " << k;
    e2e::dropSaves(saves);
}

// Both shops' six menus.
INSTANTIATE_TEST_SUITE_P(ToastAndHamburger, ShopCookE2E,
                         ::testing::Values(Menu{0, 0}, Menu{0, 1}, Menu{0, 2}, Menu{0, 3},
                                           Menu{0, 4}, Menu{0, 5}, Menu{4, 0}, Menu{4, 1},
                                           Menu{4, 2}, Menu{4, 3}, Menu{4, 4}, Menu{4, 5}));

}  // namespace
