#include "tests/game/cook/StepShots.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

struct BurgerShotsEnv {
    static constexpr const char* name = "PELIO_BURGER_SHOTS";
};
// Pictures of the hamburger shop's scenes on the offscreen GL renderer, for looking at; runs
// only when PELIO_BURGER_SHOTS names a folder to write them to.
using BurgerShotTest = StepShots<BurgerFixture, BurgerShotsEnv>;

TEST_F(BurgerShotTest, EachScene) {
    // A shot this long after the action starts.
    const std::vector<Shot> shots = {
        {0, "E_1", "butter", 1.0, "e1_butter.png"},
        {0, "E_1", "roastT", 1.2, "e1_roast.png"},
        {0, "E_2", "addMat", 0.7, "e2_add.png"},
        {0, "E_2", "salt", 0.8, "e2_salt.png"},
        {0, "E_2", "removeMat", 0.2, "e2_off.png"},
        {3, "E_3", "pepper", 0.8, "e3_pepper.png"},
        {2, "E_3", "addEgg", 1.0, "e3_egg.png"},
        {5, "E_3", "roastMat", 1.5, "e3_shrimp.png"},
        {5, "E_3", "removeMat", 0.3, "e3_off.png"},
        {1, "E_6", "menu", 2.5, "e6_menu.png"},
        {1, "E_6", "sauceMenu", 1.2, "e6_sauce.png"},
        {1, "E_6", "cream", 1.5, "e6_cream.png"},
        {0, "E_7", "menu", 1.2, "e7.png"},
        {0, "E_9", "addMat", 0.8, "e9_add.png"},
        {0, "E_9", "roastMat", 1.5, "e9_roast.png"},
        {0, "E_11", "addMat1", 0.7, "e11_add.png"},
        {0, "E_11", "mayo", 1.0, "e11_mayo.png"},
        {0, "E_11", "cornMix", 1.5, "e11_mix.png"},
    };
    for (const auto& s : shots)
        shoot(s, [this](const Shot& at) { cookSteps(at.menu, {at.step, "E_12"}); });
    // The plated steak burger with fries, picked out of layer order.
    list = {"E_12"};
    manager::ShopMgr::getInstance().nowShopId = 4;
    manager::ShopMgr::getInstance().nowMenuId = 1;
    screen().initialize();
    cook().tmpObj().setList("deco", {5, 0, 2, 1, 4, 3});
    cook().tmpObj().setInt("sauce", 0);
    cook().tmpObj().setInt("side", 0);
    wait(2.5);
    harness().shot((_shots / "e12.png").string());
    frames(1);
}

}  // namespace game::testing
