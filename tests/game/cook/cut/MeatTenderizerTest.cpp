#include "engine/anim/Factory.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/cut/MeatObj2.h"
#include "game/manager/AniMgr.h"
#include "tests/game/cook/cut/CutFixture.h"

namespace game::testing {

// A small rig of the meat: eight movements of 6 frames (0.25 s), the child "a1" of 12 frames.
constexpr const char* MEAT_RIG = R"(<skeleton name="cook" frameRate="24">
  <armature name="meatChild">
    <bone name="root"/>
    <animation name="a1" duration="12" loop="1"/>
  </armature>
  <armature name="meatAni">
    <bone name="root"/>
    <bone name="body" parent="root"/>
    <slot name="meat" bone="body"><image name="meat0000" pivotX="0" pivotY="0"/></slot>
    <slot name="child" bone="body"><armature name="meatChild"/></slot>
    <animation name="a1" duration="6" loop="1"/>
    <animation name="a2" duration="6" loop="1"/>
    <animation name="a3" duration="6" loop="1"><label frame="2" name="knife"/></animation>
    <animation name="a4" duration="6" loop="1"/>
    <animation name="a5" duration="6" loop="1"/>
    <animation name="a6" duration="6" loop="1"/>
    <animation name="a7" duration="6" loop="1"/>
    <animation name="a8" duration="6" loop="1"/>
  </armature>
</skeleton>)";

class MeatTenderizerTest : public CutFixture {
  protected:
    void SetUp() override {
        CutFixture::SetUp();
        auto& mgr = manager::AniMgr::getInstance();
        mgr.initData(manager::AniMgr::COOK);
        auto* f = mgr.getFactory(manager::AniMgr::COOK);
        ASSERT_TRUE(f);
        f->addTextureAtlas(Assets::getAtlasCut());
        ASSERT_TRUE(f->parseSkeletonData(MEAT_RIG));
        build({C::MEAT2});
    }
};

// Two movements by themselves, then six taps, each only once the movement before has ended;
// taps during a movement are dropped; the bar fills at the end.
TEST_F(MeatTenderizerTest, TapsDuringAMovementAreDropped) {
    ASSERT_TRUE(cook::cut::CutFactory::implemented(C::MEAT2));
    auto& meat = dynamic_cast<cook::cut::MeatObj2&>(food(C::MEAT2));
    board->showFood(C::MEAT2);
    auto* ani = meat.ani();
    EXPECT_EQ(ani->movement(), 1);
    wait(0.4);
    EXPECT_EQ(ani->movement(), 1) << "the child's a1 (0.5 s) starts the second";
    wait(0.2);
    EXPECT_EQ(ani->movement(), 2);
    // During the second movement a tap on the meat does nothing.
    auto tapMeat = [&] {
        auto r = ani->getBounds(nullptr);
        harness().tap(r.x + r.width / 2, r.y + r.height / 2);
    };
    tapMeat();
    EXPECT_EQ(ani->movement(), 2);
    wait(0.3);
    EXPECT_TRUE(ani->tapsAllowed());
    EXPECT_FALSE(C::touchGuide->visible()) << "the hand comes 0.5 s after the movement";
    for (int m = 3; m <= 8; ++m) {
        SCOPED_TRACE(m);
        wait(0.6);
        if (m == 3) {
            EXPECT_TRUE(C::touchGuide->visible());
        }
        tapMeat();
        EXPECT_EQ(ani->movement(), m);
        EXPECT_FALSE(ani->tapsAllowed());
        tapMeat();  // dropped, not queued
        EXPECT_EQ(ani->movement(), m);
        EXPECT_EQ(bar->count(), 0);
    }
    wait(0.3);
    EXPECT_EQ(bar->count(), 1);
    EXPECT_EQ(bar->done(), 1);
    wait(0.5);
    EXPECT_EQ(nextActs, 1);
    tapMeat();
    EXPECT_EQ(ani->movement(), 8);
}

// Destroyed with its tap hand pending: nothing comes back.
TEST_F(MeatTenderizerTest, DestroyCancelsThePendingHandAndCallback) {
    board->showFood(C::MEAT2);
    wait(0.85);  // the second movement has ended, its hand is due
    board->destroyAll();
    wait(1);
    EXPECT_EQ(nextActs, 0);
}

}  // namespace game::testing
