#include "tests/game/cook/StepShots.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

struct PizzaShotsEnv {
    static constexpr const char* name = "PELIO_PIZZA_SHOTS";
};
// Pictures of the pizza shop's plating, for looking at (with PELIO_PIZZA_SHOTS set).
using PizzaShotTest = StepShots<BurgerFixture, PizzaShotsEnv>;

TEST_F(PizzaShotTest, Plating) {
    // Shot before the player's finish is paid (its popups would stay over the next).
    const Shot shots[] = {
        {0, "B_13", "showPizza", 0.2, "b13_zoom0.png"},
        {0, "B_13", "showBtn", 0.32, "b13_done0.png"},
        {2, "B_13", "showBtn", 0.32, "b13_done2.png"},
        {4, "B_13", "showBtn", 0.32, "b13_done4.png"},
    };
    shootAll(1, shots, {});
}

}  // namespace game::testing
