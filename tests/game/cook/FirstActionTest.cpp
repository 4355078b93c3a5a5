// When each step scene starts its first action, and how it hands over to the next: every step
// of every shop started alone on the cooking screen, against the delays, endings and cutting
// board's steps (their first ingredient shown 0.5 s in) typed from the steps' protocol.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/WorldClock.h"
#include "engine/display/DisplayObjectContainer.h"
#include "game/cook/CookObj.h"
#include "game/cook/cut/CutTemplete.h"
#include "game/cook/kit/KitStep.h"
#include "game/screens/InCook.h"
#include "tests/game/frames/OneStepCookFixture.h"
#include "tests/game/rules/TableFixture.h"

namespace game::testing {
namespace {

struct StepCase {
    std::string step;
    int menu;
};
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.step << " menu " << c.menu;
}

// Every step scene of every shop, each with the first menu that cooks it (menu 0 for the
// burger's side dishes, which only a choice puts in), and F_6 once more for menu 3.
std::vector<StepCase> everyStep() {
    std::map<std::string, int> menuOf;
    for (const auto& r : textFixture("menus.txt"))
        for (const auto& s : wordsOf(r.at(5))) menuOf.emplace(s, std::stoi(r.at(1)));
    std::vector<StepCase> all;
    for (const auto& r : textFixture("shops.txt"))
        for (int n = 1; n <= std::stoi(r.at(3)); ++n) {
            const std::string step = r.at(1) + "_" + std::to_string(n);
            all.push_back({step, menuOf.count(step) ? menuOf[step] : 0});
        }
    all.push_back({"F_6", 3});
    return all;
}

// The protocol's first-action delays: 0.5 s but where it names another.
double firstActionDelay(const StepCase& c) {
    static const std::set<std::string> soon = {"B_1", "C_1", "C_2", "E_6", "E_7", "K_1", "L_2"};
    static const std::set<std::string> atOnce = {"A_11", "B_10", "B_13", "G_8"};
    if (soon.count(c.step)) return 0.3;
    if (atOnce.count(c.step)) return 0;
    if (c.step == "F_6" && c.menu == 3) return 0.8;
    return 0.5;
}

// The 41 steps built on the cutting board, which show ingredients rather than kit actions.
bool onTheCuttingBoard(const std::string& step) {
    static const std::set<std::string> cut = {
        "A_1", "A_6", "A_7", "A_10", "B_3",  "B_5",  "B_6", "B_7", "B_8", "B_9",  "C_5",
        "C_6", "C_7", "C_8", "C_9",  "C_10", "D_2",  "D_4", "D_6", "D_7", "D_9",  "D_10",
        "E_4", "E_5", "E_8", "E_10", "F_1",  "F_5",  "F_9", "G_4", "H_1", "H_10", "H_11",
        "I_2", "J_4", "K_4", "K_6",  "K_8",  "K_11", "L_4", "L_13"};
    return cut.count(step) == 1;
}

// The seven steps that go on to the next without the clear effect.
bool endsWithNextScene(const std::string& step) {
    static const std::set<std::string> next = {"B_1", "E_7", "F_10", "I_3", "J_6", "K_1", "L_2"};
    return next.count(step) == 1;
}

// The cutting board stage a step holds, or null.
cook::cut::CutTemplete* boardOf(engine::display::DisplayObject* o) {
    if (auto* cut = dynamic_cast<cook::cut::CutTemplete*>(o)) return cut;
    if (auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(o))
        for (const auto& child : box->children())
            if (auto* cut = boardOf(child.get())) return cut;
    return nullptr;
}

// Whether the board shows an ingredient.
bool showsFood(const cook::cut::CutTemplete& board) {
    for (int t = 0; t < cook::cut::CutTemplete::TYPE_COUNT; ++t)
        if (auto* food = board.ingredient(t); food && food->visible()) return true;
    return false;
}

// The dish's list is replaced by the one step under test.
class FirstActionTest : public OneStepCookFixture,
                        public ::testing::WithParamInterface<StepCase> {};

TEST_P(FirstActionTest, TheFirstActionStartsAfterItsDelayAndTheStepEndsAsItsKindSays) {
    const StepCase c = GetParam();
    Game& game = makeGame();
    game.topInter().drawGame();
    cook::CookObj::sources().steps = [c](int, int) { return std::vector<std::string>{c.step}; };
    auto& shops = manager::ShopMgr::getInstance();
    shops.nowShopId = c.step[0] - 'A';
    shops.nowMenuId = c.menu;
    game.screen("cook")->initialize();
    auto* screen = dynamic_cast<screens::InCook*>(game.screen("cook"));
    ASSERT_NE(screen, nullptr);
    int started = -1, acting = -1;
    cook::RecipeStep* step = nullptr;
    for (int f = 0; f < 60 * 6 && acting < 0; ++f) {
        frames(1);
        auto* obj = screen->cookObj();
        auto* now = obj ? obj->nowScene() : nullptr;
        if (!now || now->stepName() != c.step || !now->running()) continue;
        step = now;
        if (started < 0) started = f;
        auto* kit = dynamic_cast<cook::kit::KitStep*>(now);
        auto* board = kit ? nullptr : boardOf(now);
        // A kit step acts; the cutting board's first act is showing its first ingredient.
        if (kit ? !kit->nowAct().empty() : board && showsFood(*board)) acting = f;
    }
    ASSERT_NE(step, nullptr) << "the step never ran";
    EXPECT_EQ(step->ending() == cook::RecipeStep::Ending::NextScene, endsWithNextScene(c.step));
    const bool kit = dynamic_cast<cook::kit::KitStep*>(step) != nullptr;
    EXPECT_EQ(kit, !onTheCuttingBoard(c.step));
    ASSERT_GE(acting, 0) << "no action started";
    EXPECT_NEAR((acting - started) / 60.0, kit ? firstActionDelay(c) : 0.5, 1.5 / 60);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, FirstActionTest, ::testing::ValuesIn(everyStep()),
                         [](const ::testing::TestParamInfo<StepCase>& i) {
                             return i.param.step + "_menu" + std::to_string(i.param.menu);
                         });

}  // namespace
}  // namespace game::testing
