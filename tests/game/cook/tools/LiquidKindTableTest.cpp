/*
 * Compares the liquid kinds with a table typed out separately from the game's own data. One test
 * matches each row field by field with LiquidObj::kindOf, and another pours a live tool of each
 * kind to see that angles, sound and delay take effect. A deliberate change to a kind therefore
 * has to be made in its row here as well. The last test covers a delay and a sound passed to init
 * in place of the kind's own.
 */
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/MovieClip.h"
#include "game/cook/material/LiquidObj.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

constexpr float X = 300, Y = 400;

// The liquid kinds as the game's design gives them, typed here by hand: kind id,
// start and pour angle, pivot (fractions), report delay, pour sound; the stream (setting,
// picture, emission point), the splash (setting, place), the kind's own tint, particles behind
// the body and the rice bowl's second stream.
struct Row {
    // Holds the value of the LiquidObj constant, while id repeats it as plain text. Comparing the
    // two catches a changed constant that would still find its own kind.
    const char* constant;
    const char* id;
    // Both are in degrees and eRot is the lower one, so sRot - eRot is the travel needed to pour:
    // 36 for water, 61 for chili.
    int sRot, eRot;
    float px, py;
    double delay;
    const char* sound;
    const char* stream;
    const char* streamPic;
    float sx, sy;
    // Null when the kind has no splash; the place that follows is then filler and is not compared.
    const char* splash;
    float spx, spy;
    // Four colour components, or nullopt for a kind that has no tint of its own.
    std::optional<std::array<float, 4>> tint;
    bool behind;
    const char* stream2;
};
// The rows are filled by position, in the order Row declares its fields. A field added in the
// middle must be added at the same place in each row.
const Row ROWS[] = {
    {LiquidObj::WATER, "water", -45, -81, 0.35f, 0.5f, 0, "SOUND_WATER_POUR",
     "ParticleConfig_Liquid_Water", "oilPs0000", -80, 25, "ParticleConfig_Liquid_Water_splash",
     -100, 125, std::nullopt, false, nullptr},
    {LiquidObj::MILK, "milk", -45, -81, 0.35f, 0.5f, 0, "SOUND_WATER_POUR",
     "ParticleConfig_Liquid_Milk", "oilPs0000", -80, 25, "ParticleConfig_Liquid_Milk_splash", -100,
     125, std::nullopt, false, nullptr},
    {LiquidObj::OYSTER, "oyster", -50, -104, 0.35f, 0.5f, 0, "SOUND_WATER_POUR",
     "ParticleConfig_Liquid_Milk", "oilPs0000", -85, 23, nullptr, 0, 0,
     std::array<float, 4>{0.1f, 0, 0, 0.4f}, false, nullptr},
    {LiquidObj::SOY, "soy", -60, -105, 0.5f, 0.5f, 0, "SOUND_WATER_POUR",
     "ParticleConfig_Liquid_Soy", "oilPs0000", -70, 25, nullptr, 0, 0, std::nullopt, false,
     nullptr},
    {LiquidObj::CREAM, "cream", -45, -68, 0.45f, 0.45f, 0.3, "SOUND_WATER_POUR",
     "ParticleConfig_Liquid_Cream", "oilPs0000", -65, 22, "ParticleConfig_Liquid_Cream_splash", -85,
     105, std::nullopt, false, nullptr},
    {LiquidObj::YOGOURMET, "yogourmet", -45, -68, 0.45f, 0.45f, 0.3, "SOUND_WATER_POUR",
     "ParticleConfig_Liquid_Cream", "oilPs0000", -65, 22, "ParticleConfig_Liquid_Cream_splash", -85,
     105, std::nullopt, false, nullptr},
    {LiquidObj::WINE_W, "wineW", -40, -100, 0.5f, 0.45f, 0, "SOUND_WATER_POUR",
     "ParticleConfig_Liquid_WineW", "oilPs0000", -85, 25, nullptr, 0, 0, std::nullopt, false,
     nullptr},
    {LiquidObj::RAWRICE, "rawRice", -36, -63, 0.45f, 0.5f, 0.4, "SOUND_PUT_BEAN",
     "ParticleConfig_Liquid_RawRice", "rawRicePs0000", -70, 10, nullptr, 0, 0, std::nullopt, false,
     nullptr},
    {LiquidObj::CHILI, "chili", -53, -114, 0.5f, 0.5f, 0, "SOUND_WATER_POUR",
     "ParticleConfig_Liquid_Milk", "oilPs0000", -80, 48, nullptr, 0, 0,
     std::array<float, 4>{1, 0, 0, 1}, false, nullptr},
    {LiquidObj::BOWL_RICE, "bowl", 0, -45, 0.5f, 0.5f, 0, "SOUND_DOUGH_MIX_HIGH",
     "ParticleConfig_Liquid_RawRice", "rawRicePs0000", -120, 35, nullptr, 0, 0, std::nullopt, true,
     "ParticleConfig_Liquid_RawRiceLiquid"},
    {LiquidObj::BOWL_DOUGH, "bowlS", 0, -45, 0.5f, 0.5f, 0.3, "SOUND_DOUGH_MIX_HIGH",
     "ParticleConfig_Liquid_Dough", "bubblePs0000", -95, 30, nullptr, 0, 0, std::nullopt, true,
     nullptr},
    {LiquidObj::BOWL_SAUCE, "bowl_sauce", 0, -45, 0.5f, 0.5f, 0.3, "SOUND_DOUGH_MIX_HIGH",
     "ParticleConfig_Liquid_Egg", "bubblePs0000", -95, 30, nullptr, 0, 0, std::nullopt, true,
     nullptr},
    {LiquidObj::STARCHSYRUP, "starchSyrup", -60, -105, 0.5f, 0.5f, 0.5, "SOUND_DOUGH_MIX_HIGH",
     "ParticleConfig_Liquid_Soy", "oilPs0000", -70, 25, nullptr, 0, 0,
     std::array<float, 4>{1, 1, 0.8f, 0.3f}, false, nullptr},
};

