// Contents that a stir turns stay inside their bowl at any turn: cooked by the guide-following
// player on offscreen GL up to the stir, the bowl's contents (every layer shown then, and the
// mix that comes to cover them) are drawn alone, what the stir turns turned through a whole
// round, and none of their paint lies outside the bowl's back and front.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "game/cook/CookObj.h"
#include "game/cook/GuidePlayer.h"
#include "game/cook/LookChecks.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/StirAction.h"
#include "game/cook/kit/VesselLayers.h"
#include "game/screens/InCook.h"
#include "tests/game/cook/CookRunFixture.h"
#include "tests/game/cook/EveryDish.h"
#include "tests/game/cook/GlShots.h"

namespace game::testing {

namespace {
struct Turning {
    Dish dish;
    const char* step;
    const char* stir;  // the action that turns the contents
    const char* mix;   // the frame of the mix that shows as it turns
};

const Turning TURNING[] = {
    {{7, 2}, "H_8", "cornMix", "bowlCornMix0000"},
    {{7, 3}, "H_8", "onionMix", "bowlOnionMix0000"},
    {{6, 0}, "G_1", "riceWash", "bowlRice0000"},
    {{6, 0}, "G_3", "riceMix", "bowlBoiledRice0000"},
    {{7, 0}, "H_3", "eggMix", "bowlEggMix0000"},
    {{2, 0}, "C_1", "mix", "bowlMixture0000"},
    {{9, 0}, "J_1", "powderMix", "bowlPowderMix0000"},
    {{9, 4}, "J_1", "icecreamMix", "bowlIcecreamMix0000"},
    {{11, 0}, "L_1", "wheatMix", "bowlWheatMix0000"},
    {{11, 1}, "L_11", "sugarMix", "bowlDough0000"},
    {{11, 1}, "L_11", "walnutMix", "bowlWalnutMix0000"},
};

constexpr int W = 480, H = 800;
constexpr int TURNS = 24;    // angles looked at in a round
constexpr int OPAQUE = 128;  // alpha that counts as drawn
constexpr int EDGE_PX = 12;  // soft edges a turned picture may spill
}  // namespace

class TurnInsideTest : public ShellFixture, public ::testing::WithParamInterface<Turning> {};

TEST_P(TurnInsideTest, TheTurnedContentsStayInTheirBowl) {
    const Turning& t = GetParam();
    makeGame();
    std::string error;
    ASSERT_TRUE(lookOnGl(_harness, _game, &error)) << error;
    Game& game = *_game;
    cook::LookChecks looks(harness().app().renderer());
    bool looked = false;
    std::string out;
    auto lookAtTurns = [&](cook::kit::VesselLayers& bowl, cook::kit::StirAction* stir) {
        looked = true;
        ASSERT_TRUE(bowl.contents && bowl.dropTarget && bowl.vesselFront);
        auto& contents = *bowl.contents;
        // What the stir turns: the whole contents, or the one layer it names.
        auto& turning = stir && stir->contents ? *stir->contents : contents;
        // The mix shows over the layers as the stir goes on: look at it too.
        engine::display::DisplayObject* mix = nullptr;
        for (int i = 0; i < contents.numChildren(); ++i)
            if (auto* img = dynamic_cast<engine::display::Image*>(contents.getChildAt(i));
                img && img->frame().name == t.mix)
                mix = img;
        ASSERT_NE(mix, nullptr) << t.mix;
        const bool mixShown = mix->visible();
        const float mixAlpha = mix->alpha();
        mix->setVisible(true);
        mix->setAlpha(1);
        const std::vector<uint8_t> back = looks.picture(*bowl.dropTarget);
        const std::vector<uint8_t> front = looks.picture(*bowl.vesselFront);
        const float turned = turning.rotation();
        int worst = 0;  // the turn that spills most
        for (int k = 0; k < TURNS; ++k) {
            turning.setRotation(turned + 2 * std::numbers::pi_v<float> * k / TURNS);
            const std::vector<uint8_t> px = looks.picture(contents);
            int outside = 0, x0 = W, y0 = H, x1 = -1, y1 = -1;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const size_t i = static_cast<size_t>(y * W + x) * 4 + 3;
                    if (px[i] < OPAQUE || back[i] >= OPAQUE || front[i] >= OPAQUE) continue;
                    ++outside;
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
            if (outside <= EDGE_PX || outside <= worst) continue;
            worst = outside;
            out = std::to_string(outside) + " px outside the bowl turned " +
                  std::to_string(360 * k / TURNS) + " degrees, within (" + std::to_string(x0) +
                  "," + std::to_string(y0) + ")-(" + std::to_string(x1) + "," + std::to_string(y1) +
                  ")";
        }
        turning.setRotation(turned);
        mix->setVisible(mixShown);
        mix->setAlpha(mixAlpha);
    };
    const std::string result = cookByGuides(harness(), game, t.dish, {}, [&] {
        auto* screen = dynamic_cast<screens::InCook*>(_game->screen("cook"));
        auto* c = screen ? screen->cookObj() : nullptr;
        auto* step = c && c->state() == cook::CookObj::State::Running
                         ? dynamic_cast<cook::kit::KitStep*>(c->nowScene())
                         : nullptr;
        if (!step || step->stepName() != t.step || step->nowAct() != t.stir) return true;
        if (auto* bowl = dynamic_cast<cook::kit::VesselLayers*>(step))
            lookAtTurns(*bowl, dynamic_cast<cook::kit::StirAction*>(step->action(t.stir)));
        return false;
    });
    ASSERT_TRUE(looked) << t.step << " " << t.stir << " never came: " << result;
    EXPECT_EQ(out, "") << t.step << " " << t.stir;
}

INSTANTIATE_TEST_SUITE_P(Bowls, TurnInsideTest, ::testing::ValuesIn(TURNING),
                         [](const ::testing::TestParamInfo<Turning>& i) {
                             return std::string(i.param.step) + "_" + i.param.stir;
                         });

}  // namespace game::testing
