// Every pourer, tipped by the finger through its whole range where its steps hold it highest,
// stays under the progress bar: its pictures are drawn so that no opaque pixel of the body
// rises over the bar's lower edge at any tilt from the start angle to the pour angle.
#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "engine/display/Image.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/OilObj.h"
#include "game/cook/material/PowderObj.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

namespace pixels = game::testing::pixels;

enum class Kind { Oil, Liquid, Powder };

// Each pourer's pivot, angles and its highest place among the steps that hold it. A pivot
// under 1 is a share of the picture's size, else pixels.
struct Row {
    const char* picture;
    Kind kind;
    const char* liquid;  // the liquid kind
    float pivotX, pivotY;
    int startAngle, pourAngle;
    float x, y;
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
        else
            t = std::make_shared<PowderObj>(&host, recorder(), r.picture);
        root->addChild(t);
        t->setPosition(r.x, r.y);
        return t;
    }
    // The highest stage y of the body's opaque pixels as it is turned now.
    static float top(engine::display::Image& body) {
        const pixels::FramePixels px(*Assets::getAtlasToolS(), body.frame());
        const engine::Point o = body.localToGlobal({0, 0});
        const float ux = body.localToGlobal({1, 0}).y - o.y,
                    uy = body.localToGlobal({0, 1}).y - o.y;
        float best = 1e9f;
        for (int y = 0; y < px.h; ++y)
            for (int x = 0; x < px.w; ++x)
                if ((px.px[static_cast<size_t>(y * px.w + x)] & 0xff) >= 128)
                    best = std::min(best, o.y + ux * (x + 0.5f) + uy * (y + 0.5f));
        return best;
    }
};

TEST_P(PourerReachTest, TippedThroughItsRangeItStaysUnderTheBar) {
    const Row r = GetParam();
    const float barBottom = BAR_Y + Assets::getAtlasCookUI()->getFrame("progressBg0000").height();
    auto tool = make(r);
    tool->init();
    h.wait(0.35);
    ASSERT_EQ(tool->startAngle(), r.startAngle);
    ASSERT_EQ(tool->pourAngle(), r.pourAngle);
    auto* body = dynamic_cast<engine::display::Image*>(tool->body());
    ASSERT_TRUE(body);
    const float w = body->frame().width(), h = body->frame().height();
    EXPECT_EQ(body->pivotX(), r.pivotX < 1 ? std::floor(w * r.pivotX) : r.pivotX) << r.picture;
    EXPECT_EQ(body->pivotY(), r.pivotY < 1 ? std::floor(h * r.pivotY) : r.pivotY) << r.picture;

    // The finger presses the body at its place and tips it one degree per pixel upward.
    press(r.x, r.y);
    float highest = 1e9f;
    int at = r.startAngle;
    for (int k = 0; k <= r.startAngle - r.pourAngle; ++k) {
        if (k > 0) moveBy(0, -1);
        EXPECT_NEAR(tool->bodyDegrees(), r.startAngle - k, 1e-3) << r.picture;
        const float t = top(*body);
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
