#include "engine/physics/Body.h"
#include "engine/physics/PivotJoint.h"
#include "tests/game/cook/cut/CutFixture.h"

namespace game::testing {

using objects::cook::PhisicsCut;

class PhisicsCutTest : public CutFixture {
  protected:
    void SetUp() override {
        CutFixture::SetUp();
        build({});
        layer = C::phisics;
        frame = Assets::getAtlasCut()->getFrame("pCarrot0000");
    }
    PhisicsCut* layer = nullptr;
    engine::render::Frame frame;
};

TEST_F(PhisicsCutTest, BuildsItsWorldHiddenWithWallsAndAPoolOf36) {
    ASSERT_TRUE(layer && layer->built());
    EXPECT_FALSE(layer->visible());
    EXPECT_EQ(layer->space()->staticShapeCount(), 4);
    EXPECT_EQ(layer->pool().size(), 36u);
    EXPECT_EQ(layer->space()->linearDrag(), 100);
    EXPECT_FALSE(layer->pin()->active());
    EXPECT_FALSE(layer->stepping());
}

// Four pieces at one point: only the newest is held; the others are pushed aside and all stop.
TEST_F(PhisicsCutTest, TheNewestPieceIsPinnedForATenthAndPushesTheOthers) {
    for (int i = 0; i < 4; ++i) layer->init(frame, 15, 300, 510);
    EXPECT_TRUE(layer->visible());
    EXPECT_TRUE(layer->stepping());
    auto* newest = layer->pool().back();
    EXPECT_EQ(layer->pin()->body(), newest);
    EXPECT_TRUE(layer->pin()->active());
    std::vector<engine::Point> start;
    for (size_t i = 0; i < 4; ++i) start.push_back(layer->pool()[32 + i]->position());
    frames(5);
    EXPECT_TRUE(layer->pin()->active());
    frames(1);
    EXPECT_FALSE(layer->pin()->active()) << "released 0.1 s after the throw";
    wait(1);
    float spread = 0;
    for (size_t i = 0; i < 3; ++i) {
        auto p = layer->pool()[32 + i]->position();
        spread = std::max(spread, std::hypot(p.x - start[i].x, p.y - start[i].y));
    }
    EXPECT_GT(spread, 5.f);
    EXPECT_TRUE(layer->space()->movingBodies().empty());
    // The pictures follow their bodies.
    auto* b = layer->pool()[32];
    EXPECT_NEAR(layer->pictureOf(b)->x(), b->position().x, 0.01);
}

TEST_F(PhisicsCutTest, APieceNeverLeavesTheScreen) {
    // Thrown close to the corner (within the offset of the layer), pushed by the others.
    for (int i = 0; i < 6; ++i) layer->init(frame, 20, 450, 770);
    wait(1.5);
    for (auto* b : layer->pool()) {
        if (!b->inWorld()) continue;
        auto p = b->position();
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 480);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 800);
    }
}

// A clearing right after a throw: the pending release runs later and does no harm; the next
// piece takes the next body and the pin.
TEST_F(PhisicsCutTest, DestroyKeepsThePoolOrderAndTheNextPieceTakesThePin) {
    layer->init(frame, 15, 200, 510);
    auto* first = layer->pool().back();
    frames(2);
    layer->destroy();
    EXPECT_FALSE(layer->visible());
    EXPECT_FALSE(layer->stepping());
    EXPECT_EQ(layer->pieceCount(), 0);
    EXPECT_FALSE(first->inWorld());
    EXPECT_FALSE(first->hasShape());
    wait(0.2);
    layer->init(frame, 15, 200, 510);
    auto* second = layer->pool().back();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->index(), first->index() + 1);
    EXPECT_EQ(layer->pin()->body(), second);
    EXPECT_TRUE(layer->pin()->active());
}

// More than a pool's worth without a clearing: the body taken over gives up its old shape and
// picture first, so no picture is left behind without a body.
TEST_F(PhisicsCutTest, ABodyTakenOverLosesItsOldShapeAndPicture) {
    for (int i = 0; i < PhisicsCut::POOL_SIZE; ++i) layer->init(frame, 10, 40 + 10 * i, 500);
    EXPECT_EQ(layer->pieceCount(), 36);
    EXPECT_EQ(layer->numChildren(), 36);
    auto* reused = layer->pool().front();
    // Held here, so the old picture cannot be freed and its place taken by the new one.
    auto oldPicture = layer->pictureOf(reused)->shared_from_this();
    layer->init(frame, 10, 240, 600);
    EXPECT_EQ(layer->pieceCount(), 36);
    EXPECT_EQ(layer->numChildren(), 36);
    EXPECT_EQ(oldPicture->parent(), nullptr) << "the old picture leaves the layer";
    ASSERT_NE(layer->pictureOf(reused), nullptr);
    EXPECT_NE(layer->pictureOf(reused), oldPicture.get());
    EXPECT_EQ(layer->pictureOf(reused)->parent(), layer);
    // The body and its picture are the new piece's, where it was thrown.
    EXPECT_TRUE(reused->hasShape());
    EXPECT_NEAR(reused->position().x, 240, 20);
    EXPECT_NEAR(layer->pictureOf(reused)->x(), reused->position().x, 0.01);
    EXPECT_EQ(layer->pool().back(), reused);
}

TEST_F(PhisicsCutTest, WithoutRotationThePieceKeepsItsTurn) {
    layer->init(frame, 20, 300, 510, 0.7, false);
    layer->init(frame, 20, 300, 510);
    layer->init(frame, 20, 300, 510);
    wait(1);
    auto* locked = layer->pool()[33];
    EXPECT_DOUBLE_EQ(locked->angle(), 0.7);
    EXPECT_FLOAT_EQ(layer->pictureOf(locked)->rotation(), 0.7f);
}

}  // namespace game::testing
