/*
 * Cooks one shop dish per table row, has the guide-following player bring its first step to a
 * named action, lets that action run for a while and saves the screen as a picture. Nothing in a
 * picture is compared, so a row fails only when its action is never reached. Each row clears the
 * cooking screen before the next one starts.
 */
#include <filesystem>

#include "tests/game/cook/StepShots.h"
#include "tests/game/cook/pasta/PastaFixture.h"

namespace game::testing {

struct PastaShotsEnv {
    static constexpr const char* name = "PELIO_PASTA_SHOTS";
};
// Pictures of the pasta shop's scenes (and the pizza's pan), for looking at.
using PastaShotTest = StepShots<PastaFixture, PastaShotsEnv>;

TEST_F(PastaShotTest, EachScene) {
    // The picture is taken in `steps[0]`, `after` seconds once `act` has been reached; a second
    // name is just the step that would follow.
    struct Shot {
        int shop, menu;
        std::vector<std::string> steps;
        const char* act;
        double after;
        const char* file;
    };
    const std::vector<Shot> shots = {
        {3, 2, {"D_12", "D_13"}, "tongs2", 3.0, "d12_stir2.png"},
        {3, 0, {"D_12", "D_13"}, "ketchup", 1.5, "d12_ketchup.png"},
        {3, 2, {"D_12", "D_13"}, "milk", 1.5, "d12_milk.png"},
        {3, 0, {"D_12", "D_13"}, "addNoodle", 0.7, "d12_noodle.png"},
        {3, 0, {"D_12", "D_13"}, "tongs2", 0.5, "d12_stir2_start0.png"},
        {3, 0, {"D_12", "D_13"}, "tongs2", 3.0, "d12_stir2_0.png"},
        {3, 2, {"D_12", "D_13"}, "tongs2", 0.5, "d12_stir2_start2.png"},
        {3, 5, {"D_12", "D_13"}, "tongs2", 3.0, "d12_stir2_5.png"},
        {3, 0, {"D_1", "D_2"}, "addMat", 0.7, "d1_add.png"},
        {3, 0, {"D_1", "D_2"}, "tongs", 1.5, "d1_stir.png"},
        {3, 0, {"D_1", "D_2"}, "removeMat", 0.4, "d1_out.png"},
        {3, 0, {"D_3", "D_12"}, "removeMat", 0.2, "d3_open.png"},
        {3, 4, {"D_8", "D_9"}, "tongs", 1.5, "d8_stir.png"},
        {3, 1, {"D_5", "D_12"}, "roastMat", 2.0, "d5_roast.png"},
        {3, 5, {"D_11", "D_12"}, "removeMat", 0.3, "d11_out.png"},
        {1, 1, {"B_4", "B_5"}, "roastMat", 2.0, "b4_roast.png"},
        {3, 4, {"D_12", "D_13"}, "menu", 1.2, "d12_menu.png"},
        {3, 4, {"D_12", "D_13"}, "tongs", 2.5, "d12_stir.png"},
        // Last: a player who finishes the dish is paid, and the reward's popups stay.
        {3, 3, {"D_13"}, "showBtn", 0.32, "d13.png"},
    };
    for (const auto& s : shots) {
        cookShop(s.shop, s.menu, s.steps);
        // A failed row ends the whole test here, so the rows after it leave no picture.
        ASSERT_TRUE(playTo(s.steps[0], s.act)) << s.file;
        // The player goes on working during the wait, which is why a stir is caught in
        // mid-movement: "tongs2" with 3.0 shows three seconds of stirring.
        play();
        wait(s.after);
        harness().shot((_shots / s.file).string());
        // The player has to stop before the step it is touching is torn down.
        stopPlayer();
        frames(1);
        cook().disposeTemporarily();
        frames(1);
    }
}

}  // namespace game::testing
