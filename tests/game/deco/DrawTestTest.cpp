#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "game/objects/deco/DrawTest.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {
namespace {

using engine::Point;
using engine::media::Bitmap;
using objects::deco::DrawTest;

constexpr uint32_t RED = 0xFF0000, BLUE = 0x3151CE;
// The brushes' diameters at one pixel per unit.
constexpr int BRUSH[4] = {8, 14, 22, 32};

uint32_t rgbAt(const Bitmap& b, int x, int y) {
    return b.getPixel(x, y) >> 8;
}
uint32_t alphaAt(const Bitmap& b, int x, int y) {
    return b.getPixel(x, y) & 0xFF;
}

class DrawTestTest : public ShellFixture {
  protected:
    DrawTest& canvas(int vw = 0, int vh = 0) {
        _draw = harness().stage().addChild(std::make_shared<DrawTest>());
        if (vw > 0) _draw->setViewport(vw, vh);
        _draw->init();
        return *_draw;
    }
    void TearDown() override {
        if (_draw) {
            _draw->destory();
            _draw->removeFromParent(true);
        }
        ShellFixture::TearDown();
    }
    const Bitmap& px() const { return *_draw->canvas(); }
    std::shared_ptr<DrawTest> _draw;
};

TEST_F(DrawTestTest, StartsWithATransparentCanvasOverTheTopOfTheScreenAndTheRedBrush) {
    auto& d = canvas();
    ASSERT_NE(d.canvas(), nullptr);
    EXPECT_EQ(d.canvas()->width(), 480);
    EXPECT_EQ(d.canvas()->height(), 440);
    EXPECT_EQ(Bitmap::maxDifference(*d.canvas(), Bitmap(480, 440)), 0);
    EXPECT_EQ(d.mode(), DrawTest::DRAW);
    EXPECT_EQ(d.color(), RED);
    EXPECT_EQ(d.stamp().width(), BRUSH[0]);
    EXPECT_FALSE(d.touchable());
    EXPECT_FALSE(d.zoneArmed());
    // The overlay lies on top of the stage, above whatever the game shows.
    auto& stage = harness().stage();
    ASSERT_NE(d.overlay(), nullptr);
    EXPECT_EQ(d.overlay()->parent(), &stage);
    EXPECT_EQ(stage.getChildIndex(d.overlay()), stage.numChildren() - 1);
}

// Each row: the touch's previous and current point; stamps = the larger of |dx| and |dy|,
// plus one, and every pixel step of the line is painted (the end point comes with the next
// move).
TEST_F(DrawTestTest, AMoveStampsAtEveryPixelStepOfItsLine) {
    struct Case {
        Point from, to;
        int stamps;
    };
    const Case cases[] = {
        {{100, 100}, {100, 100}, 1},   {{10, 100}, {110, 100}, 101}, {{300, 50}, {300, 150}, 101},
        {{110, 300}, {10, 300}, 101},  {{50, 50}, {150, 150}, 101},  {{200, 200}, {100, 240}, 101},
        {{40.9f, 60}, {41.2f, 60}, 2},
    };
    auto& d = canvas();
    d.setBrush(0);
    d.setColor(BLUE);
    for (const auto& c : cases) {
        const int before = d.stampCount();
        d.touchMoved(c.from, c.to);
        EXPECT_EQ(d.stampCount() - before, c.stamps) << c.from.x << "," << c.from.y;
        // No gaps: the pixel of every step lies under a stamp.
        const int x0 = int(c.from.x), y0 = int(c.from.y), x1 = int(c.to.x), y1 = int(c.to.y);
        const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int t = 0; t < n; ++t) {
            const int x = x0 + (x1 - x0) * t / std::max(n, 1);
            const int y = y0 + (y1 - y0) * t / std::max(n, 1);
            ASSERT_GT(alphaAt(px(), x, y), 0u) << "gap at " << x << "," << y;
        }
    }
}

