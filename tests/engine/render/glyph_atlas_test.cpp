// The glyph atlas: a glyph is rasterised once per font, a text change adds only its new
// glyphs, every text field draws from the same pages (one draw call), and a full atlas adds a
// page, then evicts glyphs no text shows, then lets text draw on its own, never showing a
// wrong glyph.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GLTestSupport.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/NullRenderer.h"

namespace {

using namespace engine;
using display::TextField;
using render::GlyphAtlas;

// Distinct non-space characters of ASCII text.
int distinct(const std::vector<std::string>& texts) {
    std::set<char> c;
    for (const auto& t : texts)
        for (char ch : t)
            if (ch != ' ') c.insert(ch);
    return int(c.size());
}

TEST(GlyphAtlas, GlyphsAreRasterisedOnceAndATextChangeAddsOnlyItsNewGlyphs) {
    render::NullRenderer r;
    display::Stage stage;
    std::vector<std::shared_ptr<TextField>> fields;
    std::vector<std::string> texts;
    for (int i = 0; i < 30; ++i) {
        texts.push_back("Score " + std::to_string(i));
        auto tf = stage.addChild(std::make_shared<TextField>(140, 30, texts.back()));
        tf->setPosition(float(i % 3) * 160, float(i / 3) * 40);
        fields.push_back(tf);
    }
    // A box wider than a page draws from the glyphs as well.
    auto wide = stage.addChild(std::make_shared<TextField>(1500, 30, "Score"));
    stage.render(r);
    EXPECT_EQ(r.stats().drawCalls, 1) << "every text field draws from one glyph page";
    auto atlas = GlyphAtlas::forRenderer(r);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->rasterised(), distinct(texts));
    EXPECT_EQ(atlas->glyphCount(), distinct(texts));
    EXPECT_TRUE(wide->drawsFromGlyphs());

    struct Change {
        const char* text;
        int newGlyphs;
    };
    const Change changes[] = {
        {"Score 99999", 0}, {"Total 12", 4}, {"Total 34", 0}, {"Score 0", 0}, {"Bonus!", 5}};
    for (const auto& c : changes) {
        const int before = atlas->rasterised();
        fields[4]->setText(c.text);
        r.resetStats();
        stage.render(r);
        EXPECT_EQ(atlas->rasterised() - before, c.newGlyphs) << c.text;
        EXPECT_EQ(r.stats().drawCalls, 1) << c.text;
    }
    // Another size or style is another font: its glyphs are its own.
    const int before = atlas->rasterised();
    fields[5]->setBold(true);
    stage.render(r);
    EXPECT_EQ(atlas->rasterised() - before, distinct({fields[5]->text()}));
    // Fields that go give their glyphs up; the glyphs stay for the next text that shows them.
    for (auto& f : fields) f->removeFromParent(true);
    wide->removeFromParent(true);
    const int kept = atlas->glyphCount();
    auto again = stage.addChild(std::make_shared<TextField>(140, 30, "Score 1"));
    stage.render(r);
    EXPECT_EQ(atlas->glyphCount(), kept);
}

int differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] || a[i + 3] != b[i + 3];
    return n;
}

// Big glyphs fill a one-page atlas quickly.
class GlyphAtlasOnGL : public gltest::GLFixture {
  protected:
    static constexpr int SIZE = 120;
    std::shared_ptr<TextField> field(display::Stage& stage, const std::string& text, float y) {
        auto tf = stage.addChild(
            std::make_shared<TextField>(480, 160, text, "Verdana", SIZE, 0x203040, false));
        tf->setY(y);
        return tf;
    }
    // The picture of a text drawn alone by a renderer of its own (its atlas is empty).
    std::vector<uint8_t> alone(const std::string& text) {
        std::string error;
        auto fresh = render::GLRenderer::create(*ctx, &error);
        display::Stage stage(480, 800, 0xFFFFFF);
        field(stage, text, 0);
        stage.render(*fresh);
        return fresh->readPixels({0, 0, 480, 160});
    }
};

TEST_F(GlyphAtlasOnGL, AFullAtlasEvictsUnusedGlyphsAndNeverShowsAWrongOne) {
    auto atlas = GlyphAtlas::forRenderer(*renderer, 1);
    display::Stage stage(480, 800, 0xFFFFFF);
    // Hangul syllables: each its own big glyph, so the page fills after a few dozen.
    auto syllables = [](int from, int count) {
        std::string s;
        for (int i = 0; i < count; ++i) {
            char32_t c = U'가' + char32_t(from + i) * 7;
            s += char(0xE0 | (c >> 12));
            s += char(0x80 | ((c >> 6) & 0x3F));
            s += char(0x80 | (c & 0x3F));
        }
        return s;
    };
    // Lines of four, one after another in the same field: old glyphs are let go each time.
    auto tf = field(stage, syllables(0, 4), 0);
    int lines = 0;
    while (atlas->evicted() == 0 && lines < 60) {
        tf->setText(syllables(4 * ++lines, 4));
        stage.render(*renderer);
        ASSERT_TRUE(tf->drawsFromGlyphs()) << "line " << lines;
    }
    EXPECT_GT(atlas->evicted(), 0) << "the page never filled";
    EXPECT_EQ(atlas->pageCount(), 1);
    // After evictions the text still shows its own glyphs, and so does a field kept all along.
    auto kept = field(stage, syllables(1000, 3), 200);
    for (int i = 0; i < 12; ++i) {
        tf->setText(syllables(4 * (lines + i), 4));
        stage.render(*renderer);
    }
    // (Read before the lone pictures: they are drawn on the same screen.)
    auto top = renderer->readPixels({0, 0, 480, 160});
    auto middle = renderer->readPixels({0, 200, 480, 160});
    EXPECT_EQ(differing(top, alone(tf->text())), 0);
    EXPECT_EQ(differing(middle, alone(kept->text())), 0);

    // Held glyphs are never evicted: when every cell is shown, new text draws on its own.
    std::vector<std::shared_ptr<TextField>> holders;
    for (int i = 0; i < 30; ++i) {
        holders.push_back(field(stage, syllables(2000 + 4 * i, 4), 400));
        stage.render(*renderer);
        if (!holders.back()->drawsFromGlyphs()) break;
    }
    ASSERT_FALSE(holders.back()->drawsFromGlyphs()) << "the page never filled with held glyphs";
    for (size_t i = 0; i + 1 < holders.size(); ++i) holders[i]->setVisible(false);
    stage.render(*renderer);
    top = renderer->readPixels({0, 0, 480, 160});
    auto bottom = renderer->readPixels({0, 400, 480, 160});
    EXPECT_EQ(differing(bottom, alone(holders.back()->text())), 0);
    EXPECT_EQ(differing(top, alone(tf->text())), 0);
}

}  // namespace
