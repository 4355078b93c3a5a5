#include "game/objects/NumObj.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {
namespace {

using objects::NumObj;

class NumObjTest : public ShellFixture {};

// The x of every shown place, most significant first.
std::vector<float> shownX(const NumObj& n) {
    std::vector<float> out;
    for (int k = n.places() - 1; k >= 0; --k)
        if (n.place(k).visible()) out.push_back(n.place(k).x());
    return out;
}

TEST_F(NumObjTest, DigitsReadAsTheNumberWithOrWithoutLeadingZeros) {
    struct Case {
        int places;
        bool showAll;
        int value;
        std::string reads;
    } cases[] = {
        {2, true, 7, "07"},
        {6, false, 0, "0"},
        {6, false, 42, "42"},
        {7, false, 12345678, "2345678"},  // past the places: the lowest ones, none hidden
        {6, false, 1000000, "000000"},
        {2, true, 0, "00"},
        {3, false, 100, "100"},
    };
    for (const auto& c : cases) {
        NumObj n(c.places, NumObj::PWS, c.showAll, NumObj::RIGNT);
        n.setNum(c.value);
        EXPECT_EQ(n.text(), c.reads) << c.value;
    }
}

TEST_F(NumObjTest, AlignmentPlacesTheShownDigits) {
    NumObj probe(6, NumObj::IWS, false);
    const float s = probe.step();
    EXPECT_FLOAT_EQ(s, probe.place(0).imageWidth() - 2);
    struct Case {
        int align;
        std::vector<float> xs;
    } cases[] = {
        {NumObj::LEFT, {0, s}},
        {NumObj::CENTER, {2 * s, 3 * s}},
        {NumObj::RIGNT, {4 * s, 5 * s}},
    };
    for (const auto& c : cases) {
        NumObj n(6, NumObj::IWS, false, c.align);
        n.setNum(42);
        EXPECT_EQ(shownX(n), c.xs) << c.align;
        // Growing back to all places puts every digit at its built place again.
        n.setNum(123456);
        EXPECT_EQ(shownX(n), (std::vector<float>{0, s, 2 * s, 3 * s, 4 * s, 5 * s}));
    }
    // With every place shown the alignment changes nothing.
    NumObj all(4, NumObj::IWS, true, NumObj::LEFT);
    all.setNum(5);
    EXPECT_EQ(shownX(all), (std::vector<float>{0, s, 2 * s, 3 * s}));
}

TEST_F(NumObjTest, StylesUseTheirOverlapAndAtweenedValueIsTruncated) {
    NumObj m(3, NumObj::IWM);
    EXPECT_FLOAT_EQ(m.step(), m.place(0).imageWidth() - 11);
    NumObj l(3, NumObj::PYM);
    EXPECT_FLOAT_EQ(l.step(), l.place(0).imageWidth() - 2);
    EXPECT_EQ(NumObj::styleInfo(NumObj::LYM).overlap, 3);
    EXPECT_STREQ(NumObj::styleInfo(NumObj::CWM).atlas, "cookUI");
    EXPECT_STREQ(NumObj::styleInfo(NumObj::CWM).prefix, "numObjWS");
    m.setNum(41.99);
    EXPECT_EQ(m.num(), 41);
    m.setNum(-3);  // out of range: shown as 0, never as garbage digits
    EXPECT_EQ(m.num(), 0);
    EXPECT_FALSE(m.place(0).touchable());
}

}  // namespace
}  // namespace game::testing