TEST_F(DrawTestTest, ATouchWithoutAMoveLeavesOneStampAndAStrokeByTouchLeavesOnePerStep) {
    auto& d = canvas();
    d.showEvent();
    harness().tap(240, 200);
    EXPECT_EQ(d.stampCount(), 1);
    EXPECT_EQ(rgbAt(px(), 240, 200), RED);
    EXPECT_GT(alphaAt(px(), 240, 200), 200u);
    EXPECT_EQ(alphaAt(px(), 240 + BRUSH[0], 200), 0u);
    // A fast move of 100 pixels in one frame: the press, then 101 along the line.
    harness().down(100, 300);
    harness().move(200, 300);
    harness().up(200, 300);
    EXPECT_EQ(d.stampCount(), 1 + 1 + 101);
    for (int x = 100; x < 200; ++x) ASSERT_EQ(rgbAt(px(), x, 300), RED) << x;
    // Without the zone armed the canvas takes no touches.
    d.hideEvent();
    harness().tap(240, 100);
    EXPECT_EQ(d.stampCount(), 103);
    EXPECT_EQ(alphaAt(px(), 240, 100), 0u);
}

TEST_F(DrawTestTest, ARecolouredBrushKeepsItsShapeAndAlpha) {
    auto& d = canvas();
    for (int size = 0; size < DrawTest::BRUSH_NUM; ++size) {
        d.setBrush(size);
        d.setColor(RED);
        const Bitmap red = d.stamp();
        ASSERT_EQ(red.width(), BRUSH[size]);
        ASSERT_EQ(red.height(), BRUSH[size]);
        d.setColor(BLUE);
        const Bitmap& blue = d.stamp();
        ASSERT_EQ(blue.width(), red.width());
        int painted = 0;
        for (int y = 0; y < red.height(); ++y)
            for (int x = 0; x < red.width(); ++x) {
                ASSERT_EQ(alphaAt(blue, x, y), alphaAt(red, x, y)) << size << ":" << x << "," << y;
                if (red.getPixel(x, y) == 0) continue;
                ++painted;
                EXPECT_EQ(rgbAt(blue, x, y), BLUE);
                EXPECT_EQ(rgbAt(red, x, y), RED);
            }
        EXPECT_GT(painted, 0) << size;
    }
}

TEST_F(DrawTestTest, TheEraserStaysThroughASizeChangeAndAColourDrawsAgain) {
    auto& d = canvas();
    d.setBrush(3);
    for (int y = 150; y < 250; y += 4) d.touchMoved({100, float(y)}, {300, float(y)});
    ASSERT_GT(alphaAt(px(), 200, 200), 0u);
    d.setType(DrawTest::ERASE);
    d.setBrush(1);
    EXPECT_EQ(d.mode(), DrawTest::ERASE);
    d.touchBegan({200, 200});
    // A 20 x 20 square of canvas pixels, whatever the brush size.
    EXPECT_EQ(px().getPixel(191, 191), 0u);
    EXPECT_EQ(px().getPixel(209, 209), 0u);
    EXPECT_GT(alphaAt(px(), 189, 200), 0u);
    EXPECT_GT(alphaAt(px(), 211, 200), 0u);
    // Leaving the pen and coming back draws; so does a colour after the eraser.
    d.setType(DrawTest::ERASE);
    d.hideEvent();
    d.showEvent();
    EXPECT_EQ(d.mode(), DrawTest::DRAW);
    d.setType(DrawTest::ERASE);
    d.setColor(BLUE);
    EXPECT_EQ(d.mode(), DrawTest::DRAW);
    d.touchBegan({200, 200});
    EXPECT_EQ(rgbAt(px(), 200, 200), BLUE);
    EXPECT_EQ(d.stamp().width(), BRUSH[1]);
}

