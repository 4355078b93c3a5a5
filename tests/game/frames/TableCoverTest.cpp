// The cooking table is opaque and covers the screen below its top edge: what lies behind it
// there (the room, the heroine's lower half) is not drawn, and the room is whole again once the
// cooking screen goes. Above the table the room, which nothing moves while cooking, is one
// picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/FrameBench.h"
#include "engine/anim/WorldClock.h"
#include "engine/display/RenderSupport.h"
#include "game/cook/CookObj.h"
#include "game/objects/ani/CharAni.h"
#include "game/screens/InCook.h"
#include "game/ui/BgObj.h"
#include "tests/game/street/StreetFixture.h"

namespace game::testing {

class TableCoverTest : public StreetFixture {
  protected:
    void TearDown() override {
        engine::anim::WorldClock::shared().clear();
        cook::CookObj::sources() = {};
        StreetFixture::TearDown();
    }
    screens::InCook& cookStep(const std::string& name, double seconds = 4) {
        Game& game = makeGame();
        game.topInter().drawGame();
        cook::CookObj::sources().steps = [name](int, int) {
            return std::vector<std::string>{name};
        };
        auto& shops = manager::ShopMgr::getInstance();
        shops.nowShopId = 0;
        shops.nowMenuId = 0;
        game.screen("cook")->initialize();
        wait(seconds);
        return *dynamic_cast<screens::InCook*>(game.screen("cook"));
    }
};

// Every kind of step: the quads drawn before the table, split at its top edge.
TEST_F(TableCoverTest, NothingIsDrawnUnderTheTable) {
    for (const char* step : {"A_1", "A_2", "A_5", "A_11"}) {
        SCOPED_TRACE(step);
        auto& cook = cookStep(step);
        ASSERT_NE(cook.cookObj(), nullptr);
        auto* table = cook.cookObj()->table();
        ASSERT_NE(table, nullptr);
        // Or the picture it is part of, once the step keeps still.
        const auto* picture = cook.cookObj()->tableStill().picture();
        const uint64_t tableTexture =
            picture ? picture->frame().texture->uid() : table->frame().texture->uid();
        engine::render::NullRenderer recorder;
        recorder.setRecording(true);
        harness().stage().render(recorder);
        const engine::Rect above{0, 0, 480, cook::CookObj::TABLE_Y};
        const engine::Rect below{0, cook::CookObj::TABLE_Y, 480, 800 - cook::CookObj::TABLE_Y};
        double aboveArea = 0, belowArea = 0;
        bool tableSeen = false;
        for (const auto* q : recorder.quads()) {
            if (q->texture == tableTexture) {
                tableSeen = true;
                break;
            }
            aboveArea += bench::coveredArea(*q, above);
            belowArea += bench::coveredArea(*q, below);
        }
        EXPECT_TRUE(tableSeen);
        EXPECT_EQ(belowArea, 0) << "drawn under the table";
        // The room and the heroine still fill the part above it.
        EXPECT_GE(aboveArea, above.width * above.height);
        // The whole frame: at most about two screens (it was near three).
        EXPECT_LT(bench::overdrawOf(harness().stage()), 2.4);
        cook.disposeTemporarily();
        EXPECT_FALSE(_game->getBgObj()->clipRect().has_value()) << "the room stays cut";
        _game->removeFromParent(true);
        _game.reset();
        engine::anim::WorldClock::shared().clear();
        engine::core::Juggler::main().purge();
    }
}

// The quads the room alone draws, as the stage would draw it.
static int roomQuads(ui::BgObj& room) {
    engine::render::NullRenderer recorder;
    recorder.setRecording(true);
    recorder.beginFrame(480, 800, 0);
    engine::display::RenderSupport support(recorder);
    support.renderObject(room, 1);
    recorder.endFrame();
    return static_cast<int>(recorder.quads().size());
}

TEST_F(TableCoverTest, WhileCookingTheRoomIsOnePictureAndItsPiecesComeBackAfter) {
    auto& cook = cookStep("A_5");
    auto& room = *_game->getBgObj();
    ASSERT_TRUE(room.still());
    EXPECT_EQ(roomQuads(room), 1);
    // Shown live again (the benchmark's "as before"), then as a picture once more.
    room.showLive();
    const int pieces = roomQuads(room);
    EXPECT_GT(pieces, 3) << "a floor, a wall and the room's items";
    room.showStill({0, 0, 480, cook::CookObj::TABLE_Y});
    EXPECT_EQ(roomQuads(room), 1);
    cook.disposeTemporarily();
    EXPECT_FALSE(room.still());
    room.setVisible(true);  // left for the next screen: hidden until it takes the room over
    EXPECT_EQ(roomQuads(room), pieces);
}

// The picture is made a second in, off the frames that set cooking up; a cook left before
// then never makes it, nor the room that the shop interior takes over.
TEST_F(TableCoverTest, TheRoomBecomesAPictureOnlyOnceCookingHasSettled) {
    auto& cook = cookStep("A_5", 0.5);
    auto& room = *_game->getBgObj();
    EXPECT_FALSE(room.still());
    cook.disposeTemporarily();
    room.initBg();
    ASSERT_TRUE(room.reused());
    wait(2);
    EXPECT_FALSE(room.still());
    EXPECT_GT(roomQuads(room), 3);
}

}  // namespace game::testing
