/*
 * Plays one bowl step for each entry of PLAYS: the step's action gets the entry's tool maker, then
 * a guide player works the screen through touches until the kitchen clears or rewards. The player
 * is updated from a frame-end hook that reads the fixture's pointer, so the hook has to go before
 * the player does. The player's report lands in a string that ends the loop early and must still
 * be empty at the end.
 */
#include <memory>
#include <ostream>
#include <string>

#include "game/cook/GuidePlayer.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/GraterObj.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/cook/material/LiquidObj.h"
#include "game/custom/ColorConst.h"
#include "tests/game/cook/kit/KitFixture.h"

namespace game::testing::kit {

using State = cook::CookObj::State;
using game::custom::ColorConst;

// The guide-following player finishes a test step whose action hands the work to each kind
// of kitchen tool, from what the screen shows alone.
class ToolPlayerTest : public KitFixture {
  protected:
    void TearDown() override {
        // The hook's lambda dereferences player, so it is removed before the reset. The id is
        // still 0 when the body stopped at its ASSERT, before a hook was added.
        if (hook) harness().app().removeFrameEndHook(hook);
        player.reset();
        KitFixture::TearDown();
    }
    TestBowl& bowl() { return step<TestBowl>("A_1"); }
    bool cleared() {
        return cook().state() == State::Clearing || cook().state() == State::Rewarding;
    }
    std::unique_ptr<cook::GuidePlayer> player;
    uint64_t hook = 0;
    std::string result;
};

struct PlayCase {
    const char* id;
    const char* action;
    // Gets the running bowl so that a tool can be aimed at one of its pictures, as the grater's
    // drag is at bowlB. It is therefore called after run, not when the table is built.
    std::function<KitTool::Maker(TestBowl&)> maker;
};
// Named, not dumped: a case holds addresses.
inline void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.id;
}
const PlayCase PLAYS[] = {
    {"WaterJug", "oil", [](TestBowl&) { return KitParts::liquid(cook::LiquidObj::WATER); }},
    {"SoyBottle", "oil", [](TestBowl&) { return KitParts::liquid(cook::LiquidObj::SOY); }},
    {"WalnutBowl", "oil",
     [](TestBowl&) {
         return KitParts::liquidBowl({.color = ColorConst::BROWN,
                                      .container = cook::LiquidBowlObj::C_BOWL,
                                      .containerName = "walnutBowl",
                                      .matName = "walnutLiquid"});
     }},
    {"FlourBag", "oil", [](TestBowl&) { return KitParts::powder("wheat"); }},
    {"Kettle", "oil", [](TestBowl&) { return KitParts::kettle(0, ColorConst::PINK); }},
    {"ChocolatePot", "oil", [](TestBowl&) { return KitParts::choco(); }},
    {"Grater", "butter",
     [](TestBowl& b) {
         GraterTool::Drag d;
         d.target = b.bowlB;
         d.rubAt = {240, 420};
         return KitParts::grater(cook::GraterObj::CHEESE, d);
     }},
    {"Sieve", "butter", [](TestBowl&) { return KitParts::sieve(); }},
    {"Lemon", "butter", [](TestBowl&) { return KitParts::lemon(); }},
    {"Butter", "butter", [](TestBowl&) { return KitParts::butter(); }},
};

class ToolPlayerCaseTest : public ToolPlayerTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(ToolPlayerCaseTest, FinishesTheStep) {
    const PlayCase& c = GetParam();
    TestBowl::list() = {c.action};
    run("A_1");
    auto* a = dynamic_cast<ToolAction*>(bowl().action(c.action));
    ASSERT_NE(a, nullptr);
    a->maker = c.maker(bowl());
    player = std::make_unique<cook::GuidePlayer>(
        [this] { return _game.get(); },
        [this](engine::display::TouchPhase p, float x, float y) { harness().app().touch(p, x, y); },
        [this](bool ok, const std::string& why) { result = (ok ? "ok " : "fail ") + why; }, false);
    hook = harness().app().addFrameEndHook([this](bool) { player->update(); });
    // Gives up after 3600 frames, a minute at 60 frames a second. The report is never an empty
    // string, since it starts with "ok " or "fail " even when the reason is empty, so either
    // outcome stops the loop.
    for (int i = 0; i < 60 * 60 && !cleared() && result.empty(); ++i) frames(1);
    // The player's log is joined only when the expectation fails, as the streamed part is not
    // evaluated otherwise.
    EXPECT_TRUE(cleared()) << [&] {
        std::string s;
        for (const auto& l : player->log()) s += l + "; ";
        return s;
    }();
    EXPECT_EQ(result, "");
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolPlayerCaseTest, ::testing::ValuesIn(PLAYS),
                         [](const auto& i) { return std::string(i.param.id); });

}  // namespace game::testing::kit
