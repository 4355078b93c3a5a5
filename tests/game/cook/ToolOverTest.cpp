// The look checks see what an action moves or leaves over the progress bar beyond its held
// tool: a carried tool that works where it lands (the cutlet plating's ladle), what a drag-in
// leaves on its target (the smoothie's straw) and a hinged lid with its lever (the blender's).
// Each is made too long in a real dish cooked by the guide-following player, and the check
// must name the step and the action.
#include <memory>

#include "game/cook/CookObj.h"
#include "game/cook/GuidePlayer.h"
#include "game/cook/LookChecks.h"
#include "game/cook/Recipe_H/RecipeH_13.h"
#include "game/cook/Recipe_I/RecipeI_8.h"
#include "game/cook/Recipe_L/RecipeL_14.h"
#include "game/screens/InCook.h"
#include "tests/game/cook/CookRunFixture.h"
#include "tests/game/cook/EveryDish.h"
#include "tests/game/cook/GlShots.h"

namespace game::testing {

namespace {
struct TooLong {
    const char* what;
    Dish dish;
    const char* step;
    const char* action;
    const char* found;  // how the failure reads
    // Makes the step's picture too long once the action has begun.
    void (*stretch)(cook::RecipeStep& step);
};

const TooLong TOO_LONG[] = {
    // The handle twice as long above its pivot in the bowl: it rises through the bar.
    {"ladle",
     {7, 0},
     "H_13",
     "ladle",
     "its tool lies over the progress bar",
     [](cook::RecipeStep& s) { static_cast<cook::RecipeH_13&>(s).ladleObj->setScaleY(2); }},
    // Straws twice as tall, standing from the cup far up through the bar.
    {"straw",
     {8, 0},
     "I_8",
     "addMat",
     "what it placed lies over the progress bar",
     [](cook::RecipeStep& s) {
         auto& cup = static_cast<cook::RecipeI_8&>(s);
         for (int i = cook::RecipeI_8::ITEMS - 4; i < cook::RecipeI_8::ITEMS; ++i)
             cup.onCup[static_cast<size_t>(i)]->setScaleY(2);
     }},
    // The crank's lever standing 60 px taller on the lid.
    {"lever",
     {11, 4},
     "L_14",
     "close",
     "its tool lies over the progress bar",
     [](cook::RecipeStep& s) {
         auto& crank = *static_cast<cook::RecipeL_14&>(s).crank;
         crank.setY(crank.y() - 60);
     }},
};
}  // namespace

class ToolOverTest : public ShellFixture, public ::testing::WithParamInterface<TooLong> {};

TEST_P(ToolOverTest, TheCheckSeesItTooLong) {
    const TooLong& t = GetParam();
    makeGame();
    std::string error;
    ASSERT_TRUE(lookOnGl(_harness, _game, &error)) << error;
    std::shared_ptr<cook::LookChecks> looks;
    bool stretched = false, past = false;
    cookByGuides(
        harness(), *_game, t.dish,
        [&](cook::GuidePlayer& p) {
            p.watchLooks(harness().app().renderer());
            looks = p.looks();
        },
        [&] {
            auto* screen = dynamic_cast<screens::InCook*>(_game->screen("cook"));
            auto* c = screen ? screen->cookObj() : nullptr;
            auto* step = c && c->state() == cook::CookObj::State::Running
                             ? dynamic_cast<cook::kit::KitStep*>(c->nowScene())
                             : nullptr;
            if (!step) return !past;
            if (step->stepName() != t.step) {
                past = past || stretched;
                return !past;
            }
            if (!stretched && step->nowAct() == t.action) {
                stretched = true;
                t.stretch(*step);
            }
            return true;
        });
    ASSERT_TRUE(stretched) << t.step << " " << t.action << " never came";
    ASSERT_TRUE(looks);
    const std::string key = std::string(t.step) + " " + t.action + ": tool over: " + t.found;
    bool found = false;
    for (const auto& f : looks->failures()) found = found || f.rfind(key, 0) == 0;
    EXPECT_TRUE(found) << "no \"" << key << "\" among "
                       << ::testing::PrintToString(looks->failures());
}

INSTANTIATE_TEST_SUITE_P(Stretched, ToolOverTest, ::testing::ValuesIn(TOO_LONG),
                         [](const ::testing::TestParamInfo<TooLong>& i) {
                             return std::string(i.param.what);
                         });

}  // namespace game::testing
