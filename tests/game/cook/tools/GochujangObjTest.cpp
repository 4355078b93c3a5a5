/*
 * Follows the jar, its lid and the spoon through their timed entrance, then drags the loaded spoon
 * to the drop box. The waits step through that entrance in order, and the spoon can be dragged
 * only at its end. A drop inside the box gives the single report, while any other release sends
 * the spoon back to its start.
 */
#include <memory>

#include "game/cook/material/GochujangObj.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

constexpr float X = 350, Y = 350;
// The loaded spoon's bowl on the stage (the spoon at 55, 15, pivot 30, 30).
constexpr float SX = X + 55, SY = Y + 15;

class GochujangObjTest : public CookFixture {
  protected:
    std::shared_ptr<GochujangObj> start() {
        auto g = std::make_shared<GochujangObj>(nullptr, recorder());
        root->addChild(g);
        g->setPosition(X, Y);
        g->init();
        return g;
    }
};

TEST_F(GochujangObjTest, TheDropBoxIsOpenOnEveryBound) {
    struct Case {
        float x, y;
        bool in;
    };
    // The box runs from -240 to 20 across and from 20 to 240 down, bounds excluded. The last case
    // is the spoon's own resting place, which is why a tap without a move misses.
    const Case cases[] = {{-100, 100, true}, {20, 100, false},   {-240, 100, false},
                          {-100, 20, false}, {-100, 240, false}, {19.9f, 239.9f, true},
                          {55, 15, false}};
    for (auto c : cases) EXPECT_EQ(GochujangObj::inDropBox(c.x, c.y), c.in) << c.x << "," << c.y;
}

TEST_F(GochujangObjTest, JarLidSpoonThenADropInsideReportsOnce) {
    auto g = start();
    h.wait(0.45);
    EXPECT_NEAR(g->jar()->x(), 0, 1e-3);
    EXPECT_FALSE(g->spoon()->visible());
    h.wait(0.6);
    EXPECT_EQ(soundCount(manager::SOUND_COVER_OPEN), 1);
    EXPECT_NEAR(g->lid()->alpha(), 0, 0.05);
    EXPECT_EQ(g->nowAct(), "spoon");
    h.wait(0.5);
    EXPECT_EQ(g->spoon()->currentFrame(), 1);  // loaded
    EXPECT_EQ(soundCount(manager::SOUND_SAUCE_WRING_SHORT), 1);
    // A tap without a move is a miss.
    press(SX, SY);
    release();
    EXPECT_TRUE(reports.empty());
    // Dragged onto a bound: still a miss; the spoon goes back.
    press(SX, SY);
    moveBy(-35, 5);  // to (20, 20)
    release();
    EXPECT_TRUE(reports.empty());
    EXPECT_NEAR(g->spoon()->x(), 55, 1e-3);
    press(SX, SY);
    moveBy(-100, 60);
    // From 55, 15 the two moves lead to -85, 115, well inside the box.
    moveBy(-40, 40);
    release();
    EXPECT_EQ(reports, (std::vector<std::string>{report(0, 0)}));
    EXPECT_EQ(g->spoon()->currentFrame(), 0);
    EXPECT_NEAR(g->spoon()->x(), -90, 1e-3);
    // Takes hold of the spoon where the drop left it: a second drag must not report again.
    press(X - 90, Y + 140);
    moveBy(10, 0);
    release();
    h.wait(0.6);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_NEAR(g->jar()->alpha(), 0, 1e-3);
    EXPECT_FALSE(g->destroyed());  // it stays for the step to destroy
    g->destroy();
    g->destroy();
}

TEST_F(GochujangObjTest, TornDownBeforeTheSpoonComesNothingRuns) {
    auto g = start();
    // The jar has arrived by now but the spoon has not loaded, so its sound would still come
    // within the next 2 s if anything went on running.
    h.wait(0.7);
    g->destroy();
    h.wait(2);
    EXPECT_EQ(soundCount(manager::SOUND_SAUCE_WRING_SHORT), 0);
    EXPECT_EQ(g->numChildren(), 0);
}

}  // namespace
}  // namespace game::cook::testing
