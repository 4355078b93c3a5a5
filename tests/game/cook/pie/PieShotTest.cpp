#include "tests/game/cook/StepShots.h"
#include "tests/game/cook/pie/PieFixture.h"

namespace game::testing {

// Pictures of the pie shop's crust, top, oven, finish and plating scenes, for looking at; runs
// only when PELIO_PIE_SHOTS names a folder to write them to.
struct PieShotsEnv {
    static constexpr const char* name = "PELIO_PIE_SHOTS";
};
using PieShotTest = StepShots<PieFixture, PieShotsEnv>;

TEST_F(PieShotTest, EachScene) {
    const Shot shots[] = {
        {0, "L_1", "wheat", 1.5, "l1_wheat.png"},     {0, "L_1", "egg", 0.8, "l1_egg.png"},
        {0, "L_1", "wheatMix", 2.0, "l1_mix.png"},    {0, "L_2", "roll", 1.2, "l2.png"},
        {0, "L_3", "addMat", 0.7, "l3_add.png"},      {0, "L_3", "fork", 2.0, "l3_fork.png"},
        {0, "L_7", "cut", 2.5, "l7_strips.png"},      {2, "L_7", "cut", 2.0, "l7_slits.png"},
        {4, "L_7", "cut", 2.0, "l7_face.png"},        {0, "L_8", "dough", 2.0, "l8_lattice.png"},
        {4, "L_8", "addMat", 0.7, "l8_add.png"},      {1, "L_8", "sauce", 1.5, "l8_glaze.png"},
        {0, "L_9", "timer", 0.8, "l9_timer.png"},     {3, "L_9", "open", 0.2, "l9_open.png"},
        {0, "L_10", "sieve", 0.8, "l10_sieve.png"},   {4, "L_10", "addMat", 0.7, "l10_star.png"},
        {5, "L_10", "grater", 2.0, "l10_cheese.png"}, {1, "L_10", "cut1", 0.2, "l10_cut.png"},
        {2, "L_17", "addMat", 0.7, "l17_add.png"},    {5, "L_17", "showBtn", 0.8, "l17_done.png"},
    };
    for (const auto& s : shots)
        shoot(s, [this](const Shot& at) { cookPie(at.menu, {at.step, "L_17"}); });
}

}  // namespace game::testing
