#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/PivotJoint.h"
#include "game/cook/cut/StraightSlicer.h"
#include "tests/game/cook/cut/CutFixture.h"
#include "tests/game/rules/TableFixture.h"

namespace game::testing {

using cook::cut::StraightSlicer;

class StraightSlicerTest : public CutFixture, public ::testing::WithParamInterface<int> {};

// One run over the member table: where the line stands for every slice, what the window keeps,
// which pieces come off where, the bar, the score and the callback.
TEST_P(StraightSlicerTest, SlicesAsItsRowSays) {
    const int type = GetParam();
    const auto& spec = *StraightSlicer::spec(type);
    build({type});
    auto& slicer = dynamic_cast<StraightSlicer&>(showAndWait(type));
    const float x = slicer.x();
    const auto& names = cook::cut::CutFactory::info(type).textures;
    EXPECT_EQ(C::line->x(), spec.fixedLine ? spec.lineX : x + spec.lineX);
    EXPECT_EQ(C::line->y(), StraightSlicer::LINE_Y);
    EXPECT_TRUE(C::dirArrow->visible());
    const engine::Point arrowAt =
        spec.defaultArrow ? engine::Point{80, 510} : engine::Point{x + spec.arrowDx, spec.arrowY};
    EXPECT_EQ(at(*C::dirArrow), arrowAt);
    EXPECT_EQ(bar->total(), spec.slices);
    size_t thrown = 0;
    for (int n = 1; n <= spec.slices; ++n) {
        SCOPED_TRACE(n);
        const float lineX = C::line->x();
        ASSERT_EQ(nextActs, 0);
        cutDown();
        EXPECT_EQ(slicer.cutCnt(), n);
        EXPECT_FALSE(C::dirArrow->visible());
        if (n < spec.slices) {
            EXPECT_EQ(C::line->x(), lineX - spec.step);
            EXPECT_EQ(slicer.clipX(), spec.clip == StraightSlicer::CLIP_STEP
                                          ? -spec.step * static_cast<float>(n)
                                          : lineX - 480 - x);
            EXPECT_EQ(bar->count(), n);
        }
        // The pieces of this slice, newest last, with the newest pinned where it was thrown
        // (plus the layer's offset of up to 5 and 10).
        auto want = spec.pieces(n);
        auto have = pieces();
        ASSERT_EQ(have.size(), thrown + want.size());
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(have[thrown + i], names[static_cast<size_t>(want[i].tex)]);
        thrown += want.size();
        auto pin = C::phisics->pin()->worldAnchor();
        EXPECT_GE(pin.x, want.back().x);
        EXPECT_LE(pin.x, want.back().x + 5);
        EXPECT_GE(pin.y, want.back().y);
        EXPECT_LE(pin.y, want.back().y + 10);
    }
    // The bar is full: one more done, the rest of the body gone, the line parked, touches off.
    EXPECT_EQ(bar->count(), spec.slices);
    EXPECT_EQ(bar->done(), 1);
    EXPECT_EQ(slicer.clipX(), -1000);
    EXPECT_EQ(C::line->x(), 1000);
    EXPECT_FALSE(slicer.listening());
    // The callback 0.5 s after the last slice, once; later touches do nothing.
    wait(0.45);
    EXPECT_EQ(nextActs, 0);
    wait(0.1);
    EXPECT_EQ(nextActs, 1);
    harness().down(240, 450);
    harness().move(240, 480);
    harness().up(240, 480);
    wait(1);
    EXPECT_EQ(nextActs, 1);
    EXPECT_EQ(slicer.cutCnt(), spec.slices);
    // Shown again it starts from the whole body and an empty bar.
    board->destroyObj();
    EXPECT_TRUE(pieces().empty());
    showAndWait(type);
    EXPECT_EQ(slicer.cutCnt(), 0);
    EXPECT_EQ(slicer.clipX(), 0);
    EXPECT_EQ(bar->count(), 0);
    EXPECT_TRUE(slicer.listening());
}

std::vector<int> slicerTypes() {
    std::vector<int> out;
    using T = cook::cut::CutTemplete;
    for (int t = 0; t < T::TYPE_COUNT; ++t)
        if (t != T::GPAPRIKA && StraightSlicer::spec(t)) out.push_back(t);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryMember, StraightSlicerTest, ::testing::ValuesIn(slicerTypes()),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(cook::cut::CutFactory::info(i.param).cls);
                         });

