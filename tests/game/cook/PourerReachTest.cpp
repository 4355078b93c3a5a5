// Every pourer, tipped by the finger through its whole range where its steps hold it highest,
// stays under the progress bar: its pictures are drawn so that no opaque pixel of the body
// rises over the bar's lower edge at any tilt from the start angle to the pour angle.
#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "engine/display/Image.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/OilObj.h"
#include "game/cook/material/PowderObj.h"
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
    // The highest stage y of the opaque pixels of `o`'s pictures as they are turned now.
    static float top(engine::display::DisplayObject& o, const engine::render::TextureAtlas& atlas) {
        float best = 1e9f;
        if (auto* c = dynamic_cast<engine::display::DisplayObjectContainer*>(&o)) {
            for (int i = 0; i < c->numChildren(); ++i)
                best = std::min(best, top(*c->getChildAt(i), atlas));
            return best;
        }
        auto* img = dynamic_cast<engine::display::Image*>(&o);
        if (!img) return best;
        const pixels::FramePixels px(atlas, img->frame());
        const engine::Point p = o.localToGlobal({0, 0});
        const float ux = o.localToGlobal({1, 0}).y - p.y, uy = o.localToGlobal({0, 1}).y - p.y;
        for (int y = 0; y < px.h; ++y)
            for (int x = 0; x < px.w; ++x)
                if ((px.px[static_cast<size_t>(y * px.w + x)] & 0xff) >= 128)
                    best = std::min(best, p.y + ux * (x + 0.5f) + uy * (y + 0.5f));
        return best;
    }
    PieHost pie;
};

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
