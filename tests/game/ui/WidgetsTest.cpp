/*
 * Checks list scrolling, a progress bar, image loading, Base64 and small text helpers against
 * exact expected values. Tests that need a stage or assets derive from a shared fixture: they
 * build a widget, feed it pointer input through the harness, advance time with frames() and then
 * read the widget's state. Nothing moves or finishes loading between frames, so the number of
 * frames before an expectation is part of the test. The Base64 and helper tests are pure calls and
 * use no fixture.
 */
#include <fstream>

#include "engine/display/Quad.h"
#include "engine/media/PictureCodec.h"
#include "game/objects/BarObj.h"
#include "game/util/Base64.h"
#include "game/util/ImageLoader.h"
#include "game/util/LoadImage.h"
#include "game/util/OruUtil.h"
#include "game/util/ScrollSprite.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {
namespace {

using util::ScrollSprite;

// Holds the current list in a member so that a test can take it off the stage by pointer. Each
// call to list() overwrites that member, so a reference returned by an earlier call may dangle
// afterwards.
class WidgetsTest : public ShellFixture {
  protected:
    // A list on the stage at (0, 0) with `n` items of `size` along the axis.
    ScrollSprite& list(int dir, int n, float size, engine::Rect view,
                       std::optional<engine::Rect> cull = std::nullopt) {
        std::vector<engine::display::DisplayObjectPtr> items;
        // The size runs along the scroll axis and the cross size is fixed: 50 high in a row, 300
        // wide in a column.
        for (int i = 0; i < n; ++i)
            items.push_back(dir == ScrollSprite::ROW
                                ? std::make_shared<engine::display::Quad>(size, 50, 0x808080)
                                : std::make_shared<engine::display::Quad>(300, size, 0x808080));
        _list = std::make_shared<ScrollSprite>();
        harness().stage().addChild(_list);
        _list->initData(items, view, dir, -1, true, cull);
        _list->init();
        return *_list;
    }
    std::shared_ptr<ScrollSprite> _list;
};

TEST_F(WidgetsTest, AShortListEasesBackAfterADrag) {
    auto& l = list(ScrollSprite::COL, 3, 100, {0, 0, 300, 350});
    // Three items of 100 make 300, less than the view's 350, so there is no scroll range and the
    // bound is 0 rather than a positive 50.
    EXPECT_EQ(l.lowerBound(), 0);
    EXPECT_FLOAT_EQ(l.items()[2]->y(), 200);
    harness().drag(50, 150, 50, 90, 0.1);
    // The pointer moved by -60; the list need only have followed for more than half of that.
    EXPECT_LT(l.position(), -30);
    for (int i = 0; i < 60; ++i) frames(1);
    EXPECT_FLOAT_EQ(l.position(), 0);
}

TEST_F(WidgetsTest, AHorizontalFlingBouncesAndAVerticalOneStopsDead) {
    auto& row = list(ScrollSprite::ROW, 10, 100, {0, 0, 300, 50});
    // Ten items of 100 less the view's 300 leave 700 to scroll, expressed as a negative position.
    EXPECT_FLOAT_EQ(row.lowerBound(), -700);
    harness().drag(290, 25, 10, 25, 0.05);  // fast: about 90 a frame
    float speed = row.speed();
    EXPECT_LT(speed, -50);
    bool bounced = false;
    for (int i = 0; i < 120 && !bounced; ++i) {
        frames(1);
        // A leftward drag gives negative speed, so a positive one means the row has turned round
        // at its end.
        if (row.speed() > 0) bounced = true;
    }
    if (!bounced) {
        // Not far enough to reach the end: fling again from there.
        harness().drag(290, 25, 10, 25, 0.05);
        for (int i = 0; i < 120 && !bounced; ++i) {
            frames(1);
            if (row.speed() > 0) bounced = true;
        }
    }
    EXPECT_TRUE(bounced);
    EXPECT_GE(row.position(), row.lowerBound());

    // The row has to leave the stage first, since list() adds the column at the same place and
    // would otherwise leave both there to receive the drags.
    harness().stage().removeChild(_list.get(), true);
    auto& col = list(ScrollSprite::COL, 10, 100, {0, 0, 300, 300});
    // Four drags of 280 cover 1120, more than the 700 available, so the end is reached even
    // without any glide.
    for (int k = 0; k < 4; ++k) {
        harness().drag(50, 290, 50, 10, 0.05);
        for (int i = 0; i < 60; ++i) {
            frames(1);
            EXPECT_LE(col.speed(), 0);  // never bounces back
            // Overshoot past the end is allowed up to one view height while moving; the exact
            // resting place is checked after the loop.
            EXPECT_GE(col.position(), col.lowerBound() - 300);
        }
    }
    EXPECT_FLOAT_EQ(col.position(), col.lowerBound());
    EXPECT_EQ(col.speed(), 0);
}

TEST_F(WidgetsTest, APressStopsAGlideAndASlowReleaseLeavesNone) {
    auto& l = list(ScrollSprite::COL, 20, 100, {0, 0, 300, 300});
    harness().drag(50, 290, 50, 100, 0.1);
    frames(2);
    // The glide must still be running here, or the press below would have nothing to stop.
    ASSERT_NE(l.speed(), 0);
    harness().down(50, 150);
    frames(1);
    float at = l.position();
    harness().up(50, 150);
    frames(5);
    EXPECT_EQ(l.speed(), 0);
    EXPECT_FLOAT_EQ(l.position(), at);
    // A last movement of one unit a frame decays below the threshold at once.
    harness().down(50, 150);
    harness().move(50, 149);
    harness().move(50, 148);
    harness().up(50, 148);
    frames(1);
    EXPECT_EQ(l.speed(), 0);
}

TEST_F(WidgetsTest, CullingHidesItemsOutsideButKeepsThemTouchable) {
    auto& l = list(ScrollSprite::COL, 6, 100, {0, 0, 300, 300}, engine::Rect{0, 0, 300, 300});
    EXPECT_EQ(l.items()[0]->alpha(), 1);
    // Item 4 spans 400 to 500, outside the cull area of 0 to 300. It is hidden through alpha
    // alone, which is why it can stay touchable.
    EXPECT_EQ(l.items()[4]->alpha(), 0);
    EXPECT_TRUE(l.items()[4]->touchable());
    harness().drag(50, 290, 50, 90, 0.2);
    // Scrolling by -200 puts item 0 at -200 to -100 and item 4 at 200 to 300, so the two swap
    // states.
    EXPECT_EQ(l.items()[0]->alpha(), 0);
    EXPECT_EQ(l.items()[4]->alpha(), 1);
    harness().stage().removeChild(_list.get(), true);
    auto& plain = list(ScrollSprite::COL, 6, 100, {0, 0, 300, 300});
    for (auto& i : plain.items()) EXPECT_EQ(i->alpha(), 1);
}

TEST_F(WidgetsTest, NewItemsDoNotFreeTheOldOnesDisposeDataDoes) {
    auto& l = list(ScrollSprite::ROW, 2, 50, {0, 0, 100, 50});
    // The test's own pointer keeps the item alive after the list drops it, so its disposed flag
    // can still be read.
    auto old = l.items()[0];
    l.initData({std::make_shared<engine::display::Quad>(10, 10)}, {0, 0, 100, 50});
    EXPECT_FALSE(old->disposed());
    auto fresh = l.items()[0];
    l.disposeData();
    EXPECT_TRUE(fresh->disposed());
    EXPECT_TRUE(l.items().empty());
}

TEST(Base64Test, LineFeedsEvery76AndLowBytes) {
    EXPECT_EQ(util::Base64::Encode(""), "");
    EXPECT_EQ(util::Base64::Encode("Man"), "TWFu");
    EXPECT_EQ(util::Base64::Encode("Ma"), "TWE=");
    EXPECT_EQ(util::Base64::Encode("M"), "TQ==");
    // 57 bytes encode to exactly 76 characters, and a full line gets its line feed even at the
    // end: 77 in all. One more byte adds a four-character group with no line feed after it: 81.
    const std::string b57(57, 'a'), b58(58, 'a');
    const std::string e57 = util::Base64::Encode(b57);
    ASSERT_EQ(e57.size(), 77u);
    EXPECT_EQ(e57.back(), '\n');
    const std::string e58 = util::Base64::Encode(b58);
    ASSERT_EQ(e58.size(), 81u);
    EXPECT_EQ(e58[76], '\n');
    EXPECT_EQ(e58.substr(77), "YQ==");
    // U+0141 counts as its low byte 0x41 ("A").
    EXPECT_EQ(util::Base64::Encode("\xC5\x81"), util::Base64::Encode("A"));
}

TEST(OruUtilTest, HelpersTable) {
    using util::OruUtil;
    EXPECT_DOUBLE_EQ(OruUtil::getDistance(0, 0, 3, 4), 5);
    std::vector<int> v{1, 2, 3, 2};
    // Only the first match goes; the second 2 stays. An absent value leaves the vector unchanged.
    OruUtil::find_delete(v, 2);
    EXPECT_EQ(v, (std::vector<int>{1, 3, 2}));
    OruUtil::find_delete(v, 9);
    EXPECT_EQ(v.size(), 3u);
    // The limit is 12 characters, not bytes: the Korean name keeps 12 syllables, which take 36
    // bytes. The invalid-byte literal is split in two because the letters of "bad" are hex digits
    // and would extend the \xfe escape.
    struct Case {
        std::string in, out;
    } nicks[] = {
        {"  Kim  ", "Kim"},
        {"a\tb\nc\x7f", "abc"},
        {"0123456789abcdef", "0123456789ab"},
        {"요리사요리사요리사요리사요리", "요리사요리사요리사요리사"},
        {"\xff\xfe"
         "bad",
         "bad"},
        {" \x01 ", ""},
    };
    for (const auto& c : nicks) EXPECT_EQ(OruUtil::cleanNick(c.in), c.out) << c.in;
    // Quotes pass through. The ampersands of the new entities must not be escaped again, or "&lt;"
    // would become "&amp;lt;".
    EXPECT_EQ(OruUtil::escapeMarkup("<font color='#f00'>x</font>&"),
              "&lt;font color='#f00'&gt;x&lt;/font&gt;&amp;");
    EXPECT_EQ(OruUtil::withCommas(585000), "585,000");
    EXPECT_EQ(OruUtil::withCommas(100), "100");
}

TEST_F(WidgetsTest, BarShowsItsFractionAndAnEmptyBarForNoTotal) {
    objects::BarObj bar;
    const float w = 200;
    bar.progress(0.5);
    // The bar slides rather than shrinks: half full sits at -100 and empty at -200, its whole
    // width to the left.
    EXPECT_FLOAT_EQ(bar.barX(), -w / 2);
    bar.show(30, 120);
    EXPECT_DOUBLE_EQ(bar.fraction(), 0.25);
    EXPECT_EQ(bar.hNum()->num(), 30);
    EXPECT_EQ(bar.hMaxNum()->num(), 120);
    // A total of zero or less gives an empty bar instead of a division result.
    for (int total : {0, -5}) {
        bar.show(10, total);
        EXPECT_DOUBLE_EQ(bar.fraction(), 0);
        EXPECT_FLOAT_EQ(bar.barX(), -w);
    }
    // NaN fails every ordered comparison, so a plain range clamp could let it through.
    bar.progress(std::nan(""));
    EXPECT_DOUBLE_EQ(bar.fraction(), 0);
    // The maximum starts at a fixed left edge whatever its length.
    EXPECT_FLOAT_EQ(bar.hMaxNum()->x(), 105);
}

TEST_F(WidgetsTest, ImageLoadsKeepThePlaceholderOnFailureAndDropLateReplies) {
    const auto png = _dir / "pic.png";
    engine::media::Bitmap bmp(4, 4, 0xFF0000FF);
    ASSERT_TRUE(engine::media::PictureCodec::writePng(bmp, png.string()));
    auto placeholder = Assets::getPopup()->getFrame("xBtn0000");
    auto img = std::make_shared<util::LoadImage>(placeholder);
    img->setWidth(80);
    img->setHeight(60);
    img->load((_dir / "none.png").string());
    frames(2);
    EXPECT_FALSE(img->loaded());
    EXPECT_EQ(img->frame().name, "xBtn0000");
    img->load((_dir / "none.png").string());
    img->load(png.string());  // replaces the first
    frames(2);
    EXPECT_TRUE(img->loaded());
    EXPECT_FLOAT_EQ(img->width(), 80);  // stretched to the size its caller gave
    EXPECT_FLOAT_EQ(img->height(), 60);
    // A reply after disposal touches nothing.
    auto late = std::make_shared<util::LoadImage>(placeholder);
    late->load(png.string());
    late->dispose();
    frames(2);
    EXPECT_FALSE(late->loaded());
    // The loader keeps the bitmap once it has arrived, and not before.
    auto target = std::make_shared<engine::display::Image>(placeholder);
    util::ImageLoader loader(png.string(), target);
    // Construction only starts the load; the bitmap is null until frames have run.
    EXPECT_FALSE(loader.getBitData());
    frames(2);
    ASSERT_TRUE(loader.getBitData());
    EXPECT_EQ(loader.getBitData()->width(), 4);
    {
        auto gone = std::make_shared<engine::display::Image>(placeholder);
        auto l2 = std::make_unique<util::ImageLoader>(png.string(), gone);
        // The loader is destroyed with its load still pending while the image lives on. There is
        // no expectation here: the check is that the following frames run through.
        l2.reset();
        frames(2);
    }
}

}  // namespace
}  // namespace game::testing
