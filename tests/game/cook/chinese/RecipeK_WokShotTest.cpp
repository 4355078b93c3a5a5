/*
 * Walks a table of wok, fry and sauce scenes and hands each row to the shared shot fixture, which
 * gets the action, the time and the picture's file name from it. The callback passed along uses
 * only the menu and the step, and starts that step with K_15 after it. No picture is compared with
 * anything here.
 */
#include "tests/game/cook/StepShots.h"
#include "tests/game/cook/chinese/ChineseWokFixture.h"

namespace game::testing {

// The variable's name travels as a type because StepShots takes its settings as a template
// parameter.
struct ChineseWokShotsEnv {
    static constexpr const char* name = "PELIO_CHINESE_WOK_SHOTS";
};
// Pictures of the chinese restaurant's wok, fry and sauce scenes, for looking at (with
// PELIO_CHINESE_WOK_SHOTS set).
using RecipeK_WokShotTest = StepShots<ChineseWokFixture, ChineseWokShotsEnv>;

TEST_F(RecipeK_WokShotTest, EachScene) {
    const Shot shots[] = {
        {0, "K_5", "chili", 1.5, "k5_chili.png"},
        {0, "K_5", "roastMat", 2.0, "k5_roast.png"},
        {0, "K_5", "addMat", 0.7, "k5_add.png"},
        {0, "K_5", "salt", 1.2, "k5_salt.png"},
        {0, "K_5", "boil2", 2.0, "k5_mussels.png"},
        {0, "K_7", "roastMat", 2.0, "k7_roast.png"},
        {0, "K_7", "chunjang", 1.5, "k7_paste.png"},
        {0, "K_7", "jjajangMix", 1.5, "k7_mix.png"},
        {0, "K_7", "jjajangMix2", 0.7, "k7_mix2.png"},
        {5, "K_10", "eggMix", 1.5, "k10_egg.png"},
        {5, "K_10", "addMat", 0.7, "k10_add.png"},
        {5, "K_10", "riceMix", 2.0, "k10_rice.png"},
        {2, "K_13", "oil", 1.5, "k13_oil.png"},
        {2, "K_13", "roast", 1.0, "k13_fry.png"},
        {2, "K_13", "removeMat", 0.3, "k13_out.png"},
        {2, "K_14", "soy", 1.5, "k14_soy.png"},
        {2, "K_14", "addMat", 0.7, "k14_add.png"},
        {2, "K_14", "tangsuMix2", 1.5, "k14_mix.png"},
    };
    for (const auto& s : shots)
        shoot(s, [this](const Shot& at) { cookChinese(at.menu, {at.step, "K_15"}); });
}

}  // namespace game::testing
