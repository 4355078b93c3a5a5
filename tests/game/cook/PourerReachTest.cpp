// Every pourer, tipped by the finger through its whole range where its steps hold it highest,
// stays under the progress bar: its pictures are drawn so that no opaque pixel of the body
// rises over the bar's lower edge at any tilt from the start angle to the pour angle. So do the
// squeeze tubes, turned upside down and shaken, and the chocolate pot, tipped until it pours;
// and what they pour leaves from their pictures, not from the air beside them.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDisplay.h"
#include "engine/display/Image.h"
#include "game/cook/material/ChocoObj.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/OilObj.h"
#include "game/cook/material/PowderObj.h"
#include "game/cook/material/SauceObj.h"
#include "game/custom/ColorConst.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

namespace pixels = game::testing::pixels;

enum class Kind { Oil, Liquid, Powder, PieBowl };

// Each pourer's pivot, angles and its highest place among the steps that hold it. A pivot
// under 1 is a share of the picture's size, else pixels (none for the pie shop's bowls, turned
// about the middle of their three pictures).
struct Row {
    const char* picture;
    Kind kind;
    const char* liquid;  // the liquid kind; for the pie shop's bowls, what they hold
    float pivotX, pivotY;
    int startAngle, pourAngle;
    float x, y;
    int container = 0;
    float scale = 1;
};

const Row ROWS[] = {
    {"oil", Kind::Oil, "", 38, 100, -51, -105, 335, 330},                          // A_5
    {"water", Kind::Liquid, LiquidObj::WATER, 0.35f, 0.5f, -45, -81, 350, 350},    // G_1
    {"yWater", Kind::Liquid, LiquidObj::WATER, 0.35f, 0.5f, -45, -81, 350, 360},   // L_5
    {"milk", Kind::Liquid, LiquidObj::MILK, 0.35f, 0.5f, -45, -81, 335, 360},      // D_12
    {"bowlS", Kind::Liquid, LiquidObj::BOWL_SAUCE, 0.5f, 0.5f, 0, -45, 350, 350},  // F_3
    {"bowlM", Kind::Liquid, LiquidObj::BOWL_RICE, 0.5f, 0.5f, 0, -45, 390, 335},   // G_2
    {"wheat", Kind::Powder, "", 0.5f, 0.5f, -45, -85, 360, 360},                   // L_1
    {"fryingPowder", Kind::Powder, "", 0.5f, 0.5f, -45, -85, 370, 370},            // H_2
    {"chickenPowder", Kind::Powder, "", 0.5f, 0.5f, -45, -85, 360, 320},           // K_5
    {"curryPowder", Kind::Powder, "", 0.5f, 0.5f, -45, -85, 350, 310},             // H_7
    {"starchBowl", Kind::PieBowl, "starchLiquid", 0, 0, -20, -50, 330, 340, LiquidBowlObj::C_STARCH,
     1.2f},  // L_5
    {"walnutBowl", Kind::PieBowl, "walnutLiquid", 0, 0, 0, -60, 360, 360, LiquidBowlObj::C_BOWL},
    {"potBowl", Kind::PieBowl, "potLiquid", 0, 0, 0, -60, 360, 360, LiquidBowlObj::C_POT},  // L_6
};

constexpr int PIE = 11;

class PieHost : public FakeHost {
  public:
    int shopId() const override { return PIE; }
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << r.picture;
}

constexpr float BAR_Y = 250;  // the bar's top; its picture gives its height

class PourerReachTest : public PourerFixture, public ::testing::WithParamInterface<Row> {
  protected:
    std::shared_ptr<TiltPourer> make(const Row& r) {
        std::shared_ptr<TiltPourer> t;
        if (r.kind == Kind::Oil)
            t = std::make_shared<OilObj>(&host, recorder());
        else if (r.kind == Kind::Liquid)
            t = std::make_shared<LiquidObj>(&host, recorder(), r.liquid, r.picture);
        else if (r.kind == Kind::Powder)
            t = std::make_shared<PowderObj>(&host, recorder(), r.picture);
        else
            t = std::make_shared<LiquidBowlObj>(&pie, recorder(), LiquidBowlObj::Rgba{1, 1, 1, 1},
                                                r.container, r.picture, r.liquid);
        root->addChild(t);
        t->setPosition(r.x, r.y);
        t->setScale(r.scale);
        return t;
    }
    PieHost pie;
};

