// One menu of every shop cooked from the title by the guide-following player, against the real
// local server: every step of the menu in order, one reward, saved once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/E2eGame.h"
#include "tests/e2e/E2eProcess.h"

namespace {

namespace fs = std::filesystem;

struct Dish {
    int shop, menu;
};

// Gives each run a directory named after the process id and the dish, such as "..._4_0" for shop
// 4, menu 0, so test processes running side by side do not share a server or save data. A failed
// assertion in SetUp skips the test body, but TearDown still removes the directory.
class CookAutoplay : public ::testing::TestWithParam<Dish> {
  protected:
    void SetUp() override {
        for (const char* bin : {"pelio", "pelio_server"})
            ASSERT_TRUE(fs::exists(e2e::buildDir() / bin)) << bin << " is not built";
        const Dish d = GetParam();
        dir = fs::temp_directory_path() / ("pelio_cook_e2e_" + std::to_string(::getpid()) + "_" +
                                           std::to_string(d.shop) + "_" + std::to_string(d.menu));
        fs::remove_all(dir);
        fs::create_directories(dir / "server");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_P(CookAutoplay, CooksEveryStepOfTheMenuAndPaysOnce) {
    const Dish d = GetParam();
    e2e::LocalServer server(dir / "server");
    ASSERT_FALSE(server.url.empty()) << "the server did not start";
    auto script = dir / "title.txt";
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before the game starts.
    std::ofstream(script) << "# logo and registration, then the title's first touch\n"
                             "wait 2\ntap 240 400\n";
    int rc = e2e::runGame(
        {"--headless", "--trace", "--script", script.string(), "--data-dir",
         (dir / "data").string(), "--server", server.url, "--seed", "5", "--lang", "en", "--cook",
         std::to_string(d.shop) + ":" + std::to_string(d.menu), "--autoplay"},
        dir);
    // Read before the exit code is checked, so that a failure prints what the game wrote.
    auto err = e2e::lines(dir / "stderr.txt");
    ASSERT_EQ(rc, 0) << ::testing::PrintToString(err);

    // rfind with position 0 tests for a prefix: it returns 0 only if the line starts with the
    // text.
    for (const auto& l : err) EXPECT_NE(l.rfind("missing frame ", 0), 0u) << l;
    // Whole lists are compared, so a step that is missing, repeated or out of order fails.
    EXPECT_EQ(e2e::linesStarting(err, "step "), e2e::menuSteps(d.shop, d.menu));
    EXPECT_EQ(e2e::linesStarting(err, "nav "),
              (std::vector<std::string>{"nav introToCook", "nav cookToGame"}));
    auto dishes = e2e::linesStarting(err, "dish ");
    ASSERT_EQ(dishes.size(), 1u) << ::testing::PrintToString(err);
    // A dish line holds shop, menu, gold and experience. For shop 4, menu 0 the prefix is "dish 4
    // 0 300 ", and the number after it is the experience, compared with the save file below.
    std::string prefix = "dish " + std::to_string(d.shop) + " " + std::to_string(d.menu) + " 300 ";
    EXPECT_EQ(dishes[0].rfind(prefix, 0), 0u) << dishes[0];
    int exp = std::stoi(dishes[0].substr(prefix.size()));
    EXPECT_TRUE(exp == 20 || exp == 30) << dishes[0];

    // The data file holds the reward once.
    auto basic = e2e::readBasic(dir / "data");
    ASSERT_TRUE(basic);
    // The data directory was new, so the totals equal a single reward; a reward saved twice would
    // give 600 gold.
    EXPECT_EQ(basic->gold, 300);
    EXPECT_EQ(basic->exp, exp);
}

// Without a script the test player takes the title's first touch itself: from the title
// straight to cooking, as --help says.
TEST_P(CookAutoplay, TakesTheTitlesFirstTouchItself) {
    const Dish d = GetParam();
    e2e::LocalServer server(dir / "server");
    ASSERT_FALSE(server.url.empty()) << "the server did not start";
    int rc = e2e::runGame({"--headless", "--trace", "--data-dir", (dir / "data").string(),
                           "--server", server.url, "--seed", "5", "--lang", "en", "--cook",
                           std::to_string(d.shop) + ":" + std::to_string(d.menu), "--autoplay"},
                          dir);
    auto err = e2e::lines(dir / "stderr.txt");
    ASSERT_EQ(rc, 0) << ::testing::PrintToString(err);
    // The same two moves as in the scripted run show that the title was passed without any input
    // from a script.
    EXPECT_EQ(e2e::linesStarting(err, "nav "),
              (std::vector<std::string>{"nav introToCook", "nav cookToGame"}));
    EXPECT_EQ(e2e::linesStarting(err, "dish ").size(), 1u) << ::testing::PrintToString(err);
}

// Each instantiation runs both test bodies: two runs from this one and twenty-four from the twelve
// dishes below, with dish 0:0 in both.
INSTANTIATE_TEST_SUITE_P(Unscripted, CookAutoplay, ::testing::Values(Dish{0, 0}));

// One menu of every shop (the hamburger menu goes through the side-dish choice).
INSTANTIATE_TEST_SUITE_P(EveryShop, CookAutoplay,
                         ::testing::Values(Dish{0, 0}, Dish{1, 1}, Dish{2, 2}, Dish{3, 3},
                                           Dish{4, 0}, Dish{5, 1}, Dish{6, 2}, Dish{7, 3},
                                           Dish{8, 0}, Dish{9, 1}, Dish{10, 2}, Dish{11, 3}));

}  // namespace