// The picture each kind is drawn from in the steps that pour it.
const char* pictureOf(const std::string& id) {
    // Ids and picture names overlap: "bowlS" is the id of the BOWL_DOUGH row, but here it is the
    // picture for "bowl_sauce".
    if (id == "bowl") return "bowlM";
    if (id == "bowl_sauce") return "bowlS";
    return "";
}

// A std::string must not be built from a null pointer, so null becomes empty text. Optional names
// such as splash and stream2 can then be compared by content whether or not they are set.
std::string str(const char* s) {
    return s ? s : "";
}

class LiquidKindTableTest : public PourerFixture {};

TEST_F(LiquidKindTableTest, EveryKindHasTheDataOfTheDesign) {
    for (const Row& r : ROWS) {
        SCOPED_TRACE(r.id);
        // Both sides are C strings, and comparing them directly would compare addresses.
        // Converting one makes this a comparison of text.
        EXPECT_EQ(std::string(r.constant), r.id);
        const LiquidObj::Kind& k = LiquidObj::kindOf(r.id);
        EXPECT_EQ(std::string(k.id), r.id);
        EXPECT_EQ(k.sRot, r.sRot);
        EXPECT_EQ(k.eRot, r.eRot);
        EXPECT_FLOAT_EQ(k.pivotX, r.px);
        EXPECT_FLOAT_EQ(k.pivotY, r.py);
        EXPECT_DOUBLE_EQ(k.delay, r.delay);
        EXPECT_EQ(str(k.sound), r.sound);
        EXPECT_EQ(str(k.stream), r.stream);
        EXPECT_EQ(str(k.streamPic), r.streamPic);
        EXPECT_FLOAT_EQ(k.streamX, r.sx);
        EXPECT_FLOAT_EQ(k.streamY, r.sy);
        EXPECT_EQ(str(k.splash), str(r.splash));
        if (r.splash) {
            EXPECT_FLOAT_EQ(k.splashX, r.spx);
            EXPECT_FLOAT_EQ(k.splashY, r.spy);
        }
        EXPECT_EQ(k.tint.has_value(), r.tint.has_value());
        // The check above does not stop the test when it fails, so both sides are tested again
        // before they are dereferenced.
        if (k.tint && r.tint) {
            for (int i = 0; i < 4; ++i) {
                EXPECT_FLOAT_EQ((*k.tint)[i], (*r.tint)[i]) << i;
            }
        }
        EXPECT_EQ(k.behind, r.behind);
        EXPECT_EQ(str(k.stream2), str(r.stream2));
    }
}

