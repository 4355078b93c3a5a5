// The shared text pages: cells never overlap, released cells are reused, and text drawn from
// them looks as it does from a picture of its own.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "GLTestSupport.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextAtlas.h"

namespace {

using namespace engine;
using render::TextAtlas;

bool overlap(const TextAtlas::Cell& a, const TextAtlas::Cell& b) {
    // Borders included: a cell's one-pixel frame is its own.
    return a.page == b.page && a.x - 1 < b.x + b.width + 1 && b.x - 1 < a.x + a.width + 1 &&
           a.y - 1 < b.y + b.height + 1 && b.y - 1 < a.y + a.height + 1;
}

TEST(TextAtlas, CellsNeverOverlapAndReleasedOnesAreReused) {
    render::NullRenderer r;
    auto atlas = std::make_unique<TextAtlas>(r);
    std::vector<TextAtlas::Cell> cells;
    const int sizes[][2] = {{140, 30}, {200, 40}, {30, 12}, {1000, 20}, {140, 30}, {500, 300}};
    for (int round = 0; round < 20; ++round)
        for (const auto& s : sizes) cells.push_back(atlas->allocate(s[0], s[1]));
    for (size_t i = 0; i < cells.size(); ++i) {
        ASSERT_TRUE(cells[i].valid()) << i;
        EXPECT_LE(cells[i].x + cells[i].width + 1, TextAtlas::PAGE_SIZE);
        EXPECT_LE(cells[i].y + cells[i].height + 1, TextAtlas::PAGE_SIZE);
        for (size_t j = 0; j < i; ++j) ASSERT_FALSE(overlap(cells[i], cells[j])) << i << " " << j;
    }
    const int pages = atlas->pageCount();
    EXPECT_GT(pages, 1);
    // Released cells take new text of their size: no page is added.
    for (size_t i = 0; i < cells.size(); i += 2) atlas->release(cells[i]);
    for (size_t i = 0; i < cells.size(); i += 2) {
        cells[i] = atlas->allocate(sizes[i % 6][0], sizes[i % 6][1]);
        ASSERT_TRUE(cells[i].valid());
    }
    EXPECT_EQ(atlas->pageCount(), pages);
    EXPECT_EQ(atlas->cellsInUse(), int(cells.size()));
    // Too big for a page, or nothing at all: no cell.
    EXPECT_FALSE(atlas->allocate(TextAtlas::PAGE_SIZE, 10).valid());
    EXPECT_FALSE(atlas->allocate(0, 10).valid());
    // A page whose cells all go is cut afresh: a picture of any size fits it again.
    for (const auto& c : cells) atlas->release(c);
    EXPECT_EQ(atlas->cellsInUse(), 0);
    auto big = atlas->allocate(1000, 1000);
    EXPECT_TRUE(big.valid());
    EXPECT_EQ(big.page, 0);
    EXPECT_EQ(atlas->pageCount(), pages);
}

// A page is a coverage texture, a quarter of an RGBA one, and is made with the first cell.
TEST(TextAtlas, PagesAreCoverageTextures) {
    struct Counting : render::NullRenderer {
        int rgba = 0, coverage = 0;
        render::TexturePtr createTexture(int w, int h, const uint8_t* px) override {
            ++rgba;
            return NullRenderer::createTexture(w, h, px);
        }
        render::TexturePtr createCoverageTexture(int w, int h) override {
            ++coverage;
            return NullRenderer::createTexture(w, h, nullptr);
        }
    } r;
    TextAtlas atlas(r);
    EXPECT_EQ(r.coverage + r.rgba, 0);
    atlas.upload(atlas.allocate(30, 12), std::vector<uint8_t>(30 * 12, 255).data());
    EXPECT_EQ(r.coverage, 1);
    EXPECT_EQ(r.rgba, 0);
}

// On GL the text drawn from the shared pages looks the same wherever it is drawn.
class TextOnGL : public gltest::GLFixture {};

TEST_F(TextOnGL, TextFromTheSharedPageMatchesItsOwnPicture) {
    display::Stage stage(480, 800, 0xFFFFFF);
    auto a = stage.addChild(
        std::make_shared<display::TextField>(200, 40, "Pelio 요리", "Verdana", 24, 0x203040, true));
    auto b = stage.addChild(
        std::make_shared<display::TextField>(200, 40, "Pelio 요리", "Verdana", 24, 0x203040, true));
    a->setPosition(10, 10);
    b->setPosition(10, 100);
    b->setText("other");  // b first takes another text, then a's: its cell is redrawn
    stage.render(*renderer);
    b->setText("Pelio 요리");
    stage.render(*renderer);
    auto top = renderer->readPixels({10, 10, 200, 40});
    auto bottom = renderer->readPixels({10, 100, 200, 40});
    EXPECT_EQ(top, bottom);
    int inked = 0;
    for (size_t i = 0; i < top.size(); i += 4) inked += top[i] < 128;
    EXPECT_GT(inked, 100);
}

// The pages keep one byte a pixel: a page drawn in any tint and alpha shows what the same
// coverage kept as white RGBA shows, parts sent at odd places and sizes included, and what no
// part reached stays clear.
TEST_F(TextOnGL, ACoveragePageDrawsAsWhiteRgbaOfItsAlpha) {
    constexpr int W = 64, H = 32;
    auto page = renderer->createCoverageTexture(W, H);
    std::vector<uint8_t> white(size_t(W) * H * 4, 0);
    auto put = [&](int x0, int y0, int w, int h, int seed) {
        std::vector<uint8_t> alpha(size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto a = uint8_t((x * 37 + y * 11 + seed) % 256);
                alpha[size_t(y) * w + x] = a;
                uint8_t* p = &white[(size_t(y0 + y) * W + x0 + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = a;
            }
        renderer->updateCoverageRegion(*page, x0, y0, w, h, alpha.data());
    };
    put(3, 2, 13, 7, 0);
    put(17, 5, 31, 21, 90);
    put(50, 0, 1, 1, 200);
    auto rgba = renderer->createTexture(W, H, white.data());
    display::Stage stage(480, 800, 0xFFFFFF);
    const struct {
        uint32_t tint;
        float alpha;
    } looks[] = {{0xFFFFFF, 1}, {0x203040, 1}, {0xC06010, 0.5f}};
    float y = 0;
    for (const auto& look : looks) {
        for (const auto& [tex, x] : {std::pair{page, 0.f}, std::pair{rgba, 100.f}}) {
            auto img = stage.addChild(std::make_shared<display::Image>(tex));
            img->setColor(look.tint);
            img->setAlpha(look.alpha);
            img->setPosition(x, y);
        }
        y += 40;
    }
    stage.setColor(0x102030);
    stage.render(*renderer);
    for (int i = 0; i < 3; ++i) {
        const float top = 40.f * float(i);
        auto coverage = renderer->readPixels({0, top, W, H});
        auto expected = renderer->readPixels({100, top, W, H});
        EXPECT_EQ(coverage, expected) << "look " << i;
    }
    // Where no part was sent: the stage's colour.
    EXPECT_RGBA_NEAR(pixel(60, 30), 0x10, 0x20, 0x30, 255, 0);
    EXPECT_RGBA_NEAR(pixel(1, 1), 0x10, 0x20, 0x30, 255, 0);
}

}  // namespace
