#include "tests/game/cook/StepShots.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

struct CakeShotsEnv {
    static constexpr const char* name = "PELIO_CAKE_SHOTS";
};
// Pictures of the cake shop's bowls and plating, for looking at (with PELIO_CAKE_SHOTS set).
using CakeShotTest = StepShots<BurgerFixture, CakeShotsEnv>;

TEST_F(CakeShotTest, BowlsAndPlating) {
    // Shot before the player's finish is paid (its popups would stay over the next).
    const Shot shots[] = {
        {4, "J_11", "syrupMix", 2.5, "j11_mix.png"},
        {2, "J_13", "sieve", 1.5, "j13_sieve.png"},
        {3, "J_13", "addMat", 0.6, "j13_sieved3.png"},
        {4, "J_13", "addMat", 0.6, "j13_cream4.png"},
        {2, "J_13", "showBtn", 0.32, "j13_done2.png"},
        {0, "J_13", "showBtn", 0.32, "j13_done0.png"},
        {5, "J_13", "showBtn", 0.32, "j13_done5.png"},
    };
    shootAll(9, shots, {"J_13"});
}

}  // namespace game::testing
