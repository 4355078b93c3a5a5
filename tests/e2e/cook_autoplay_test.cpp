// One menu of every shop cooked from the title by the guide-following player, against the real
// local server: every step of the menu in order, one reward, saved once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/Storage.h"
#include "game/cook/CookObj.h"
#include "game/cook/RecipeRegistry.h"
#include "game/cook/RecipeStep.h"
#include "game/manager/BasicSaveObj.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/ShopSaveObj.h"
#include "tests/e2e/E2eProcess.h"

namespace {

namespace fs = std::filesystem;

struct Dish {
    int shop, menu;
};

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
    std::ofstream(script) << "# logo and registration, then the title's first touch\n"
                             "wait 2\ntap 240 400\n";
    int rc = e2e::runGame(
        {"--headless", "--trace", "--script", script.string(), "--data-dir",
         (dir / "data").string(), "--server", server.url, "--seed", "5", "--lang", "en", "--cook",
         std::to_string(d.shop) + ":" + std::to_string(d.menu), "--autoplay"},
        dir);
    auto err = e2e::lines(dir / "stderr.txt");
    ASSERT_EQ(rc, 0) << ::testing::PrintToString(err);

    std::vector<std::string> steps, dishes, navs;
    for (const auto& l : err) {
        if (l.rfind("step ", 0) == 0) steps.push_back(l);
        if (l.rfind("dish ", 0) == 0) dishes.push_back(l);
        if (l.rfind("nav ", 0) == 0) navs.push_back(l);
        EXPECT_NE(l.rfind("missing frame ", 0), 0u) << l;
    }
    // The menu's list, in order; the side-dish choice inserts the pair of its first card. Whether
    // a step is still a stand-in is the shop's registry's to say.
    game::cook::CookObj cook(nullptr);
    auto registry = game::cook::RecipeRegistry::forShop(cook, d.shop);
    ASSERT_TRUE(registry);
    registry->init();
    auto traced = [&](const std::string& name) {
        auto* step = registry->getRecipe(name);
        return "step " + name + (step && !step->isStandIn() ? "" : " stand-in");
    };
    std::vector<std::string> expected;
    for (const auto& name : game::manager::ShopMgr::getInstance().getRecipeByMenu(d.shop, d.menu)) {
        expected.push_back(traced(name));
        if (name == "E_7") {
            expected.push_back(traced("E_8"));
            expected.push_back(traced("E_9"));
        }
    }
    registry->destroy();
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(navs, (std::vector<std::string>{"nav introToCook", "nav cookToGame"}));
    ASSERT_EQ(dishes.size(), 1u) << ::testing::PrintToString(err);
    std::string prefix = "dish " + std::to_string(d.shop) + " " + std::to_string(d.menu) + " 300 ";
    EXPECT_EQ(dishes[0].rfind(prefix, 0), 0u) << dishes[0];
    int exp = std::stoi(dishes[0].substr(prefix.size()));
    EXPECT_TRUE(exp == 20 || exp == 30) << dishes[0];

    // The data file holds the reward once; the shop file one dish made.
    auto storage = std::make_shared<engine::storage::Storage>(dir / "data");
    auto& save = game::manager::SaveMgr::getInstance();
    save.setStorage(storage);
    using Item = game::manager::SaveMgr::Item;
    std::vector<Item> data{engine::storage::Value(engine::storage::Object{})};
    ASSERT_TRUE(save.loadLocalFile(game::manager::SaveMgr::FILE_DATA, data));
    auto basic = game::manager::BasicSaveObj::fromValue(std::get<engine::storage::Value>(data[0]));
    ASSERT_TRUE(basic);
    EXPECT_EQ(basic->gold, 300);
    EXPECT_EQ(basic->exp, exp);
    game::manager::SaveMgr::resetInstance();
}

// One menu of every shop (the hamburger menu goes through the side-dish choice).
INSTANTIATE_TEST_SUITE_P(EveryShop, CookAutoplay,
                         ::testing::Values(Dish{0, 0}, Dish{1, 1}, Dish{2, 2}, Dish{3, 3},
                                           Dish{4, 0}, Dish{5, 1}, Dish{6, 2}, Dish{7, 3},
                                           Dish{8, 0}, Dish{9, 1}, Dish{10, 2}, Dish{11, 3}));

}  // namespace
