// Street guests: routes, facing, animations, arrival and looks, and routes that fail.
#include <cmath>
#include <map>

#include "tests/game/street/StreetFixture.h"

namespace game::testing {
namespace {

using objects::ani::GuestAni;

class GuestTest : public StreetFixture {};

// The walking rules' numbers as the street's text gives them: 0.6 units a frame, a look of up
// to 600 frames, cell centres at x = -56 + 56 column and y = 410 + 16 row.
constexpr double WALK_SPEED = 0.6;
constexpr int LOOK_FRAMES = 600;
double centreX(int column) {
    return -56 + 56 * column;
}
double centreY(int row) {
    return 410 + 16 * row;
}

// Follows every guest for a few minutes and checks each frame against the walking rules.
TEST_F(GuestTest, GuestsWalkTheirRoutesByTheRules) {
    auto& s = openStreet();
    struct Track {
        int state = -1;
        std::array<int, 2> target{};
        double sx = 0, sy = 0;
        int lookFrames = 0;
    };
    std::vector<Track> tracks(12);
    int arrivals = 0, climbs = 0;
    std::vector<int> lookLengths;
    for (int f = 0; f < 60 * 150; ++f) {
        frames(1);
        for (int i = 0; i < 12; ++i) {
            auto& g = s.guest(i);
            auto& t = tracks[static_cast<size_t>(i)];
            if (g.state() == GuestAni::WALK) {
                if (t.state == GuestAni::LOOK) {
                    lookLengths.push_back(t.lookFrames);
                    // A destination is never the guest's own cell.
                    ASSERT_TRUE(g.destination());
                    EXPECT_NE(*g.destination(), g.cell());
                }
                if (g.target() != t.target || g.velocityX() != t.sx || g.velocityY() != t.sy) {
                    // A new leg: the speed points at the target with length 0.6.
                    EXPECT_NEAR(std::hypot(g.velocityX(), g.velocityY()), WALK_SPEED, 1e-9);
                    EXPECT_EQ(g.scaleX(), g.velocityX() < 0 ? 1.0f : -1.0f);
                    EXPECT_EQ(g.aniType(), g.velocityY() < -0.3 ? "move_02" : "move_01");
                    if (g.aniType() == "move_02") ++climbs;
                    if (t.state == GuestAni::WALK && g.target() != t.target) {
                        // It passed the centre it left within 0.6 units.
                        const double px = centreX(t.target[0]);
                        const double py = centreY(t.target[1]);
                        EXPECT_LE(std::hypot(g.posX() - px, g.posY() - py), WALK_SPEED + 1e-9);
                    }
                }
            } else {
                if (t.state == GuestAni::WALK) {
                    // Arrived: exactly on the centre of its cell, looking around.
                    ++arrivals;
                    EXPECT_EQ(g.posX(), centreX(g.cell()[0]));
                    EXPECT_EQ(g.posY(), centreY(g.cell()[1]));
                    EXPECT_EQ(g.aniType(), "d_01");
                    EXPECT_GE(g.time(), 0);
                    EXPECT_LT(g.time(), LOOK_FRAMES);
                    t.lookFrames = 0;
                }
                ++t.lookFrames;
            }
            t.state = g.state();
            t.target = g.target();
            t.sx = g.velocityX();
            t.sy = g.velocityY();
        }
    }
    EXPECT_GT(arrivals, 12);
    EXPECT_GT(climbs, 0);
    ASSERT_FALSE(lookLengths.empty());
    for (int n : lookLengths) {
        EXPECT_GE(n, 1);
        EXPECT_LE(n, LOOK_FRAMES);
    }
}

TEST_F(GuestTest, StraightUpMirrorsAndStraightDownKeepsTheArt) {
    auto& s = openStreet();
    auto& g = s.guest(0);
    // Column 14 runs straight from row 3 to row 9.
    for (auto [from, to, mirrored] : {std::tuple{6, 5, true}, std::tuple{5, 6, false}}) {
        g.setRouteSource([to = to](int x, int y, int gx, int gy) {
            return GuestAni::Route{{{x, y}, {14, to}, {gx, gy}}};
        });
        g.init(1, 14, from);
        EXPECT_EQ(g.target(), (std::array<int, 2>{14, to}));
        EXPECT_EQ(g.scaleX(), mirrored ? -1.0f : 1.0f) << from << "->" << to;
        EXPECT_EQ(g.aniType(), mirrored ? "move_02" : "move_01");
    }
    // A climb of 30 degrees or less walks with move_01; a steeper one with move_02; a
    // diagonal step (16 up over 56 across) is shallow.
    g.setRouteSource([](int x, int y, int gx, int gy) {
        return GuestAni::Route{{{x, y}, {x + 1, y - 1}, {gx, gy}}};
    });
    g.init(1, 14, 6);
    EXPECT_EQ(g.aniType(), "move_01");
    EXPECT_LT(g.scaleX(), 0);
}

TEST_F(GuestTest, ARepeatedWalkAnimationIsNotRestarted) {
    auto& s = openStreet();
    auto& g = s.guest(2);
    g.setRouteSource([](int x, int y, int gx, int gy) {
        return GuestAni::Route{{{x, y}, {x + 1, y}, {x + 2, y}, {gx, gy}}};
    });
    g.init(3, 5, 11);
    const int changes = g.skinChanges();
    EXPECT_EQ(g.aniType(), "move_01");
    // Through the middle cell onto the next leg: the same animation, no new look.
    for (int f = 0; f < 100 && g.target()[0] != 7; ++f) frames(1);
    EXPECT_EQ(g.target()[0], 7);
    EXPECT_EQ(g.aniType(), "move_01");
    EXPECT_EQ(g.skinChanges(), changes);
    // Every body part shows the guest's own look.
    auto* legs = g.armature()->getBone("body0")->childArmature();
    ASSERT_NE(legs, nullptr);
    EXPECT_EQ(legs->animation().lastAnimationName(), "i3");
}

struct BadRoute {
    const char* what;
    GuestAni::Route route;
};
class GuestBadRouteTest : public GuestTest, public ::testing::WithParamInterface<BadRoute> {};

TEST_P(GuestBadRouteTest, NoWholeRouteMeansLookingAndChoosingAgain) {
    auto& s = openStreet();
    auto& g = s.guest(0);
    int asked = 0;
    auto bad = GetParam().route;
    g.setRouteSource([&asked, bad](int, int, int, int) {
        ++asked;
        return bad;
    });
    g.init(1, 5, 11);
    // It stands on its cell, looking, never walking off into the wall.
    EXPECT_EQ(g.state(), GuestAni::LOOK);
    EXPECT_EQ(g.cell(), (std::array<int, 2>{5, 11}));
    frames(601);
    EXPECT_GE(asked, 2);
    EXPECT_EQ(g.posX(), centreX(5));
    EXPECT_EQ(g.posY(), centreY(11));
    // Once routes are whole again it walks on.
    g.setRouteSource([&s](int x, int y, int gx, int gy) { return s.findPath(x, y, gx, gy); });
    frames(601);
    EXPECT_TRUE(g.state() == GuestAni::WALK || g.cell() != (std::array<int, 2>{5, 11}));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, GuestBadRouteTest,
    ::testing::Values(BadRoute{"none", std::nullopt},
                      BadRoute{"empty", GuestAni::Route{std::vector<std::array<int, 2>>{}}},
                      BadRoute{"start only", GuestAni::Route{{{5, 11}}}},
                      BadRoute{"cut off", GuestAni::Route{{{9, 9}, {9, 8}}}}));

}  // namespace
}  // namespace game::testing
