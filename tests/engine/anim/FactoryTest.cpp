/*
 * Feeds small skeleton XML texts and the shared rig to SkeletonParser and Factory, then looks at
 * what was parsed or built. Parser tests separate input that is refused with a message from input
 * that is accepted with its numbers brought into range. Factory tests follow the usual order:
 * parse skeleton data, register picture sources, build an armature by name, then read its slots,
 * frames and child armatures. Names that can't be resolved don't fail a build; they leave a
 * placeholder or an empty slot and an entry in missing().
 */
#include <gtest/gtest.h>

#include "RigFixture.h"
#include "engine/anim/Factory.h"
#include "engine/anim/SkeletonParser.h"

using engine::anim::Factory;
using engine::anim::SkeletonParser;
using rig::RigTest;

namespace {

// Each row must make parse return null and fill the error text. Most rows are well-formed XML that
// breaks a rule of the format: a parent bone has to be declared before its child, a slot needs a
// known bone, a display index or name must exist in its slot, and armature names must be present
// and unique.
TEST(SkeletonParserTest, RejectsBadInputWithAMessage) {
    struct Case {
        const char* what;
        const char* xml;
    } cases[] = {
        {"not XML", "<skeleton><armature"},
        {"no root", "<skel/>"},
        {"bone parent declared later",
         R"(<skeleton><armature name="a"><bone name="b" parent="c"/><bone name="c"/></armature></skeleton>)"},
        {"slot on unknown bone",
         R"(<skeleton><armature name="a"><bone name="b"/><slot name="s" bone="x"/></armature></skeleton>)"},
        {"display out of range",
         R"(<skeleton><armature name="a"><bone name="b"/><slot name="s" bone="b" display="3"><image name="p"/></slot></armature></skeleton>)"},
        {"key naming an unknown display",
         R"(<skeleton><armature name="a"><bone name="b"/><slot name="s" bone="b"><image name="p"/></slot>
            <animation name="x" duration="2"><slot name="s"><key frame="0" display="q"/></slot></animation></armature></skeleton>)"},
        {"unknown ease",
         R"(<skeleton><armature name="a"><bone name="b"/><animation name="x" duration="2"><bone name="b"><key ease="wobble"/></bone></animation></armature></skeleton>)"},
        {"armature without name", R"(<skeleton><armature/></skeleton>)"},
        {"duplicate armature", R"(<skeleton><armature name="a"/><armature name="a"/></skeleton>)"},
        {"zero frame rate", R"(<skeleton frameRate="0"><armature name="a"/></skeleton>)"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message left by one row can't satisfy the check for
        // the next.
        std::string err;
        EXPECT_EQ(SkeletonParser::parse(c.xml, &err), nullptr) << c.what;
        EXPECT_FALSE(err.empty()) << c.what;
    }
}

// Numbers outside their range don't reject the document, unlike the broken references in the test
// above. Alpha 7 becomes 1 and alpha -1 becomes 0, a negative duration or loop count becomes 0,
// and a timeScale that is not a number becomes 1.
TEST(SkeletonParserTest, ClampsOutOfRangeValues) {
    auto sk = SkeletonParser::parse(
        R"(<skeleton><armature name="a"><bone name="b"/><slot name="s" bone="b" alpha="7"><image name="p"/></slot>
           <animation name="x" duration="-4" loop="-2" timeScale="nan"><label frame="99" name="late"/></animation>
           <animation name="y" duration="10"><slot name="s"><key frame="50" alpha="-1"/></slot></animation>
           </armature></skeleton>)");
    ASSERT_TRUE(sk);
    auto a = sk->armature("a");
    EXPECT_FLOAT_EQ(a->slots[0].alpha, 1);
    const auto* x = a->animation("x");
    EXPECT_FLOAT_EQ(x->duration, 0);
    EXPECT_EQ(x->loop, 0);
    EXPECT_FLOAT_EQ(x->timeScale, 1);
    // The label is limited by the duration after that has itself been clamped: duration -4 becomes
    // 0, so frame 99 ends at 0 too.
    EXPECT_FLOAT_EQ(x->labels[0].frame, 0);
    const auto* y = a->animation("y");
    // Here the duration of 10 is valid, so the key at frame 50 moves back to the last frame, 10.
    EXPECT_FLOAT_EQ(y->slots[0].keys[0].frame, 10);
    EXPECT_FLOAT_EQ(y->slots[0].keys[0].alpha, 0);
}

// An unknown armature name at the top level gives null, while unknown names inside a known
// armature still let it be built.
TEST_F(RigTest, UnknownNamesAndMissingPictures) {
    EXPECT_EQ(factory.buildArmature("nobody"), nullptr);
    EXPECT_TRUE(factory.hasArmature("gem"));

    std::string err;
    ASSERT_TRUE(factory.parseSkeletonData(
        R"(<skeleton><armature name="odd"><bone name="b"/>
             <slot name="s" bone="b"><image name="noSuchPicture"/></slot>
             <slot name="t" bone="b"><armature name="noSuchArmature"/></slot>
           </armature></skeleton>)",
        &err))
        << err;
    auto odd = factory.buildArmature("odd");
    ASSERT_TRUE(odd);
    const engine::render::Frame* f = odd->getSlot("s")->frame();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->missing()) << "drawn as a placeholder box";
    // The placeholder needs a real size, or nothing would show where the picture is absent.
    EXPECT_GT(f->width(), 0);
    EXPECT_EQ(odd->getSlot("t")->childArmature(), nullptr);
    // Entries start with the kind of thing that was looked up, so a picture and an armature of the
    // same name stay distinguishable.
    const auto& missing = factory.missing();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "picture noSuchPicture"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "armature noSuchArmature"), missing.end());
    // Slot t has no child armature at this point, so advancing checks that a step copes with the
    // empty slot.
    odd->advanceTime(1);
}

