/*
 * Renders small stages into a null renderer that records its operations, then checks the order of
 * those operations and the corners, colours, textures and blend modes of the quads. Most of the
 * tests build a tree, call draw() and read the recording; the render texture tests draw a brush
 * straight into a texture instead. Positions are checked in target units, after the transforms of
 * the parents have been applied.
 */
#include <gtest/gtest.h>

#include "DisplayTestUtil.h"
#include "engine/display/RenderContext.h"
#include "engine/display/RenderTexture.h"

using namespace engine;
using namespace engine::display;
using render::BlendMode;
using render::NullRenderer;
using Op = NullRenderer::Op;

namespace {

// Recording is switched on before a test body runs, since the operations are what the tests read.
// draw() clears the old operations and counters first, so what is read afterwards belongs to that
// one render.
struct Fixture : ::testing::Test {
    NullRenderer r;
    Stage stage;
    Fixture() { r.setRecording(true); }
    void draw() {
        r.clearOps();
        r.resetStats();
        stage.render(r);
    }
    std::vector<const Op*> quads() const { return r.quads(); }
    // A corner's colour is packed with alpha in the lowest byte and the red, green and blue above
    // it, so the tint is what remains after shifting out 8 bits.
    static uint32_t alphaOf(const Op* q) { return q->corners[0].rgba & 0xFF; }
    static uint32_t rgbOf(const Op* q) { return q->corners[0].rgba >> 8; }
};

using RenderTree = Fixture;

}  // namespace

// The child takes on the group's alpha and position. Half alpha is 127.5 of 255 and comes out as
// 128. The 40 x 30 picture at scale 2 covers 80 x 60, so from (10,20) its far corner, number 3,
// lies at (90,80).
TEST_F(RenderTree, AlphaTintAndTransform) {
    auto group = testutil::sprite("g");
    group->setAlpha(0.5f);
    group->setPosition(10, 20);
    auto img = std::make_shared<Image>(testutil::frame(40, 30));
    img->setColor(0xFF0000);
    img->setScale(2);
    group->addChild(img);
    stage.addChild(group);
    draw();
    auto q = quads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(alphaOf(q[0]), 128u);
    EXPECT_EQ(rgbOf(q[0]), 0xFF0000u);
    EXPECT_EQ(q[0]->corners[0].x, 10);
    EXPECT_EQ(q[0]->corners[0].y, 20);
    EXPECT_EQ(q[0]->corners[3].x, 90);
    EXPECT_EQ(q[0]->corners[3].y, 80);
    EXPECT_EQ(q[0]->corners[3].u, 1);
}

// Three separate reasons to draw nothing: hidden, zero alpha, and a zero scale that leaves no
// area. The count must be zero for the three together, so a single one slipping through fails the
// test.
TEST_F(RenderTree, InvisibleAndTransparentObjectsAreCulled) {
    auto a = testutil::quad(10, 10, "a");
    auto b = testutil::quad(10, 10, "b");
    auto c = testutil::quad(10, 10, "c");
    a->setVisible(false);
    b->setAlpha(0);
    c->setScaleX(0);
    for (auto& q : {a, b, c}) stage.addChild(q);
    draw();
    EXPECT_EQ(r.stats().quads, 0);
}

// A child without a blend mode takes the group's, while its own mode replaces it. Filters add up
// instead: the group's matrix is concatenated with the child's, in that order. The plain quad
// drawn last shows that neither the blend mode nor the filter leaks out of the group to its next
// sibling.
TEST_F(RenderTree, BlendModesInheritAndFiltersCombine) {
    auto group = testutil::sprite("g");
    group->setBlendMode(BlendMode::Add);
    group->setFilter(render::ColorMatrix::greyscale());
    auto inherits = testutil::quad(5, 5, "inherits");
    auto own = testutil::quad(5, 5, "own");
    own->setBlendMode(BlendMode::Screen);
    own->setFilter(render::ColorMatrix::brightness(0.2f));
    group->addChild(inherits);
    group->addChild(own);
    stage.addChild(group);
    stage.addChild(testutil::quad(5, 5, "plain"));
    draw();
    auto q = quads();
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0]->blend, BlendMode::Add);
    EXPECT_TRUE(q[0]->filtered);
    EXPECT_EQ(q[0]->filter, render::ColorMatrix::greyscale());
    EXPECT_EQ(q[1]->blend, BlendMode::Screen);
    EXPECT_EQ(q[1]->filter,
              render::ColorMatrix::greyscale().concat(render::ColorMatrix::brightness(0.2f)));
    EXPECT_EQ(q[2]->blend, BlendMode::Normal);
    EXPECT_FALSE(q[2]->filtered);
}

