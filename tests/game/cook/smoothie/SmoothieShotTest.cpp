/*
 * Cooks chosen smoothie steps with the player running and saves a picture at a set moment of each.
 * SetUp must first build the game and then move it to GL, because the test draws through that
 * harness. Each table row starts a dish of its own and disposes of it before the next.
 */
#include <cstdlib>
#include <filesystem>

#include "tests/game/cook/GlShots.h"
#include "tests/game/cook/smoothie/SmoothieFixture.h"

namespace game::testing {

// Pictures of the smoothie shop's scenes on the offscreen GL renderer, for looking at; runs
// only when PELIO_SMOOTHIE_SHOTS names a folder to write them to.
class SmoothieShotTest : public SmoothieFixture {
  protected:
    void SetUp() override {
        const char* dir = std::getenv("PELIO_SMOOTHIE_SHOTS");
        // An unset and an empty variable both skip here, before any game is built, and the test
        // body does not run.
        if (!dir || !*dir) GTEST_SKIP() << "PELIO_SMOOTHIE_SHOTS is not set";
        _shots = dir;
        SmoothieFixture::SetUp();
        std::string error;
        ASSERT_TRUE(moveToGl(_harness, _game, _shots, &error)) << error;
    }
    std::filesystem::path _shots;
};

TEST_F(SmoothieShotTest, EachScene) {
    struct Shot {
        int menu;
        const char* step;
        const char* act;
        double after;
        const char* file;
    };
    const std::vector<Shot> shots = {
        {0, "I_1", "addMat", 0.7, "i1_add.png"},    {2, "I_1", "wash", 1.5, "i1_wash.png"},
        {3, "I_1", "removeMat", 0.2, "i1_out.png"}, {0, "I_3", "milk", 1.5, "i3.png"},
        {0, "I_4", "timer", 0.8, "i4_timer.png"},   {0, "I_4", "putOut", 0.2, "i4_out.png"},
        {0, "I_5", "cream", 1.2, "i5.png"},         {0, "I_6", "addMat", 0.7, "i6_add.png"},
        {0, "I_6", "turnOff", 0.2, "i6_run.png"},   {3, "I_7", "addMat", 0.7, "i7_add.png"},
        {1, "I_7", "milk", 1.5, "i7_milk.png"},     {2, "I_7", "turnOff", 0.3, "i7_run.png"},
        {0, "I_8", "sauce", 1.0, "i8_sauce.png"},   {3, "I_8", "addMat", 0.6, "i8_add.png"},
        {3, "I_8", "showBtn", 0.8, "i8_done.png"},
    };
    for (const auto& s : shots) {
        // Rows for I_8 list it twice.
        cookSmoothie(s.menu, {s.step, "I_8"});
        play();
        // The step is checked too, as "addMat" alone would match I_1, I_6, I_7 or I_8.
        ASSERT_TRUE(until([&] { return running(s.step) && nowAct() == s.act; })) << s.file;
        // The player keeps playing meanwhile: row one is shot 0.7 s after "addMat" comes up.
        wait(s.after);
        harness().shot((_shots / s.file).string());
        stopPlayer();
        frames(1);
        cook().disposeTemporarily();
        frames(1);
    }
}

}  // namespace game::testing