// Following the self-reference would recurse without end. The build leaves that one slot empty,
// and missing() gets its own wording so that a cycle can be told from an unknown name.
TEST_F(RigTest, SelfContainingArmatureIsBuiltWithoutItself) {
    auto loopy = factory.buildArmature("loopy");
    ASSERT_TRUE(loopy);
    EXPECT_EQ(loopy->getSlot("s")->childArmature(), nullptr);
    const auto& missing = factory.missing();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "armature loopy (inside itself)"),
              missing.end());
    loopy->advanceTime(1);
}

// Each level holds `width` copies of the next, so the full tree would be width^levels.
std::string fanOut(int levels, int width, bool chainOnly = false) {
    // For fanOut(3, 2), w0 has slots s0 and s1 that both hold w1, w1 has two that hold w2, and w2
    // has none: 3 definitions describe 1 + 2 + 4 = 7 armatures. With chainOnly set, width is
    // ignored and each level has a single slot.
    std::string xml = "<skeleton>";
    for (int l = 0; l < levels; ++l) {
        xml += "<armature name='w" + std::to_string(l) + "'><bone name='b'/>";
        if (l + 1 < levels) {
            for (int i = 0; i < (chainOnly ? 1 : width); ++i)
                xml += "<slot name='s" + std::to_string(i) + "' bone='b'><armature name='w" +
                       std::to_string(l + 1) + "'/></slot>";
        }
        xml += "</armature>";
    }
    return xml + "</skeleton>";
}

// Two shapes test two separate limits: a long chain with one child per level for depth, and a wide
// tree for the total number of armatures.
TEST(FactoryLimitsTest, NestingDepthAndSizeAreBounded) {
    {
        Factory f;
        ASSERT_TRUE(f.parseSkeletonData(fanOut(12, 1, true)));
        auto a = f.buildArmature("w0");
        int depth = 0;
        // The chain of 12 has to be longer than MAX_DEPTH. The walk then ends at an s0 whose child
        // was left out, and not at w11, which declares no s0 at all.
        for (engine::anim::Armature* x = a.get(); x; x = x->getSlot("s0")->childArmature()) ++depth;
        EXPECT_EQ(depth, Factory::MAX_DEPTH);
    }
    {
        Factory f;
        ASSERT_TRUE(f.parseSkeletonData(fanOut(7, 10)));  // a million parts if unbounded
        auto a = f.buildArmature("w0");
        ASSERT_TRUE(a);
        // A std::function because the lambda calls itself through the captured variable. Each call
        // starts at 1 for its own armature, so the root is part of the total compared with
        // MAX_ARMATURES.
        std::function<int(engine::anim::Armature&)> count = [&](engine::anim::Armature& x) {
            int n = 1;
            for (auto& s : x.slots())
                if (auto* c = s->childArmature()) n += count(*c);
            return n;
        };
        EXPECT_EQ(count(*a), Factory::MAX_ARMATURES);
    }
}

