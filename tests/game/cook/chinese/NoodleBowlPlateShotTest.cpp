/*
 * Takes a picture of each listed moment of the Chinese restaurant's steps. A row of the table
 * gives the menu, the step, the action, a number and the picture's file name, and shoot gets it
 * together with a callback that sets the kitchen up for that row through cookChinese.
 */
#include "tests/game/cook/StepShots.h"
#include "tests/game/cook/chinese/NoodleBowlPlateFixture.h"

namespace game::testing {

struct NoodleBowlPlateShotsEnv {
    static constexpr const char* name = "PELIO_CHINESE_A_SHOTS";
};
// Pictures of the noodle, bowl and plating scenes of the Chinese restaurant, for looking at
// (with PELIO_CHINESE_A_SHOTS set).
using NoodleBowlPlateShotTest = StepShots<NoodleBowlPlateFixture, NoodleBowlPlateShotsEnv>;

TEST_F(NoodleBowlPlateShotTest, EachScene) {
    const Shot shots[] = {
        {0, "K_1", "roll", 1.2, "k1_roll.png"},       {0, "K_2", "press", 0.8, "k2_press.png"},
        {0, "K_2", "cut", 0.3, "k2_cut.png"},         {0, "K_3", "water", 1.0, "k3_water.png"},
        {0, "K_3", "addMat", 0.7, "k3_add.png"},      {0, "K_3", "roast", 1.0, "k3_boil.png"},
        {0, "K_3", "removeMat", 0.4, "k3_out.png"},   {1, "K_9", "egg", 1.0, "k9_egg.png"},
        {1, "K_9", "eggMix", 1.5, "k9_mix.png"},      {2, "K_12", "addMat", 0.7, "k12_add.png"},
        {2, "K_12", "starch", 1.2, "k12_starch.png"}, {2, "K_12", "meatMix", 1.5, "k12_mix.png"},
        {2, "K_15", "ladle", 0.7, "k15_left.png"},    {0, "K_15", "addMat", 0.4, "k15_in.png"},
        {1, "K_15", "showBtn", 0.8, "k15_done.png"},
    };
    for (const auto& s : shots)
        shoot(s, [this](const Shot& at) {
            std::vector<std::string> steps{at.step};
            // K_15 follows the pictured step, so a K_9 row cooks {"K_9", "K_15"}; a K_15 row cooks
            // that step alone.
            if (steps[0] != "K_15") steps.push_back("K_15");
            cookChinese(at.menu, steps);
        });
}

}  // namespace game::testing
