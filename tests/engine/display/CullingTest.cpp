// Culling, cached container extents, hit tests that skip containers, the enter-frame registry
// and removeChildren: what each reports must not change, only the work done.
#include <gtest/gtest.h>

#include <numbers>

#include "DisplayTestUtil.h"
#include "engine/display/RenderSupport.h"
#include "engine/display/RenderTexture.h"

namespace {

using namespace engine;
using namespace engine::display;
using testutil::quad;
using testutil::sprite;

int quadsDrawn(Stage& stage) {
    render::NullRenderer r;
    stage.render(r);
    return r.stats().quads;
}

// A leaf that draws a quad wherever it likes (like particles): no rectangle of its own.
class Spray : public DisplayObject {
  public:
    void render(RenderSupport& s, float alpha) override {
        s.drawRect({300, 300, 10, 10}, nullptr, {}, 0xFFFFFF, alpha);
    }
};

TEST(Culling, ObjectsOutsideTheStageAreNotSubmitted) {
    struct Case {
        const char* name;
        float x, y, rotation;
        bool drawn;
    };
    const Case cases[] = {
        {"inside", 100, 100, 0, true},
        {"across the left edge", -15, 100, 0, true},
        {"just left of the stage", -22, 100, 0, false},
        {"right of the stage", 481, 100, 0, false},
        {"below the stage", 100, 801, 0, false},
        {"rotated back onto the stage", 500, 100, std::numbers::pi_v<float>, true},
    };
    for (const auto& c : cases) {
        Stage stage;
        auto box = quad(20, 20, "box");
        box->setPosition(c.x, c.y);
        box->setRotation(c.rotation);
        stage.addChild(box);
        EXPECT_EQ(quadsDrawn(stage), c.drawn ? 1 : 0) << c.name;
    }
}

TEST(Culling, ContainerExtentsFollowEveryChangeBelowThem) {
    Stage stage;
    auto outer = stage.addChild(sprite("outer"));
    auto inner = outer->addChild(sprite("inner"));
    auto box = inner->addChild(quad(10, 10, "box"));
    auto grow = inner->addChild(quad(10, 10, "grow"));
    box->setPosition(100, 100);
    grow->setPosition(600, 100);
    EXPECT_EQ(quadsDrawn(stage), 1);
    // Each change below a cached container shows in the next frame.
    grow->setSize(200, 10);  // 600..800: still off the stage
    EXPECT_EQ(quadsDrawn(stage), 1);
    grow->setX(300);
    EXPECT_EQ(quadsDrawn(stage), 2);
    outer->setX(-1000);
    EXPECT_EQ(quadsDrawn(stage), 0);
    outer->setX(0);
    inner->setScale(0.01f);
    EXPECT_EQ(quadsDrawn(stage), 2);
    inner->setScale(1);
    inner->removeChild(box.get());
    EXPECT_EQ(quadsDrawn(stage), 1);
    auto late = quad(10, 10, "late");
    late->setPosition(50, 50);
    inner->addChild(late);
    EXPECT_EQ(quadsDrawn(stage), 2);
    // getBounds reports what it always did, culling or not.
    EXPECT_FLOAT_EQ(inner->getBounds(nullptr).x, 50);
    EXPECT_FLOAT_EQ(inner->getBounds(nullptr).right(), 500);
}

TEST(Culling, ClipRectanglesCullWhatTheyHideAndUnknownExtentsAreAlwaysDrawn) {
    Stage stage;
    auto view = stage.addChild(sprite("view"));
    view->setClipRect(Rect{0, 0, 100, 100});
    auto list = view->addChild(sprite("list"));
    // Rows of 30 in a clip of 100 (a row touching the clip's edge is drawn and scissored).
    for (int i = 0; i < 10; ++i) list->addChild(quad(100, 30, "row"))->setY(float(i) * 30);
    EXPECT_EQ(quadsDrawn(stage), 4);
    list->setY(-20);
    EXPECT_EQ(quadsDrawn(stage), 5);
    // A drawing without a rectangle keeps its ancestors from being culled.
    auto far = stage.addChild(sprite("far"));
    far->setX(5000);
    far->addChild(std::make_shared<Spray>());
    EXPECT_EQ(quadsDrawn(stage), 6);
}

TEST(Culling, RenderTexturesDrawWhatTheyAreGiven) {
    render::NullRenderer r;
    RenderTexture rt(64, 64, &r);
    auto box = quad(10, 10, "box");
    box->setPosition(-5000, 0);
    r.resetStats();
    rt.draw(*box);
    EXPECT_EQ(r.stats().quads, 1);
}

TEST(HitTest, ContainersWhoseExtentMissesThePointAreSkippedButNothingChanges) {
    Stage stage;
    auto left = stage.addChild(sprite("left"));
    auto right = stage.addChild(sprite("right"));
    auto a = left->addChild(quad(50, 50, "a"));
    auto b = right->addChild(quad(50, 50, "b"));
    right->setX(200);
    struct Case {
        float x, y;
        const char* hit;
    };
    auto check = [&](std::initializer_list<Case> cases) {
        for (const auto& c : cases)
            EXPECT_EQ(testutil::nameOf(stage.hitTest({c.x, c.y})), c.hit) << c.x << "," << c.y;
    };
    check({{10, 10, "a"},
           {49.99f, 49.99f, "a"},
           {50, 10, "stage"},
           {210, 10, "b"},
           {150, 10, "stage"}});
    // Moves below a container are seen by the next touch.
    b->setPosition(-200, 100);
    check({{10, 110, "b"}, {210, 10, "stage"}});
    a->setScale(3);
    check({{140, 140, "a"}});
    left->setRotation(std::numbers::pi_v<float>);
    check({{-140, -140, "a"}, {140, 140, "stage"}});
    // Geometric tests skip too, and still ignore visibility.
    right->setVisible(false);
    EXPECT_TRUE(right->hitTestGeometric({10, 110}));
    EXPECT_FALSE(right->hitTestGeometric({300, 300}));
}

TEST(EnterFrame, TheRegistryCallsListenersInDisplayOrderWhereverTheyWereAdded) {
    Stage stage;
    auto parent = sprite("parent");
    auto first = quad(1, 1, "first");
    auto second = quad(1, 1, "second");
    parent->addChild(first);
    parent->addChild(second);
    std::string log;
    // Listening before it is on the stage, on the stage, and through on<E>.
    second->addEventListener(core::Event::ENTER_FRAME, [&](core::Event&) { log += "second "; });
    stage.addChild(parent);
    first->on<core::EnterFrameEvent>(core::Event::ENTER_FRAME,
                                     [&](core::EnterFrameEvent&) { log += "first "; });
    stage.addEventListener(core::Event::ENTER_FRAME, [&](core::Event&) { log += "stage "; });
    parent->addEventListener(core::Event::ENTER_FRAME, [&](core::Event&) { log += "parent "; });
    stage.advanceFrame();
    EXPECT_EQ(log, "stage parent first second ");
    EXPECT_EQ(stage.enterFrameRegistrySize(), 4);
    // Depth changes reorder; leaving the stage or the last listener drops out of the registry.
    log.clear();
    parent->setChildIndex(second.get(), 0);
    stage.advanceFrame();
    EXPECT_EQ(log, "stage parent second first ");
    log.clear();
    second->removeFromParent();
    parent->removeEventListeners(core::Event::ENTER_FRAME);
    stage.advanceFrame();
    EXPECT_EQ(log, "stage first ");
    EXPECT_EQ(stage.enterFrameRegistrySize(), 2);
    // Coming back listening puts it back.
    log.clear();
    parent->addChild(second);
    stage.advanceFrame();
    EXPECT_EQ(log, "stage first second ");
}

TEST(RemoveChildren, EventsInOrderAndListenersMayKeepOrMoveChildren) {
    Stage stage;
    auto box = stage.addChild(sprite("box"));
    auto other = stage.addChild(sprite("other"));
    std::vector<std::shared_ptr<Quad>> kids;
    std::string log;
    for (const char* n : {"a", "b", "c", "d", "e"}) {
        auto q = box->addChild(quad(1, 1, n));
        q->addEventListener(core::Event::REMOVED_FROM_STAGE,
                            [&log, n](core::Event&) { log += std::string(n) + " "; });
        kids.push_back(q);
    }
    // While "b" is told, it puts "d" elsewhere and itself back.
    kids[1]->addEventListener(core::Event::REMOVED, [&](core::Event& e) {
        if (e.target() != kids[1].get()) return;
        other->addChild(kids[3]);
        box->addChild(kids[1]);
    });
    box->removeChildren(1, 3);
    EXPECT_EQ(log, "c ");  // b came back, d moved before its turn
    EXPECT_EQ(box->numChildren(), 3);
    EXPECT_EQ(box->getChildAt(0), kids[0].get());
    EXPECT_EQ(box->getChildAt(1), kids[4].get());
    EXPECT_EQ(box->getChildAt(2), kids[1].get());
    EXPECT_EQ(kids[1]->parent(), box.get());
    EXPECT_EQ(kids[2]->parent(), nullptr);
    EXPECT_EQ(kids[3]->parent(), other.get());
    kids[1]->removeEventListeners(core::Event::REMOVED);
    box->removeChildren(0, -1, true);
    EXPECT_EQ(box->numChildren(), 0);
    EXPECT_TRUE(kids[4]->disposed());
}

}  // namespace
