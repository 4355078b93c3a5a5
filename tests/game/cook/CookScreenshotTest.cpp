/*
 * Draws the cooking chrome, the clear effects and a set of props, and judges them by pixels:
 * colours at single points, counts of drawn pixels in a rectangle, and crops compared with each
 * other. A test puts objects under root, lets h->wait bring them to a chosen moment and calls
 * shoot before it reads any pixels of that moment. Times add up from an object's init, and 480 by
 * 800 is the whole stage, so a zero count over it means that nothing is left on show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/anim/WorldClock.h"
#include "engine/app/App.h"
#include "engine/app/Harness.h"
#include "engine/display/Quad.h"
#include "game/Assets.h"
#include "game/cook/BubbleObj.h"
#include "game/cook/Particles.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/ani/BoilAni.h"
#include "game/cook/ani/ButterAni.h"
#include "game/cook/ani/EggAni.h"
#include "game/cook/ani/FireAni.h"
#include "game/cook/ani/FogAni.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/ani/SuccessAni.h"
#include "game/cook/material/OilObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/manager/AniMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/SoundMgr.h"
#include "tests/game/cook/CookShotFixture.h"

namespace game::cook::testing {
namespace {

using CookScreenshotTest = CookShotFixture;

// The pixel checks cover only the progress bar. The bubble, the three guides and the arrows appear
// in the chrome shot with no expectation on them.
TEST_F(CookScreenshotTest, BarBubbleAndGuides) {
    auto bar = ProgressObj::create(&host);
    bar->setPosition(-1, 250);
    root->addChild(bar);
    bar->init(10, 5);
    bar->setBar(6);
    bar->incScore(false);
    bar->incScore(false);
    auto bubble = root->addChild(std::make_shared<BubbleObj>());
    bubble->setPosition(330, 180);
    bubble->show("Pour the milk into the bowl!");
    auto drag = root->addChild(std::make_shared<GuideAni>(GuideAni::DRAG));
    drag->setPosition(340, 430);
    // Rotation is in radians, so 145 degrees becomes about 2.53.
    drag->setRotation(145 * 3.14159265f / 180);
    drag->init();
    auto touch = root->addChild(std::make_shared<GuideAni>(GuideAni::TOUCH));
    touch->setPosition(440, 330);
    touch->init();
    auto press = root->addChild(std::make_shared<GuideAni>(GuideAni::PRESS));
    press->setPosition(90, 420);
    press->init();
    auto atlas = Assets::getAtlasCookUI();
    struct Arrow {
        const char* frame;
        float x, y, deg;
    };
    for (Arrow a : {Arrow{"dirArrow0000", 100, 640, 45}, Arrow{"shakeArrow0000", 320, 570, 90},
                    Arrow{"rotArrow0000", 240, 640, 0}}) {
        auto img =
            root->addChild(std::make_shared<engine::display::Image>(atlas->getFrame(a.frame)));
        // With the pivot in the middle, the position below places the arrow's centre and the
        // rotation turns it on the spot.
        img->alignPivotCenter();
        img->setPosition(a.x, a.y);
        img->setRotation(a.deg * 3.14159265f / 180);
    }
    h->wait(0.4);
    shoot("chrome");
    // Six of ten units are filled, so a point near the left end lies in the fill and one near the
    // right end lies in the groove.
    auto filled = at(40, 276), empty = at(400, 276);
    EXPECT_GT(filled[1], filled[0]);                 // the green fill
    EXPECT_LT(empty[0] + empty[1] + empty[2], 200);  // the dark groove beyond six units
    bar->init();                                     // a bar of no units draws empty
    bar->setBar(3);
    shoot("bar_empty");
    // This point was green in the first shot, so a low green value now shows that setBar(3) paints
    // no fill when the bar has no units.
    auto none = at(40, 276);
    EXPECT_LT(none[1], 100);
}

// Each clear effect shows where it plays and leaves nothing once it has ended: the small burst
// from (240, 450) gone 1 s after it starts, the large one 2.5 s after, the complete text at
// (240, 300) in the player's language with its four fireworks shown one by one.
TEST_F(CookScreenshotTest, ClearEffectOfEachKind) {
    Particles::forceHardware(true);  // to see the bursts the software renderer goes without
    // One object plays all the effects in turn, so each init has to start afresh after the one
    // before. The empty-stage checks in between keep leftovers from being counted for the next
    // effect.
    auto fx = root->addChild(std::make_shared<SuccessAni>());
    fx->init(SuccessAni::CLEAR_MAT);
    h->wait(0.3);
    shoot("clear_mat");
    EXPECT_GT(drawnIn(190, 400, 290, 500), 500);
    // This brings the small burst to 1.1 s, just after its end at 1 s. The large one is likewise
    // checked at 3 s, after its end at 2.5 s.
    h->wait(0.8);
    shoot("clear_mat_end");
    EXPECT_EQ(drawnIn(0, 0, 480, 800), 0);
    fx->init(SuccessAni::CLEAR_SCENE);
    h->wait(0.5);
    shoot("clear_scene");
    EXPECT_GT(drawnIn(140, 350, 340, 550), 5000);
    h->wait(2.5);
    shoot("clear_scene_end");
    EXPECT_EQ(drawnIn(0, 0, 480, 800), 0);
    // The fireworks' places, in the order they are shown at 0.25, 0.5, 0.75 and 1 s.
    const std::array<std::array<int, 2>, 4> fireworks = {
        {{100, 120}, {380, 428}, {111, 374}, {343, 179}}};
    // Counts drawn pixels in a 30 by 30 box around a firework's place, 900 at most, of which the
    // later check wants more than 200.
    auto firework = [&](size_t i) {
        const auto [x, y] = fireworks[i];
        return drawnIn(x - 15, y - 15, x + 15, y + 15);
    };
    std::vector<std::vector<uint8_t>> words;
    for (auto [lang, name] :
         {std::pair{manager::Lang::KO, "ko"}, std::pair{manager::Lang::JA, "ja"},
          std::pair{manager::Lang::EN, "en"}}) {
        SCOPED_TRACE(name);
        // The language has to be set before init, which starts the text in it.
        manager::LangSetting::set(lang);
        fx->init(SuccessAni::CLEAR_FOOD);
        // At 0.4 s only the first firework is due, so the loop below starts at index 1 and expects
        // the other three places to be empty.
        h->wait(0.4);
        shoot(std::string("clear_food_early_") + name);
        for (size_t i = 1; i < 4; ++i) EXPECT_EQ(firework(i), 0) << "firework " << i;
        // The total is now 1.2 s, past the last firework at 1 s, so all four places must be drawn.
        h->wait(0.8);
        shoot(std::string("clear_food_") + name);
        EXPECT_GT(drawnIn(140, 250, 340, 350), 5000);
        for (size_t i = 0; i < 4; ++i) EXPECT_GT(firework(i), 200) << "firework " << i;
        // The crop is taken at the same moment for each language and covers the 200 by 100 area
        // around the text at (240, 300).
        words.push_back(crop(140, 250, 340, 350));
        h->wait(3);
        shoot(std::string("clear_food_end_") + name);
        EXPECT_EQ(drawnIn(0, 0, 480, 800), 0);
    }
    // All three pairs are compared, because two checks alone would let the first and last
    // languages share one picture.
    EXPECT_NE(words[0], words[1]);
    EXPECT_NE(words[1], words[2]);
    EXPECT_NE(words[0], words[2]);
}

// Builds a prop of kind T on the table and starts it.
template <class T, class... Args>
std::function<std::shared_ptr<engine::display::DisplayObject>()> maker(
    engine::display::Sprite* table, Args... args) {
    // The arguments are captured by value, so the function can be called again and builds a new
    // prop each time, as the two passes over the props need. The table is held as a raw pointer
    // and must outlive the function.
    return [table, args...] {
        auto p = std::make_shared<T>(args...);
        table->addChild(p);
        p->init();
        return std::shared_ptr<engine::display::DisplayObject>(p);
    };
}

// Each prop, alone on the table, draws mostly within 100 px of its place, and nothing of it
// stays once it is taken off; then all of them together, to look at.
TEST_F(CookScreenshotTest, PropsAndTools) {
    Particles::forceHardware(true);
    struct Prop {
        const char* what;
        float x, y;
        std::function<std::shared_ptr<engine::display::DisplayObject>()> make;
    };
    auto* on = root.get();
    const std::vector<Prop> props = {
        {"fire", 240, 565, maker<FireAni>(on, FireAni::CIRCLE)},
        {"boil", 240, 470, maker<BoilAni>(on, BoilAni::POT_WATER)},
        {"fog", 230, 380, maker<FogAni>(on)},
        {"butter", 360, 700, maker<ButterAni>(on, Act{})},
        {"egg", 430, 320, maker<EggAni>(on, &host, Act{})},
        {"shaker", 90, 420, maker<PowderSObj>(on, PowderSObj::PEPPER, Act{})},
        {"oil", 150, 640, maker<OilObj>(on, &host, Act{})},
    };
    // Runs after make(), so a prop has already been added and started at its default position when
    // it is moved, before the next frame.
    auto place = [](const Prop& p, const std::shared_ptr<engine::display::DisplayObject>& o) {
        o->setPosition(p.x, p.y);
    };
    for (const auto& p : props) {
        SCOPED_TRACE(p.what);
        auto o = p.make();
        place(p, o);
        h->wait(0.6);
        shoot(std::string("prop_") + p.what);
        const int all = drawnIn(0, 0, 480, 800);
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        // The window is cut off at the stage edges: the egg at (430, 320) gets x from 330 to 480
        // instead of 530, and the shaker at x 90 starts at 0 instead of -10.
        const int near = drawnIn(std::max(0, x - 100), std::max(0, y - 100), std::min(480, x + 100),
                                 std::min(800, y + 100));
        // This check is needed beside the next one, since a prop that draws nothing would pass
        // that with 0 >= 0.
        EXPECT_GT(near, 200);
        // At least half of the drawn pixels must lie in the window: 300 near out of 600 passes,
        // 300 out of 601 does not.
        EXPECT_GE(near * 2, all);
        // The variable o still holds the prop during the check below, so the stage has to be empty
        // because of the removal, not because the object was destroyed.
        o->removeFromParent(true);
        h->wait(0.5);
        shoot(std::string("prop_gone_") + p.what);
        EXPECT_EQ(drawnIn(0, 0, 480, 800), 0);
    }
    std::vector<std::shared_ptr<engine::display::DisplayObject>> all;
    for (const auto& p : props) {
        all.push_back(p.make());
        place(p, all.back());
    }
    h->wait(0.6);
    // The press lands on the oil's place and drags it 60 px up. The shot is taken while it is
    // still held, so the release has to come last.
    h->down(150, 640);
    h->move(150, 580);
    h->wait(0.5);
    shoot("props");
    h->up(150, 580);
}

}  // namespace
}  // namespace game::cook::testing
