/*
 * Runs the pan's physics with real frames and checks where the pieces end up. Each piece is a
 * display object that init ties to a body from a reused pool, and act steers the paddle through
 * BEGAN, MOVED and ENDED. The joint is active only between BEGAN and ENDED, whereas the paddle
 * stays in the world until destroy. After destroy the same pan can take new pieces.
 */
#include "game/objects/cook/PhisicsWhisk.h"

#include "engine/core/Random.h"
#include "engine/display/Quad.h"
#include "engine/physics/Body.h"
#include "engine/physics/PivotJoint.h"
#include "tests/game/cook/CookFixture.h"

namespace game::cook::testing {

using objects::cook::PhisicsWhisk;

class PhisicsWhiskTest : public CookFixture {
  protected:
    void SetUp() override {
        CookFixture::SetUp();
        // Pieces start at a slightly random place, and a fixed seed makes each run repeat the same
        // motion. The base SetUp has to come first, because root is used on the next line.
        engine::core::Random::game().seed(11);
        pan = root->addChild(std::make_shared<PhisicsWhisk>(PhisicsWhisk::TOOL_FRYPAN));
    }
    std::shared_ptr<engine::display::Quad> piece() {
        auto q = root->addChild(std::make_shared<engine::display::Quad>(20, 20, 0xC08040));
        // With the pivot in the middle, x and y describe the piece's centre, which is what the
        // position checks compare.
        q->alignPivotCenter();
        pieces.push_back(q);
        return q;
    }
    std::shared_ptr<PhisicsWhisk> pan;
    std::vector<std::shared_ptr<engine::display::Quad>> pieces;
};

TEST_F(PhisicsWhiskTest, PiecesStartNearTheirPlaceAndTheBodiesGoRoundRobin) {
    EXPECT_TRUE(pan->built());
    EXPECT_FALSE(pan->stepping());
    // Remembers the body at the head of the pool. Used bodies go to the back, so after twenty
    // pieces this one is at the front again and is the next to be taken.
    auto* first = pan->pool().front();
    for (int i = 0; i < 20; ++i) {
        auto p = piece();
        pan->init(p, PhisicsWhisk::SHAPE_POLYGON, 240, 490, 2, 0, 12, 12, 16);
        EXPECT_GE(p->x(), 240);
        EXPECT_LT(p->x(), 245);
        EXPECT_GE(p->y(), 490);
        EXPECT_LT(p->y(), 495);
        EXPECT_TRUE(p->visible());
    }
    EXPECT_TRUE(pan->stepping());
    // The 21st piece takes over the oldest body: it moves the new display only.
    auto late = piece();
    EXPECT_EQ(pan->pool().front(), first);
    pan->init(late, PhisicsWhisk::SHAPE_CIRCLE, 200, 450, 1, 30);
    EXPECT_EQ(pan->itemOf(first), late.get());
    EXPECT_EQ(pan->pool().back(), first);
    // The random offset lies between 0 and 5, so from 200 the body must be between 200 and 205.
    EXPECT_NEAR(first->position().x, 202.5, 2.5);
}

TEST_F(PhisicsWhiskTest, ThePaddleShovesThePiecesButTheWallsKeepThemIn) {
    // Sets the pieces out as four columns and three rows, from x 200 to 224 and y 460 to 500,
    // before the random offset.
    for (int i = 0; i < 12; ++i)
        pan->init(piece(), PhisicsWhisk::SHAPE_POLYGON, 200 + 8 * (i % 4), 460 + 20 * (i / 4), 2, 0,
                  12, 12, 16);
    // Sweep the turner back and forth through the pan for five seconds.
    pan->act(PhisicsWhisk::BEGAN, 160, 480);
    for (int f = 0; f < 300; ++f) {
        double t = f / 60.0;
        pan->act(PhisicsWhisk::MOVED, static_cast<int>(240 + 120 * std::sin(t * 3)),
                 static_cast<int>(480 + 70 * std::cos(t * 2)));
        h.frames(1);
    }
    pan->act(PhisicsWhisk::ENDED);
    // Two more seconds without the finger, so that pieces still moving after the sweep can also be
    // caught outside the walls.
    h.frames(120);
    for (auto& p : pieces) {
        EXPECT_GT(p->x(), 95);
        EXPECT_LT(p->x(), 385);
        EXPECT_GT(p->y(), 335);
        EXPECT_LT(p->y(), 605);
    }
}

TEST_F(PhisicsWhiskTest, LockedBodiesKeepTheirAngleAndAReleasedPaddleStillBlocks) {
    auto bread = piece();
    // The last argument locks the angle. The paddle then pushes straight through the bread's place
    // for a second, and its rotation must stay exactly 0.
    pan->init(bread, PhisicsWhisk::SHAPE_POLYGON, 240, 470, 1, 0, 30, 30, 16, false);
    pan->act(PhisicsWhisk::MOVED, 300, 300);  // no joint yet: nothing
    EXPECT_FALSE(pan->joint()->active());
    pan->act(PhisicsWhisk::BEGAN, 180, 470);
    for (int f = 0; f < 60; ++f) {
        pan->act(PhisicsWhisk::MOVED, 180 + f * 2, 470);
        h.frames(1);
    }
    EXPECT_EQ(bread->rotation(), 0);
    pan->act(PhisicsWhisk::ENDED);
    // A second ENDED finds no active joint and must change nothing.
    pan->act(PhisicsWhisk::ENDED);
    EXPECT_FALSE(pan->joint()->active());
    EXPECT_TRUE(pan->paddle()->inWorld());  // it stays and blocks where it was let go

    pan->destroy();
    EXPECT_FALSE(pan->stepping());
    EXPECT_FALSE(bread->visible());
    EXPECT_FALSE(pan->paddle()->inWorld());
    float x = bread->x();
    h.frames(30);
    // The bread was free to move before destroy. An unchanged x after 30 frames shows that no body
    // drives it any more.
    EXPECT_EQ(bread->x(), x);
    // A new batch in the same world.
    auto next = piece();
    pan->init(next, PhisicsWhisk::SHAPE_CIRCLE, 240, 490, 1, 30);
    EXPECT_TRUE(next->visible());
    pan->act(PhisicsWhisk::BEGAN, 240, 400);
    EXPECT_TRUE(pan->paddle()->inWorld());
}

}  // namespace game::cook::testing