// Strokes and the eraser reaching past every edge are cut there; nothing outside the bitmap
// is touched (the address checker of the test build sees any stray write).
TEST_F(DrawTestTest, StrokesAtTheEdgesAreCutAtTheEdges) {
    struct Case {
        Point from, to;
        int px, py;  // a canvas pixel the stroke paints
    };
    const Case cases[] = {
        {{-50, -50}, {0, 0}, 0, 0},     {{479, 0}, {700, 0}, 479, 0},
        {{0, 439}, {-40, 600}, 0, 439}, {{470, 435}, {900, 1200}, 479, 439},
        {{240, -30}, {240, 3}, 240, 0}, {{-1e9f, 10}, {1e9f, 10}, 200, 10},
    };
    auto& d = canvas();
    d.setBrush(3);
    for (const auto& c : cases) {
        d.touchBegan(c.from);
        d.touchMoved(c.from, c.to);
        d.touchBegan(c.to);
        EXPECT_GT(alphaAt(px(), c.px, c.py), 0u) << c.px << "," << c.py;
    }
    EXPECT_EQ(px().width(), 480);
    EXPECT_EQ(px().height(), 440);
    d.setType(DrawTest::ERASE);
    for (const auto& c : cases) {
        d.touchBegan(c.to);
        d.touchMoved(c.from, c.to);
    }
    EXPECT_EQ(px().getPixel(0, 0), 0u);
    EXPECT_EQ(px().getPixel(479, 439), 0u);
    // The copy for a photo is cut the same way.
    Bitmap copy = d.getCanvas();
    EXPECT_EQ(copy.width(), 480);
    EXPECT_EQ(copy.height(), 440);
}

TEST_F(DrawTestTest, SizesAndModesOutOfRangeAreIgnored) {
    auto& d = canvas();
    d.setBrush(2);
    for (int bad : {-1, 4, 1000}) {
        d.setBrush(bad);
        EXPECT_EQ(d.size(), 2) << bad;
        EXPECT_EQ(d.stamp().width(), BRUSH[2]);
    }
    d.setType(7);
    EXPECT_EQ(d.mode(), DrawTest::DRAW);
}

TEST_F(DrawTestTest, AScreenOfAnotherResolutionKeepsTheBrushesLogicalSize) {
    auto& d = canvas(960, 1600);
    EXPECT_EQ(d.canvas()->width(), 960);
    EXPECT_EQ(d.canvas()->height(), 880);
    EXPECT_FLOAT_EQ(d.scaleX(), 0.5f);
    d.setBrush(1);
    EXPECT_EQ(d.stamp().width(), 2 * BRUSH[1]);
    // The overlay covers the same 480 x 440 units; the photo copy is at that size too.
    EXPECT_FLOAT_EQ(d.overlay()->width(), 480);
    EXPECT_FLOAT_EQ(d.overlay()->height(), 440);
    d.touchBegan({100, 100});
    EXPECT_EQ(rgbAt(px(), 200, 200), RED);
    Bitmap copy = d.getCanvas();
    EXPECT_EQ(copy.width(), 480);
    EXPECT_EQ(copy.height(), 440);
    EXPECT_EQ(rgbAt(copy, 100, 100), RED);
    EXPECT_EQ(alphaAt(copy, 300, 300), 0u);
}

TEST_F(DrawTestTest, HidingTheOverlayKeepsEveryStroke) {
    auto& d = canvas();
    d.touchMoved({100, 100}, {200, 120});
    const Bitmap before = *d.canvas();
    d.hideCanvas();
    EXPECT_FALSE(d.overlay()->visible());
    d.showCanvas();
    EXPECT_TRUE(d.overlay()->visible());
    EXPECT_EQ(Bitmap::maxDifference(before, *d.canvas()), 0);
    EXPECT_EQ(Bitmap::maxDifference(before, d.getCanvas()), 0);
}

// The canvas goes while a finger is still down on it: the rest of the stroke reaches nothing.
TEST_F(DrawTestTest, DestroyedMidStrokeTheRestOfTheStrokeIsDropped) {
    auto& d = canvas();
    d.showEvent();
    harness().down(100, 100);
    harness().move(150, 100);
    const int stamps = d.stampCount();
    d.destory();
    EXPECT_EQ(d.canvas(), nullptr);
    EXPECT_EQ(d.overlay(), nullptr);
    harness().move(200, 150);
    harness().up(200, 150);
    EXPECT_EQ(d.stampCount(), stamps);
    d.touchMoved({0, 0}, {50, 50});  // nothing to paint on
    EXPECT_EQ(d.stampCount(), stamps);
    // And it can be started again, bare.
    d.init();
    EXPECT_EQ(d.stampCount(), 0);
    EXPECT_EQ(Bitmap::maxDifference(*d.canvas(), Bitmap(480, 440)), 0);
}

}  // namespace
}  // namespace game::testing
