/*
 * Lists moments in the cutlet shop's cooking steps and hands them to the shared StepShots fixture
 * to be pictured.
 */
#include "tests/game/cook/StepShots.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

// A string literal cannot be a template argument, so the variable's name travels in a type.
struct CutletShotsEnv {
    static constexpr const char* name = "PELIO_CUTLET_SHOTS";
};
// Pictures of the cutlet shop's scenes, for looking at (with PELIO_CUTLET_SHOTS set).
using CutletShotTest = StepShots<BurgerFixture, CutletShotsEnv>;

TEST_F(CutletShotTest, EachScene) {
    // The leading number is the menu, which must contain the step: H_7 belongs to menu 1, H_9 to
    // menu 3.
    const Shot shots[] = {
        {0, "H_2", "pepper", 1.0, "h2_pepper.png"},  {0, "H_3", "addMat", 0.7, "h3_add.png"},
        {1, "H_4", "tap", 1.2, "h4_tap.png"},        {0, "H_5", "removeMat", 0.3, "h5_off.png"},
        {0, "H_6", "roastMat", 2.0, "h6_roast.png"}, {1, "H_7", "addMat", 0.7, "h7_add.png"},
        {1, "H_7", "open", 0.3, "h7_open.png"},      {2, "H_8", "mayo", 1.0, "h8_mayo.png"},
        {3, "H_8", "onionMix", 1.5, "h8_mix.png"},   {3, "H_9", "addMat", 0.7, "h9_add.png"},
        {3, "H_9", "rollUp", 0.6, "h9_roll.png"},    {0, "H_12", "addMat", 0.7, "h12_add.png"},
        {0, "H_13", "ladle", 0.7, "h13_ladle.png"},  {3, "H_13", "showBtn", 0.8, "h13_done.png"},
    };
    // 7 is the shop id that CutletStepTest also sets.
    shootAll(7, shots, {"H_13"});
}

}  // namespace game::testing
