/*
 * Tests the pieces the cooking steps share: armatures, the finish button, the text bubble, the
 * hand guide, the change cover and the success effects. Most tests add one object to the fixture's
 * root, move time on with h.wait or h.frames and read the object's state between the steps, so the
 * waits are chosen to fall just before or after a change. The SuccessAniTest cases run once per
 * renderer kind. They swap the renderer through Assets, which is shared state, so each must put
 * the app's renderer back before it ends.
 */
#include <algorithm>
#include <memory>

#include "engine/anim/WorldClock.h"
#include "engine/display/TouchEvent.h"
#include "game/Assets.h"
#include "game/cook/BubbleObj.h"
#include "game/cook/ani/ChangeAni.h"
#include "game/cook/ani/CookArmature.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/ani/SuccessAni.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

using engine::anim::WorldClock;
using ChromeTest = CookFixture;

TEST_F(ChromeTest, EveryArmatureTheKitAsksForHasItsAnimationsAndLabels) {
    struct Rig {
        const char* armature;
        std::vector<const char*> animations;
        // All labels of the listed animations together, in any order. For "butter", "a1" and "a2"
        // between them must carry exactly "cut" and "appear"; a missing, extra or repeated label
        // fails, and an empty list means none may exist.
        std::vector<const char*> labels;
    };
    const Rig rigs[] = {
        {"touchGuide", {"a1"}, {}},
        {"dragGuide", {"a1"}, {}},
        {"pressGuide", {"a1"}, {}},
        {"successTxt", {"a1"}, {}},
        {"fireworkAni", {"a1"}, {}},
        {"butter", {"a1", "a2"}, {"cut", "appear"}},
        {"egg", {"a0", "a1", "a2", "a3"}, {"fall"}},
        {"fireC", {"a1"}, {}},
        {"fireQ", {"a1"}, {}},
        {"fireG", {"a1"}, {}},
        {"fireC2", {"a1"}, {}},
        {"boilFrypanY", {"a1"}, {}},
        {"boilPotW", {"a1"}, {}},
        {"boilPotY", {"a1"}, {}},
        {"fog", {"a1"}, {}},
        {"smoke", {"a1"}, {}},
        {"noodle", {"a1", "a2"}, {}},
        {"tuna", {"a1", "a2", "a3", "a4", "a5"}, {}},
        {"cream", {"a1"}, {}},
        {"cutter", {"a1"}, {}},
        {"tteok", {"a1"}, {}},
        {"scissors", {"a1"}, {"cut"}},
    };
    for (const auto& r : rigs) {
        SCOPED_TRACE(r.armature);
        auto a = CookArmature::build(r.armature);
        ASSERT_TRUE(a);
        std::vector<std::string> labels;
        for (const char* anim : r.animations) {
            ASSERT_TRUE(a->animation().gotoAndPlay(anim)) << anim;
            // current() is the animation just started, so it must be read before the next
            // gotoAndPlay.
            const auto* data = a->animation().current();
            for (const auto& l : data->labels) labels.push_back(l.name);
        }
        std::vector<std::string> want(r.labels.begin(), r.labels.end());
        // Both lists are sorted because the table does not follow the order of the labels in the
        // data.
        std::sort(labels.begin(), labels.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(labels, want);  // "cut" only where a step expects code 1
        a->dispose();
    }
    // The complete text plays the word of each language on its bone "body".
    auto txt = CookArmature::build("successTxt");
    auto* child = txt->getBone("body")->childArmature();
    ASSERT_NE(child, nullptr);
    for (const char* lang : {"ko", "ja", "en"}) EXPECT_TRUE(child->animation().gotoAndPlay(lang));
    auto cream = CookArmature::build("cream");
    // The kinds of cream are animations of the armature nested on the bone, not of "cream" itself.
    auto* kind = cream->getBone("cream")->childArmature();
    ASSERT_NE(kind, nullptr);
    for (const char* t : {"t0", "t1", "t2"}) EXPECT_TRUE(kind->animation().gotoAndPlay(t));
}

// The finish button at (420,700) and the video button at (60,700) stand at the foot of every
// plating: in each language the finish button keeps at least the room from the stage's right
// edge that the video button keeps from its left one, not running to the edge.
TEST_F(ChromeTest, TheFinishButtonKeepsTheVideoButtonsRoomFromTheStageEdge) {
    auto ui = Assets::getAtlasCookUI();
    ASSERT_TRUE(ui);
    for (const char* lang : {"0000", "0001", "0002"}) {
        const float video = ui->getFrame(std::string("videoBtn") + lang).width(),
                    finish = ui->getFrame(std::string("comBtn") + lang).width();
        // Both buttons are placed by their centres, each 60 px from its own edge. With widths of
        // 100 and 110 the gaps would be 60 - 50 = 10 and 480 - (420 + 55) = 5, which fails: the
        // finish button may not be wider than the video button.
        const float left = 60 - video / 2, right = 480 - (420 + finish / 2);
        EXPECT_GT(left, 0) << lang;
        EXPECT_GE(right, left) << lang << ": the finish button keeps " << right << " px";
    }
}

TEST_F(ChromeTest, BubblePopsInThenOnlyAFullyShownBubbleShrinksAway) {
    auto b = root->addChild(std::make_shared<BubbleObj>());
    EXPECT_FALSE(b->visible());
    b->show("");
    EXPECT_FALSE(b->visible());
    b->show("Put the bread on the board!");
    EXPECT_TRUE(b->visible());
    h.frames(1);
    EXPECT_LT(b->scaleX(), 1);  // popping in from 0.2
    b->hide();                  // ignored while popping in
    // Outlasts the pop. Had the hide above been kept for later, the bubble would be gone by now.
    h.wait(0.3);
    EXPECT_TRUE(b->visible());
    EXPECT_FLOAT_EQ(b->scaleX(), 1);
    b->show("");  // an empty text leaves it shown
    EXPECT_EQ(b->text(), "Put the bread on the board!");
    // The bubble is at full scale now, so this hide counts and leaves it at SMALL.
    b->hide();
    h.wait(0.3);
    EXPECT_FALSE(b->visible());
    EXPECT_FLOAT_EQ(b->scaleX(), BubbleObj::SMALL);
    b->hide();  // already shrunk: nothing
    b->show("Next");
    h.wait(0.3);
    EXPECT_TRUE(b->visible());
    EXPECT_EQ(b->textField()->text(), "Next");
    // A step change hides it by visibility alone; a later hide shrinks it unseen.
    b->setVisible(false);
    b->hide();
    h.wait(0.3);
    // After the unseen shrink, show must bring back both visibility and full scale.
    b->show("Again");
    EXPECT_TRUE(b->visible());
    h.wait(0.3);
    EXPECT_FLOAT_EQ(b->scaleX(), 1);
}

TEST_F(ChromeTest, ALongBubbleTextShrinksToFitItsBox) {
    auto b = root->addChild(std::make_shared<BubbleObj>());
    b->show("Short");
    int shortSize = b->textField()->fontSizeUsed();
    // The same text field is reused, so the size has to be worked out again for each text.
    b->show("A very long line of advice that cannot possibly fit a box this small at size 24");
    EXPECT_EQ(shortSize, 24);
    EXPECT_LT(b->textField()->fontSizeUsed(), 24);
    auto bounds = b->textField()->textBounds();
    EXPECT_LE(bounds.height, BubbleObj::TEXT_H);
    // The bubble must not take touches meant for what lies behind it.
    EXPECT_FALSE(b->touchable());
}

// init puts the guide on the clock and destroy takes it off, and this pair can be repeated.
// destroyAll is final: it drops the armature, and a later init does nothing.
TEST_F(ChromeTest, AHandGuideRunsOnlyWhileShownAndRestartsWhenShownAgain) {
    auto g = root->addChild(std::make_shared<GuideAni>(GuideAni::DRAG));
    EXPECT_FALSE(g->visible());
    g->destroy();  // hiding a hidden guide does nothing
    EXPECT_FALSE(g->visible());
    g->init();
    EXPECT_TRUE(g->running());
    h.wait(0.5);
    float t = g->armature()->animation().currentTime();
    EXPECT_GT(t, 0);
    g->init();  // shown again: restarts "a1"
    EXPECT_TRUE(g->visible());
    EXPECT_FLOAT_EQ(g->armature()->animation().currentTime(), 0);
    h.wait(0.2);
    g->destroy();
    EXPECT_FALSE(g->running());
    // Taken after destroy, so any later change would mean the clock still moves the armature.
    float held = g->armature()->animation().currentTime();
    h.wait(0.5);
    EXPECT_FLOAT_EQ(g->armature()->animation().currentTime(), held);  // off the clock
    g->destroyAll();
    g->init();
    EXPECT_FALSE(g->visible());  // ended for good
    EXPECT_EQ(g->armature(), nullptr);
}

TEST_F(ChromeTest, TheChangeCoverTakesEveryTouchForHalfASecond) {
    int taps = 0;
    auto under = root->addChild(std::make_shared<engine::display::Quad>(480, 800));
    under->addEventListener(engine::display::TouchEvent::TOUCH,
                            [&](engine::core::Event&) { ++taps; });
    // Added after the quad and so above it; that is why the tap at (100,100) reaches the cover
    // first.
    auto cover = root->addChild(std::make_shared<ChangeAni>());
    EXPECT_FALSE(cover->showing());
    cover->init();
    h.tap(100, 100);
    EXPECT_EQ(taps, 0);
    // Stops just short of the end, so the single frame that follows carries the cover past it.
    h.wait(0.45);
    EXPECT_TRUE(cover->showing());
    h.frames(1);
    EXPECT_FALSE(cover->showing());
    h.tap(100, 100);
    // One tap may send several touch events, so the test asks for more than none, not for exactly
    // one.
    EXPECT_GT(taps, 0);
    cover->destroy();
}

// The parameter is true for the app's own renderer and false for a SoftwareRenderer, under which
// the effect must have no particles.
class SuccessAniTest : public CookFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(SuccessAniTest, EndsOnTimeWithOrWithoutParticles) {
    bool hardware = GetParam();
    // Declared outside the condition because Assets goes on using it until the last line of the
    // test.
    SoftwareRenderer software;
    // Must come before the SuccessAni is made, since its particles are already checked right after
    // construction.
    if (!hardware) Assets::setRenderer(&software);
    auto fx = root->addChild(std::make_shared<SuccessAni>());
    EXPECT_EQ(fx->hasParticles(), hardware);

    struct Case {
        int kind;
        const char* sound;
        double end;
    };
    for (Case c :
         {Case{SuccessAni::CLEAR_MAT, manager::SOUND_MAT_SUCCESS, SuccessAni::MAT_END},
          Case{SuccessAni::CLEAR_SCENE, manager::SOUND_SCENE_CHANGE, SuccessAni::SCENE_END}}) {
        SCOPED_TRACE(c.kind);
        fx->init(c.kind);
        EXPECT_TRUE(fx->visible());
        EXPECT_EQ(soundCount(c.sound), 1);
        if (hardware) {
            auto* burst = c.kind == SuccessAni::CLEAR_MAT ? fx->smallBurst() : fx->largeBurst();
            EXPECT_TRUE(burst->isEmitting());
        }
        // The two waits bracket the end: still visible 0.05 s before it, gone 0.05 s after it.
        h.wait(c.end - 0.05);
        EXPECT_TRUE(fx->visible());
        h.wait(0.1);
        EXPECT_FALSE(fx->visible());
    }

    // Set before init, which picks the word's animation by the current language.
    manager::LangSetting::set(manager::Lang::JA);
    fx->init(SuccessAni::CLEAR_FOOD);
    EXPECT_TRUE(fx->textShown());
    EXPECT_EQ(soundCount(manager::SOUND_COOK_COMPLETE), 1);
    auto* word = fx->text()->getBone("body")->childArmature();
    EXPECT_EQ(word->animation().lastAnimationName(), "ja");
    // The fireworks start one after another: number 2 is up at 0.95 s, number 3 only by 1.05 s.
    h.wait(0.95);
    EXPECT_TRUE(fx->fireworkShown(2));
    EXPECT_FALSE(fx->fireworkShown(3));
    h.wait(0.1);
    EXPECT_TRUE(fx->fireworkShown(3));
    h.wait(3);  // ends when the text's animation completes
    EXPECT_FALSE(fx->visible());
    // The ended text must leave the shared clock, or the clock would go on advancing an armature
    // nobody sees.
    EXPECT_FALSE(WorldClock::shared().contains(fx->text()));
    fx->destroy();  // an ended effect: nothing visible happens
    EXPECT_FALSE(fx->visible());
    fx->destroyAll();
    // After destroyAll even a new init shows nothing.
    fx->init(SuccessAni::CLEAR_MAT);
    EXPECT_FALSE(fx->visible());
    // `software` dies with this scope, so Assets must not keep pointing to it.
    Assets::setRenderer(&h.app().renderer());
}

// A second init does not cancel the end the first one set. The check comes 0.5 + 0.55 = 1.05 s
// after the first init but only 0.55 s into the second, and the effect is already gone.
TEST_P(SuccessAniTest, AnEarlierEndStillPendingEndsTheNewerEffect) {
    SoftwareRenderer software;
    if (!GetParam()) Assets::setRenderer(&software);
    auto fx = root->addChild(std::make_shared<SuccessAni>());
    fx->init(SuccessAni::CLEAR_MAT);
    h.wait(0.5);
    fx->init(SuccessAni::CLEAR_SCENE);
    h.wait(0.55);
    EXPECT_FALSE(fx->visible());
    Assets::setRenderer(&h.app().renderer());
}

// Bool() supplies false and true, so every SuccessAniTest case runs twice.
INSTANTIATE_TEST_SUITE_P(Rendering, SuccessAniTest, ::testing::Bool());

}  // namespace
}  // namespace game::cook::testing