TEST_F(RenderTree, ClipRectIsPushedInTargetUnits) {
    auto box = testutil::sprite("box");
    box->setPosition(100, 50);
    box->setScale(2);
    box->setClipRect(Rect{0, 0, 20, 10});
    box->addChild(testutil::quad(100, 100, "big"));
    stage.addChild(box);
    draw();
    std::vector<Op::Kind> kinds;
    for (auto& op : r.ops()) kinds.push_back(op.kind);
    // The clip encloses only the box's children and is popped before the frame ends.
    EXPECT_EQ(kinds, (std::vector<Op::Kind>{Op::BeginFrame, Op::PushClip, Op::Quad, Op::PopClip,
                                            Op::EndFrame}));
    // The clip is set in the box's own space. Scaled by 2 and moved to (100,50), its 20 x 10
    // becomes 40 x 20.
    EXPECT_EQ(r.ops()[1].rect, (Rect{100, 50, 40, 20}));
}

TEST_F(RenderTree, MaskIsDrawnIntoTheMaskFirst) {
    auto box = testutil::sprite("box");
    box->setPosition(100, 0);
    box->addChild(testutil::quad(50, 50, "content"));
    auto m = std::make_shared<Image>(testutil::frame(20, 20));
    m->setPosition(5, 5);
    m->setVisible(false);  // still masks
    box->setMask(m);
    stage.addChild(box);
    draw();
    std::vector<Op::Kind> kinds;
    for (auto& op : r.ops()) kinds.push_back(op.kind);
    // The first quad is the mask's picture, drawn between BeginMask and EndMask; the second is the
    // content, limited by it. PopMask comes after the content, and the depth of zero below shows
    // that the pair is balanced.
    EXPECT_EQ(kinds, (std::vector<Op::Kind>{Op::BeginFrame, Op::BeginMask, Op::Quad, Op::EndMask,
                                            Op::Quad, Op::PopMask, Op::EndFrame}));
    const Op& maskQuad = r.ops()[2];
    EXPECT_TRUE(maskQuad.masking);
    EXPECT_EQ(maskQuad.corners[0].x, 105);  // moves with the masked object
    EXPECT_EQ(r.maskDepth(), 0);
}

// A trimmed frame draws only its region, shifted by the offset inside the larger picture: 20 x 10
// at (10,5) ends at (30,15). The left texture coordinate is 16 / 64 = 0.25. An empty frame still
// draws a quad, with texture 0 and in the missing colour and size.
TEST_F(RenderTree, TrimmedAndMissingFrames) {
    render::Frame f = testutil::frame(64, 64);
    f.region = {16, 0, 20, 10};
    f.frameWidth = 40;
    f.frameHeight = 30;
    f.offsetX = 10;
    f.offsetY = 5;
    auto img = std::make_shared<Image>(f);
    stage.addChild(img);
    stage.addChild(std::make_shared<Image>(render::Frame{}));
    draw();
    auto q = quads();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0]->corners[0].x, 10);
    EXPECT_EQ(q[0]->corners[0].y, 5);
    EXPECT_EQ(q[0]->corners[3].x, 30);
    EXPECT_EQ(q[0]->corners[3].y, 15);
    EXPECT_EQ(q[0]->corners[0].u, 0.25f);
    EXPECT_EQ(q[1]->texture, 0u);
    EXPECT_EQ(rgbOf(q[1]), Image::MISSING_COLOR);
    EXPECT_EQ(q[1]->corners[3].x, Image::MISSING_SIZE);
}

