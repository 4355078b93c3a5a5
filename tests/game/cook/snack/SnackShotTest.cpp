#include "tests/game/cook/StepShots.h"
#include "tests/game/cook/burger/BurgerFixture.h"

namespace game::testing {

struct SnackShotsEnv {
    static constexpr const char* name = "PELIO_SNACK_SHOTS";
};
// Pictures of the snack shop's skewer and plating, for looking at (with PELIO_SNACK_SHOTS
// set).
using SnackShotTest = StepShots<BurgerFixture, SnackShotsEnv>;

TEST_F(SnackShotTest, SkewerAndPlating) {
    // The finished platings last, before the player's finish is paid (its popups would stay).
    const Shot shots[] = {
        {3, "F_10", "addMat", 0.1, "f10_sheet.png"}, {3, "F_10", "addMat", 0.5, "f10_threaded.png"},
        {3, "F_10", "out", 0.2, "f10_out.png"},      {0, "F_6", "addMat", 0.2, "f6_egg.png"},
        {3, "F_6", "addMat", 0.2, "f6_parsley.png"}, {0, "F_6", "showBtn", 0.32, "f6_done0.png"},
        {1, "F_6", "showBtn", 0.32, "f6_done1.png"}, {2, "F_6", "showBtn", 0.32, "f6_done2.png"},
        {3, "F_6", "showBtn", 0.32, "f6_done3.png"},
    };
    shootAll(5, shots, {"F_6"});
}

}  // namespace game::testing
