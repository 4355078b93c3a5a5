/*
 * Checks CharAni by giving it a rig that draws nothing and writes each call it gets into a list.
 * The tests drive CharAni with outfits, animation names, frame labels, taps and completion events,
 * then compare the list with the exact calls expected, order included. Calls made while preparing
 * a state have to be taken first, or they would show up in the next comparison. The worn outfit
 * and the current animation are read from CharAni itself, and the random generator is seeded so
 * that its picks repeat.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/manager/DecoMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/ani/CharRig.h"

namespace game::objects::ani {
namespace {

// Writes down every call the heroine makes of her rig.
class RecordingRig : public CharRig {
  public:
    explicit RecordingRig(std::vector<std::string>& log) : _log(log) {}
    void gotoLabel(const std::string& part, const std::string& inner,
                   const std::string& label) override {
        _log.push_back("goto " + part + (inner.empty() ? "" : "/" + inner) + " " + label);
    }
    void playLabel(const std::string& part, const std::string& label) override {
        _log.push_back("playLabel " + part + " " + label);
    }
    void setPartAlpha(const std::string& part, float a) override {
        alpha[part] = a;
        // Only exactly 1 and 0 have their own text; another alpha is logged as "?" and matches no
        // expected list here.
        _log.push_back("alpha " + part + " " + (a == 1 ? "1" : a == 0 ? "0" : "?"));
    }
    // A part whose alpha was never set counts as fully shown, so the stick shows until something
    // hides it.
    float partAlpha(const std::string& part) const override {
        auto it = alpha.find(part);
        return it == alpha.end() ? 1.f : it->second;
    }
    void playEyes(const std::string& n) override { _log.push_back("eyes " + n); }
    bool playMouthInner(const std::string& n) override {
        _log.push_back("mouthI " + n);
        return true;
    }
    void play(const std::string& n) override { _log.push_back("play " + n); }
    void advanceClock() override { _log.push_back("advance"); }
    std::map<std::string, float> alpha;

  private:
    std::vector<std::string>& _log;
};

class CharAniTest : public ::testing::Test {
  protected:
    void SetUp() override {
        manager::DecoMgr::resetInstance();
        manager::ShopMgr::resetInstance();
        engine::core::Random::game().seed(3);
        auto r = std::make_unique<RecordingRig>(log);
        // CharAni owns the rig after the next statement, so the plain pointer is taken first; it
        // is valid only while that rig lives.
        rig = r.get();
        ch = std::make_shared<CharAni>(std::move(r), nullptr);
        // Drops whatever the constructor asked of the rig, so the first take() holds only the
        // calls of the test.
        log.clear();
    }
    std::vector<std::string> take() {
        auto out = log;
        log.clear();
        return out;
    }
    // Members are destroyed in reverse order, so ch and the rig inside it go before the list that
    // the rig refers to. Keep log above ch.
    std::vector<std::string> log;
    RecordingRig* rig = nullptr;
    std::shared_ptr<CharAni> ch;
};

using V = std::vector<std::string>;

// Frames count from 0 and labels from 1, so frame 8 asks for i9. A face style first shows Hair_3
// and Hair_4, then hides one of them: Hair_4 for frame 8, Hair_3 for frame 13. Frame -1 takes an
// item off by hiding its part, except for the stick, which goes to the label none.
TEST_F(CharAniTest, OutfitPartsPerCategory) {
    struct Case {
        int cate, frm;
        V calls;
    } cases[] = {
        {CharAni::CATE_CHAR,
         8,
         {"goto Hair_1 i9", "goto Hair_2 i9", "alpha Hair_3 1", "alpha Hair_4 1", "alpha Hair_4 0",
          "goto Hair_3 i9", "goto Hair_4 i9", "goto Eyes/lashL i9", "goto Eyes/lashR i9",
          "goto Eyes/eyeL i9", "goto Eyes/eyeR i9", "goto Nose i9", "goto L_hand_1 ia9",
          "goto R_hand_1 ia9", "advance"}},
        {CharAni::CATE_CHAR,
         13,
         {"goto Hair_1 i14", "goto Hair_2 i14", "alpha Hair_3 1", "alpha Hair_4 1",
          "alpha Hair_3 0", "goto Hair_3 i14", "goto Hair_4 i14", "goto Eyes/lashL i14",
          "goto Eyes/lashR i14", "goto Eyes/eyeL i14", "goto Eyes/eyeR i14", "goto Nose i14",
          "goto L_hand_1 ia14", "goto R_hand_1 ia14", "advance"}},
        {CharAni::CATE_CLOTH,
         0,
         {"goto Body_1 t1", "goto L_arm_1 t1", "goto L_arm_2 t1", "goto R_arm_1 t1",
          "goto R_arm_2 t1", "goto Body_2 t1", "goto L_leg_1/Pants_2 t1", "goto R_leg_1/Pants_2 t1",
          "goto L_leg_2/Pants_3 t1", "goto R_leg_2/Pants_3 t1", "goto L_leg_3/Shoes_1 t1",
          "goto R_leg_3/Shoes_1 t1", "advance"}},
        {CharAni::CATE_CAP, 3, {"alpha Headband 1", "goto Headband i4", "advance"}},
        {CharAni::CATE_CAP, -1, {"alpha Headband 0", "advance"}},
        {CharAni::CATE_GLASS, 0, {"alpha Glasses 1", "goto Glasses i1", "advance"}},
        {CharAni::CATE_GLASS, -1, {"alpha Glasses 0", "advance"}},
        {CharAni::CATE_HAND, 18, {"goto Stick i19", "advance"}},
        {CharAni::CATE_HAND, -1, {"goto Stick none", "advance"}},
        {CharAni::CATE_EAR,
         2,
         {"alpha L_earring 1", "goto L_earring i3", "alpha R_earring 1", "goto R_earring i3",
          "advance"}},
        {CharAni::CATE_EAR, -1, {"alpha L_earring 0", "alpha R_earring 0", "advance"}},
        {CharAni::CATE_BAND, 16, {"alpha Bracelet 1", "playLabel Bracelet i17", "advance"}},
        {CharAni::CATE_BAND, -1, {"alpha Bracelet 0", "advance"}},
    };
    for (const auto& c : cases) {
        ch->changeOneFashion(c.cate, c.frm);
        EXPECT_EQ(take(), c.calls) << c.cate << "/" << c.frm;
    }
    // The worn list is what changeAllFashion set, not the frame tried.
    EXPECT_EQ(ch->worn()[CharAni::CATE_CHAR], 0);
}

// A hand label is i, a shape letter and the face style counted from 1: shape a gives ia1 for face
// 0 and ia5 for face 4.
TEST_F(CharAniTest, FacePerAnimationAndHandTokens) {
    ch->ani("buy_tool", true);
    EXPECT_EQ(take(), (V{"play buy_tool", "eyes c1", "goto Mouth i5", "alpha Stick 1",
                         "goto L_hand_1 ic1", "goto R_hand_1 ia1", "advance"}));
    // The same eyes and mouth are not set again; hands follow the worn face style.
    CharAni::Worn w{4, 0, -1, -1, -1, -1, -1};
    ch->changeAllFashion(&w);
    take();
    // Unlike ani() above, onAnimChange() sets only the face and hands; it neither plays a clip nor
    // advances the clock.
    ch->onAnimChange("cook_ready1");
    EXPECT_EQ(take(), (V{"eyes e1", "goto Mouth i1", "alpha Stick 1", "goto L_hand_1 ia5",
                         "goto R_hand_1 ia5"}));
    ch->onAnimChange("eat");
    EXPECT_EQ(take(),
              (V{"goto Mouth i6_5", "mouthI m1", "goto L_hand_1 id5", "goto R_hand_1 id5"}));
    ch->onAnimChange("no_such_animation");
    EXPECT_TRUE(take().empty());

    // A hand tool turns A, B and D into the holding hand only while the stick shows.
    CharAni::Worn tool{0, 0, -1, -1, 2, -1, -1};
    ch->changeAllFashion(&tool);
    take();
    // A label may hold several tokens joined by underscores. handLA turns into shape c because the
    // stick shows, handLB stays b because it is hidden, and handRB stays b even with the stick
    // showing. A leg token moves three leg pieces, while junk and the unknown shape in handLX
    // cause no call.
    struct Token {
        const char* label;
        float stick;
        V calls;
    } tokens[] = {
        {"handLA", 1, {"goto L_hand_1 ic1"}},
        {"handLB", 0, {"goto L_hand_1 ib1"}},
        {"handLD_handRC", 1, {"goto L_hand_1 ic1", "goto R_hand_1 ic1"}},
        {"handLC", 0, {"goto L_hand_1 ic1"}},
        {"handRB_legLB",
         1,
         {"goto R_hand_1 ib1", "goto L_leg_1 B", "goto L_leg_2 B", "goto L_leg_3 B"}},
        {"legRA_junk_handLX", 1, {"goto R_leg_1 A", "goto R_leg_2 A", "goto R_leg_3 A"}},
    };
    for (const auto& t : tokens) {
        // Written straight into the map, since setPartAlpha() would log a call and spoil the
        // comparison.
        rig->alpha["Stick"] = t.stick;
        ch->onFrameLabel(t.label);
        EXPECT_EQ(take(), t.calls) << t.label;
    }
}

// Taps add up while the reaction is still running: three play act_head1 and the fourth act_head2.
// Once a reaction has completed, the next tap counts from zero again.
TEST_F(CharAniTest, FourHeadTapsWhileCookingAndBlockedReactions) {
    ch->initSceneAni(CharAni::SCENE_COOK);
    EXPECT_TRUE(ch->hasZoneListeners(0));
    EXPECT_FALSE(ch->hasZoneListeners(1));
    const std::string ready = ch->currentAni();
    EXPECT_TRUE(ready == "cook_ready1" || ready == "cook_ready2");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        ch->tapHead();
        seen.push_back(ch->currentAni());
    }
    EXPECT_EQ(seen, (V{"act_head1", "act_head1", "act_head1", "act_head2"}));
    ch->onComplete("act_head2");
    EXPECT_TRUE(ch->currentAni() == "cook_ready1" || ch->currentAni() == "cook_ready2");
    ch->tapHead();
    EXPECT_EQ(ch->currentAni(), "act_head1");
    EXPECT_EQ(ch->tapCount(), 0) << "a tap after the reaction ended starts the count again";
    // A tap must not break off these clips: the current animation stays and the rig gets no call
    // at all.
    for (const char* blocked : {"cook_clear1", "cook_clear2", "cook_complete", "act_head2"}) {
        ch->ani(blocked);
        take();
        ch->tapHead();
        EXPECT_EQ(ch->currentAni(), blocked);
        EXPECT_EQ(take(), V{}) << blocked;
    }
    // Changing scene ends the cooking zone.
    ch->initSceneAni(CharAni::SCENE_SHOP);
    EXPECT_FALSE(ch->hasZoneListeners(0));
    ch->initSceneAni(CharAni::SCENE_DEFAULT);
    for (int z = 0; z < 3; ++z) EXPECT_TRUE(ch->hasZoneListeners(z));
    ch->tapBody();
    EXPECT_EQ(ch->currentAni(), "act_body1");
    ch->destroy();
    for (int z = 0; z < 3; ++z) EXPECT_FALSE(ch->hasZoneListeners(z));
}

// The shop scene starts on d1, so playAni() refuses d1 but accepts buy_cap, which falls back to d1
// when it completes.
TEST_F(CharAniTest, PlayAniRefusesTheCurrentAnimationAndTheIdleChainFollows) {
    ch->initSceneAni(CharAni::SCENE_SHOP);
    EXPECT_FALSE(ch->playAni("d1"));
    EXPECT_TRUE(ch->playAni("buy_cap"));
    ch->onComplete("buy_cap");
    EXPECT_EQ(ch->currentAni(), "d1");
    int d1 = 0, d2 = 0, d3 = 0;
    engine::core::Random::game().seed(11);
    // The expected shares match two draws of one in ten made in a row: 0.10 for d2, 0.9 x 0.1 =
    // 0.09 for d3 and 0.9 x 0.9 = 0.81 for d1 again. With 2000 rounds the bounds are more than
    // four standard deviations wide.
    for (int i = 0; i < 2000; ++i) {
        ch->onComplete("d1");
        d1 += ch->currentAni() == "d1";
        d2 += ch->currentAni() == "d2";
        d3 += ch->currentAni() == "d3";
        ch->ani("d1");
    }
    EXPECT_NEAR(d2 / 2000.0, 0.10, 0.03);
    EXPECT_NEAR(d3 / 2000.0, 0.09, 0.03);
    EXPECT_NEAR(d1 / 2000.0, 0.81, 0.04);
    ch->ani("eat");
    ch->onComplete("eat");
    EXPECT_EQ(ch->currentAni(), "eat_ready");
    ch->ani("photo");
    ch->onComplete("photo");
    EXPECT_EQ(ch->currentAni(), "photo");
}

// Text given to init() replaces the player's own outfit. The cap bought for the current shop tells
// the two apart: unreadable text must give the default outfit without a cap, and only init()
// without text brings cap 5 back.
TEST_F(CharAniTest, FriendOutfitFromUntrustedText) {
    manager::ShopMgr::getInstance().nowShopId = 2;
    manager::DecoMgr::getInstance().buyCharItem(2, CharAni::CATE_CAP, 5);
    const std::string good = R"({"charItem":[3,4,-1,2,-1,-1,1]})";
    ch->init(CharAni::SCENE_SHOP, &good);
    EXPECT_EQ(ch->worn(), (CharAni::Worn{3, 4, -1, 2, -1, -1, 1}));
    // Nothing readable: the default outfit; what is readable is worn, the rest is default.
    for (std::string bad : {std::string("{"), std::string(R"({"charItem":"x"})")}) {
        ch->init(CharAni::SCENE_SHOP, &bad);
        EXPECT_EQ(ch->worn(), manager::DecoMgr::defaultCharItem()) << bad;
    }
    // Slots are judged one by one: 99 is no face frame and becomes 0, 4 is kept, "x" becomes -1,
    // and the three missing slots get their default of -1.
    const std::string part = R"({"charItem":[99,4,-1,"x"]})";
    ch->init(CharAni::SCENE_SHOP, &part);
    EXPECT_EQ(ch->worn(), (CharAni::Worn{0, 4, -1, -1, -1, -1, -1}));
    ch->init(CharAni::SCENE_SHOP);
    EXPECT_EQ(ch->worn()[CharAni::CATE_CAP], 5);
    EXPECT_TRUE(ch->visible());
    ch->destroy();
    EXPECT_FALSE(ch->visible());
}

}  // namespace
}  // namespace game::objects::ani
