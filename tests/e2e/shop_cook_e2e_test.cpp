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

#include "game/manager/CatalogData.h"
#include "game/screens/InStreet.h"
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

// How far the street can be pulled left.
constexpr int STREET_PULL_MAX = -static_cast<int>(game::screens::InStreet::DRAG_MIN);
// A pull moves the street at most this far: the finger stays on the screen.
constexpr int PULL_STEP = 300;

// A player's touches from the title to the menu's cook button. The street opens at its left
// end; a house right of the screen's middle is brought in by pulling the street left. Drags
// hold still before the release, so nothing drifts on.
std::string streetScript(const Menu& m) {
    std::string s =
        "# logo and registration, then the title's first touch and the street\n"
        "wait 2\ntap 240 400\nwait 8\n";
    const auto& house = game::screens::InStreet::SHOP_ARR[static_cast<size_t>(m.shop)];
    const int houseX = static_cast<int>(house[0]);
    const int pull = std::clamp(houseX - 240, 0, STREET_PULL_MAX);
    for (int left = pull; left > 0; left -= PULL_STEP) {
        const int d = std::min(left, PULL_STEP);
        const int from = 400, to = from - d;
        s += "# the street pulled left\ndown " + std::to_string(from) + " 300\n";
        for (int k = 1; k <= 4; ++k) s += "move " + std::to_string(from - d * k / 4) + " 300\n";
        s += "wait 0.5\nup " + std::to_string(to) + " 300\nwait 1\n";
    }
    s += "tap " + std::to_string(houseX - pull) + " " +
         std::to_string(static_cast<int>(house[1]) - 40) + "\nwait 2\n";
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
    // A first start against the server: it registers and reaches the street.
    void firstStart(const e2e::LocalServer& server) {
        ASSERT_FALSE(server.url.empty()) << "the server did not start";
        ASSERT_EQ(play(server.url, "wait 2\ntap 240 400\nwait 6\n"), 0)
            << ::testing::PrintToString(e2e::lines(dir / "stderr.txt"));
    }
    fs::path dir;
};

TEST_P(ShopCookE2E, FromTheStreetThroughEveryStepBackToTheShop) {
    const Menu m = GetParam();
    e2e::LocalServer server(dir / "server");
    // A first start; then the shop is raised to its top menu level, as a player who has played
    // long would have it.
    ASSERT_NO_FATAL_FAILURE(firstStart(server));
    auto saves = e2e::loadSaves(dir / "data");
    {
        // Written into the record, as a later start reads it (no quest sees a level-up).
        auto& shops = game::manager::ShopMgr::getInstance();
        auto record = shops.getSaveObj();
        ASSERT_TRUE(record.shopLvArr);
        ASSERT_TRUE(record.shopLockArr);
        record.shopLockArr->at(static_cast<size_t>(m.shop)) = 1;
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

// A fresh account has only the first menus open: asked for a locked menu, the player's touches
// cook the first menu instead, and the run fails naming both.
class ShopCookWrongMenu : public ShopCookE2E {};

TEST_P(ShopCookWrongMenu, CookingAnotherMenuThanTheOneAskedFails) {
    const Menu m = GetParam();
    e2e::LocalServer server(dir / "server");
    ASSERT_NO_FATAL_FAILURE(firstStart(server));
    auto saves = e2e::loadSaves(dir / "data");
    ASSERT_FALSE(game::manager::ShopMgr::getInstance().isMenuOpen(m.shop, m.menu));
    e2e::dropSaves(saves);
    const std::string dish = std::to_string(m.shop) + ":" + std::to_string(m.menu);
    int rc = play(server.url, streetScript({m.shop, 0}),
                  {"--cook", dish, "--from-street", "--autoplay"});
    auto err = e2e::lines(dir / "stderr.txt");
    EXPECT_EQ(rc, 1) << ::testing::PrintToString(err);
    EXPECT_EQ(e2e::linesStarting(err, "pelio: --cook "),
              (std::vector<std::string>{"pelio: --cook " + dish + " asked, but menu " +
                                        std::to_string(m.shop) + ":0 is being cooked"}))
        << ::testing::PrintToString(err);
    EXPECT_TRUE(e2e::linesStarting(err, "dish ").empty());
}

INSTANTIATE_TEST_SUITE_P(LockedMenu, ShopCookWrongMenu, ::testing::Values(Menu{0, 3}));

// Every menu of a shop.
std::vector<Menu> menusOf(int shop) {
    std::vector<Menu> out;
    for (int k = 0; k < game::manager::data::SHOP_MENU_NUM[shop]; ++k) out.push_back({shop, k});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Toast, ShopCookE2E, ::testing::ValuesIn(menusOf(0)));
INSTANTIATE_TEST_SUITE_P(Pizza, ShopCookE2E, ::testing::ValuesIn(menusOf(1)));
INSTANTIATE_TEST_SUITE_P(Cupcake, ShopCookE2E, ::testing::ValuesIn(menusOf(2)));
INSTANTIATE_TEST_SUITE_P(Pasta, ShopCookE2E, ::testing::ValuesIn(menusOf(3)));
INSTANTIATE_TEST_SUITE_P(Hamburger, ShopCookE2E, ::testing::ValuesIn(menusOf(4)));
INSTANTIATE_TEST_SUITE_P(Snack, ShopCookE2E, ::testing::ValuesIn(menusOf(5)));
INSTANTIATE_TEST_SUITE_P(Sushi, ShopCookE2E, ::testing::ValuesIn(menusOf(6)));
INSTANTIATE_TEST_SUITE_P(Cutlet, ShopCookE2E, ::testing::ValuesIn(menusOf(7)));
INSTANTIATE_TEST_SUITE_P(Smoothie, ShopCookE2E, ::testing::ValuesIn(menusOf(8)));
INSTANTIATE_TEST_SUITE_P(Cake, ShopCookE2E, ::testing::ValuesIn(menusOf(9)));
INSTANTIATE_TEST_SUITE_P(Chinese, ShopCookE2E, ::testing::ValuesIn(menusOf(10)));
INSTANTIATE_TEST_SUITE_P(Pie, ShopCookE2E, ::testing::ValuesIn(menusOf(11)));

}  // namespace