TEST(StraightSlicerTable, HasItsTwentyOneMembers) {
    EXPECT_EQ(slicerTypes().size(), 21u);
}

// Every number of the member table and every piece of every slice, against its fixture.
TEST(StraightSlicerTable, HoldsEveryNumberOfItsFixture) {
    const auto members = tableFixture("straight_slicers.txt");
    ASSERT_EQ(members.size(), 22u);
    for (const auto& r : members) {
        SCOPED_TRACE("type " + std::to_string(r.at(0)));
        const auto* spec = StraightSlicer::spec(r[0]);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->slices, r.at(1));
        EXPECT_EQ(spec->fixedLine, r.at(2) == 1);
        EXPECT_EQ(spec->lineX, static_cast<float>(r.at(3)));
        EXPECT_EQ(spec->defaultArrow, r.at(4) == 1);
        if (!spec->defaultArrow) {
            EXPECT_EQ(spec->arrowDx, static_cast<float>(r.at(5)));
            EXPECT_EQ(spec->arrowY, static_cast<float>(r.at(6)));
        }
        EXPECT_EQ(spec->step, static_cast<float>(r.at(7)));
        const int sounds[] = {cook::cut::CutTemplete::SND_VEGETABLE,
                              cook::cut::CutTemplete::SND_FRUITS, cook::cut::CutTemplete::SND_MEAT};
        EXPECT_EQ(spec->sound, sounds[r.at(8)]);
        EXPECT_EQ(spec->clip, r.at(9) == 0 ? StraightSlicer::CLIP_LINE : StraightSlicer::CLIP_STEP);
    }
    // type, slice -> its pieces in throwing order: texture, radius, x, y
    std::map<std::pair<int, int>, std::vector<FixtureRow>> pieces;
    for (const auto& r : tableFixture("straight_slicer_pieces.txt"))
        pieces[{r.at(0), r.at(1)}].push_back({r.at(2), r.at(3), r.at(4), r.at(5)});
    for (const auto& r : members)
        for (int n = 1; n <= r[1]; ++n) {
            std::vector<FixtureRow> got;
            for (const auto& p : StraightSlicer::spec(r[0])->pieces(n))
                got.push_back({p.tex, static_cast<int>(p.radius), static_cast<int>(p.x),
                               static_cast<int>(p.y)});
            EXPECT_EQ(got, (pieces[{r[0], n}])) << "type " << r[0] << " slice " << n;
        }
}

class StraightSlicerStroke : public CutFixture {};

// One touch-down makes at most one slice however far the stroke goes; a finger already down
// when the listening starts can make the first slice.
TEST_F(StraightSlicerStroke, OneSlicePerTouchDown) {
    build({C::LETTUCE_CHOP});
    auto& s = showAndWait(C::LETTUCE_CHOP);
    EXPECT_EQ(C::line->x(), 260);
    // Across the line at 260 and on over its next place at 220: one slice.
    stroke({270, 480}, {200, 560}, 7);
    EXPECT_EQ(s.cutCnt(), 1);
    EXPECT_EQ(C::line->x(), 220);
    // A slow stroke of moves of 5 never slices (once the squash, which scales the moves, is over).
    wait(0.6);
    harness().down(220, 450);
    for (int i = 1; i <= 20; ++i) harness().move(220, 450 + 5.f * i);
    harness().up(220, 550);
    EXPECT_EQ(s.cutCnt(), 1);
    EXPECT_TRUE(s.listening());
}

}  // namespace game::testing
