// The guide-following player on a test board of one food: it must finish every ingredient game
// from what the board shows (the cut lines, the arrows, the tap hand and the published hints).
#include <gtest/gtest.h>

#include "game/cook/GuidePlayer.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/cut/CutFactory.h"
#include "game/cook/cut/CutIngredient.h"
#include "game/cook/cut/CuttingBoardStep.h"
#include "tests/game/cook/cut/CutStepRun.h"

namespace game::testing {

class CutPlayerTest : public CutStepRun, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        data.name = "A_1";
        data.menus = {{cook::cut::CutSteps::ANY_MENU, {GetParam(), GetParam()}, {}}};
        CutStepRun::SetUp();
    }
    // The player's last gestures, for a failure's message.
    std::string lastMoves() const {
        const auto& l = player->log();
        std::vector<std::string> tail(l.size() > 8 ? l.end() - 8 : l.begin(), l.end());
        return ::testing::PrintToString(tail);
    }
};

// Each food twice: the second showing must start afresh and be finished as well.
TEST_P(CutPlayerTest, FinishesTheIngredientTwiceFromWhatTheBoardShows) {
    start({"A_1"});
    int done = 0;
    for (int s = 0; s < 200 && done < 2; ++s) {
        wait(1);
        if (auto bar = cook::ProgressObj::current()) done = bar->done();
        ASSERT_EQ(result.rfind("fail", 0), std::string::npos) << result << " after " << lastMoves();
    }
    EXPECT_EQ(done, 2) << cook::cut::CutFactory::info(GetParam()).cls << " after " << lastMoves();
}

std::vector<int> builtTypes() {
    std::vector<int> out;
    for (int t = 0; t < cook::cut::CutTemplete::TYPE_COUNT; ++t)
        // No step shows the green pepper slicer; the tenderizer needs its rig, which this build
        // does not draw yet.
        if (t != cook::cut::CutTemplete::GPAPRIKA && t != cook::cut::CutTemplete::MEAT2)
            out.push_back(t);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryIngredient, CutPlayerTest, ::testing::ValuesIn(builtTypes()),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(cook::cut::CutFactory::info(i.param).cls) + "_" +
                                    std::to_string(i.param);
                         });

}  // namespace game::testing
