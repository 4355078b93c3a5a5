// Pictures of every pie scene that a menu draws its own way, in one language, for looking at;
// runs only when PELIO_PIE_LOOKS_SHOTS names a folder to write them to (PELIO_PIE_LOOKS_LANG
// ko or ja for those languages, en otherwise). The file names start with the language.
#include <cstdlib>
#include <string>
#include <vector>

#include "game/Main.h"
#include "tests/game/cook/StepShots.h"
#include "tests/game/cook/pie/PieFixture.h"

namespace game::testing {

// Four tests each hand a table of moments to shootEach, which makes the output name and passes
// every row to shoot, along with a callback that starts the cooking for that row. SetUp fixes the
// language first, in both _lang and the global Main::LANG, so the drawn pictures and the file
// names agree. TearDown then resets the global.
struct PieLooksShotsEnv {
    // PieLooksPumpkinMeatShotsEnv uses the same variable, so one setting turns on both sets of
    // pictures. Their names can't clash in the shared folder: this set puts the language in front
    // (en_l2.png), the other puts it at the end (l12_add_en.png).
    static constexpr const char* name = "PELIO_PIE_LOOKS_SHOTS";
};

class PieLooksShotTest : public StepShots<PieFixture, PieLooksShotsEnv> {
  protected:
    // One row of a table. Rows may differ only in after, as wheatMix does at 0.4, 2.5 and 6.0, so
    // each needs its own file name or a later picture would take the name of an earlier one.
    struct Moment {
        int menu;
        const char* step;
        const char* act;
        double after;
        std::string file;
    };
    void SetUp() override {
        StepShots::SetUp();
        const char* lang = std::getenv("PELIO_PIE_LOOKS_LANG");
        // The null test comes first because building a std::string from an unset variable's null
        // pointer is undefined. The match is exact, so "KO" or "fr" gives en.
        _lang = lang && (std::string(lang) == "ko" || std::string(lang) == "ja") ? lang : "en";
        Main::LANG = _lang;
    }
    // Main::LANG outlives the fixture, so a ko or ja run would carry over into later tests of the
    // same process. It goes back to the fixed value en, not to what it held before SetUp.
    void TearDown() override {
        Main::LANG = "en";
        StepShots::TearDown();
    }
    void shootEach(const std::vector<Moment>& moments) {
        for (const auto& m : moments) {
            // Shot takes a plain character pointer, so this string has to stay alive until shoot
            // returns. With ko, l2.png becomes ko_l2.png.
            const std::string file = _lang + "_" + m.file;
            shoot({m.menu, m.step, m.act, m.after, file.c_str()}, [this](const Shot& at) {
                // The row's step is followed by L_17 whatever the menu, so an L_1 row cooks {L_1,
                // L_17} and an L_17 row lists that step twice.
                cookPie(at.menu, {at.step, "L_17"});
            });
        }
    }
    std::string _lang;
};

TEST_F(PieLooksShotTest, CrustSteps) {
    shootEach({{0, "L_1", "wheat", 1.5, "l1_wheat.png"},
               {0, "L_1", "butter", 1.0, "l1_butter.png"},
               {0, "L_1", "wheatMix", 0.4, "l1_mix0.png"},
               {0, "L_1", "wheatMix", 2.5, "l1_mix1.png"},
               {0, "L_1", "wheatMix", 6.0, "l1_mix2.png"},
               {0, "L_2", "roll", 1.2, "l2.png"},
               {0, "L_3", "addMat", 0.7, "l3_add.png"},
               {0, "L_3", "press", 0.3, "l3_press.png"},
               {0, "L_3", "fork", 1.0, "l3_fork0.png"},
               {0, "L_3", "fork", 2.2, "l3_fork1.png"}});
}

TEST_F(PieLooksShotTest, FillingSteps) {
    // The act must be one that the step runs for that menu: L_6 has walnut, cherry and lemon for
    // menus 1 to 3, but addMat for 0, 4 and 5.
    shootEach({{0, "L_5", "addMat", 0.7, "l5_apple_add.png"},
               {0, "L_5", "appleMix", 1.5, "l5_apple_mix.png"},
               {2, "L_5", "addMat", 0.7, "l5_cherry_add.png"},
               {2, "L_5", "cherryMix", 1.5, "l5_cherry_mix.png"},
               {3, "L_5", "addMat", 0.7, "l5_lemon_add.png"},
               {3, "L_5", "lemonMix", 1.5, "l5_lemon_mix.png"},
               {1, "L_11", "egg", 0.8, "l11_egg.png"},
               {1, "L_11", "sugarMix", 0.4, "l11_sugar0.png"},
               {1, "L_11", "sugarMix", 3.0, "l11_sugar1.png"},
               {1, "L_11", "addMat", 0.7, "l11_add.png"},
               {1, "L_11", "walnutMix", 2.0, "l11_walnut1.png"},
               {1, "L_11", "walnutMix", 5.0, "l11_walnut2.png"},
               {0, "L_6", "addMat", 0.7, "l6_apple.png"},
               {1, "L_6", "walnut", 1.5, "l6_walnut.png"},
               {2, "L_6", "cherry", 1.5, "l6_cherry.png"},
               {3, "L_6", "lemon", 1.5, "l6_lemon.png"},
               {4, "L_6", "addMat", 0.7, "l6_pumpkin.png"},
               {5, "L_6", "addMat", 0.7, "l6_meat.png"}});
}

TEST_F(PieLooksShotTest, TopAndOvenSteps) {
    shootEach({{0, "L_7", "cut", 2.5, "l7_strips.png"},
               {2, "L_7", "cut", 2.0, "l7_slits.png"},
               {4, "L_7", "cut", 2.0, "l7_face.png"},
               {5, "L_7", "cut", 2.0, "l7_meat.png"},
               {0, "L_8", "dough", 2.0, "l8_lattice.png"},
               {0, "L_8", "sauce", 1.5, "l8_apple_glaze.png"},
               {1, "L_8", "sauce", 1.5, "l8_walnut_glaze.png"},
               {2, "L_8", "addMat", 0.7, "l8_cherry.png"},
               {3, "L_8", "addMat", 0.7, "l8_lemon.png"},
               {4, "L_8", "addMat", 0.7, "l8_pumpkin.png"},
               {5, "L_8", "addMat", 0.7, "l8_meat.png"},
               {0, "L_9", "close", 0.5, "l9_close.png"},
               {0, "L_9", "timer", 0.8, "l9_timer.png"},
               {4, "L_9", "timer", 8.0, "l9_bake.png"},
               {3, "L_9", "open", 0.2, "l9_open.png"}});
}

TEST_F(PieLooksShotTest, FinishAndPlatingSteps) {
    shootEach({{0, "L_10", "sieve", 1.0, "l10_sugar.png"},
               {1, "L_10", "cut0", 0.3, "l10_walnut_cut.png"},
               {4, "L_10", "addMat", 0.7, "l10_star.png"},
               {5, "L_10", "grater", 2.0, "l10_cheese.png"},
               {5, "L_10", "parsley", 1.5, "l10_parsley.png"},
               {2, "L_10", "cut3", 0.3, "l10_cherry_cut.png"},
               {0, "L_17", "addMat", 0.7, "l17_apple.png"},
               {1, "L_17", "addMat", 0.7, "l17_walnut.png"},
               {2, "L_17", "addMat", 0.7, "l17_cherry.png"},
               {3, "L_17", "showBtn", 0.8, "l17_lemon.png"},
               {4, "L_17", "addMat", 0.7, "l17_pumpkin.png"},
               {5, "L_17", "showBtn", 0.8, "l17_meat.png"}});
}

}  // namespace game::testing
