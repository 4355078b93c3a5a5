/*
 * Checks the progress bar's separate records: units counted by incBar, units drawn by setBar, and
 * the score with its counter. The fixture supplies `bar` and a host that logs calls, and a test
 * often re-initialises the same bar, so each init must clear what the previous case left. The last
 * test follows the global current() pointer through teardown.
 */
#include <cmath>

#include "game/cook/ani/SuccessAni.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

using ProgressObjTest = CookFixture;

struct IncCase {
    const char* name;
    int total;
    int calls;
    // Compared as a whole with the answers collected, so it needs exactly `calls` entries.
    std::vector<bool> answers;  // of each incBar
    int drawn;                  // units drawn at the end
};

// The answer is count == total, not count >= total, so completion is signalled once: with a total
// of 3 the third call says true and the fourth false. With a total of 0 or -2 the first call
// already takes the count past it, so true never comes. The fill position must stay finite there,
// as dividing by a zero total would not.
TEST_F(ProgressObjTest, IncBarAnswersTrueOnlyOnTheCallThatEqualsTheTotal) {
    const IncCase cases[] = {
        {"three units", 3, 5, {false, false, true, false, false}, 3},
        {"one unit", 1, 2, {true, false}, 1},
        {"bare init: total 0", 0, 2, {false, false}, 0},
        {"negative total", -2, 2, {false, false}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bar->initBar(c.total);
        std::vector<bool> got;
        for (int i = 0; i < c.calls; ++i) got.push_back(bar->incBar());
        EXPECT_EQ(got, c.answers);
        EXPECT_EQ(bar->drawn(), c.drawn);
        EXPECT_TRUE(std::isfinite(bar->fillX()));
    }
}

// The fill is shifted by -w * (1 - drawn / total): nothing of 4 gives -w, 1 of 4 gives -0.75w, and
// 4 of 4 gives 0.
TEST_F(ProgressObjTest, FillMovesLeftByWhatIsMissing) {
    float w = bar->fillWidth();
    ASSERT_GT(w, 0);
    bar->initBar(4);
    EXPECT_FLOAT_EQ(bar->fillX(), -w);
    bar->setBar(1);
    EXPECT_FLOAT_EQ(bar->fillX(), -w * 0.75f);
    bar->setBar(4);
    EXPECT_FLOAT_EQ(bar->fillX(), 0);
    // Nothing to fill draws an empty bar, whatever is asked.
    bar->initBar(0);
    bar->setBar(3);
    EXPECT_FLOAT_EQ(bar->fillX(), -w);
    EXPECT_EQ(bar->drawn(), 0);
}

TEST_F(ProgressObjTest, SetBarAndIncBarKeepSeparateBooks) {
    bar->initBar(3);
    bar->setBar(5);
    EXPECT_EQ(bar->drawn(), 3);  // clamped to the total
    EXPECT_EQ(bar->count(), 0);
    bar->setBar(2);
    // The count goes from 0 to 1 and redraws the bar from itself, overwriting the 2 that setBar
    // drew.
    EXPECT_FALSE(bar->incBar());
    EXPECT_EQ(bar->drawn(), 1);  // the count's own unit, not three
    EXPECT_EQ(bar->count(), 1);
    // The plating step's full bar.
    bar->initBar(1);
    // Draws a full bar without counting, so the incBar below still goes from 0 to 1 and answers
    // true.
    bar->setBar(1);
    EXPECT_FLOAT_EQ(bar->fillX(), 0);
    EXPECT_TRUE(bar->incBar());
}

TEST_F(ProgressObjTest, CounterShowsOnlyAboveOneUnlessInitScore) {
    bar->init();
    EXPECT_FALSE(bar->counterShown());
    EXPECT_EQ(bar->done(), 0);
    EXPECT_EQ(bar->scoreTotal(), 1);
    EXPECT_FALSE(bar->isComplete());

    bar->init(10, 1);
    EXPECT_FALSE(bar->counterShown());
    EXPECT_EQ(bar->total(), 10);
    bar->init(10, 2);
    EXPECT_TRUE(bar->counterShown());
    EXPECT_EQ(bar->doneShown(), 0);
    EXPECT_EQ(bar->totalShown(), 2);

    bar->init();
    // Shows the counter even for a total of 1, which init() leaves hidden. A total of 0 is
    // complete at once, since 0 done equals 0.
    bar->initScore(1);
    EXPECT_TRUE(bar->counterShown());
    EXPECT_EQ(bar->totalShown(), 1);
    bar->initScore(0);
    EXPECT_TRUE(bar->isComplete());
}

TEST_F(ProgressObjTest, IncScoreSparklesUnlessToldNotToAndAnswersByEquality) {
    bar->initScore(2);
    EXPECT_FALSE(bar->incScore(false));
    EXPECT_EQ(host.count("showClear 0"), 0);
    EXPECT_EQ(bar->doneShown(), 1);
    EXPECT_TRUE(bar->incScore());
    EXPECT_TRUE(bar->isComplete());
    EXPECT_FALSE(bar->incScore());  // past the total: sparkles, answers false
    EXPECT_EQ(host.count("showClear " + std::to_string(SuccessAni::CLEAR_MAT)), 2);
    // The bar never sparkles by itself on incBar.
    bar->initBar(1);
    bar->incBar();
    EXPECT_EQ(host.count("showClear 0"), 2);
}

// A bar stops being current by destroy, by dispose or by simply being freed. The last case shows
// that current() does not keep the bar alive: dropping `last` is enough to make it null.
TEST_F(ProgressObjTest, CurrentNeverNamesATornDownBar) {
    EXPECT_EQ(ProgressObj::current(), bar);
    bar->destroy();
    EXPECT_EQ(ProgressObj::current(), nullptr);
    bar->destroy();  // a second destroy is harmless
    bar->clearEff();
    EXPECT_EQ(host.count("showClear 0"), 0);

    auto next = ProgressObj::create(&host);
    EXPECT_EQ(ProgressObj::current(), next);
    next->dispose();
    EXPECT_EQ(ProgressObj::current(), nullptr);

    auto last = ProgressObj::create(&host);
    last.reset();  // freed without a destroy
    EXPECT_EQ(ProgressObj::current(), nullptr);
}

}  // namespace
}  // namespace game::cook::testing
