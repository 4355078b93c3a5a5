/*
 * Checks text fields in two ways. Some tests put a field on a stage and render it into a null
 * renderer, then look at the redraw count and, in places, the recorded quads; drawn text catches
 * up with a setter at the next render. Others use a field with no stage, because layout, box size
 * and text bounds already answer for the new state right after a setter. Expected widths come from
 * measuring the same font, not from fixed pixel numbers.
 */
#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/media/Font.h"
#include "engine/render/NullRenderer.h"

using namespace engine;
using namespace engine::display;

namespace {

// The renderer is declared first, so it is destroyed after the stage that draws into it. Recording
// is switched on before any frame, since the tests read the quads back.
struct Fixture {
    render::NullRenderer renderer;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(480, 800);
    Fixture() { renderer.setRecording(true); }
    // Quads of the last frame.
    std::vector<render::NullRenderer::Op> frame() {
        // Without the clear, quads of earlier frames would be counted again. The quads are copied
        // by value, so a result stays usable after the next frame clears the recording.
        renderer.clearOps();
        stage->render(renderer);
        std::vector<render::NullRenderer::Op> quads;
        for (const auto* q : renderer.quads()) quads.push_back(*q);
        return quads;
    }
};

}  // namespace

TEST(TextField, RedrawsOnlyWhenTextOrFormatChanges) {
    Fixture f;
    auto tf = f.stage->addChild(
        std::make_shared<TextField>(280, 140, "Hello", "Verdana", 16, 0x4F1A17, true));
    tf->setPosition(10, 20);
    auto quads = f.frame();
    // One glyph a letter, from one glyph page, inside the box at the field's place, in order.
    ASSERT_EQ(quads.size(), 5u);
    // Zero is a valid start because the first glyph lies at x 10 or more; the strict comparison
    // below then proves left-to-right order.
    float lastX = 0;
    for (const auto& q : quads) {
        EXPECT_EQ(q.texture, quads[0].texture);
        EXPECT_NE(q.texture, 0u);
        EXPECT_GE(q.corners[0].x, 10);
        EXPECT_GE(q.corners[0].y, 20);
        // The field's right edge is 10 + 280 = 290 and its bottom edge 20 + 140 = 160.
        EXPECT_LE(q.corners[3].x, 290);
        EXPECT_LE(q.corners[3].y, 160);
        EXPECT_GT(q.corners[0].x, lastX);
        lastX = q.corners[0].x;
        // The low byte is alpha; shifting it out leaves the colour as 0xRRGGBB.
        EXPECT_EQ(q.corners[0].rgba >> 8, 0x4F1A17u) << "glyphs are tinted with the text colour";
    }
    EXPECT_TRUE(tf->drawsFromGlyphs());
    EXPECT_EQ(tf->redrawCount(), 1);
    f.frame();
    // Setting a value equal to the current one must not count as a change.
    tf->setText("Hello");
    tf->setColor(0x4F1A17);
    tf->setPosition(50, 50);
    tf->setAlpha(0.5f);
    f.frame();
    EXPECT_EQ(tf->redrawCount(), 1) << "moving or fading must not redraw the text";
    tf->setText("Bye");
    f.frame();
    EXPECT_EQ(tf->redrawCount(), 2);
    tf->setBold(false);
    tf->setFontSize(18);
    f.frame();
    EXPECT_EQ(tf->redrawCount(), 3) << "changes between frames redraw once";
    tf->setText("");
    EXPECT_TRUE(f.frame().empty());
}

TEST(TextField, BoxIsItsBoundsAndTakesTouches) {
    Fixture f;
    auto tf = f.stage->addChild(std::make_shared<TextField>(150, 30, "nick"));
    tf->setPosition(100, 100);
    EXPECT_EQ(tf->getBounds(f.stage.get()), (Rect{100, 100, 150, 30}));
    // The point is near the bottom right corner of a box spanning 100 to 250 by 100 to 130, so the
    // whole box takes the touch, not just the letters. With touch off, the hit falls to the stage
    // itself.
    EXPECT_EQ(f.stage->hitTest({240, 129}), tf.get());
    tf->setTouchable(false);
    EXPECT_EQ(f.stage->hitTest({240, 129}), f.stage.get());
    // Changing the box re-lays the text instead of scaling.
    tf->setBoxWidth(300);
    EXPECT_FLOAT_EQ(tf->scaleX(), 1);
    EXPECT_FLOAT_EQ(tf->width(), 300);
}

