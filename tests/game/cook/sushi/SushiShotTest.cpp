/*
 * Pictures the pan step G_5 at ten moments across menus 1, 2 and 4, the ones for which
 * RecipeG_5::flow gives a branch. SushiShotsEnv only hands the StepShots template its variable's
 * name.
 */
#include "tests/game/cook/StepShots.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

struct SushiShotsEnv {
    static constexpr const char* name = "PELIO_SUSHI_SHOTS";
};
// Pictures of the sushi shop's frying pan, for looking at (with PELIO_SUSHI_SHOTS set).
using SushiShotTest = StepShots<BurgerFixture, SushiShotsEnv>;

TEST_F(SushiShotTest, FryingPan) {
    // Within each menu the rows keep the order in which the step runs its actions.
    const Shot shots[] = {
        {1, "G_5", "addMat", 0.7, "g5_eel_add.png"},
        {1, "G_5", "sauce", 1.2, "g5_eel_sauce.png"},
        {1, "G_5", "sesame", 1.2, "g5_eel_sesame.png"},
        {1, "G_5", "roastMat", 2.0, "g5_eel_roast.png"},
        {1, "G_5", "removeMat", 0.3, "g5_eel_out.png"},
        {2, "G_5", "addMat", 0.7, "g5_beef_add.png"},
        {2, "G_5", "roastMat", 2.0, "g5_beef_roast.png"},
        {2, "G_5", "removeMat", 0.3, "g5_beef_out.png"},
        {4, "G_5", "pourEgg", 1.2, "g5_egg_pour.png"},
        {4, "G_5", "rollEgg", 0.8, "g5_egg_roll.png"},
    };
    shootAll(6, shots, {"G_8"});
}

}  // namespace game::testing
