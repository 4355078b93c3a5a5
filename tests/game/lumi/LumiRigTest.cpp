/*
 * Checks the character armature against hard-coded names, then dresses the character and takes a
 * thumbnail. The armature comes from the shared AniMgr; nested armatures are reached through their
 * slots, and their labels are gathered into sets for lookup. Missing names are mostly reported
 * without stopping, so one run can list many gaps, while a null that later code would dereference
 * ends the test.
 */
#include <set>

#include "../shell/ShellFixture.h"
#include "engine/anim/Armature.h"
#include "game/objects/ani/CharAni.h"

namespace game::testing {
namespace {

class LumiRigTest : public ShellFixture {};

// Merges the labels of all the armature's animations, so a label counts whichever animation
// carries it. Null gives an empty set, which turns a missing part into failed label checks rather
// than a crash.
std::set<std::string> labelsOf(const engine::anim::Armature* a) {
    std::set<std::string> out;
    if (!a) return out;
    for (const auto& anim : a->data().animations)
        for (const auto& l : anim.labels) out.insert(l.name);
    return out;
}

// The rig holds every part, label and animation the heroine drives, so no call of hers
// falls on nothing.
TEST_F(LumiRigTest, EveryPartLabelAndAnimationTheHeroineUsesExists) {
    auto arm = manager::AniMgr::getInstance().getChar();
    ASSERT_NE(arm, nullptr);
    for (const char* a :
         {"d1", "d2", "d3", "act_head1", "act_head2", "act_body1", "act_leg1", "buy_cloth",
          "buy_cap", "buy_tool", "cook_clear1", "cook_clear2", "cook_complete", "eat", "eat_ready",
          "photo", "cook_ready1", "cook_ready2"})
        EXPECT_NE(arm->data().animation(a), nullptr) << a;
    // Goes one slot deep, or two when `inner` is given; a missing slot at either depth yields
    // null.
    auto child = [&](const std::string& part, const std::string& inner = {}) {
        auto* slot = arm->getSlot(part);
        auto* c = slot ? slot->childArmature() : nullptr;
        if (c && !inner.empty()) {
            auto* s = c->getSlot(inner);
            c = s ? s->childArmature() : nullptr;
        }
        return c;
    };
    // Labels count from 1 with no padding: prefix "t" and count 26 require "t1" to "t26".
    auto expectLabels = [&](const std::string& part, const std::string& inner,
                            const std::string& prefix, int count) {
        auto labels = labelsOf(child(part, inner));
        for (int n = 1; n <= count; ++n)
            EXPECT_TRUE(labels.count(prefix + std::to_string(n)))
                << part << "/" << inner << " " << n;
    };
    for (const char* p : {"Hair_1", "Hair_2", "Hair_3", "Hair_4", "Nose"})
        expectLabels(p, "", "i", 15);
    for (const char* p : {"lashL", "lashR", "eyeL", "eyeR"}) expectLabels("Eyes", p, "i", 15);
    for (const char* l : {"ia", "ib", "ic", "id"}) {
        expectLabels("L_hand_1", "", l, 15);
        expectLabels("R_hand_1", "", l, 15);
    }
    for (const char* p : {"Body_1", "Body_2", "L_arm_1", "L_arm_2", "R_arm_1", "R_arm_2"})
        expectLabels(p, "", "t", 26);
    for (const char* side : {"L", "R"}) {
        expectLabels(std::string(side) + "_leg_1", "Pants_2", "t", 26);
        expectLabels(std::string(side) + "_leg_2", "Pants_3", "t", 26);
        expectLabels(std::string(side) + "_leg_3", "Shoes_1", "t", 26);
        // These labels sit on the leg segment's own armature, one level above the clothing slots
        // checked just before.
        for (int k = 1; k <= 3; ++k) {
            auto labels = labelsOf(child(std::string(side) + "_leg_" + std::to_string(k)));
            EXPECT_TRUE(labels.count("A") && labels.count("B")) << side << k;
        }
    }
    expectLabels("Headband", "", "i", 27);
    expectLabels("Glasses", "", "i", 14);
    expectLabels("Stick", "", "i", 19);
    EXPECT_TRUE(labelsOf(child("Stick")).count("none"));
    expectLabels("L_earring", "", "i", 16);
    expectLabels("R_earring", "", "i", 16);
    expectLabels("Bracelet", "", "i", 17);
    expectLabels("Mouth", "", "i", 5);
    // The sixth mouth has no plain "i6" check; it is looked up as "i6_1" to "i6_15".
    expectLabels("Mouth", "", "i6_", 15);
    auto* eyes = child("Eyes");
    ASSERT_NE(eyes, nullptr);
    for (const char* e : {"e1", "ef", "ei4", "e3", "c1", "c2"})
        EXPECT_NE(eyes->data().animation(e), nullptr) << e;

    // Dressed in the last frame of every category, she draws no missing picture.
    auto heroine = manager::AniMgr::getInstance().getCharAni();
    // Each value is one less than a label count checked above, such as 14 against 15 hair labels
    // and 26 against 27 headbands, as zero-based indices would be.
    objects::ani::CharAni::Worn last{14, 25, 26, 13, 18, 15, 16};
    heroine->changeAllFashion(&last);
    heroine->makeCapture();
    ASSERT_TRUE(heroine->getCharThumb());
    EXPECT_EQ(heroine->getCharThumb()->width(), 98);
    EXPECT_EQ(heroine->getCharThumb()->height(), 95);
    EXPECT_EQ(heroine->currentAni(), "d1");
}

}  // namespace
}  // namespace game::testing
