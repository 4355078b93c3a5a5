// The heroine on the cooking screen is the character, not her bare skeleton: she stands large
// in front of the kitchen in her cooking scene, reacts to a tap on her head, and says the dish
// tastes good when a step clears and when the dish is done.
#include "game/manager/AniMgr.h"
#include "game/objects/ani/CharAni.h"
#include "tests/game/cook/CookRunFixture.h"

namespace game::testing {
namespace {

using objects::ani::CharAni;

class CookHeroineTest : public CookRunFixture {
  protected:
    int soundCount(const std::string& name) {
        int n = 0;
        for (const auto& l : sound().log()) n += l == "sound " + name ? 1 : 0;
        return n;
    }
    int tastesGood() {
        return soundCount(manager::SOUND_TASTE_GOOD0) + soundCount(manager::SOUND_TASTE_GOOD1);
    }
    // Frames until her animation is no longer `from` (at most a second).
    std::string nextAni(const CharAni& her, const std::string& from) {
        for (int i = 0; i < 60 && her.currentAni() == from; ++i) frames(1);
        return her.currentAni();
    }
    static bool ready(const std::string& a) { return a == "cook_ready1" || a == "cook_ready2"; }
};

TEST_F(CookHeroineTest, SheReactsToTapsAndTastesEachClearedStep) {
    start({"A_1", "A_2"});
    wait(1.5);
    ASSERT_TRUE(steps.count("A_1"));
    auto* her = screen().heroine();
    ASSERT_NE(her, nullptr);
    EXPECT_EQ(her, manager::AniMgr::getInstance().getCharAni().get());
    EXPECT_EQ(her->parent(), &screen());
    EXPECT_TRUE(her->visible());
    EXPECT_FLOAT_EQ(her->x(), 240);
    EXPECT_FLOAT_EQ(her->y(), 390);
    EXPECT_FLOAT_EQ(her->scaleX(), 1.2f);
    EXPECT_EQ(her->scene(), CharAni::SCENE_COOK);
    EXPECT_TRUE(ready(her->currentAni())) << her->currentAni();
    EXPECT_TRUE(her->hasZoneListeners(0));

    // A tap on her head, where the stage shows it.
    sound().clearLog();
    auto head = her->zone(0)->localToGlobal({85, 120});
    harness().tap(head.x, head.y);
    EXPECT_EQ(her->currentAni(), "act_head1");
    EXPECT_EQ(soundCount(manager::SOUND_HIT), 1);
    EXPECT_EQ(tastesGood(), 0);

    // The first step clears: her reaction and its voice.
    sound().clearLog();
    const std::string before = her->currentAni();
    steps["A_1"]->finish();
    const std::string clear = nextAni(*her, before);
    EXPECT_TRUE(clear == CharAni::ANI_COOK_CLEAR1 || clear == CharAni::ANI_COOK_CLEAR2) << clear;
    EXPECT_EQ(tastesGood(), 1);
    // A tap during it does nothing.
    harness().tap(head.x, head.y);
    EXPECT_EQ(her->currentAni(), clear);

    // The next step puts her back in her cooking pose; the last one completes the dish.
    wait(cook::CookObj::CLEAR_PAUSE + cook::CookObj::CHANGE_TIME + 0.2);
    ASSERT_TRUE(steps.count("A_2"));
    ASSERT_EQ(steps["A_2"]->inits, 1);
    EXPECT_EQ(her->scene(), CharAni::SCENE_COOK);
    sound().clearLog();
    const std::string pose = her->currentAni();
    steps["A_2"]->finish();
    EXPECT_EQ(nextAni(*her, pose), CharAni::ANI_COOK_COMPLETE);
    EXPECT_EQ(tastesGood(), 1);

    // Leaving: she is detached and hidden, never freed, and the next holder gets her back.
    screen().disposeTemporarily();
    EXPECT_EQ(her->parent(), nullptr);
    EXPECT_FALSE(her->visible());
    EXPECT_FALSE(her->hasZoneListeners(0));
    EXPECT_FALSE(her->disposed());
}

// Her voice on a tap: three taps in ten, over many seeded taps.
TEST_F(CookHeroineTest, AVoiceAnswersThreeTapsInTen) {
    auto her = manager::AniMgr::getInstance().getCharAni();
    struct Case {
        uint64_t seed;
    } cases[] = {{1}, {7}, {2024}};
    for (const auto& c : cases) {
        engine::core::Random::game().seed(c.seed);
        her->initSceneAni(CharAni::SCENE_DEFAULT);
        sound().clearLog();
        const int taps = 3000;
        for (int i = 0; i < taps; ++i) {
            her->ani("d1");  // every tap a first one, so each plays the hit sound
            her->tapLeg();
        }
        const int voices = soundCount(manager::SOUND_HIT_LUMI0) +
                           soundCount(manager::SOUND_HIT_LUMI1) +
                           soundCount(manager::SOUND_HIT_LUMI2);
        EXPECT_EQ(soundCount(manager::SOUND_HIT), taps) << c.seed;
        // 900 expected; the binomial spread is 25, so 800 to 1000 holds for any fair source.
        EXPECT_GT(voices, 800) << c.seed;
        EXPECT_LT(voices, 1000) << c.seed;
        for (const char* v :
             {manager::SOUND_HIT_LUMI0, manager::SOUND_HIT_LUMI1, manager::SOUND_HIT_LUMI2})
            EXPECT_GT(soundCount(v), 200) << v << " " << c.seed;
    }
    her->destroy();
}

}  // namespace
}  // namespace game::testing
