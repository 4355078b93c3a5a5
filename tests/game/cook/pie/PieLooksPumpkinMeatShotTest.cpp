// Pictures of the pumpkin steamer, the blender, the meat press and the meat pan at the moments
// their looks change, in each language, for looking at; runs only when PELIO_PIE_LOOKS_SHOTS
// names a folder to write them to.
#include "game/manager/Lang.h"
#include "tests/game/cook/GlShots.h"
#include "tests/game/cook/StepShots.h"
#include "tests/game/cook/pie/PieFillingFixture.h"

namespace game::testing {

struct PieLooksPumpkinMeatShotsEnv {
    static constexpr const char* name = "PELIO_PIE_LOOKS_SHOTS";
};

class PieLooksPumpkinMeatShotTest
    : public StepShots<PieFillingFixture, PieLooksPumpkinMeatShotsEnv> {
  protected:
    void TearDown() override {
        manager::LangSetting::set(manager::Lang::EN);
        StepShots::TearDown();
    }
    // The moments of `step` in each language, each file named after its moment and language.
    void shootEach(const std::string& step) {
        static const std::vector<Shot> moments = {
            {4, "L_12", "addMat", 0.7, "l12_add"},    {4, "L_12", "fire", 0.6, "l12_fire"},
            {4, "L_12", "roast", 0.8, "l12_roast"},   {4, "L_12", "open", 0.3, "l12_open"},
            {4, "L_14", "open", 0.0, "l14_closed"},   {4, "L_14", "addMat", 0.8, "l14_opened"},
            {4, "L_14", "egg", 0.8, "l14_egg"},       {4, "L_14", "close", 0.3, "l14_close"},
            {4, "L_14", "mix", 2.0, "l14_mix"},       {5, "L_15", "mat", 0.7, "l15_mat"},
            {5, "L_15", "push", 1.2, "l15_push"},     {5, "L_15", "cut", 0.0, "l15_cut"},
            {5, "L_15", "cut", 0.75, "l15_scissors"}, {5, "L_16", "oil", 0.8, "l16_oil"},
            {5, "L_16", "addMat", 0.7, "l16_add"},    {5, "L_16", "salt", 0.9, "l16_salt"},
            {5, "L_16", "meatMix", 1.5, "l16_mix"},
        };
        for (auto [lang, code] :
             {std::pair{manager::Lang::EN, "en"}, std::pair{manager::Lang::KO, "ko"},
              std::pair{manager::Lang::JA, "ja"}}) {
            manager::LangSetting::set(lang);
            for (const auto& m : moments) {
                if (m.step != step) continue;
                const std::string file = std::string(m.file) + "_" + code + ".png";
                shoot({m.menu, m.step, m.act, m.after, file.c_str()}, [this](const Shot& s) {
                    cookPie(s.menu, {s.step, "L_17"});
                });
            }
        }
    }
};

TEST_F(PieLooksPumpkinMeatShotTest, Steamer) {
    shootEach("L_12");
}
TEST_F(PieLooksPumpkinMeatShotTest, Blender) {
    shootEach("L_14");
}
TEST_F(PieLooksPumpkinMeatShotTest, Press) {
    shootEach("L_15");
}
TEST_F(PieLooksPumpkinMeatShotTest, Pan) {
    shootEach("L_16");
}

}  // namespace game::testing
