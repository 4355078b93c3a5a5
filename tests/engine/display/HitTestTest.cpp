#include <gtest/gtest.h>

#include <numbers>

#include "DisplayTestUtil.h"

using namespace engine;
using namespace engine::display;
using testutil::nameOf;
using testutil::quad;
using testutil::sprite;

namespace {

// A stage with a rotated, scaled, pivoted group holding two overlapping pictures:
//   group at (240,400), rotated 90 degrees, scale 2, pivot (25,25)
//   back: 50 x 50 at (0,0); front: 20 x 20 at (30,30) (over back's lower right corner)
struct Scene {
    Stage stage;
    std::shared_ptr<Sprite> group = sprite("group");
    std::shared_ptr<Quad> back = quad(50, 50, "back");
    std::shared_ptr<Quad> front = quad(20, 20, "front");
    Scene() {
        group->setPosition(240, 400);
        group->setRotation(std::numbers::pi_v<float> / 2);
        group->setScale(2);
        group->setPivot(25, 25);
        front->setPosition(30, 30);
        group->addChild(back);
        group->addChild(front);
        stage.addChild(group);
    }
    // A stage point for a point in the group's local space.
    Point at(float lx, float ly) const { return group->localToGlobal({lx, ly}); }
    std::string hit(Point global) { return nameOf(stage.hitTest(stage.globalToLocal(global))); }
};

}  // namespace

TEST(HitTest, TopmostThroughRotationScaleAndPivot) {
    Scene s;
    struct Case {
        float lx, ly;
        const char* expected;
    } cases[] = {
        {10, 10, "back"},  {35, 35, "front"}, {49, 49, "front"}, {45, 5, "back"},
        {55, 55, "stage"}, {-1, 10, "stage"}, {25, 25, "back"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lx) + "," + std::to_string(c.ly));
        EXPECT_EQ(s.hit(s.at(c.lx, c.ly)), c.expected);
    }
    // The pivot lands on the position.
    Point centre = s.at(25, 25);
    EXPECT_NEAR(centre.x, 240, 1e-3);
    EXPECT_NEAR(centre.y, 400, 1e-3);
}

TEST(HitTest, HiddenAndUntouchablePicturesAreSkippedButAlphaZeroIsNot) {
    Scene s;
    Point p = s.at(35, 35);
    s.front->setAlpha(0);
    EXPECT_EQ(s.hit(p), "front");
    s.front->setVisible(false);
    EXPECT_EQ(s.hit(p), "back");
    s.front->setVisible(true);
    s.front->setTouchable(false);
    EXPECT_EQ(s.hit(p), "back");
    s.group->setTouchable(false);
    EXPECT_EQ(s.hit(p), "stage");
    s.stage.setTouchable(false);
    EXPECT_EQ(s.hit(p), "null");
}

TEST(HitTest, GeometricIgnoresVisibilityTouchabilityAndAlpha) {
    Scene s;
    Point onFront = s.at(45, 45);
    Point onBackOnly = s.at(5, 5);
    Point outside = s.at(60, 60);
    s.front->setVisible(false);
    s.front->setTouchable(false);
    s.front->setAlpha(0);
    s.group->setVisible(false);
    EXPECT_TRUE(s.front->hitTestGeometric(onFront));
    EXPECT_FALSE(s.front->hitTestGeometric(onBackOnly));
    EXPECT_TRUE(s.group->hitTestGeometric(onBackOnly));
    EXPECT_FALSE(s.group->hitTestGeometric(outside));
    // Off the stage too: only the object's own transform chain counts.
    s.group->removeFromParent();
    EXPECT_TRUE(s.front->hitTestGeometric(onFront));
}

TEST(HitTest, ClipRectLimitsTouches) {
    Stage stage;
    auto box = sprite("box");
    auto big = quad(100, 100, "big");
    box->addChild(big);
    box->setClipRect(Rect{0, 0, 50, 50});
    stage.addChild(box);
    EXPECT_EQ(nameOf(stage.hitTest({25, 25})), "big");
    EXPECT_EQ(nameOf(stage.hitTest({75, 75})), "stage");
}

TEST(HitTest, MaskLimitsTouches) {
    Stage stage;
    auto box = sprite("box");
    box->setPosition(100, 100);
    box->addChild(quad(100, 100, "content"));
    auto m = quad(30, 30, "mask");
    m->setPosition(10, 10);  // in the box's space, since the mask is not on the stage
    box->setMask(m);
    stage.addChild(box);
    EXPECT_EQ(nameOf(stage.hitTest({120, 120})), "content");
    EXPECT_EQ(nameOf(stage.hitTest({105, 105})), "stage");
    EXPECT_EQ(nameOf(stage.hitTest({150, 150})), "stage");
}

TEST(HitTest, ImageUsesItsUntrimmedSize) {
    render::Frame f = testutil::frame(20, 10);
    f.frameWidth = 40;  // trimmed: 20 x 10 drawn inside a 40 x 30 picture
    f.frameHeight = 30;
    f.offsetX = 10;
    f.offsetY = 10;
    auto img = std::make_shared<Image>(f);
    EXPECT_EQ(img->width(), 40);
    EXPECT_EQ(img->height(), 30);
    EXPECT_NE(img->hitTest({2, 2}), nullptr);  // transparent margin still hits
    EXPECT_EQ(img->hitTest({41, 2}), nullptr);
    // A missing frame is a box of the default size.
    Image missing{render::Frame{}};
    EXPECT_EQ(missing.width(), Image::MISSING_SIZE);
}