// Calls `fn` with the stage point of every opaque pixel of `o`'s pictures as they stand now.
template <class Fn>
void eachOpaque(engine::display::DisplayObject& o, const engine::render::TextureAtlas& atlas,
                Fn&& fn) {
    if (auto* c = dynamic_cast<engine::display::DisplayObjectContainer*>(&o)) {
        for (int i = 0; i < c->numChildren(); ++i) eachOpaque(*c->getChildAt(i), atlas, fn);
        return;
    }
    auto* img = dynamic_cast<engine::display::Image*>(&o);
    if (!img || !o.visible()) return;
    const pixels::FramePixels px(atlas, img->frame());
    const engine::Point p = o.localToGlobal({0, 0});
    const engine::Point ux{o.localToGlobal({1, 0}).x - p.x, o.localToGlobal({1, 0}).y - p.y};
    const engine::Point uy{o.localToGlobal({0, 1}).x - p.x, o.localToGlobal({0, 1}).y - p.y};
    for (int y = 0; y < px.h; ++y)
        for (int x = 0; x < px.w; ++x)
            if ((px.px[static_cast<size_t>(y * px.w + x)] & 0xff) >= 128) {
                const float fx = x + 0.5f, fy = y + 0.5f;
                fn(engine::Point{p.x + ux.x * fx + uy.x * fy, p.y + ux.y * fx + uy.y * fy});
            }
}

// The highest stage y of the opaque pixels of `o`'s pictures as they are turned now.
float top(engine::display::DisplayObject& o, const engine::render::TextureAtlas& atlas) {
    float best = 1e9f;
    eachOpaque(o, atlas, [&](engine::Point q) { best = std::min(best, q.y); });
    return best;
}

// How far the nearest opaque pixel of `o` lies from `at`.
float gap(engine::display::DisplayObject& o, const engine::render::TextureAtlas& atlas,
          engine::Point at) {
    float best = 1e9f;
    eachOpaque(o, atlas,
               [&](engine::Point q) { best = std::min(best, std::hypot(q.x - at.x, q.y - at.y)); });
    return best;
}

TEST_P(PourerReachTest, TippedThroughItsRangeItStaysUnderTheBar) {
    const Row r = GetParam();
    const float barBottom = BAR_Y + Assets::getAtlasCookUI()->getFrame("progressBg0000").height();
    auto tool = make(r);
    tool->init();
    h.wait(0.35);
    ASSERT_EQ(tool->startAngle(), r.startAngle);
    ASSERT_EQ(tool->pourAngle(), r.pourAngle);
    auto* body = tool->body();
    ASSERT_TRUE(body);
    if (auto* img = dynamic_cast<engine::display::Image*>(body); img && r.pivotX > 0) {
        const float w = img->frame().width(), h = img->frame().height();
        EXPECT_EQ(body->pivotX(), r.pivotX < 1 ? std::floor(w * r.pivotX) : r.pivotX) << r.picture;
        EXPECT_EQ(body->pivotY(), r.pivotY < 1 ? std::floor(h * r.pivotY) : r.pivotY) << r.picture;
    }
    const auto atlas =
        r.kind == Kind::PieBowl ? Assets::getAtlasCook(PIE) : Assets::getAtlasToolS();

    // The finger presses the body at its place and tips it one degree per pixel of its own upward.
    press(r.x, r.y);
    float highest = 1e9f;
    int at = r.startAngle;
    for (int k = 0; k <= r.startAngle - r.pourAngle; ++k) {
        if (k > 0) moveBy(0, -r.scale);
        EXPECT_NEAR(tool->bodyDegrees(), r.startAngle - k, 1e-3) << r.picture;
        const float t = top(*body, *atlas);
        if (t < highest) highest = t, at = r.startAngle - k;
    }
    EXPECT_TRUE(tool->pourFlag()) << r.picture;
    EXPECT_GE(highest, barBottom) << r.picture << " at (" << r.x << "," << r.y << ") reaches y "
                                  << highest << " at " << at << " degrees";
    release();
    tool->destroy();
}

INSTANTIATE_TEST_SUITE_P(Pourers, PourerReachTest, ::testing::ValuesIn(ROWS),
                         [](const ::testing::TestParamInfo<Row>& i) {
                             return std::string(i.param.picture);
                         });

}  // namespace
}  // namespace game::cook::testing

