/*
 * Stamps brushes onto a drawing surface and checks how the touched cells feed the progress bar,
 * and how the full bar leads to one report. A cell counts when the brush rectangle overlaps it,
 * and only the first time, so cellsTouched() and the bar rise together. The tests take the cell
 * size from cellRect() and work out each stamp from it.
 */
#include "game/cook/material/DrawObj.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {

class DrawObjTest : public CookFixture {
  protected:
    void SetUp() override {
        CookFixture::SetUp();
        // The surface stands at 100, 200 and draw() takes points outside its own space, so the
        // tests add this offset to every stamp.
        surface = root->addChild(std::make_shared<DrawObj>(&host, recorder()));
        surface->setPosition(100, 200);
    }
    // A picture 160 x 160: cells of 20 x 20.
    engine::render::Frame picture() { return Assets::getAtlasCookUI()->getFrame("progressBg0000"); }
    std::shared_ptr<DrawObj> surface;
};

TEST_F(DrawObjTest, DrawingBeforeInitDrawDoesNothing) {
    auto brush = std::make_shared<engine::display::Quad>(10, 10);
    surface->draw({120, 220}, *brush);
    EXPECT_EQ(surface->cellsTouched(), 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(DrawObjTest, CellsCountOnceByTheBrushRectangle) {
    surface->initDraw(picture());
    // Cells run in rows of 8, so cell 1 starts one cell width to the right and cell 8 one cell
    // height down.
    const float cw = surface->cellRect(1).x, ch = surface->cellRect(8).y;
    ASSERT_GT(cw, 0);
    ASSERT_GT(ch, 0);
    // The picture has 8 x 8 = 64 cells, so the bar is full with 4 still untouched.
    EXPECT_EQ(bar->total(), 60);
    struct Stamp {
        const char* what;
        float x, y, w, h;
        // Cells not counted before. The third stamp spans 19 to 21 both ways and meets cells 0, 1,
        // 8 and 9, of which 0 is already counted. The last spans x 40 to 60 and adds cell 2 alone,
        // as sharing an edge with cell 3 is no overlap.
        int newCells;
    };
    // The brush's top-left corner in the surface, and its size.
    const Stamp stamps[] = {
        {"inside cell 0", 1, 1, 2, 2, 1},
        {"cell 0 again", 2, 2, 2, 2, 0},
        {"across four cells", cw - 1, ch - 1, 2, 2, 3},
        {"touching an edge only", 2 * cw, 0, 0.f + cw, 1, 1},
    };
    int total = 0;
    for (const auto& s : stamps) {
        SCOPED_TRACE(s.what);
        auto brush = std::make_shared<engine::display::Quad>(s.w, s.h);
        surface->draw({100 + s.x, 200 + s.y}, *brush);
        total += s.newCells;
        EXPECT_EQ(surface->cellsTouched(), total);
        EXPECT_EQ(bar->count(), total);
    }
}

TEST_F(DrawObjTest, TheStampThatFillsTheBarCallsBackOnceEvenPastIt) {
    surface->initDraw(picture());
    const float cw = surface->cellRect(1).x, ch = surface->cellRect(8).y;
    // 58 cells one by one (rows 0 to 6 and two of row 7).
    for (int i = 0; i < 58; ++i) {
        auto brush = std::make_shared<engine::display::Quad>(1, 1);
        // The extra 1 keeps the small brush clear of the cell edges. The last round, i = 57, lands
        // in column 1 of row 7.
        surface->draw({100 + (i % 8) * cw + 1, 200 + (i / 8) * ch + 1}, *brush);
    }
    EXPECT_TRUE(reports.empty());
    // One stamp over cells 58 to 61: the 60th unit fills the bar, the 61st and 62nd go past it.
    auto wide = std::make_shared<engine::display::Quad>(3 * cw + 2, 2);
    surface->draw({100 + 2 * cw + 1, 200 + 7 * ch + 1}, *wide);
    EXPECT_EQ(surface->cellsTouched(), 62);
    EXPECT_EQ(reports, std::vector<std::string>{"(0, 0.00)"});
    EXPECT_EQ(host.count("showClear 0"), 1);
    // Reaches x 101 to 161 in row 7, so it adds the last two cells, 62 and 63, to a bar that is
    // already full.
    auto last = std::make_shared<engine::display::Quad>(3 * cw, 2);
    surface->draw({100 + 5 * cw + 1, 200 + 7 * ch + 1}, *last);
    EXPECT_EQ(reports.size(), 1u);
    surface->destroy();
    surface->destroy();
    surface->draw({110, 210}, *last);
}

// The step's report may tear the surface down in the middle of a stamp: nothing is counted
// after it.
TEST_F(DrawObjTest, AReportThatTearsTheSurfaceDownEndsTheStamp) {
    int calls = 0;
    std::shared_ptr<DrawObj> own;
    // The callback holds own by reference because own is still empty while the Act is being built.
    own = root->addChild(std::make_shared<DrawObj>(&host, Act([&](int, double) {
        ++calls;
        own->destroy();
    })));
    own->setPosition(100, 200);
    own->initDraw(picture());
    const float cw = own->cellRect(1).x, ch = own->cellRect(8).y;
    for (int i = 0; i < 58; ++i) {
        auto brush = std::make_shared<engine::display::Quad>(1, 1);
        own->draw({100 + (i % 8) * cw + 1, 200 + (i / 8) * ch + 1}, *brush);
    }
    auto wide = std::make_shared<engine::display::Quad>(3 * cw + 2, 2);
    own->draw({100 + 2 * cw + 1, 200 + 7 * ch + 1}, *wide);
    EXPECT_EQ(calls, 1);
    // 58 single cells and the first two of the wide stamp. Without the stop it would be 62, as in
    // the test above.
    EXPECT_EQ(own->cellsTouched(), 60);
    EXPECT_EQ(bar->count(), 60);
}

}  // namespace game::cook::testing
