/*
 * Builds the "hero" rig and checks that its display tree mirrors the armature: shown slots become
 * children, a child armature becomes a nested display, and matrices, alpha, blend modes and
 * pictures follow the slots. The tests change the armature through its slots, animation or
 * disposal, then read the result from the display's children or from quads recorded by a
 * NullRenderer. The last tests cover lifetime, where a display may outlive its armature and must
 * then be empty.
 */
#include <gtest/gtest.h>

#include "RigFixture.h"
#include "engine/anim/ArmatureDisplay.h"
#include "engine/display/RenderSupport.h"
#include "engine/display/Sprite.h"
#include "engine/render/NullRenderer.h"

using engine::anim::AnimationEvent;
using engine::anim::ArmatureDisplay;
using engine::anim::ArmaturePtr;
using engine::anim::WorldClock;
using rig::RigTest;
using Type = engine::anim::AnimationEvent::Type;

namespace {

// A nested armature display is written as its armature's name in brackets. The null check on
// armature() matters because a display can outlive its armature; such a child falls back to its
// own name.
std::vector<std::string> childNames(const engine::display::DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (auto& ch : c.children()) {
        auto* ad = dynamic_cast<ArmatureDisplay*>(ch.get());
        out.push_back(ad && ad->armature() ? "[" + ad->armature()->name() + "]" : ch->name());
    }
    return out;
}

void expectMatrixNear(const engine::Matrix& a, const engine::Matrix& b) {
    EXPECT_NEAR(a.a, b.a, 1e-4);
    EXPECT_NEAR(a.b, b.b, 1e-4);
    EXPECT_NEAR(a.c, b.c, 1e-4);
    EXPECT_NEAR(a.d, b.d, 1e-4);
    EXPECT_NEAR(a.tx, b.tx, 1e-3);
    EXPECT_NEAR(a.ty, b.ty, 1e-3);
}

TEST_F(RigTest, DisplayHoldsOnePartPerShownSlotInDrawingOrder) {
    ArmaturePtr hero = build("hero");
    auto disp = hero->display();
    ASSERT_TRUE(disp);
    EXPECT_EQ(disp, hero->display()) << "one display per armature";
    EXPECT_EQ(disp->armature(), hero.get());
    EXPECT_EQ(childNames(*disp), (std::vector<std::string>{"bodyPic", "face", "[hat]", "stick"}));
    auto* hatDisp = hero->getSlot("hat")->childArmature()->display().get();
    EXPECT_EQ(childNames(*hatDisp), (std::vector<std::string>{"pics", "[gem]"}));

    // Index -1 takes the part out of the child list rather than leaving an invisible child behind.
    hero->getSlot("face")->setDisplayIndex(-1);
    EXPECT_EQ(childNames(*disp), (std::vector<std::string>{"bodyPic", "[hat]", "stick"}));
    hero->getSlot("empty")->setDisplayIndex(0);
    EXPECT_EQ(childNames(*disp), (std::vector<std::string>{"bodyPic", "[hat]", "stick", "empty"}));
}

TEST_F(RigTest, PartsFollowTheSlotsAtEveryPose) {
    ArmaturePtr hero = build("hero");
    auto disp = hero->display();
    auto* face = static_cast<engine::display::Image*>(disp->getChildByName("face"));
    ASSERT_TRUE(face);
    hero->animation().gotoAndPlay("once");
    steps(*hero, 6);  // body moved, head turned 90 degrees
    expectMatrixNear(face->transformationMatrix(), hero->getSlot("face")->worldMatrix());
    // Child 2 is the hat, by the drawing order bodyPic, face, [hat], stick.
    auto* hat = dynamic_cast<ArmatureDisplay*>(disp->getChildAt(2));
    ASSERT_TRUE(hat);
    expectMatrixNear(hat->transformationMatrix(), hero->getSlot("hat")->worldMatrix());
    EXPECT_EQ(hat->blendMode(), engine::render::BlendMode::Add);

    // Variant, picture and alpha changes by code show at once.
    hero->getSlot("face")->setDisplayByName("faceB0000");
    EXPECT_EQ(face->frame().name, "faceB0000");
    hero->getSlot("stick")->setAlpha(0.25f);
    EXPECT_FLOAT_EQ(disp->getChildByName("stick")->alpha(), 0.25f);
}

TEST_F(RigTest, MirroredDisplayFlipsTheArmature) {
    ArmaturePtr hero = build("hero");
    auto root = std::make_shared<engine::display::Sprite>();
    auto disp = root->addChild(hero->display());
    disp->setPosition(100, 200);
    auto* face = disp->getChildByName("face");
    engine::Rect normal = face->getBounds(root.get());
    disp->setScaleX(-1);
    engine::Rect mirrored = face->getBounds(root.get());
    // Mirroring about x = 100 turns the left edge into the right one: a left edge at 90 gives a
    // right edge at 110, because 110 - 100 equals -(90 - 100).
    EXPECT_NEAR(mirrored.x + mirrored.width - 100, -(normal.x - 100), 1e-3);
    EXPECT_NEAR(mirrored.y, normal.y, 1e-3);
}

TEST_F(RigTest, DisplayDrawsEveryPictureThroughTheRenderer) {
    ArmaturePtr hero = build("hero");
    auto disp = hero->display();
    disp->setBlendMode(engine::render::BlendMode::Screen);
    engine::render::NullRenderer renderer;
    renderer.setRecording(true);
    engine::display::RenderSupport support(renderer);
    support.renderObject(*disp, 1.0f);
    auto quads = renderer.quads();
    // bodyPic, face, the hat's picture and its gem, stick.
    ASSERT_EQ(quads.size(), 5u);
    // The display's Screen mode reaches the body and the stick, while the hat slot's Add replaces
    // it for the hat and for the gem nested inside.
    EXPECT_EQ(quads[0]->blend, engine::render::BlendMode::Screen);
    EXPECT_EQ(quads[2]->blend, engine::render::BlendMode::Add) << "the hat slot's own blend";
    EXPECT_EQ(quads[3]->blend, engine::render::BlendMode::Add);
    EXPECT_EQ(quads[4]->blend, engine::render::BlendMode::Screen);
}

TEST_F(RigTest, DisposingTheDisplayEndsTheArmature) {
    WorldClock clock([] { return 0.0; });
    ArmaturePtr hero = build("hero");
    int events = 0;
    hero->addEventListener(Type::Change, [&](const AnimationEvent&) { ++events; });
    hero->animation().gotoAndPlay("once");  // a change event is queued
    clock.add(hero);
    auto disp = hero->display();
    // Disposing the display must also take the armature off the clock and drop the queued change
    // event, so neither the clock nor a direct advanceTime delivers it afterwards.
    disp->dispose();
    EXPECT_TRUE(hero->isDisposed());
    EXPECT_FALSE(clock.contains(hero.get()));
    EXPECT_EQ(disp->armature(), nullptr);
    EXPECT_EQ(disp->numChildren(), 0);
    clock.advanceFrame();
    hero->advanceTime(1);
    EXPECT_EQ(events, 0);
}

TEST_F(RigTest, DestroyedArmatureLeavesAnEmptyDisplay) {
    auto root = std::make_shared<engine::display::Sprite>();
    std::shared_ptr<ArmatureDisplay> disp;
    {
        // The armature dies with this block, because the display does not keep it alive; disp and
        // root still hold the display itself.
        ArmaturePtr hero = build("hero");
        disp = root->addChild(hero->display());
        EXPECT_GT(disp->numChildren(), 0);
    }
    EXPECT_EQ(disp->armature(), nullptr);
    EXPECT_EQ(disp->numChildren(), 0);
    EXPECT_EQ(root->numChildren(), 1) << "its holder removes it";
    // Both calls now have no armature behind them and must still return normally.
    disp->sync();
    disp->dispose();
}

TEST_F(RigTest, DisplayOfDisposedChildArmatureIsEmpty) {
    ArmaturePtr hero = build("hero");
    auto disp = hero->display();
    // Only the outer armature is disposed, yet the nested display taken here must be emptied too.
    auto hatDisp = hero->getSlot("hat")->childArmature()->display();
    hero->dispose();
    EXPECT_EQ(hatDisp->numChildren(), 0);
    EXPECT_EQ(disp->numChildren(), 0);
}

}  // namespace
