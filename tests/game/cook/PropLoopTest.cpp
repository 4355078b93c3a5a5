/*
 * Runs the looping and named props on simulated time and checks their visibility, fades, playback
 * position and reported codes. A prop does nothing until init; from then on frames advance its
 * armature, and labels or animation ends reach the recorder as reports. Each prop is destroyed
 * twice, since a repeated destroy must do no harm.
 */
#include <memory>

#include "engine/anim/ArmatureDisplay.h"
#include "engine/anim/WorldClock.h"
#include "game/cook/ani/BoilAni.h"
#include "game/cook/ani/CustomAni.h"
#include "game/cook/ani/FireAni.h"
#include "game/cook/ani/FogAni.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {
namespace {

using engine::anim::WorldClock;
using PropLoopTest = CookFixture;

TEST_F(PropLoopTest, HeatLoopsRunUntilDestroyedAndADoubleDestroyIsHarmless) {
    std::vector<std::shared_ptr<LoopAni>> loops = {
        std::make_shared<FireAni>(FireAni::CIRCLE), std::make_shared<FireAni>(FireAni::GRIDIRON),
        std::make_shared<BoilAni>(BoilAni::POT_OIL), std::make_shared<FogAni>(FogAni::RICEPOT)};
    for (auto& l : loops) {
        root->addChild(l);
        EXPECT_FALSE(l->visible());
        l->init();
        EXPECT_TRUE(l->running()) << l->type();
    }
    // Indexes follow the list above: 0 is a fire, drawn additively, and 3 is the fog, drawn with
    // screen blending.
    EXPECT_EQ(loops[0]->armature()->display()->blendMode(), engine::render::BlendMode::Add);
    EXPECT_EQ(loops[3]->armature()->display()->blendMode(), engine::render::BlendMode::Screen);
    h.wait(3);
    for (auto& l : loops) {
        EXPECT_TRUE(l->armature()->animation().isPlaying()) << l->type();  // "a1" loops
        l->destroy();
        l->destroy();
        EXPECT_FALSE(l->visible());
        EXPECT_EQ(l->armature(), nullptr);
    }
    // The clock is shared by all armatures, so an entry left behind by destroy would show here.
    EXPECT_EQ(WorldClock::shared().size(), 0u);
}

TEST_F(PropLoopTest, FogFadesInToTheOpacityItHadWhenStarted) {
    // The second value matters: a fade that always ended at 1 would pass the first round and fail
    // at 0.5. The fade is still under way after 0.5 s and complete by 1.05 s.
    for (float start : {1.0f, 0.5f}) {
        auto fog = root->addChild(std::make_shared<FogAni>());
        fog->setAlpha(start);
        fog->init();
        EXPECT_FLOAT_EQ(fog->alpha(), 0);
        h.wait(0.5);
        EXPECT_GT(fog->alpha(), 0);
        EXPECT_LT(fog->alpha(), start);
        h.wait(0.55);
        EXPECT_FLOAT_EQ(fog->alpha(), start);
        fog->destroy();
    }
}

TEST_F(PropLoopTest, NamedPropsReportWhatTheirStepsListenFor) {
    auto cutter = root->addChild(std::make_shared<CustomAni>("cutter", recorder()));
    cutter->init();
    cutter->stop();
    // Longer than the 2.2 s in which the playing cutter reports, so silence here means that stop()
    // really holds it.
    h.wait(3);
    EXPECT_TRUE(reports.empty());  // paused on its first frame
    EXPECT_EQ(cutter->armature()->animation().currentFrame(), 0);
    cutter->play();
    h.wait(2.2);
    EXPECT_EQ(reports, std::vector<std::string>{"(0, 0.00)"});

    reports.clear();
    auto tteok = root->addChild(std::make_shared<CustomAni>("tteok", recorder()));
    tteok->init();
    h.wait(1);
    tteok->stop();
    float at = tteok->armature()->animation().currentTime();
    h.wait(1);
    tteok->play();  // goes on where it stopped
    // Read before another frame runs, so the time must match exactly. The stopped second does not
    // count: 1 s before and 1.2 s after the stop are enough to bring the report.
    EXPECT_FLOAT_EQ(tteok->armature()->animation().currentTime(), at);
    h.wait(1.2);
    EXPECT_EQ(reports, std::vector<std::string>{"(2, 0.00)"});

    reports.clear();
    auto scissors = root->addChild(std::make_shared<CustomAni>("scissors", recorder()));
    scissors->init();
    h.wait(0.6);
    EXPECT_EQ(reports, std::vector<std::string>{"(1, 0.00)"});  // the label "cut"; no end code

    auto noodle = root->addChild(std::make_shared<CustomAni>("noodle"));
    noodle->init();
    noodle->ani(2);
    h.wait(0.3);
    noodle->stop();
    // Unlike play(), which resumes, ani() goes back to time 0 even when it names the animation
    // already chosen.
    noodle->ani(2);  // restarts from the beginning
    EXPECT_EQ(noodle->frm(), 2);
    EXPECT_FLOAT_EQ(noodle->armature()->animation().currentTime(), 0);

    auto cream = root->addChild(std::make_shared<CustomAni>("cream"));
    cream->init("2");
    // The argument of init picks the animation of this nested armature: "2" plays "t2". The
    // pointer is fetched once and read again after the second init, so that init must keep the
    // same child armature.
    auto* kind = cream->armature()->getBone("cream")->childArmature();
    EXPECT_EQ(kind->animation().lastAnimationName(), "t2");
    cream->init("1");  // starts over without doubling its listeners
    EXPECT_EQ(kind->animation().lastAnimationName(), "t1");
    EXPECT_FALSE(cream->touchable());

    for (auto* p : {cutter.get(), tteok.get(), scissors.get(), noodle.get(), cream.get()}) {
        p->destroy();
        p->destroy();
    }
    reports.clear();
    // Some of these props were destroyed in the middle of their animation. Three seconds outlast
    // the runs timed above, so a listener that survived destroy would report here.
    h.wait(3);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace game::cook::testing
