/*
 * Checks the display tree and the tweens that act on it: child order, added, removed and
 * enter-frame events, coordinate conversion, and what happens to animations when their target goes
 * away. Small trees are built from named quads and sprites, and results are compared as strings of
 * names or as hand-computed coordinates. Frame events come from advancing a stage, while tweens
 * move only when a separate juggler is advanced by hand, so each test decides exactly how much
 * time passes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "DisplayTestUtil.h"
#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"

using namespace engine;
using namespace engine::display;
using testutil::quad;
using testutil::sprite;

namespace {

// Joins the child names from back to front of the list, so one-letter names turn a whole child
// order into a single comparable string.
std::string order(const DisplayObjectContainer& c) {
    std::string s;
    for (auto& ch : c.children()) s += ch->name();
    return s;
}

std::shared_ptr<Sprite> abcd() {
    auto s = sprite("p");
    for (const char* n : {"A", "B", "C", "D"}) s->addChild(quad(1, 1, n));
    return s;
}

}  // namespace

// The index counts positions after the child has been taken out: moving A to 2 in ABCD first
// leaves BCD, then inserts at 2 to give BCAD. Indexes out of range are clamped, so 99 means the
// end and -5 the front.
TEST(DisplayList, SetChildIndexRemovesThenInserts) {
    struct Case {
        const char* child;
        int index;
        const char* expected;
    } cases[] = {
        {"A", 0, "ABCD"}, {"A", 2, "BCAD"}, {"A", 3, "BCDA"},  {"A", 99, "BCDA"}, {"D", 0, "DABC"},
        {"D", 2, "ABDC"}, {"B", 3, "ACDB"}, {"C", -5, "CABD"}, {"B", 1, "ABCD"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.child) + " -> " + std::to_string(c.index));
        auto s = abcd();
        s->setChildIndex(s->getChildByName(c.child), c.index);
        EXPECT_EQ(order(*s), c.expected);
    }
}

TEST(DisplayList, AddRemoveAndLookup) {
    auto s = abcd();
    auto other = sprite("o");
    // Adding a child of another parent moves it.
    other->addChild(s->childPtrAt(1));
    EXPECT_EQ(order(*s), "ACD");
    EXPECT_EQ(order(*other), "B");
    // addChildAt clamps; re-adding an own child moves it within.
    s->addChildAt(quad(1, 1, "E"), 99);
    s->addChildAt(quad(1, 1, "F"), 0);
    EXPECT_EQ(order(*s), "FACDE");
    // F is already a child at index 0; adding it again moves it to the end instead of duplicating
    // it.
    s->addChild(s->childPtrAt(0));
    EXPECT_EQ(order(*s), "ACDEF");
    EXPECT_EQ(s->getChildIndex(s->getChildByName("D")), 2);
    EXPECT_EQ(s->getChildAt(7), nullptr);
    EXPECT_EQ(s->removeChildAt(-1), nullptr);
    s->swapChildrenAt(0, 4);
    EXPECT_EQ(order(*s), "FCDEA");
    // Both ends of the range are included: C at 1 and D at 2 go, turning FCDEA into FEA.
    s->removeChildren(1, 2);
    EXPECT_EQ(order(*s), "FEA");
    // No cycles: an ancestor cannot become a child.
    auto inner = sprite("i");
    s->addChild(inner);
    // The call is refused because s already holds inner, and it must leave both sides untouched:
    // inner gains no child and s gains no parent.
    inner->addChild(s);
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_EQ(s->parent(), nullptr);
    s->removeChildren();
    EXPECT_EQ(s->numChildren(), 0);
}

TEST(DisplayList, SortChildrenIsStable) {
    auto s = abcd();
    s->getChildByName("A")->setY(5);
    s->getChildByName("C")->setY(5);
    // B and D have y 0, A and C have y 5; within each pair the earlier order is kept.
    s->sortChildren([](const DisplayObject& a, const DisplayObject& b) { return a.y() < b.y(); });
    EXPECT_EQ(order(*s), "BDAC");
}

TEST(DisplayList, AddedAndStageEventsInOrder) {
    Stage stage;
    auto parent = sprite("parent");
    auto child = quad(1, 1, "child");
    parent->addChild(child);
    std::vector<std::string> log;
    // Both objects listen to all four types, and the log notes listener and target separately.
    // That shows the difference in delivery: added and removed are sent for the one object moved
    // and bubble to its ancestors, while the stage events reach each object in the subtree, parent
    // before child.
    for (auto* o :
         {static_cast<DisplayObject*>(parent.get()), static_cast<DisplayObject*>(child.get())})
        for (auto type : {core::Event::ADDED, core::Event::ADDED_TO_STAGE, core::Event::REMOVED,
                          core::Event::REMOVED_FROM_STAGE})
            o->addEventListener(type, [&log, o](core::Event& e) {
                log.push_back(o->name() + ":" + e.type() + "<" +
                              static_cast<DisplayObject*>(e.target())->name());
            });
    stage.addChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"parent:added<parent", "parent:addedToStage<parent",
                                             "child:addedToStage<child"}));
    log.clear();
    auto late = quad(1, 1, "late");
    late->addEventListener(core::Event::ADDED_TO_STAGE,
                           [&](core::Event&) { log.push_back("late:addedToStage"); });
    // The parent hears the bubbling added event with late as its target, and it hears no stage
    // event since it was already on the stage.
    parent->addChild(late);
    EXPECT_EQ(log, (std::vector<std::string>{"parent:added<late", "late:addedToStage"}));
    log.clear();
    stage.removeChild(parent.get());
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent:removed<parent", "parent:removedFromStage<parent",
                                        "child:removedFromStage<child"}));
}

TEST(DisplayList, EnterFrameOnlyOnStage) {
    Stage stage;
    auto on = quad(1, 1, "on");
    auto off = quad(1, 1, "off");
    auto leaving = quad(1, 1, "leaving");
    stage.addChild(on);
    stage.addChild(leaving);
    std::string log;
    on->addEventListener(core::Event::ENTER_FRAME, [&](core::Event& e) {
        log += "on ";
        EXPECT_NEAR(static_cast<core::EnterFrameEvent&>(e).passedTime(), 1.0 / 60, 1e-9);
        leaving->removeFromParent();  // leaves before its turn: not called
    });
    off->addEventListener(core::Event::ENTER_FRAME, [&](core::Event&) { log += "off "; });
    leaving->addEventListener(core::Event::ENTER_FRAME, [&](core::Event&) { log += "leaving "; });
    stage.advanceFrame();
    EXPECT_EQ(log, "on ");
    // In the second frame the first listener calls removeFromParent on an object that has no
    // parent any more, which must do nothing.
    stage.addChild(off);
    log.clear();
    stage.advanceFrame();
    EXPECT_EQ(log, "on off ");
    EXPECT_EQ(stage.frameCount(), 2);
}

TEST(DisplayList, EnterFrameListenerMayDestroyOthers) {
    Stage stage;
    auto a = quad(1, 1, "a");
    auto b = quad(1, 1, "b");
    stage.addChild(a);
    stage.addChild(b);
    int bCalls = 0;
    std::weak_ptr<Quad> weakB = b;
    a->addEventListener(core::Event::ENTER_FRAME, [&](core::Event&) {
        stage.removeChildren();
        b.reset();
    });
    b->addEventListener(core::Event::ENTER_FRAME, [&](core::Event&) { ++bCalls; });
    // From here the stage holds the only strong reference to a that the test knows of, so a's
    // listener drops it while a is still being called. The weak pointer then proves that b is
    // really freed once the frame is over, not just skipped.
    a.reset();
    stage.advanceFrame();
    EXPECT_EQ(bCalls, 0);
    EXPECT_TRUE(weakB.expired());
}

TEST(Geometry, BoundsAndConversionsThroughRotatedScaledPivotedParents) {
    Stage stage;
    auto outer = sprite("outer");
    outer->setPosition(100, 200);
    outer->setRotation(std::numbers::pi_v<float> / 2);  // x axis points down
    outer->setScale(2);
    auto inner = sprite("inner");
    inner->setPivot(10, 10);
    inner->setScaleX(-1);  // mirrored
    auto box = quad(20, 10, "box");
    stage.addChild(outer);
    outer->addChild(inner);
    inner->addChild(box);

    // inner local (x,y) -> outer: (-(x-10), y-10) -> stage: rotate 90 and scale 2, then move.
    Point g = box->localToGlobal({0, 0});
    EXPECT_NEAR(g.x, 100 - 2 * (0 - 10), 1e-4);
    EXPECT_NEAR(g.y, 200 + 2 * (10 - 0), 1e-4);
    Point back = box->globalToLocal(g);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);

    Rect b = box->getBounds(nullptr);
    EXPECT_NEAR(b.width, 20, 1e-3);   // 10 high, doubled, turned
    EXPECT_NEAR(b.height, 40, 1e-3);  // 20 wide, doubled, turned
    // In outer's space only inner's transform applies: x 0..20 is mirrored around the pivot to
    // -10..10, so the width is still 20.
    Rect inOuter = box->getBounds(outer.get());
    EXPECT_NEAR(inOuter.x, -10, 1e-4);
    EXPECT_NEAR(inOuter.width, 20, 1e-4);
    // Bounds in a sibling's space go through the common ancestor.
    auto sibling = sprite("sibling");
    sibling->setPosition(50, 50);
    stage.addChild(sibling);
    // On the stage the box starts at (100, 180), so the sibling at (50, 50) sees it at (50, 130).
    Rect inSibling = box->getBounds(sibling.get());
    EXPECT_NEAR(inSibling.x, b.x - 50, 1e-3);
    EXPECT_NEAR(inSibling.y, b.y - 50, 1e-3);
    EXPECT_NEAR(outer->width(), 20, 1e-3);
    // Setting a size scales.
    auto plain = quad(40, 10, "plain");
    plain->setScale(3);
    // The new scale comes from the unscaled width, 10 / 40 = 0.25, and replaces the 3. The height
    // keeps its own scale: 10 * 3 = 30.
    plain->setWidth(10);
    EXPECT_NEAR(plain->width(), 10, 1e-4);
    EXPECT_NEAR(plain->scaleX(), 0.25f, 1e-6);
    EXPECT_NEAR(plain->height(), 30, 1e-4);
}

TEST(Geometry, EmptyContainerBoundsSitAtItsOrigin) {
    auto s = sprite("s");
    s->setPosition(5, 7);
    // With no children there is nothing to measure, so the result is a zero-sized rectangle at the
    // object's position in its parent.
    Rect r = s->bounds();
    EXPECT_EQ(r, (Rect{5, 7, 0, 0}));
}

TEST(Lifetimes, DisposeCancelsTweensAndCallsTiedToTheObject) {
    core::Juggler j;
    auto q = quad(10, 10, "q");
    int calls = 0;
    tween(j, *q, 1.0).to(props::x(*q), 100);
    delayedCall(j, *q, 0.5, [&] { ++calls; });
    j.advanceTime(0.1);
    float xAtDispose = q->x();
    q->dispose();
    // 120 frames are two seconds, well past the end of both the tween and the delayed call, so
    // either would have shown itself.
    for (int i = 0; i < 120; ++i) j.advanceTime(core::FRAME_TIME);
    EXPECT_EQ(q->x(), xAtDispose);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(j.size(), 0);
}

TEST(Lifetimes, DestroyedObjectIsNeverTouched) {
    core::Juggler j;
    auto q = quad(10, 10, "q");
    tween(j, *q, 1.0).to(props::alpha(*q), 0);
    q.reset();  // ASan would catch a write through the tween
    for (int i = 0; i < 70; ++i) j.advanceTime(core::FRAME_TIME);
    EXPECT_EQ(j.size(), 0);
}

TEST(Lifetimes, RemoveTweensByTargetObject) {
    core::Juggler j;
    auto q = quad(10, 10, "q");
    // The same tween must be found through a Quad pointer and through a base class pointer;
    // removeTweens returns how many it removed.
    DisplayObject* asBase = q.get();
    tween(j, *q, 1.0).to(props::x(*q), 100);
    EXPECT_TRUE(j.containsTweens(q.get()));
    EXPECT_EQ(j.removeTweens(asBase), 1);
}

TEST(DisplayList, RootIsTheObjectRightBelowTheStage) {
    Stage stage;
    auto game = sprite("game");
    auto screen = sprite("screen");
    auto leaf = quad(1, 1, "leaf");
    game->addChild(screen);
    screen->addChild(leaf);
    // A detached tree has a topmost object but no root: root is defined only through a stage.
    EXPECT_EQ(leaf->root(), nullptr);
    stage.addChild(game);
    EXPECT_EQ(leaf->root(), game.get());
    EXPECT_EQ(game->root(), game.get());
    EXPECT_EQ(stage.root(), nullptr);
    EXPECT_EQ(leaf->stage(), &stage);
}

TEST(Lifetimes, NewTweenOfAPropertyTakesItOverFromARunningOne) {
    core::Juggler j;
    auto q = quad(10, 10, "q");
    std::string log;
    tween(j, *q, 1.0).to(props::alpha(*q), 0).to(props::x(*q), 100).onComplete([&] {
        log += "first ";
    });
    tween(j, *q, 1.0).to(props::y(*q), 50).onComplete([&] { log += "other "; });
    for (int i = 0; i < 30; ++i) j.advanceTime(core::FRAME_TIME);
    // A new fade: the first tween keeps moving x but no longer fades.
    tween(j, *q, 0.25).to(props::alpha(*q), 0.5f).onComplete([&] { log += "fade "; });
    // The fade needs 15 frames and ends at frame 45 of the run; the two older tweens end at frame
    // 60. The first still completes although it lost alpha, because it has x left to drive.
    for (int i = 0; i < 40; ++i) j.advanceTime(core::FRAME_TIME);
    EXPECT_EQ(q->alpha(), 0.5f);
    EXPECT_EQ(q->x(), 100);
    EXPECT_EQ(q->y(), 50);
    EXPECT_EQ(log, "fade first other ");

    // A tween left with nothing to drive is removed without completing.
    log.clear();
    tween(j, *q, 1.0).to(props::alpha(*q), 0).onComplete([&] { log += "gone "; });
    j.advanceTime(core::FRAME_TIME);
    tween(j, *q, 0.1).to(props::alpha(*q), 1).onComplete([&] { log += "new "; });
    for (int i = 0; i < 70; ++i) j.advanceTime(core::FRAME_TIME);
    EXPECT_EQ(log, "new ");
    EXPECT_EQ(q->alpha(), 1);

    // Without overwrite both run; the later one is applied last each frame.
    tween(j, *q, 0.5).to(props::x(*q), 0);
    j.advanceTime(core::FRAME_TIME);
    tween(j, *q, 0.1).to(props::x(*q), 300).overwrite(false);
    // The short tween ends after 6 frames, while the first lasts 30. At frame 11 the first alone
    // sets x, to about 100 * (19 / 30)^2 = 40.
    for (int i = 0; i < 10; ++i) j.advanceTime(core::FRAME_TIME);
    EXPECT_NE(q->x(), 300);  // the first tween still pulls it back
}

// A tween that names no ease eases out quadratically: a slide of 300 over 0.3 s has covered
// 1 - (1 - t)^2 of the way at each share t of its time.
TEST(Tweens, ATweenThatNamesNoEaseEasesOutQuadratically) {
    struct At {
        int frames;
        float x;
    };
    // 0.3 s is 18 frames; x from 300 to 0.
    const At table[] = {{0, 300}, {6, 133.3333f}, {9, 75}, {12, 33.3333f}, {18, 0}};
    core::Juggler j;
    auto q = quad(10, 10, "q");
    q->setX(300);
    tween(j, *q, 0.3).to(props::x(*q), 0);
    int done = 0;
    for (const auto& a : table) {
        // The count carries over between rows, so each row advances only the frames still missing:
        // 6, then 3 more, then 3 more, then 6.
        for (; done < a.frames; ++done) j.advanceTime(core::FRAME_TIME);
        EXPECT_NEAR(q->x(), a.x, 0.01) << a.frames << " frames";
    }
    // The juggler's own tweens share the default.
    float v = 0;
    // A property is a getter and setter pair, so a plain variable can be tweened without a display
    // object. Halfway through, 1 - 0.5^2 = 0.75 of the way to 100 is 75.
    core::Property p{[&] { return v; }, [&](float n) { v = n; }};
    j.tween(1.0).to(p, 100);
    for (int i = 0; i < 30; ++i) j.advanceTime(core::FRAME_TIME);
    EXPECT_NEAR(v, 75, 0.01);
}