TEST(TextField, AutoSizeFollowsTheText) {
    auto body = std::make_shared<TextField>(367, 10, "one short line");
    body->setAutoSize(TextField::AutoSize::Vertical);
    int lh = body->layout().lineHeight;
    // The given height of 10 is replaced by one line's height as soon as auto-size is on.
    EXPECT_FLOAT_EQ(body->boxHeight(), float(lh));
    body->setText(
        "a much longer text that will certainly need to wrap onto more lines when the box is "
        "narrow");
    body->setBoxWidth(120);
    // More than two line heights means at least three lines at the narrower width.
    EXPECT_GT(body->boxHeight(), 2.0f * lh);
    EXPECT_FLOAT_EQ(body->height(), body->boxHeight());

    auto label = std::make_shared<TextField>(10, 30, "wide label");
    label->setAutoSize(TextField::AutoSize::Horizontal);
    // The expected width also pins the default font: Verdana, 12, not bold.
    EXPECT_FLOAT_EQ(label->boxWidth(),
                    float(media::Font::get("Verdana", 12, false)->measure("wide label")));
    EXPECT_FLOAT_EQ(label->boxHeight(), 30);
}

TEST(TextField, ShrinkToFitAndHtmlColours) {
    // The speech bubble: 140 x 100, size 24 bold, wrapping and shrinking.
    auto bubble = std::make_shared<TextField>(140, 100, "", "Verdana", 24, 0x533286, true);
    bubble->setAutoScale(true);
    bubble->setText("Put the chopped onions into the hot pan and stir them well");
    EXPECT_LT(bubble->fontSizeUsed(), 24);
    EXPECT_TRUE(bubble->layout().fits);
    EXPECT_LE(bubble->textBounds().height, 100);
    // Shrinking starts from the set size each time, so a short text returns to 24 after a long one
    // was reduced.
    bubble->setText("OK");
    EXPECT_EQ(bubble->fontSizeUsed(), 24);

    auto msg = std::make_shared<TextField>(260, 140, "", "Verdana", 16, 0x4F1A17, true);
    msg->setIsHtmlText(true);
    msg->setText("Get <font color=\"#FF0000\">100</font> rubies");
    // This refers into the field's layout, so it is read before markup is turned off, which lays
    // the text out again.
    const auto& runs = msg->layout().lines.at(0).runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "100");
    EXPECT_EQ(runs[1].color, 0xFF0000u);
    EXPECT_EQ(runs[0].color, 0x4F1A17u);
    msg->setIsHtmlText(false);
    // As plain text the tags are ordinary characters of one colour, hence a single run.
    EXPECT_EQ(msg->layout().lines.at(0).runs.size(), 1u);
}

TEST(TextField, AlignmentMovesTheTextInsideTheBox) {
    auto tf = std::make_shared<TextField>(200, 100, "Hi", "Verdana", 20);
    int w = media::Font::get("Verdana", 20, false)->measure("Hi");
    int lh = tf->layout().lineHeight;
    // Centred is the default. The halves are integer divisions, so text starts on whole pixels: a
    // width of 25 would give 87, not 87.5.
    EXPECT_EQ(tf->textBounds(),
              (Rect{float((200 - w) / 2), float((100 - lh) / 2), float(w), float(lh)}));
    tf->setHAlign(media::HAlign::Right);
    tf->setVAlign(media::VAlign::Bottom);
    EXPECT_EQ(tf->textBounds(), (Rect{float(200 - w), float(100 - lh), float(w), float(lh)}));
    tf->setHAlign(media::HAlign::Left);
    tf->setVAlign(media::VAlign::Top);
    EXPECT_EQ(tf->textBounds(), (Rect{0, 0, float(w), float(lh)}));
}

TEST(TextField, LanguagesMeasureNonZero) {
    for (const char* text : {"Ver. 1.0", "안녕하세요 요리왕", "こんにちは、料理"}) {
        for (const char* font : {"Verdana", "_device"}) {
            auto tf = std::make_shared<TextField>(300, 40, text, font, 18);
            EXPECT_GT(tf->textBounds().width, 18) << text;
            EXPECT_GT(tf->textBounds().height, 18) << text;
        }
    }
}

// A new renderer that happens to sit where the old one was (the next app of a test run) gets
// a texture of its own, not the dead renderer's.
TEST(TextField, NewRendererAtTheOldAddressRedrawsTheText) {
    Stage stage(480, 800);
    auto tf = stage.addChild(std::make_shared<TextField>(100, 30, "Hi"));
    // Placement new into this one buffer guarantees that both renderers have the same address,
    // which separate allocations would not.
    alignas(render::NullRenderer) unsigned char place[sizeof(render::NullRenderer)];
    auto* first = new (place) render::NullRenderer;
    stage.render(*first);
    EXPECT_EQ(tf->redrawCount(), 1);
    first->~NullRenderer();
    auto* second = new (place) render::NullRenderer;
    stage.render(*second);
    // The text is unchanged, so only the new renderer can cause this redraw; telling renderers
    // apart by address alone would leave the count at 1.
    EXPECT_EQ(tf->redrawCount(), 2);
    second->~NullRenderer();
}