// Each kind as the player meets it: it rests at its start angle, pours once tipped through
// exactly its range, with its sound, and reports its first unit after its delay.
TEST_F(LiquidKindTableTest, EveryKindTipsPoursAndReportsAsTheDesignSays) {
    for (const Row& r : ROWS) {
        SCOPED_TRACE(r.id);
        // The recordings are shared by all passes. Clearing them makes the front of reportFrames
        // and the sound count belong to this kind alone.
        reports.clear();
        reportFrames.clear();
        host.calls.clear();
        auto tool = std::make_shared<LiquidObj>(&host, recorder(), r.id, pictureOf(r.id));
        root->addChild(tool);
        tool->setPosition(X, Y);
        tool->init();
        h.wait(0.35);
        EXPECT_NEAR(tool->bodyDegrees(), r.sRot, 1e-3);
        auto* body = static_cast<engine::display::MovieClip*>(tool->body());
        // The pivot is the fraction of the picture's size rounded down to a whole number: a width
        // of 101 at 0.35 would give 35, not 35.35.
        EXPECT_FLOAT_EQ(body->pivotX(), std::floor(body->imageWidth() * r.px));
        EXPECT_FLOAT_EQ(body->pivotY(), std::floor(body->imageHeight() * r.py));
        const int range = r.sRot - r.eRot;
        press(X, Y);
        // Goes one unit short of the range, 35 of 36 for water, so that the single unit after it
        // proves the exact threshold.
        moveBy(0, -(range - 1));
        EXPECT_FALSE(tool->pourFlag());
        moveBy(0, -1);
        ASSERT_TRUE(tool->pourFlag());
        EXPECT_NEAR(tool->bodyDegrees(), r.eRot, 1e-3);
        int64_t first = h.frame() - 1;
        // Forty frames cover the longest delay in the table, the 0.5 s of starchSyrup, whose first
        // report comes 29 frames after its first unit.
        h.frames(40);
        EXPECT_EQ(host.count(std::string("playSound ") + r.sound + " 1"), 1);
        ASSERT_FALSE(reportFrames.empty());
        const int lagFrames = static_cast<int>(std::lround(r.delay * 60));
        // A delay of 0.3 s is 18 frames and is seen as 17, 0.4 s as 23, and a kind without delay
        // reports in the frame of the unit itself.
        EXPECT_EQ(reportFrames.front() - first, lagFrames > 0 ? lagFrames - 1 : 0);
        release();
        tool->destroy();
        // The root is shared by the whole loop, so the finished tool is taken off before the next
        // one is placed at the same spot.
        tool->removeFromParent(true);
    }
}

// The rarely given arguments of init replace the kind's delay and sound.
TEST_F(LiquidKindTableTest, InitMayGiveItsOwnDelayAndSound) {
    auto tool = std::make_shared<LiquidObj>(&host, recorder(), LiquidObj::WATER);
    root->addChild(tool);
    tool->setPosition(X, Y);
    // The last two arguments are the delay and the sound. Water has a delay of 0 and
    // SOUND_WATER_POUR of its own, so both overrides show in the results.
    tool->init(true, std::nullopt, -1, 0.5, "SOUND_DOUGH_MIX_LOW");
    h.wait(0.35);
    tipFully(*tool, X, Y);
    int64_t first = h.frame() - 1;
    h.frames(100);
    EXPECT_EQ(host.count("playSound SOUND_DOUGH_MIX_LOW 1"), 1);
    EXPECT_EQ(host.count("playSound SOUND_WATER_POUR 1"), 0);
    ASSERT_FALSE(reportFrames.empty());
    // 0.5 s is 30 frames, seen as 29. With water's own delay of 0 this difference would be 0.
    EXPECT_EQ(reportFrames.front() - first, 29);
    h.wait(2);
    ASSERT_EQ(reports.size(), 101u);
    EXPECT_EQ(reports.back(), report(1, 0));
    // The hundredth report already trails its unit by 29 frames and the done report trails the
    // same unit by 59, which leaves 30 between them.
    EXPECT_EQ(reportFrames.back() - reportFrames[99], 30);  // 0.5 s + 0.5 s after the 100th
    release();
    tool->destroy();
}

}  // namespace
}  // namespace game::cook::testing