TEST_F(RenderTree, DrawCallsFollowStateChanges) {
    render::Frame a = testutil::frame(10, 10), b = testutil::frame(10, 10);
    // The counters work without recording, and only they are read here.
    r.setRecording(false);
    for (int i = 0; i < 100; ++i) stage.addChild(std::make_shared<Image>(a));  // one batch
    stage.addChild(std::make_shared<Image>(b));                                // texture change
    auto added = std::make_shared<Image>(b);
    added->setBlendMode(BlendMode::Add);  // blend change
    stage.addChild(added);
    stage.addChild(std::make_shared<Image>(b));  // back to normal
    draw();
    EXPECT_EQ(r.stats().quads, 103);
    // Four runs of equal state: the 100 images on `a`, one on `b`, one on `b` with Add, and one on
    // `b` again. The last cannot join the second, because the Add quad lies between them and order
    // must hold.
    EXPECT_EQ(r.stats().drawCalls, 4);
}

TEST_F(RenderTree, RenderTextureDrawsWithTheObjectsTransform) {
    RenderTexture rt(64, 32, &r);
    auto brush = testutil::quad(8, 8, "brush");
    brush->setPosition(4, 2);
    brush->setVisible(false);  // brushes are usually hidden
    brush->setBlendMode(BlendMode::Erase);
    r.clearOps();
    rt.draw(*brush);
    // Drawing into the texture is bracketed by two target changes: to the texture, then back to
    // null, the renderer's default target. The brush is drawn although it is hidden, at its own
    // position.
    ASSERT_EQ(r.ops().size(), 3u);
    EXPECT_EQ(r.ops()[0].kind, Op::SetTarget);
    EXPECT_EQ(r.ops()[0].target, rt.target().get());
    EXPECT_EQ(r.ops()[1].kind, Op::Quad);
    EXPECT_EQ(r.ops()[1].blend, BlendMode::Erase);
    EXPECT_EQ(r.ops()[1].corners[0].x, 4);
    EXPECT_EQ(r.ops()[1].target, rt.target().get());
    EXPECT_EQ(r.ops()[2].target, nullptr);
    // A given matrix replaces the object's own transform.
    r.clearOps();
    // The brush's own x of 4 is not added to the matrix: the corner lands on 20, not 24.
    rt.draw(*brush, Matrix::translation(20, 0));
    EXPECT_EQ(r.ops()[1].corners[0].x, 20);
    // Usable as a picture; disposed, it draws nothing more.
    Image shown(rt.frame());
    EXPECT_EQ(shown.width(), 64);
    // Four bytes a pixel, in a buffer of the full 64 x 32.
    EXPECT_EQ(rt.readPixels().size(), 64u * 32u * 4u);
    rt.dispose();
    r.clearOps();
    rt.draw(*brush);
    EXPECT_TRUE(r.ops().empty());
}

// A render texture kept by something that outlives the app (a manager, a cache) must not
// call into the renderer that made it once that renderer is gone.
TEST(RenderTextureLifetime, RendererGoneBeforeTheTextureIsNeverCalled) {
    auto renderer = std::make_unique<NullRenderer>();
    RenderTexture rt(16, 16, renderer.get());
    auto brush = testutil::quad(4, 4, "brush");
    // The texture was given a raw pointer, so it has to learn of the renderer's end by other
    // means. The calls below must then do nothing: a read gives an empty buffer, and the texture
    // counts as disposed.
    renderer.reset();
    rt.draw(*brush);
    rt.clear(0xFFFFFFFF);
    EXPECT_TRUE(rt.readPixels().empty());
    EXPECT_TRUE(rt.disposed());
}

