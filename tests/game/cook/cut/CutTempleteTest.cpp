/*
 * Checks the services every cutting stage shares, the cut line, arrows, tap hand, blade animation
 * and sounds, with no ingredient on the board. The tools are static members of CutTemplete:
 * building a board creates them and destroyAll clears them, so a probe beside the board drives the
 * same objects that the board does. Touch cases go through the harness and the stage's own events,
 * while the sound table is asked directly with fixed draws. The last test empties the board, calls
 * each helper without tools and then builds a second set.
 */
#include <cmath>

#include "engine/display/TouchEvent.h"
#include "game/cook/ani/GuideAni.h"
#include "tests/game/cook/cut/CutFixture.h"

namespace game::testing {

namespace {
// The stage's protected services, for the tests.
class Probe : public cook::cut::CutTemplete {
  public:
    using CutTemplete::hideLine;
    using CutTemplete::setSoundEffect;
    using CutTemplete::showArrow;
    using CutTemplete::showCutAni;
    using CutTemplete::showLine;
    using CutTemplete::showLineB;
};
// Rounds to whole degrees, so an angle that went through float radians can be compared exactly: 30
// degrees is stored as about 0.5236 and comes back as 30.
float deg(float r) {
    return std::round(r * 180.f / 3.14159265f);
}
}  // namespace

class CutTempleteTest : public CutFixture {
  protected:
    void SetUp() override {
        CutFixture::SetUp();
        // An empty food list still builds the tools, and no ingredient is there to move the line
        // or answer the touches.
        build({});
        probe = std::make_shared<Probe>();
        harness().stage().addChild(probe);
    }
    void TearDown() override {
        probe->removeFromParent(true);
        CutFixture::TearDown();
    }
    std::shared_ptr<Probe> probe;
};

// One move from a point to another after a touch-down there; what the rule says of the move.
TEST_F(CutTempleteTest, StrokeCutRule) {
    // `setup` places the line, `dir` is the cut direction handed to the rule, and `from` and `to`
    // are the touch-down and the single move after it.
    struct Case {
        const char* what;
        std::function<void(Probe&)> setup;
        int dir;
        engine::Point from, to;
        bool cuts;
    };
    auto upright = [](Probe& p) { p.showLine(C::DIR_DOWN, 240, 515); };
    auto lying = [](Probe& p) { p.showLine(C::DIR_LEFT, 240, 515); };
    // The finger must travel more than 5 px in the cut's direction within one move, and the point
    // it reaches must lie on the line. From y 500 to 505 is exactly 5 and fails, while 505.01
    // passes; leftward the sign turns, so 250 to 244.99 passes.
    const std::vector<Case> cases = {
        {"down exactly 5 does not cut", upright, C::DIR_DOWN, {240, 500}, {240, 505}, false},
        {"down 5.01 cuts", upright, C::DIR_DOWN, {240, 500}, {240, 505.01f}, true},
        {"sideways part does not matter", upright, C::DIR_DOWN, {236, 500}, {244, 510}, true},
        {"up never cuts", upright, C::DIR_DOWN, {240, 520}, {240, 500}, false},
        {"off the line stays armed", upright, C::DIR_DOWN, {300, 500}, {300, 520}, false},
        {"the end point counts, not the path", upright, C::DIR_DOWN, {300, 500}, {240, 520}, true},
        {"left exactly -5 does not cut", lying, C::DIR_LEFT, {250, 515}, {245, 515}, false},
        {"left -5.01 cuts", lying, C::DIR_LEFT, {250, 515}, {244.99f, 515}, true},
        {"right on a leftward cut does not", lying, C::DIR_LEFT, {240, 515}, {250, 515}, false},
        {"a parked line cannot be hit",
         [](Probe& p) {
             p.showLine(C::DIR_DOWN, 240, 515);
             // Has to do more than turn the line invisible, since the next case shows that an
             // invisible line is still hit where it stands.
             p.hideLine();
         },
         C::DIR_DOWN,
         {240, 500},
         {240, 520},
         false},
        {"an invisible line still can",
         [](Probe& p) {
             p.showLine(C::DIR_DOWN, 240, 515);
             C::line->setVisible(false);
         },
         C::DIR_DOWN,
         {240, 500},
         {240, 520},
         true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        k.setup(*probe);
        std::vector<bool> results;
        auto id = harness().stage().addEventListener(
            engine::display::TouchEvent::TOUCH, [&](engine::core::Event& e) {
                const auto& t = static_cast<engine::display::TouchEvent&>(e).touch();
                // The touch-down and the lift reach this listener too; the rule is asked about the
                // move alone, while its event is being handled.
                if (t.phase() == engine::display::TouchPhase::Moved)
                    results.push_back(C::strokeOnLine(t, *board, C::line, k.dir));
            });
        harness().down(k.from.x, k.from.y);
        harness().move(k.to.x, k.to.y);
        harness().up(k.to.x, k.to.y);
        // Taken off before the assertion that may leave the test, because the listener holds
        // references to this round's `results` and `k`.
        harness().stage().removeEventListener(id);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], k.cuts);
    }
}

