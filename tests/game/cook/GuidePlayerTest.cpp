/*
 * Puts one guide at a time on a cooking screen and checks the touches a GuidePlayer answers it
 * with. The fixture updates the player at the end of each frame; its touches go through the app to
 * the stage, where a listener appends them to a shared list. A test shows a guide, calls act() to
 * cut one gesture out of that list, then compares positions with the guide's geometry. The last
 * two tests cover the verdict on a step that never ends and the point touched while an ad covers
 * the game.
 */
#include <cmath>

#include "engine/display/TouchEvent.h"
#include "game/cook/GuidePlayer.h"
#include "tests/game/cook/CookRunFixture.h"

namespace game::testing {

using engine::display::TouchPhase;

// The player on a cooking screen whose step shows one guide; the stage records every touch.
class GuidePlayerTest : public CookRunFixture {
  protected:
    void SetUp() override {
        CookRunFixture::SetUp();
        player = std::make_unique<cook::GuidePlayer>(
            [this] { return _game.get(); },
            [this](TouchPhase p, float x, float y) { harness().app().touch(p, x, y); },
            [this](bool ok, const std::string& why) { result = (ok ? "ok " : "fail ") + why; },
            true);
        hook = harness().app().addFrameEndHook([this](bool) { player->update(); });
        harness().stage().addEventListener(
            engine::display::TouchEvent::TOUCH, [this](engine::core::Event& e) {
                auto& te = static_cast<engine::display::TouchEvent&>(e);
                touches.push_back(te.touch());
            });
        start({"A_1", "A_2"});
        wait(0.5);
    }
    void TearDown() override {
        // The hook calls through `player`, so it must go before the player is freed; a frame run
        // in between would use a null pointer.
        harness().app().removeFrameEndHook(hook);
        player.reset();
        CookRunFixture::TearDown();
    }
    // Lets the player perform one gesture: the touches from its press to its release.
    void act() {
        // Touches left from an earlier gesture are dropped, so front() is this gesture's press.
        // The loop gives up after 200 frames, which can leave the list empty or without its
        // release.
        touches.clear();
        for (int i = 0; i < 200; ++i) {
            frames(1);
            if (!touches.empty() && touches.back().phase() == TouchPhase::Ended) return;
        }
    }
    // Needs a recorded touch: front() and back() are undefined on an empty list.
    engine::Point first() const { return {touches.front().globalX(), touches.front().globalY()}; }
    engine::Point last() const { return {touches.back().globalX(), touches.back().globalY()}; }

    std::unique_ptr<cook::GuidePlayer> player;
    uint64_t hook = 0;
    std::vector<engine::display::Touch> touches;
    std::string result;
};

TEST_F(GuidePlayerTest, FollowsEachGuideTheWayItPoints) {
    struct Case {
        const char* guide;
        std::function<void(cook::CookObj&)> show;
        engine::Point from, to;
    };
    // The end of a 160 px stroke at 145 degrees, with y growing downwards: about (-131, +92), so
    // from (340, 430) the hand ends near (209, 522), down and to the left.
    const float c145 = 160 * std::cos(145 * 3.14159265f / 180),
                s145 = 160 * std::sin(145 * 3.14159265f / 180);
    const std::vector<Case> cases = {
        {"tap hand", [](cook::CookObj& c) { c.showTouchGuide(300, 310); }, {300, 310}, {300, 310}},
        {"drag hand at 145",
         [](cook::CookObj& c) { c.showDragGuide(340, 430, 145); },
         {340, 430},
         {340 + c145, 430 + s145}},
        {"arrow at 0 points down",
         [](cook::CookObj& c) { c.showDirGuide(240, 400); },
         {240, 340},
         {240, 460}},
        {"arrow at 90 points left",
         [](cook::CookObj& c) { c.showDirGuide(240, 400, 90); },
         {300, 400},
         {180, 400}},
        {"press hand",
         [](cook::CookObj& c) { c.showPressGuide(100, 200); },
         {100, 200},
         {100, 200}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.guide);
        k.show(cook());
        act();
        // Stops here when no gesture came, before first() and last() read the list.
        ASSERT_GE(touches.size(), 2u);
        EXPECT_EQ(touches.front().phase(), TouchPhase::Began);
        EXPECT_EQ(touches.back().phase(), TouchPhase::Ended);
        EXPECT_NEAR(first().x, k.from.x, 1.5);
        EXPECT_NEAR(first().y, k.from.y, 1.5);
        EXPECT_NEAR(last().x, k.to.x, 1.5);
        EXPECT_NEAR(last().y, k.to.y, 1.5);
        cook().hideTouchGuide();
        cook().hideDragGuide();
        cook().hideDirGuide();
        cook().hidePressGuide();
        frames(400);  // the player tries the gesture a few more times, then stops
    }
}

TEST_F(GuidePlayerTest, ShakesAlongTheDoubleArrowAndCirclesTheRoundOne) {
    cook().showShakeGuide(240, 500, 90);  // up and down
    act();
    float minY = 1e9f, maxY = -1e9f;
    for (const auto& t : touches) {
        // At 90 degrees the double arrow is vertical, so x holds still and the stroke shows only
        // in y.
        EXPECT_NEAR(t.globalX(), 240, 0.5);
        minY = std::min(minY, t.globalY());
        maxY = std::max(maxY, t.globalY());
    }
    EXPECT_GT(maxY - minY, 100);
    cook().hideShakeGuide();
    frames(400);

    cook().showRotGuide(240, 520);
    act();
    // Enough samples that the radius check below follows a path; it holds for the press and
    // release too.
    ASSERT_GT(touches.size(), 16u);
    for (const auto& t : touches)
        EXPECT_NEAR(std::hypot(t.globalX() - 240, t.globalY() - 520), 80, 1.5);
}

TEST_F(GuidePlayerTest, AStepItCannotFinishFailsTheRunByName) {
    // The scripted step shows nothing the player can act on.
    wait(cook::GuidePlayer::STEP_LIMIT + 1);
    // The wait follows STEP_LIMIT but this text spells out 120, so the two must change together.
    EXPECT_EQ(result, "fail step A_1 was not finished within 120 s");
    EXPECT_TRUE(player->finished());
}

}  // namespace game::testing

namespace game::testing {

TEST_F(GuidePlayerTest, AnAdOverTheGameIsClosedFirst) {
    bool covered = true;
    // `covered` is captured by reference, so clearing it below uncovers the game for the player
    // without setting a new callback.
    player->setAdCover([&]() -> std::optional<engine::Point> {
        if (!covered) return std::nullopt;
        return engine::Point{430, 50};
    });
    cook().showTouchGuide(300, 310);
    act();
    // The tap hand is already showing at (300, 310), yet the first press goes to the ad's point.
    EXPECT_NEAR(first().x, 430, 0.5);
    EXPECT_NEAR(first().y, 50, 0.5);
    covered = false;
    act();
    EXPECT_NEAR(first().x, 300, 0.5);
}

}  // namespace game::testing
