// Pictures of the pie shop's filling scenes on the offscreen GL renderer, for looking at; runs
// only when PELIO_PIE_FILLING_SHOTS names a folder to write them to.
#include "tests/game/cook/GlShots.h"
#include "tests/game/cook/StepShots.h"
#include "tests/game/cook/pie/PieFillingFixture.h"

namespace game::testing {

struct PieFillingShotsEnv {
    static constexpr const char* name = "PELIO_PIE_FILLING_SHOTS";
};

class PieFillingShotTest : public StepShots<PieFillingFixture, PieFillingShotsEnv> {};

TEST_F(PieFillingShotTest, EachScene) {
    const std::vector<Shot> shots = {
        {0, "L_5", "addMat", 0.7, "l5_add.png"},  {3, "L_5", "lemonMix", 1.5, "l5_mix.png"},
        {0, "L_6", "addMat", 0.7, "l6_add.png"},  {2, "L_6", "cherry", 1.5, "l6_pour.png"},
        {1, "L_11", "walnutMix", 1.5, "l11.png"}, {4, "L_12", "roast", 0.5, "l12.png"},
        {4, "L_14", "mix", 2.0, "l14.png"},       {5, "L_15", "cut", 0.3, "l15.png"},
        {5, "L_16", "meatMix", 1.5, "l16.png"},
    };
    for (const auto& s : shots)
        shoot(s, [this](const Shot& shot) { cookPie(shot.menu, {shot.step, "L_17"}); });
}

}  // namespace game::testing