// "Zero means keep": a zero coordinate or angle leaves the arrow where and as it was.
TEST_F(CutTempleteTest, ShowArrowKeepsWhatIsZero) {
    struct Case {
        const char* what;
        int kind;
        float x, y;
        double angle;
        engine::Point at;
        float rot;
    };
    // A place is taken when both coordinates are non-zero; (200, 0) therefore ends at the default
    // (80, 510). An angle of zero gives the kind's own: 0 down, 180 up, -90 right, 90 left.
    // Fractions are dropped, not rounded: 515.7 becomes 515.
    const std::vector<Case> cases = {
        {"down, no place: the default place", C::DIR_DOWN, 0, 0, 0, {80, 510}, 0},
        {"down at (200, 0): one zero keeps the default", C::DIR_DOWN, 200, 0, 0, {80, 510}, 0},
        {"down at a place", C::DIR_DOWN, 290, 515, 0, {290, 515}, 0},
        {"up turns it over", C::DIR_UP, 0, 0, 0, {80, 510}, 180},
        {"right at a place keeps -90", C::DIR_RIGHT, 300, 400, 0, {300, 400}, -90},
        {"right with an angle of 30", C::DIR_RIGHT, 300, 400, 30, {300, 400}, 30},
        {"left", C::DIR_LEFT, 220, 455, 0, {220, 455}, 90},
        {"a fraction is cut off", C::DIR_DOWN, 290.9f, 515.7f, 0, {290, 515}, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Moves the arrow off any expected place, so (80, 510) must come from the call and not
        // from the round before. The rotation is left as it was: the 90 of "left" has to replace
        // the 30 of the row above it.
        C::dirArrow->setPosition(1, 1);
        probe->showArrow(k.kind, k.x, k.y, k.angle);
        EXPECT_TRUE(C::dirArrow->visible());
        EXPECT_EQ(C::dirArrow->x(), k.at.x);
        EXPECT_EQ(C::dirArrow->y(), k.at.y);
        EXPECT_EQ(deg(C::dirArrow->rotation()), k.rot);
    }
    // The shake arrow and the tap hand stand where they are asked; the trailing place and
    // angle still go to the straight arrow.
    C::dirArrow->setVisible(false);
    probe->showArrow(C::DIR_SHAKE, 60, 520, 90);
    EXPECT_TRUE(C::shakeArrow->visible());
    EXPECT_EQ(at(*C::shakeArrow), (engine::Point{60, 520}));
    EXPECT_EQ(deg(C::shakeArrow->rotation()), 90);
    EXPECT_FALSE(C::dirArrow->visible());
    // The last row of the table left this arrow at 0, so the 90 can only come from the shake call,
    // which turned it without showing it.
    EXPECT_EQ(deg(C::dirArrow->rotation()), 90);
    probe->showArrow(C::DIR_TOUCH, 240, 385);
    EXPECT_TRUE(C::touchGuide->visible());
    EXPECT_EQ(at(*C::touchGuide), (engine::Point{240, 385}));
    // Called on the board although the probe showed the arrows; it works because both use the same
    // static tools.
    board->hideArrow();
    EXPECT_FALSE(C::touchGuide->visible());
    EXPECT_FALSE(C::shakeArrow->visible());
    EXPECT_FALSE(C::dirArrow->visible());
}

// The random draws are arguments of soundsOf, so each boundary can be hit exactly.
TEST_F(CutTempleteTest, SoundKindsAtFixedDraws) {
    using namespace game::manager;
    using V = std::vector<std::string>;
    struct Case {
        int kind;
        double r1, r2;
        V sounds;
    };
    // For the cut sounds r2 picks the knock, with 0.49 giving the first and 0.5 the second. A pick
    // splits r1 at 0.3 and 0.6, a rub at 0.5. Kinds without a sound of their own, such as 42, give
    // just a knock, chosen by r1: 0.7 gives the second although r2 is 0.
    const std::vector<Case> cases = {
        {C::SND_VEGETABLE, 0, 0.49, {SOUND_CUT_VEGETABLE, SOUND_DOMA_KNIFE0}},
        {C::SND_FRUITS, 0, 0.5, {SOUND_CUT_FRUITS, SOUND_DOMA_KNIFE1}},
        {C::SND_MEAT, 0, 0.99, {SOUND_CUT_MEAT, SOUND_DOMA_KNIFE1}},
        {C::SND_PEEL, 0, 0, {SOUND_PEEL_MAT}},
        {C::SND_TOUCH, 0, 0, {SOUND_TOUCH_MAT}},
        {C::SND_PICK, 0.29, 0, {SOUND_PICK_LETTUCE0}},
        {C::SND_PICK, 0.3, 0, {SOUND_PICK_LETTUCE1}},
        {C::SND_PICK, 0.59, 0, {SOUND_PICK_LETTUCE1}},
        {C::SND_PICK, 0.6, 0, {SOUND_PICK_LETTUCE2}},
        {C::SND_RUB, 0.49, 0, {SOUND_HOOK_IN}},
        {C::SND_RUB, 0.5, 0, {SOUND_HOOK_OUT}},
        {C::SND_CHOP, 0, 0, {SOUND_CHOP_MAT}},
        {C::PICKLE, 0.2, 0, {SOUND_DOMA_KNIFE0}},
        {42, 0.7, 0, {SOUND_DOMA_KNIFE1}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.kind);
        EXPECT_EQ(C::soundsOf(k.kind, k.r1, k.r2), k.sounds);
    }
    // A cut sound and its knock start together; the pick sound has no knock.
    sound().clearLog();
    // No draws are passed here, so the test counts the sounds and does not name them; the count is
    // the same for every draw.
    probe->setSoundEffect(C::SND_VEGETABLE);
    EXPECT_EQ(sound().log().size(), 2u);
    sound().clearLog();
    probe->setSoundEffect(C::SND_PICK);
    EXPECT_EQ(sound().log().size(), 1u);
}

// The peel sound is kept: while it plays, further peel moves start nothing.
TEST_F(CutTempleteTest, PeelSoundIsNotRestartedWhileItPlays) {
    // No frame runs between the three calls, so the first sound is still playing when the others
    // come.
    sound().clearLog();
    probe->setSoundEffect(C::SND_PEEL);
    probe->setSoundEffect(C::SND_PEEL);
    probe->setSoundEffect(C::SND_PEEL);
    EXPECT_EQ(sound().log(), (std::vector<std::string>{"sound SOUND_PEEL_MAT"}));
    EXPECT_EQ(probe->keptSound(), "SOUND_PEEL_MAT");
    // The repeated calls must not pile up channels either.
    EXPECT_EQ(probe->keptChannels(), 1u);
}

TEST_F(CutTempleteTest, TheSquashStartsAgainAndTheTapKindShowsNoBlade) {
    auto target = std::make_shared<engine::display::Sprite>();
    harness().stage().addChild(target);
    probe->showCutAni(C::DIR_DOWN, 240, 515, target.get());
    EXPECT_TRUE(C::cutAni->visible());
    EXPECT_FLOAT_EQ(target->scaleX(), 1.05f);
    // Short enough to catch the squash under way; the second call must put the scale back to its
    // starting 1.05 by 0.95 instead of carrying on from where it was.
    wait(0.2);
    probe->showCutAni(C::DIR_TOUCH, 240, 515, target.get());
    EXPECT_FALSE(C::cutAni->visible());
    EXPECT_FLOAT_EQ(target->scaleX(), 1.05f);
    EXPECT_FLOAT_EQ(target->scaleY(), 0.95f);
    // Counted from the second call, after which the target must be back at its own size.
    wait(0.6);
    EXPECT_FLOAT_EQ(target->scaleX(), 1.f);
    target->removeFromParent(true);
}

// Between two stages nothing points at a disposed tool, and the helpers do nothing.
TEST_F(CutTempleteTest, DestroyAllLeavesNoToolBehind) {
    // Makes sure the tools exist first, otherwise the null checks below would pass without
    // destroyAll doing anything.
    ASSERT_TRUE(C::phisics && C::cutAni && C::line && C::lineB && C::dirArrow && C::shakeArrow &&
                C::touchGuide);
    board->destroyAll();
    EXPECT_EQ(C::phisics, nullptr);
    EXPECT_EQ(C::cutAni, nullptr);
    EXPECT_EQ(C::line, nullptr);
    EXPECT_EQ(C::lineB, nullptr);
    EXPECT_EQ(C::dirArrow, nullptr);
    EXPECT_EQ(C::shakeArrow, nullptr);
    EXPECT_EQ(C::touchGuide, nullptr);
    EXPECT_EQ(board->numChildren(), 0);
    EXPECT_FALSE(Assets::isResident("Cut"));
    // The probe outlives the tools, so each helper has to check its static pointer before using
    // it.
    probe->showArrow(C::DIR_TOUCH, 10, 10);
    probe->showLine(C::DIR_DOWN, 10, 10);
    probe->showLineB(10, 10);
    // The target is a live object, which leaves the blade as the thing that is absent.
    probe->showCutAni(C::DIR_DOWN, 10, 10, probe.get());
    probe->hideLine();
    board->hideArrow();
    board->destroyObj();
    // Gives anything these calls may have started time to run while there are still no tools.
    wait(0.6);
    // A new stage builds its own set (and loads the atlas again).
    build({C::SAUSAGE});
    EXPECT_TRUE(C::line && C::phisics);
    EXPECT_TRUE(Assets::isResident("Cut"));
}

}  // namespace game::testing