TEST(NullRendererTest, ReadsWhiteAndKeepsTextureSizes) {
    NullRenderer r;
    auto t = r.createTexture(7, 3, nullptr);
    EXPECT_EQ(t->width(), 7);
    auto px = r.readPixels(Rect{0, 0, 4, 2});
    // 4 x 2 pixels of four bytes each.
    ASSERT_EQ(px.size(), 32u);
    for (auto v : px) EXPECT_EQ(v, 255);
    EXPECT_FALSE(r.isSoftware());
    // Without a renderer set, display code falls back to a null one.
    EXPECT_NE(&currentRenderer(), nullptr);
    RenderTexture rt(16, 16);
    EXPECT_FALSE(rt.disposed());
}

// A list's rows apart from one another are drawn a layer at a time, so each texture's pieces
// come together; rows that meet, or that clip, filter or blend their pieces, keep the usual
// order, which alone draws them right.
TEST_F(RenderTree, ChildrenApartDrawALayerAtATime) {
    const render::Frame slot = testutil::frame(100, 40, "slot"),
                        text = testutil::frame(60, 10, "t");
    // Two textures of their own, so that the sequence of ids in the recording tells slots from
    // texts.
    const uint64_t S = slot.texture->uid(), T = text.texture->uid();
    struct Case {
        const char* what;
        bool apart;
        float step;       // between the rows' tops; the slots are 40 high
        int special = 0;  // 1: the middle row clips, 2: it has a filter, 3: it blends by itself
        bool layered = false;
    };
    const Case cases[] = {
        {"apart", true, 50, 0, true},
        {"touching", true, 40, 0, true},
        {"overlapping", true, 30, 0, false},
        {"a row clips", true, 50, 1, false},
        {"a row has a filter", true, 50, 2, false},
        {"a row blends its own way", true, 50, 3, false},
        {"not asked", false, 50, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stage is shared by the cases, so the previous list has to go before the next one is
        // added.
        stage.removeChildren();
        auto list = testutil::sprite("list");
        list->setPosition(5, 7);
        list->setChildrenApart(c.apart);
        for (int i = 0; i < 3; ++i) {
            auto row = testutil::sprite("row");
            row->setY(c.step * float(i));
            // One row differs in alpha, to show that a piece keeps its own row's alpha when it is
            // drawn away from that row.
            row->setAlpha(i == 2 ? 0.5f : 1.0f);
            row->addChild(std::make_shared<Image>(slot));
            auto t = row->addChild(std::make_shared<Image>(text));
            t->setPosition(20, 15);
            if (i == 1 && c.special == 1) row->setClipRect(Rect{0, 0, 100, 40});
            if (i == 1 && c.special == 2) row->setFilter(render::ColorMatrix::greyscale());
            if (i == 1 && c.special == 3) row->setBlendMode(BlendMode::Add);
            list->addChild(row);
        }
        stage.addChild(list);
        draw();
        auto q = quads();
        ASSERT_EQ(q.size(), 6u);
        std::vector<uint64_t> order;
        for (const Op* op : q) order.push_back(op->texture);
        // Layered, the three slots come first and then the three texts, which needs one texture
        // change instead of five.
        const std::vector<uint64_t> layered{S, S, S, T, T, T}, usual{S, T, S, T, S, T};
        EXPECT_EQ(order, c.layered ? layered : usual);
        // Each piece where and as the rows put it: the text 20, 15 into its row, the last row
        // at half alpha.
        for (int i = 0; i < 3; ++i) {
            // Finds row i's two pieces in either order. For row 1 the layered indices are 1 and 4,
            // the usual ones 2 and 3.
            const Op* s = c.layered ? q[size_t(i)] : q[size_t(2 * i)];
            const Op* t = c.layered ? q[size_t(3 + i)] : q[size_t(2 * i + 1)];
            EXPECT_EQ(s->corners[0].x, 5);
            EXPECT_EQ(s->corners[0].y, 7 + c.step * float(i));
            // The list's (5,7) plus the text's (20,15) gives (25,22), before the row's own step is
            // added.
            EXPECT_EQ(t->corners[0].x, 25);
            EXPECT_EQ(t->corners[0].y, 22 + c.step * float(i));
            EXPECT_EQ(alphaOf(t), i == 2 ? 128u : 255u);
        }
    }
}
