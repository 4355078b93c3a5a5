// The town's path finder: its routes are part of how the street looks, so they are pinned.
#include <gtest/gtest.h>

#include <cmath>

#include "game/path/AStar.h"
#include "game/screens/InStreet.h"

namespace game::testing {
namespace {

using path::AStar;
using screens::InStreet;

double costOf(const AStar::Path& p) {
    double c = 0;
    for (size_t i = 1; i < p.size(); ++i) {
        bool diagonal = p[i][0] != p[i - 1][0] && p[i][1] != p[i - 1][1];
        c += diagonal ? 1.4 : 1;
    }
    return c;
}

struct RouteCase {
    AStar::Cell from, to;
    AStar::Path route;
};

class AStarTown : public ::testing::TestWithParam<RouteCase> {
  protected:
    void SetUp() override { finder.setMap(InStreet::MAP_ARR); }
    AStar finder;
};

TEST_P(AStarTown, RouteMatchesTheTable) {
    const auto& c = GetParam();
    auto got = finder.findPath(c.from[0], c.from[1], c.to[0], c.to[1]);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, c.route);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AStarTown,
    ::testing::Values(
        RouteCase{{6, 7}, {10, 4}, {{6, 7}, {7, 7}, {8, 6}, {9, 5}, {10, 4}}},
        RouteCase{{19, 11}, {22, 11}, {{19, 11}, {20, 11}, {21, 10}, {22, 11}}},
        // An open node that got cheaper moves forward in the open list.
        RouteCase{{20, 11}, {24, 10}, {{20, 11}, {21, 10}, {22, 10}, {23, 10}, {24, 10}}},
        // A closed node's cheaper cost spreads through its filled slots.
        RouteCase{
            {0, 8},
            {9, 7},
            {{0, 8}, {1, 9}, {2, 10}, {3, 11}, {4, 10}, {5, 9}, {6, 8}, {7, 8}, {8, 8}, {9, 7}}},
        RouteCase{{13, 0}, {30, 21}, {{13, 0},  {13, 1},  {13, 2},  {14, 3},  {15, 4},  {16, 5},
                                      {17, 6},  {18, 7},  {19, 8},  {20, 9},  {21, 10}, {22, 11},
                                      {22, 12}, {22, 13}, {23, 14}, {24, 15}, {25, 16}, {26, 17},
                                      {27, 18}, {28, 19}, {29, 20}, {30, 21}}},
        RouteCase{{10, 6}, {18, 17}, {{10, 6},  {10, 5},  {11, 4},  {12, 3},  {13, 2},
                                      {14, 3},  {15, 4},  {16, 5},  {17, 6},  {18, 7},
                                      {19, 8},  {20, 9},  {21, 10}, {22, 11}, {22, 12},
                                      {22, 13}, {21, 14}, {20, 15}, {19, 16}, {18, 17}}},
        RouteCase{{5, 9}, {5, 9}, {{5, 9}}}));

TEST(AStarTest, TheEstimateMakesSomeRoutesDearerThanTheCheapest) {
    AStar finder;
    finder.setMap(InStreet::MAP_ARR);
    auto far = finder.findPath(13, 0, 30, 21);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->size(), 22u);
    auto dear = finder.findPath(10, 6, 18, 17);
    ASSERT_TRUE(dear);
    EXPECT_NEAR(costOf(*dear), 25.4, 1e-9);
}

TEST(AStarTest, EveryPairOfTownCellsGivesAFullRoute) {
    AStar finder;
    finder.setMap(InStreet::MAP_ARR);
    std::vector<AStar::Cell> cells;
    for (int r = 0; r < InStreet::MAP_H; ++r)
        for (int c = 0; c < InStreet::MAP_W; ++c)
            if (InStreet::MAP_ARR[static_cast<size_t>(r)][static_cast<size_t>(c)] == 0)
                cells.push_back({c, r});
    ASSERT_EQ(cells.size(), 166u);
    int pairs = 0, most = 0;
    for (const auto& a : cells)
        for (const auto& b : cells) {
            if (a == b) continue;
            ++pairs;
            auto p = finder.findPath(a[0], a[1], b[0], b[1]);
            ASSERT_TRUE(p && p->size() >= 2)
                << a[0] << "," << a[1] << " -> " << b[0] << "," << b[1];
            EXPECT_EQ(p->front(), a);
            EXPECT_EQ(p->back(), b);
            for (size_t i = 1; i < p->size(); ++i) {
                EXPECT_LE(std::abs((*p)[i][0] - (*p)[i - 1][0]), 1);
                EXPECT_LE(std::abs((*p)[i][1] - (*p)[i - 1][1]), 1);
            }
            most = std::max(most, finder.lastTaken());
        }
    EXPECT_EQ(pairs, 27390);
    EXPECT_LE(most, 131);
}

