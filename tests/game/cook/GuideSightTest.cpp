// What the player has put into a vessel is still seen once the next action's guide shows over
// it: cooked by the guide-following player on offscreen GL, at the first frame of the next
// action with a guide up, the cooking screen (the step, the guides over it) is drawn with and
// without the layer, and the pixels that differ are most of the layer's own paint. A layer under
// the vessel's front or under the stirring arrow changes few of them.
#include <cstdlib>
#include <string>
#include <vector>

#include "game/cook/CookObj.h"
#include "game/cook/LookChecks.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/kit/KitStep.h"
#include "game/screens/InCook.h"
#include "tests/game/cook/CookRunFixture.h"
#include "tests/game/cook/EveryDish.h"
#include "tests/game/cook/GlShots.h"
#include "tests/game/cook/Sight.h"

namespace game::testing {

namespace {
struct Under {
    Dish dish;
    const char* step;
    const char* next;  // the action whose guide shows over what came before
    std::vector<const char*> layers;
};

const Under UNDER[] = {
    // the walnut filling: the sugars and the syrup under the first stir's arrow, the cinnamon
    // under the walnuts' drag hand, the walnuts under the second stir's arrow
    {{11, 1}, "L_11", "sugarMix", {"bowlBSugar0000", "bowlSugar0000", "bowlSyrup0000"}},
    {{11, 1}, "L_11", "addMat", {"bowlCinnamon0000"}},
    {{11, 1}, "L_11", "walnutMix", {"bowlWalnut0000"}},
    // the sweet and sour sauce: what was dropped in under the second stir's arrow
    {{10, 2},
     "K_14",
     "tangsuMix2",
     {"panCarrot20000", "panCucumber0000", "panPine0000", "panOnion0000"}},
};

constexpr int W = 480, H = 800;
constexpr int OPAQUE = 128;   // alpha that counts as the layer's paint
constexpr int DIFFERS = 24;   // sum of channel differences that counts as a changed pixel
constexpr float SEEN = 0.5f;  // of a layer's paint, at least, seen in the frame

bool guideUp(cook::CookObj& c) {
    for (engine::display::DisplayObject* g :
         {static_cast<engine::display::DisplayObject*>(c.rotGuide()),
          static_cast<engine::display::DisplayObject*>(c.dragGuide()),
          static_cast<engine::display::DisplayObject*>(c.touchGuide()),
          static_cast<engine::display::DisplayObject*>(c.dirGuide()),
          static_cast<engine::display::DisplayObject*>(c.shakeGuide())})
        if (g && g->visible()) return true;
    return false;
}
}  // namespace

class GuideSightTest : public ShellFixture, public ::testing::WithParamInterface<Under> {};

TEST_P(GuideSightTest, WhatWasAddedShowsUnderTheNextGuide) {
    const Under& u = GetParam();
    makeGame();
    std::string error;
    ASSERT_TRUE(lookOnGl(_harness, _game, &error)) << error;
    cook::LookChecks looks(harness().app().renderer());
    bool looked = false;
    std::vector<std::string> faults;
    auto look = [&](cook::CookObj& c, cook::RecipeStep& step) {
        looked = true;
        for (const char* name : u.layers) {
            auto* layer = sight::find(step, name);
            if (!layer) {
                faults.push_back(std::string(name) + " not shown");
                continue;
            }
            const std::vector<uint8_t> alone = looks.picture(*layer);
            const std::vector<uint8_t> with = looks.picture(c);
            layer->setVisible(false);
            const std::vector<uint8_t> without = looks.picture(c);
            layer->setVisible(true);
            int paint = 0, seen = 0;
            for (size_t i = 0; i < static_cast<size_t>(W * H); ++i) {
                if (alone[i * 4 + 3] >= OPAQUE) ++paint;
                int d = 0;
                for (size_t k = 0; k < 3; ++k) d += std::abs(with[i * 4 + k] - without[i * 4 + k]);
                if (d >= DIFFERS) ++seen;
            }
            if (paint == 0 || static_cast<float>(seen) < SEEN * static_cast<float>(paint))
                faults.push_back(std::string(name) + ": " + std::to_string(seen) + " of " +
                                 std::to_string(paint) + " px seen");
        }
    };
    const std::string result = cookByGuides(harness(), *_game, u.dish, {}, [&] {
        auto* screen = dynamic_cast<screens::InCook*>(_game->screen("cook"));
        auto* c = screen ? screen->cookObj() : nullptr;
        auto* step = c && c->state() == cook::CookObj::State::Running
                         ? dynamic_cast<cook::kit::KitStep*>(c->nowScene())
                         : nullptr;
        if (!step || step->stepName() != u.step || step->nowAct() != u.next || !guideUp(*c))
            return true;
        look(*c, *step);
        return false;
    });
    ASSERT_TRUE(looked) << u.step << " " << u.next << " never came with a guide: " << result;
    EXPECT_TRUE(faults.empty()) << u.step << " at " << u.next << ": "
                                << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Steps, GuideSightTest, ::testing::ValuesIn(UNDER),
                         [](const ::testing::TestParamInfo<Under>& i) {
                             return std::string(i.param.step) + "_" + i.param.next;
                         });

}  // namespace game::testing