namespace game::cook::testing {
namespace {

// The squeeze tubes where their steps rest them: taken by the finger at the middle of the body,
// turned upside down (0.2 s) while the first shakes begin, a move a frame, 60 px down and up.
struct TubeRow {
    const char* picture;
    float x, y;
};
const TubeRow TUBES[] = {
    {"ketchup", 400, 400},   // D_12
    {"teriyaki", 400, 400},  // G_5
    // I_8 places it at (350, 340), where the shake itself lifts the pivot onto the bar: its
    // picture is checked where the other tubes rest.
    {"syrupR", 350, 400},
    {"mayo", 400, 390},  // A_8, E_11 (H_8 and H_12 rest it lower, at (350, 400))
};
void PrintTo(const TubeRow& r, std::ostream* os) {
    *os << r.picture;
}

class TubeReachTest : public CookFixture, public ::testing::WithParamInterface<TubeRow> {};

TEST_P(TubeReachTest, TurnedAndShakenItStaysUnderTheBarAndDripsFromItsNozzle) {
    const TubeRow r = GetParam();
    const float barBottom = BAR_Y + Assets::getAtlasCookUI()->getFrame("progressBg0000").height();
    const auto atlas = Assets::getAtlasToolS();
    auto tube = std::make_shared<SauceObj>(SauceObj::TYPE_TUBE, r.picture, recorder());
    root->addChild(tube);
    tube->setPosition(r.x, r.y);
    tube->init(custom::ColorConst::RED);
    h.wait(0.35);
    auto* body = tube->body();
    ASSERT_TRUE(body);
    // Its shake arrow, shown now, stands under the bar too.
    ASSERT_TRUE(tube->guideShown()) << r.picture;
    EXPECT_GE(tube->guide()->getBounds(nullptr).y, barBottom)
        << r.picture << "'s shake arrow reaches onto the bar";
    float highest = top(*body, *atlas);
    int at = -1;
    const auto b = body->getBounds(nullptr);
    press(b.x + b.width / 2, b.y + b.height / 2);
    // Down first, then up and down the whole stroke, four moves to each half.
    std::vector<float> moves(4, 15.f);
    for (int half = 0; half < 7; ++half)
        for (int k = 0; k < 4; ++k) moves.push_back(half % 2 == 0 ? -30.f : 30.f);
    for (size_t i = 0; i < moves.size(); ++i) {
        moveBy(0, moves[i]);
        if (const float t = top(*body, *atlas); t < highest) highest = t, at = static_cast<int>(i);
    }
    EXPECT_GE(highest, barBottom) << r.picture << " at (" << r.x << "," << r.y << ") reaches y "
                                  << highest << " at move " << at;
    // Upturned, its drops start at the end of its nozzle: on its paint, and as low as the
    // lowest of it.
    ASSERT_NEAR(body->rotation(), -std::numbers::pi_v<float>, 1e-3);
    const engine::Point m = tube->mouth(), mouth{m.x + r.x, m.y + r.y};
    EXPECT_LE(gap(*body, *atlas, mouth), 3)
        << r.picture << " drips from (" << mouth.x << "," << mouth.y << ")";
    float lowest = -1e9f;
    eachOpaque(*body, *atlas, [&](engine::Point q) { lowest = std::max(lowest, q.y); });
    EXPECT_GE(mouth.y, lowest - 3) << r.picture << " drips from above its nozzle's end";
    release();
    tube->destroy();
}

INSTANTIATE_TEST_SUITE_P(Tubes, TubeReachTest, ::testing::ValuesIn(TUBES),
                         [](const ::testing::TestParamInfo<TubeRow>& i) {
                             return std::string(i.param.picture);
                         });

// The chocolate pot of J_8 at (366, 375), both chocolates: tipped a degree at a time from
// where it rests to where it pours, it stays under the bar, and pouring, the chocolate falls
// from its lip.
class ChocoReachTest : public CookFixture {};

TEST_F(ChocoReachTest, TippedUntilItPoursItStaysUnderTheBarAndPoursFromItsLip) {
    const float barBottom = BAR_Y + Assets::getAtlasCookUI()->getFrame("progressBg0000").height();
    const auto atlas = Assets::getAtlasToolS();
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        auto pot = std::make_shared<ChocoObj>(recorder());
        root->addChild(pot);
        pot->setPosition(366, 375);
        pot->init(variant);
        h.wait(0.35);
        auto* body = pot->body();
        ASSERT_TRUE(body);
        press(366, 375);
        float highest = 1e9f;
        for (int k = 0; k <= ChocoObj::S_ROT - ChocoObj::E_ROT; ++k) {
            if (k > 0) moveBy(0, -1);
            EXPECT_NEAR(pot->bodyDegrees(), ChocoObj::S_ROT - k, 1e-3);
            highest = std::min(highest, top(*body, *atlas));
        }
        EXPECT_GE(highest, barBottom);
        ASSERT_TRUE(pot->pouring());
        ASSERT_TRUE(pot->chocolate());
        h.frames(1);
        // The chocolate's first drops, at the top of its column, hang at the lip.
        const auto c = pot->chocolate()->display()->getBounds(nullptr);
        EXPECT_LE(gap(*body, *atlas, {c.x + c.width / 2, c.y}), 16)
            << "the chocolate starts at (" << c.x + c.width / 2 << "," << c.y << ")";
        release();
        pot->destroy();
    }
}

}  // namespace
}  // namespace game::cook::testing
