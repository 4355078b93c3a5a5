// Where the blender's and the press's pictures lie on the stage, measured on the pixels the art
// build drew: the lid on the jar's rim, the contents inside the jar, the strand out of the
// press on the side of its cut line and across it.
#include <filesystem>
#include <optional>

#include "game/Assets.h"
#include "game/cook/ani/CustomAni.h"
#include "tests/game/cook/AtlasPixels.h"
#include "tests/game/cook/pie/PieFillingFixture.h"

namespace game::testing {

using cook::RecipeL_14;
using cook::RecipeL_15;

namespace {
engine::Rect opaqueBox(const engine::render::Frame& f) {
    return pixels::opaqueBox(*Assets::getAtlasCook(11), f);
}

// That box of `o` (showing `f`) on the stage, round its corners however `o` is turned.
engine::Rect onStage(const engine::display::DisplayObject& o, const engine::render::Frame& f) {
    const engine::Rect b = opaqueBox(f);
    engine::Rect out;
    for (auto [x, y] : {std::pair{b.left(), b.top()},
                        {b.right(), b.top()},
                        {b.left(), b.bottom()},
                        {b.right(), b.bottom()}}) {
        const auto p = o.localToGlobal({x, y});
        out = out.united({p.x, p.y, 0.001f, 0.001f});
    }
    return out;
}

engine::Rect onStage(const engine::display::Image& o) {
    return onStage(o, o.frame());
}

// The jar's opening: the span of its back's pixels along the rows of its rim, on the stage.
engine::Rect openingOf(const engine::display::Image& jar) {
    const engine::Rect b = opaqueBox(jar.frame());
    float l = 1e9f, r = -1;
    pixels::eachPixel(*Assets::getAtlasCook(11), jar.frame(), [&](float x, float y, uint32_t p) {
        if ((p & 0xff) <= 64 || y > b.top() + 6) return;
        l = std::min(l, x), r = std::max(r, x + 1);
    });
    const auto a = jar.localToGlobal({l, b.top()}), z = jar.localToGlobal({r, b.top() + 6});
    return {a.x, a.y, z.x - a.x, z.y - a.y};
}
}  // namespace

class PieLooksTest : public PieFillingFixture {};

// Closed, the lid covers the jar's opening and lies on its rim, not across the jar; the crank
// stands on the lid over the jar. Swung open it stands up on its hinge at the rim, clear of the
// opening.
TEST_F(PieLooksTest, TheBlendersLidSitsOnTheRimAndSwingsUpOnItsHinge) {
    cookPie(4, {"L_14", "L_17"});
    auto& s = step<RecipeL_14>("L_14");
    const auto jar = onStage(*s.blenderCB);
    ASSERT_FALSE(jar.empty());
    const auto lid = onStage(*s.lidPart);
    const auto mouth = openingOf(*s.blenderCB);
    EXPECT_GE(lid.left(), mouth.left() - 6);
    EXPECT_LE(lid.right(), mouth.right() + 6);
    EXPECT_GE(lid.width, 0.9f * mouth.width);
    EXPECT_GE(lid.bottom(), jar.top());
    EXPECT_LE(lid.bottom(), jar.top() + 12);
    for (const auto& f : s.crank->frames()) {
        const auto c = onStage(*s.crank, f);
        EXPECT_GE(c.bottom(), lid.top()) << f.name;
        EXPECT_LE(c.bottom(), lid.bottom()) << f.name;
        EXPECT_GT(c.x + c.width / 2, jar.left()) << f.name;
        EXPECT_LT(c.x + c.width / 2, jar.right()) << f.name;
    }
    ASSERT_TRUE(reach("open", 5));
    harness().down(400, 600);
    harness().move(400, 599);
    harness().up(400, 599);
    wait(0.5);
    ASSERT_NE(nowAct(), "open");
    const auto open = onStage(*s.lidPart);
    EXPECT_GT(open.height, open.width);
    EXPECT_LT(open.top(), jar.top() - 80);
    EXPECT_LE(open.bottom(), jar.top() + lid.height);
    EXPECT_LE(open.right(), jar.x + jar.width / 2);
}

// Every layer the jar takes, each picture of the puree and each turn of the blade lies inside
// the jar's glass.
TEST_F(PieLooksTest, TheBlendersContentsLieInsideTheJar) {
    cookPie(4, {"L_14", "L_17"});
    auto& s = step<RecipeL_14>("L_14");
    const auto jar = onStage(*s.blenderCB);
    ASSERT_FALSE(jar.empty());
    std::vector<std::pair<std::string, engine::Rect>> inside;
    for (auto* l :
         {s.pumpkin.get(), s.salt.get(), s.butter.get(), s.eggLayer.get(), s.cinnamon.get()})
        inside.push_back({l->frame().name, onStage(*l)});
    for (auto* c : {s.mix.get(), s.blade.get()})
        for (const auto& f : c->frames()) inside.push_back({f.name, onStage(*c, f)});
    for (const auto& [name, b] : inside) {
        EXPECT_FALSE(b.empty()) << name;
        EXPECT_GE(b.left(), jar.left() + 2) << name;
        EXPECT_LE(b.right(), jar.right() - 2) << name;
        EXPECT_GE(b.top(), jar.top()) << name;
        EXPECT_LE(b.bottom(), jar.bottom() - 2) << name;
    }
}

// The pumpkin's pieces lie inside the jar's glass, every pixel of them over the clear back
// within its outline, not over the outline or beside the jar; offered beside the jar they wait
// wholly on the stage, under the progress bar.
TEST_F(PieLooksTest, TheBlendersPumpkinLiesWithinTheGlassAndWaitsUnderTheBar) {
    cookPie(4, {"L_14", "L_17"});
    auto& s = step<RecipeL_14>("L_14");
    auto atlas = Assets::getAtlasCook(11);
    const pixels::FramePixels pumpkin(*atlas, s.pumpkin->frame()),
        back(*atlas, s.blenderCB->frame());
    // The back's clear glass, not its opaque outline.
    EXPECT_GE(pixels::shareOn(pumpkin, *s.pumpkin, 128, back, *s.blenderCB, 100, 200), 0.99f);
    ASSERT_TRUE(reach("open", 5));
    harness().down(400, 600);
    harness().move(400, 599);
    harness().up(400, 599);
    ASSERT_TRUE(reach("addMat", 5));
    wait(0.6);
    const auto b = bar().getBounds(nullptr);
    const auto offered = onStage(*s.item, s.item->frames().at(0));
    EXPECT_GE(offered.top(), b.y + b.height - 2) << "over the progress bar";
    EXPECT_GE(offered.left(), 0);
    EXPECT_LE(offered.right(), 480);
}

// The strand grows out of the nozzle on the press's left side, its nozzle end staying put; out
// in full it crosses the cut line, where the scissors close on it, and the cut piece lands on
// the dish, which lies whole on the stage.
TEST_F(PieLooksTest, ThePressStrandComesOutAcrossTheCutLine) {
    cookPie(5, {"L_15", "L_4"});
    auto& s = step<RecipeL_15>("L_15");
    ASSERT_TRUE(reach("mat", 5));
    drag(400, 280, 250, 450);
    ASSERT_TRUE(reach("push", 5));
    const auto press = onStage(*s.machine);
    const auto line = s.cutLine->getBounds(nullptr);
    harness().down(320, 515);
    wait(0.4);
    const auto part = s.strandPic->getBounds(nullptr);
    EXPECT_GT(part.width, 0);
    ASSERT_TRUE(until([&] { return s.push->done(); }, 10));
    const auto whole = s.strandPic->getBounds(nullptr);
    EXPECT_GT(whole.width, part.width);
    EXPECT_FLOAT_EQ(whole.right(), part.right());
    EXPECT_GE(whole.right(), press.left() - 4);
    EXPECT_LE(whole.right(), press.left() + 16);
    EXPECT_LT(whole.left(), line.left());
    const float mid = whole.y + whole.height / 2;
    EXPECT_GT(mid, line.top());
    EXPECT_LT(mid, line.bottom());
    const auto blades = s.scissors->getBounds(nullptr);
    EXPECT_GT(s.scissors->x(), whole.left());
    EXPECT_LT(s.scissors->x(), whole.right());
    EXPECT_GT(mid, blades.top());
    EXPECT_LT(mid, blades.bottom());
    harness().up(320, 515);
    ASSERT_TRUE(reach("cut", 3));
    harness().down(130, 480);
    harness().move(130, 540);
    harness().up(130, 540);
    ASSERT_TRUE(until([&] { return s.idx() == 1; }, 2));
    wait(0.2);
    const auto dish = onStage(*s.dish);
    const auto piece = onStage(*s.portions[0]);
    EXPECT_GE(dish.left(), 8) << "the dish is cut off at the stage's left edge";
    EXPECT_GE(piece.left(), dish.left());
    EXPECT_LE(piece.right(), dish.right());
    EXPECT_FLOAT_EQ(s.strandPic->scaleX(), 0);
}

// The meat offered beside the press lies under the progress bar, and dropped in it sits in the
// mouth of the hopper, seen above the press's top and still under the bar, not on top of it.
TEST_F(PieLooksTest, TheMeatWaitsUnderTheBarAndSitsInTheHopper) {
    cookPie(5, {"L_15", "L_4"});
    auto& s = step<RecipeL_15>("L_15");
    ASSERT_TRUE(reach("mat", 5));
    wait(0.6);
    const auto b = bar().getBounds(nullptr);
    const float barBottom = b.y + b.height;
    EXPECT_GE(onStage(*s.meat).top(), barBottom) << "offered";
    drag(400, 280, 250, 450);
    ASSERT_TRUE(reach("push", 5));
    const auto inHopper = onStage(*s.hopperMeat);
    const auto press = onStage(*s.machine);
    EXPECT_GE(inHopper.top(), barBottom) << "in the hopper";
    EXPECT_LT(inHopper.top(), press.top()) << "hidden in the press";
    EXPECT_GT(inHopper.bottom(), press.top()) << "above the hopper, not in it";
}

}  // namespace game::testing
