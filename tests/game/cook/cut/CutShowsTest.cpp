// Each counted cut shows on the food: a cutting board cooked by the guide-following player on
// offscreen GL with the look checks on. A food given pictures that do not change as it is cut
// (its cut state drawn as its whole one) is found, naming the step and the food; the real
// pictures pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/cook/LookChecks.h"
#include "game/cook/ProgressObj.h"
#include "tests/game/cook/cut/CutStepRun.h"

namespace game::testing {

namespace {

using C = cook::cut::CutTemplete;

struct Case {
    const char* name;
    std::vector<int> foods;
    std::vector<std::pair<int, std::vector<std::string>>> pictures;  // instead of the table's
    const char* fault;  // the look check's failure, or "" for none
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const Case CASES[] = {
    {"TheCherrysStemComesOff", {C::CHERRY, C::CHERRY}, {}, ""},
    // Its second frame drawn as its first: the tap counts, nothing shows.
    {"ACherryLeftWithItsStem",
     {C::CHERRY, C::CHERRY},
     {{C::CHERRY, {"cherry0000"}}},
     "A_1 -: cut CherryObj: showing 1, cut 1 of 1 leaves the food as it was"},
    {"TheMusselIsScrubbed", {C::MUSSEL}, {}, ""},
    // Clean under clean: a hundred rubs and the shell looks as it came.
    {"AMusselWithoutGrit",
     {C::MUSSEL},
     {{C::MUSSEL, {"mussel0001", "mussel0001", "sponge0000"}}},
     "A_1 -: cut MusselObj: showing 1, cut 25 of 100 leaves the food as it was"},
    // Four swipes, the berries taken off one by one, each seen before the next swipe.
    {"EachBerryComesOff", {C::BLUEBERRY, C::BLUEBERRY}, {}, ""},
    {"TheMushroomIsSliced", {C::MUSHROOM}, {}, ""},
};

}  // namespace

class CutShowsTest : public CutStepRun, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        const Case& c = GetParam();
        data.name = "A_1";
        data.menus = {{cook::cut::CutSteps::ANY_MENU, c.foods, {}}};
        for (const auto& [type, names] : c.pictures) data.textures[type] = names;
        CutStepRun::SetUp();
    }
    bool onGl() const override { return true; }
};

TEST_P(CutShowsTest, EachCountedCutShowsOnTheFood) {
    const Case& c = GetParam();
    start({"A_1"});
    const int total = static_cast<int>(c.foods.size());
    int done = 0;
    for (int s = 0; s < 400 && done < total; ++s) {
        harness().frames(60);
        if (auto bar = cook::ProgressObj::current()) done = bar->done();
        ASSERT_EQ(result.rfind("fail", 0), std::string::npos) << result;
    }
    ASSERT_EQ(done, total);
    harness().frames(60);  // the last cut settles
    std::vector<std::string> cuts;
    for (const auto& f : player->looks()->failures())
        if (f.find(": cut ") != std::string::npos) cuts.push_back(f);
    if (*c.fault == 0) {
        EXPECT_TRUE(cuts.empty()) << ::testing::PrintToString(cuts);
    } else {
        ASSERT_EQ(cuts.size(), 1u) << ::testing::PrintToString(cuts);
        EXPECT_EQ(cuts[0].rfind(c.fault, 0), 0u) << cuts[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Foods, CutShowsTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& i) { return i.param.name; });

}  // namespace game::testing
