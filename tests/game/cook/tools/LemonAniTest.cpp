/*
 * Plays the lemon squeeze and the bubble animation by waiting between taps and restarts, then
 * checks state, sounds and reports at chosen moments. The lemon takes one tap after its entrance,
 * fills the bar with three drops and reports only once the squeeze ends. The bubbles have no
 * callback, so they are judged by playing and visible alone.
 */
#include <memory>

#include "game/cook/ani/FallBubbleAni.h"
#include "game/cook/ani/LemonAni.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

constexpr float X = 300, Y = 380;

class LemonAniTest : public CookFixture {};

TEST_F(LemonAniTest, OneTapAfterTheEntranceThenThreeDropsAndTheReport) {
    auto lemon = std::make_shared<LemonAni>(nullptr, recorder());
    root->addChild(lemon);
    lemon->setPosition(X, Y);
    lemon->init();
    EXPECT_EQ(lemon->frm(), 1);
    h.tap(X, Y);  // during the entrance: nothing
    h.wait(0.6);
    EXPECT_EQ(lemon->frm(), 1);
    // touchFlag opens the lemon to one tap; the accepted tap clears it and moves frm from 1 to 2.
    EXPECT_TRUE(lemon->touchFlag());
    h.tap(X, Y);
    EXPECT_EQ(lemon->frm(), 2);
    EXPECT_FALSE(lemon->touchFlag());
    h.tap(X, Y);  // only one tap is taken
    EXPECT_EQ(lemon->frm(), 2);
    h.wait(1.4);
    EXPECT_EQ(bar->count(), 3);
    EXPECT_EQ(soundCount(manager::SOUND_WATER_DROP), 3);
    EXPECT_TRUE(reports.empty());  // the bar runs ahead of the end of the squeeze
    h.wait(0.7);
    EXPECT_EQ(reports, (std::vector<std::string>{report(1, 0)}));
    EXPECT_EQ(host.count("showClear 0"), 1);
    EXPECT_TRUE(lemon->destroyed());
    lemon->destroy();
}

TEST_F(LemonAniTest, LeavingMidSqueezeCallsNothing) {
    auto lemon = std::make_shared<LemonAni>(nullptr, recorder());
    root->addChild(lemon);
    lemon->setPosition(X, Y);
    lemon->init();
    h.wait(0.6);
    h.tap(X, Y);
    h.wait(0.3);
    // The tap was 0.3 s ago, so the squeeze is still running. Waiting 3 s afterwards outlasts the
    // roughly 2.1 s in which a full squeeze reports.
    step.cancelOwned();
    lemon->destroy();
    h.wait(3);
    EXPECT_TRUE(reports.empty());
}

TEST_F(LemonAniTest, TheEggBubblesPlayOncePerStartAndHide) {
    auto bubbles = std::make_shared<FallBubbleAni>();
    root->addChild(bubbles);
    bubbles->setPosition(240, 530);
    for (int i = 0; i < 2; ++i) {
        bubbles->init();
        EXPECT_TRUE(bubbles->visible());
        EXPECT_TRUE(bubbles->playing());
        h.wait(0.6);
        // The restart comes at 0.6 s. The animation must still play 0.9 s later and be over 1.4 s
        // after the restart. Without the restart it would have ended by 1.4 s from the first
        // start, before the check at 1.5 s.
        bubbles->init();  // again while playing: from the start
        h.wait(0.9);
        EXPECT_TRUE(bubbles->playing());
        h.wait(0.5);
        EXPECT_FALSE(bubbles->playing());
        EXPECT_FALSE(bubbles->visible());
    }
    bubbles->destroy();
    bubbles->destroy();
    EXPECT_EQ(bubbles->numChildren(), 0);
}

}  // namespace
}  // namespace game::cook::testing
