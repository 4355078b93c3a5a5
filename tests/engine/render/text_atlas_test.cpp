// The shared text pages: cells never overlap, released cells are reused, text that does not
// fit a page keeps a texture of its own, and text fields batch with one another.
#include <gtest/gtest.h>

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
    auto atlas = TextAtlas::forRenderer(r);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(TextAtlas::forRenderer(r), atlas);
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
}

TEST(TextAtlas, TextFieldsShareAPageAndBatchWhileBigOnesKeepTheirOwn) {
    render::NullRenderer r;
    display::Stage stage;
    std::vector<std::shared_ptr<display::TextField>> fields;
    for (int i = 0; i < 30; ++i) {
        auto tf = stage.addChild(
            std::make_shared<display::TextField>(140, 30, "Score " + std::to_string(i)));
        tf->setPosition(float(i % 3) * 160, float(i / 3) * 40);
        fields.push_back(tf);
    }
    stage.render(r);
    EXPECT_EQ(r.stats().drawCalls, 1);
    auto atlas = TextAtlas::forRenderer(r);
    EXPECT_EQ(atlas->cellsInUse(), 30);
    // A change redraws only that field, in its cell.
    fields[4]->setText("Score 99999");
    r.resetStats();
    stage.render(r);
    EXPECT_EQ(fields[4]->redrawCount(), 2);
    EXPECT_EQ(fields[5]->redrawCount(), 1);
    EXPECT_EQ(r.stats().drawCalls, 1);
    // A box wider than a page draws from a texture of its own.
    auto wide = stage.addChild(std::make_shared<display::TextField>(1500, 30, "wide"));
    r.resetStats();
    stage.render(r);
    EXPECT_EQ(r.stats().drawCalls, 2);
    EXPECT_EQ(atlas->cellsInUse(), 30);
    // Resized fields move to a cell of their size; disposed ones give theirs back.
    fields[0]->setBoxSize(200, 40);
    stage.render(r);
    EXPECT_EQ(atlas->cellsInUse(), 30);
    for (auto& f : fields) f->removeFromParent(true);
    EXPECT_EQ(atlas->cellsInUse(), 0);
}

// On GL the text drawn from a shared page looks as it did from a texture of its own.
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

}  // namespace