TEST(AStarTest, SmallGridsAndTheirEdges) {
    AStar finder;
    // Nothing without a grid.
    EXPECT_FALSE(finder.findPath(0, 0, 1, 1));
    // A diagonal step may pass between two blocked cells.
    finder.setMap({{0, 1}, {1, 0}});
    auto squeeze = finder.findPath(0, 0, 1, 1);
    ASSERT_TRUE(squeeze);
    EXPECT_EQ(*squeeze, (AStar::Path{{0, 0}, {1, 1}}));
    // A goal walled in on all sides: nothing, unless it is the start itself.
    finder.setMap({{0, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 1}});
    EXPECT_FALSE(finder.findPath(0, 0, 2, 2));
    auto self = finder.findPath(2, 2, 2, 2);
    ASSERT_TRUE(self);
    EXPECT_EQ(*self, (AStar::Path{{2, 2}}));
    // A start that cannot be reached: the open list runs dry.
    finder.setMap({{0, 0, 1, 0}, {0, 0, 1, 0}, {1, 1, 1, 0}});
    auto none = finder.findPath(3, 0, 0, 0);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    auto blocked = finder.findPath(2, 0, 0, 0);
    ASSERT_TRUE(blocked);
    EXPECT_TRUE(blocked->empty());
    // Ragged rows never read past a row.
    finder.setMap({{0, 0, 0}, {0}});
    auto ragged = finder.findPath(0, 1, 2, 0);
    ASSERT_TRUE(ragged);
    EXPECT_EQ(ragged->back(), (AStar::Cell{2, 0}));
}

// One finder searching case after case into one buffer, its nodes and stack reused, finds
// what a fresh finder finds for each: nothing of an earlier search leaks into a later one.
TEST(AStarTest, AReusedFinderAndBufferGiveTheRoutesOfAFreshSearch) {
    // A walled-in cell at (4, 0), a wall with one gap, a pocket (0, 4) cut off from the rest.
    const AStar::Grid grid = {{0, 0, 0, 1, 0, 1},
                              {0, 1, 0, 1, 1, 1},
                              {0, 1, 0, 0, 0, 0},
                              {1, 1, 1, 1, 1, 0},
                              {0, 1, 0, 0, 0, 0}};
    enum class Want { Route, Empty, None };
    const struct {
        AStar::Cell from, to;
        Want want;
        const char* what;
    } cases[] = {
        {{0, 0}, {5, 4}, Want::Route, "round the wall through the gap"},
        {{2, 4}, {0, 2}, Want::Route, "back the other way"},
        {{2, 0}, {2, 0}, Want::Route, "start is the goal"},
        {{0, 4}, {2, 2}, Want::Empty, "a start in the cut-off pocket"},
        {{0, 0}, {4, 0}, Want::None, "a goal walled in"},
        {{5, 2}, {0, 1}, Want::Route, "a long way after the failures"},
        {{2, 2}, {3, 2}, Want::Route, "one step"},
    };
    AStar reused;
    reused.setMap(grid);
    AStar::Path out{{9, 9}, {9, 9}, {9, 9}};  // leftovers the search must not keep
    // Forwards and backwards, so each case follows different searches.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t k = 0; k < std::size(cases); ++k) {
            const auto& c = cases[pass == 0 ? k : std::size(cases) - 1 - k];
            SCOPED_TRACE(c.what);
            AStar fresh;
            fresh.setMap(grid);
            auto want = fresh.findPath(c.from[0], c.from[1], c.to[0], c.to[1]);
            const bool found = reused.findPath(c.from[0], c.from[1], c.to[0], c.to[1], out);
            EXPECT_EQ(found, c.want != Want::None);
            EXPECT_EQ(found, want.has_value());
            EXPECT_EQ(out, want.value_or(AStar::Path{}));
            EXPECT_EQ(reused.lastTaken(), fresh.lastTaken());
            switch (c.want) {
                case Want::Route:
                    ASSERT_FALSE(out.empty());
                    EXPECT_EQ(out.front(), c.from);
                    EXPECT_EQ(out.back(), c.to);
                    break;
                case Want::Empty:
                case Want::None:
                    EXPECT_TRUE(out.empty());
                    break;
            }
        }
    }
    // The last case was the first; the returning form, on the same finder, agrees.
    EXPECT_EQ(reused.findPath(0, 0, 5, 4), out);
}

TEST(AStarTest, TheSearchLimitGivesTheChainOfTheLastNodeTaken) {
    // A 50 x 50 field around the goal; the start is walled off, so the field is searched
    // until the limit.
    AStar::Grid g(52, std::vector<int>(52, 0));
    for (int i = 0; i < 52; ++i) g[50][static_cast<size_t>(i)] = 1;
    AStar finder;
    finder.setMap(g);
    auto chain = finder.findPath(0, 51, 25, 10);
    ASSERT_TRUE(chain);
    EXPECT_EQ(finder.lastTaken(), AStar::FINDPATH_LIMIT);
    ASSERT_FALSE(chain->empty());
    EXPECT_EQ(chain->back(), (AStar::Cell{25, 10}));
    EXPECT_NE(chain->front(), (AStar::Cell{0, 51}));
}

}  // namespace
}  // namespace game::testing
