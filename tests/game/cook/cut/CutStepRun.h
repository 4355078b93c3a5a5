#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/cook/GuidePlayer.h"
#include "game/cook/cut/CuttingBoardStep.h"
#include "tests/game/cook/CookRunFixture.h"
#include "tests/game/cook/GlShots.h"

namespace game::testing {

// A dish of one cutting-board step made of `data`, cooked by the guide-following player, which
// looks at the screen after every frame; `onFrame` then sees the same frame. On GL the look
// checks watch it too.
class CutStepRun : public CookRunFixture {
  protected:
    void SetUp() override {
        CookRunFixture::SetUp();
        if (onGl()) {
            std::string error;
            ASSERT_TRUE(lookOnGl(_harness, _game, &error)) << error;
        }
        cook::CookObj::sources().registry = [this](cook::CookObj& c, int) {
            std::map<int, cook::RecipeRegistry::Maker> makers;
            makers[1] = [this](cook::CookObj& cc, const std::string&) {
                return std::make_shared<cook::cut::CuttingBoardStep>(cc, data);
            };
            return std::make_shared<cook::RecipeRegistry>(c, 'A', 1, std::move(makers));
        };
        player = std::make_unique<cook::GuidePlayer>(
            [this] { return _game.get(); },
            [this](engine::display::TouchPhase p, float x, float y) {
                harness().app().touch(p, x, y);
            },
            [this](bool ok, const std::string& why) { result = (ok ? "ok " : "fail ") + why; },
            false);
        if (onGl()) player->watchLooks(harness().app().renderer());
        hook = harness().app().addFrameEndHook([this](bool) {
            // The fixture's own clock hook stayed with the null stage.
            if (onGl()) engine::anim::WorldClock::shared().advanceElapsed();
            player->update();
            onFrame();
        });
    }
    void TearDown() override {
        harness().app().removeFrameEndHook(hook);
        player.reset();
        CookRunFixture::TearDown();
    }
    virtual void onFrame() {}
    // Cooked on offscreen GL with the look checks watching (player->looks()).
    virtual bool onGl() const { return false; }

    cook::cut::CutSteps::Step data;
    std::unique_ptr<cook::GuidePlayer> player;
    uint64_t hook = 0;
    std::string result;
};

}  // namespace game::testing
