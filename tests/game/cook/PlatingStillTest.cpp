// A plating waiting for the player keeps still: its plate and food join the table's opaque
// picture, so the frame blends far fewer pixels, and the screen looks exactly as when every
// piece is drawn live.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "bench/FrameBench.h"
#include "engine/anim/WorldClock.h"
#include "engine/display/RenderTexture.h"
#include "game/cook/CookObj.h"
#include "game/screens/InCook.h"
#include "tests/game/cook/GlShots.h"
#include "tests/game/street/StreetFixture.h"

namespace game::testing {

namespace {

struct Plating {
    const char* step;
    int shop, menu;
};

void PrintTo(const Plating& p, std::ostream* os) {
    *os << p.step << " of shop " << p.shop << ", menu " << p.menu;
}

std::string platingName(const ::testing::TestParamInfo<Plating>& i) {
    return std::string(i.param.step) + "_menu" + std::to_string(i.param.menu);
}

// Each shop's last step (and the cake's cream coat), every menu where the plating differs.
const Plating PLATINGS[] = {
    {"A_11", 0, 0}, {"B_13", 1, 0}, {"D_13", 3, 0}, {"E_12", 4, 0}, {"F_6", 5, 0},
    {"F_6", 5, 1},  {"F_6", 5, 2},  {"F_6", 5, 3},  {"J_7", 9, 0},  {"J_7", 9, 3},
};

}  // namespace

class PlatingStillTest : public StreetFixture, public ::testing::WithParamInterface<Plating> {
  protected:
    void TearDown() override {
        engine::anim::WorldClock::shared().clear();
        cook::CookObj::sources() = {};
        StreetFixture::TearDown();
    }
    // The cooking screen as the stage places it, drawn now (no frame passes).
    std::vector<uint8_t> shot(engine::display::DisplayObject& o) {
        engine::display::RenderTexture target(480, 800, &harness().app().renderer());
        target.clear();
        target.draw(o, o.getTransformationMatrix(nullptr), 1);
        return target.readPixels();
    }
};

TEST_P(PlatingStillTest, DrawsTheSamePictureBlendingLess) {
    const Plating p = GetParam();
    Game& game = makeGame();
    std::string error;
    ASSERT_TRUE(moveToGl(_harness, _game, std::filesystem::temp_directory_path(), &error)) << error;
    game.topInter().drawGame();
    const std::string step = p.step;
    cook::CookObj::sources().steps = [step](int, int) { return std::vector<std::string>{step}; };
    auto& shops = manager::ShopMgr::getInstance();
    shops.nowShopId = p.shop;
    shops.nowMenuId = p.menu;
    game.screen("cook")->initialize();
    wait(4);  // the plating is laid and waits for the player
    auto* screen = dynamic_cast<screens::InCook*>(game.screen("cook"));
    ASSERT_NE(screen, nullptr);
    cook::CookObj& cook = *screen->cookObj();
    ASSERT_NE(cook.nowScene(), nullptr);
    ASSERT_EQ(cook.nowScene()->stepName(), step);

    auto& still = cook.tableStill();
    ASSERT_TRUE(still.shown()) << "the waiting plating never became one picture";
    // The table and at least the plate (or board) under the food.
    EXPECT_GE(still.held().size(), 2u);
    const double blendedStill = bench::blendedOf(harness().stage());
    const std::vector<uint8_t> withPicture = shot(*screen);

    still.setEnabled(false);
    const double blendedLive = bench::blendedOf(harness().stage());
    const std::vector<uint8_t> live = shot(*screen);
    ASSERT_EQ(withPicture.size(), live.size());

    // The same picture: at most a step of rounding in any channel.
    int differ = 0, worst = 0;
    for (size_t i = 0; i < live.size(); ++i) {
        const int d = std::abs(int(withPicture[i]) - int(live[i]));
        worst = std::max(worst, d);
        differ += d > 2;
    }
    EXPECT_EQ(differ, 0) << "channels differing by more than 2 (worst " << worst << ")";
    // The plate and its food no longer blend: a fifth of a screen at least, and what is left
    // (her, the bar, the buttons, a tool) no more than the other steps blend as they wait.
    EXPECT_LT(blendedStill, blendedLive - 0.2)
        << "blended " << blendedStill << " screens with the picture, " << blendedLive << " live";
    EXPECT_LT(blendedStill, 0.6) << "screens blended";
}

INSTANTIATE_TEST_SUITE_P(Platings, PlatingStillTest, ::testing::ValuesIn(PLATINGS), platingName);

}  // namespace game::testing