// An armature built before dispose() keeps what it needs to play on, including a nested animation
// and its pictures, while the factory itself becomes empty and builds nothing more.
TEST_F(RigTest, ArmaturesOutliveTheirFactoryData) {
    auto hero = factory.buildArmature("hero");
    factory.dispose();
    EXPECT_TRUE(factory.empty());
    EXPECT_EQ(factory.buildArmature("hero"), nullptr);
    ASSERT_TRUE(hero->animation().gotoAndPlay("nested"));
    steps(*hero, 30);
    EXPECT_TRUE(hero->animation().isComplete());
    EXPECT_EQ(hero->getSlot("face")->frame()->name, "faceA0000");
    // Loading the same data again builds as before.
    ASSERT_TRUE(factory.parseSkeletonData(rig::readRig()));
    factory.addFrameSource(rig::fakeAtlas());
    auto again = factory.buildArmature("hero");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->getSlot("face")->frame()->missing() &&
                 again->getSlot("face")->frame()->region.width == 32);
}

TEST_F(RigTest, PicturesComeFromTheFirstAtlasThatHasThem) {
    // A factory of its own, so that the lambda below is certain to be the first source registered.
    Factory f;
    ASSERT_TRUE(f.parseSkeletonData(rig::readRig()));
    f.addFrameSource([](const std::string& n) -> std::optional<engine::render::Frame> {
        // Returning nullopt passes the question on to the next source. That is how hat1 is still
        // found in the fake atlas, while gem0000 is answered here and never reaches it.
        if (n != "gem0000") return std::nullopt;
        engine::render::Frame fr;
        fr.region = {1, 2, 3, 4};
        fr.name = "first";
        return fr;
    });
    f.addFrameSource(rig::fakeAtlas());
    auto gem = f.buildArmature("gem");
    EXPECT_EQ(gem->getSlot("g")->frame()->name, "first");
    auto hat = f.buildArmature("hat");
    EXPECT_EQ(hat->getSlot("pics")->frame()->name, "hat1");
    EXPECT_TRUE(f.missing().empty());
}

}  // namespace

#include "engine/render/NullRenderer.h"
#include "engine/render/TextureAtlas.h"

namespace {

TEST(FactoryAtlasTest, PicturesComeFromARegisteredTextureAtlas) {
    engine::render::NullRenderer renderer;
    auto tex = renderer.createTexture(128, 64, nullptr);
    // The picture was trimmed: 20 by 10 pixels are stored, but the full frame is 24 by 16. Its
    // centre is therefore (12, 8), the point that the slot's matrix must map to the origin further
    // down.
    auto atlas = engine::render::TextureAtlas::fromXml(
        R"(<TextureAtlas imagePath="gem.png">
             <SubTexture name="gem0000" x="8" y="4" width="20" height="10"
                         frameX="-2" frameY="-3" frameWidth="24" frameHeight="16"/>
           </TextureAtlas>)",
        tex, "gem");
    ASSERT_TRUE(atlas);
    Factory f;
    ASSERT_TRUE(f.parseSkeletonData(rig::readRig()));
    f.addTextureAtlas(atlas);
    auto gem = f.buildArmature("gem");
    const engine::render::Frame* fr = gem->getSlot("g")->frame();
    ASSERT_TRUE(fr);
    EXPECT_EQ(fr->texture, tex);
    EXPECT_FLOAT_EQ(fr->region.x, 8);
    // Centred on the untrimmed size.
    engine::Point c = gem->getSlot("g")->worldMatrix().transform(12, 8);
    EXPECT_NEAR(c.x, 0, 1e-4);
    EXPECT_NEAR(c.y, 0, 1e-4);
    // Only the factory lets go of the atlas here; the built gem must still report the same texture
    // afterwards.
    f.dispose();
    EXPECT_EQ(gem->getSlot("g")->frame()->texture, tex) << "the armature keeps its pictures";
}

}  // namespace
