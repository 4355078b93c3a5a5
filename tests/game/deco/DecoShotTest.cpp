// The decoration screen drawn by the offscreen software GL renderer, written to
// <build>/shots/deco/ to be looked at. Skipped where no GL context can be made.
#include <array>
#include <filesystem>

#include "BuildPaths.h"
#include "engine/app/App.h"
#include "engine/media/PictureCodec.h"
#include "tests/game/deco/DecoFixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::media::Bitmap;

class DecoShotTest : public DecoFixture {
  protected:
    void SetUp() override {
        DecoFixture::SetUp();
        dir = fs::path(PELIO_ASSET_DIR).parent_path() / "shots" / "deco";
        fs::create_directories(dir);
        // The null app goes first: an app going away clears the current renderer.
        _harness.reset();
        engine::app::Options o = engine::app::App::headlessOptions();
        o.screenshots.push_back({100000, (dir / "unused.png").string()});
        std::string error;
        auto app = engine::app::App::create(o, &error);
        if (!app || !app->glRenderer()) GTEST_SKIP() << "no offscreen GL: " << error;
        Assets::reset();
        _harness = std::make_unique<engine::app::Harness>(std::move(app));
        Assets::setRenderer(&_harness->app().renderer());
    }
    void shoot(const std::string& name) {
        frames(1);
        auto path = (dir / (name + ".png")).string();
        ASSERT_TRUE(harness().app().writeScreenshot(path)) << path;
        pixels = harness().app().capture();
    }
    std::array<int, 3> at(int x, int y) const {
        size_t i = (static_cast<size_t>(y) * 480 + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    static std::array<int, 3> at(const Bitmap& b, int x, int y) {
        uint32_t p = b.getPixel(x, y);
        return {int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF)};
    }
    fs::path dir;
    std::vector<uint8_t> pixels;
};

TEST_F(DecoShotTest, StickersPaintAndThePhoto) {
    auto& deco = enter(2, 5);
    wait(1.5);  // the cover is gone
    for (int i : {0, 24, 33, 38}) deco.addSticker(i);
    const float places[4][2] = {{150, 170}, {330, 160}, {120, 330}, {360, 340}};
    for (int i = 0; i < 4; ++i) deco.stickers()[i]->setPosition(places[i][0], places[i][1]);
    shoot("stickers");
    const std::array<int, 3> button = at(437, 127);
    auto& board = *deco.board();
    press(*board.penTab());
    wait(0.4);
    press(*board.sizeButton(3));
    harness().drag(110, 400, 370, 400, 0.3);
    press(*board.colorIcon(9));
    press(*board.sizeButton(1));
    harness().drag(130, 110, 350, 130, 0.3);
    shoot("paint");
    // Strokes show above the dish and the stickers.
    EXPECT_EQ(at(240, 400), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(at(240, 120), (std::array<int, 3>{0x72, 0xD2, 0xFC}));

    press(*deco.photoButton());
    frames(6);
    ASSERT_TRUE(deco.capture().has_value());
    const Bitmap& photo = *deco.capture();
    engine::media::PictureCodec::writePng(photo, (dir / "capture.png").string());
    // The photo holds the strokes (from the painting copy) and no photo button.
    EXPECT_EQ(at(photo, 240 - 40, 400 - 80), (std::array<int, 3>{255, 0, 0}));
    EXPECT_NE(at(photo, 437 - 40, 127 - 80), button);
    wait(ui::PopPhoto::BUTTONS_AT + 0.5);
    shoot("card");
    press(*deco.photoCard()->closeBtn());
    wait(0.6);
    shoot("closed");
    EXPECT_EQ(at(240, 400), (std::array<int, 3>{255, 0, 0}));
}

}  // namespace
}  // namespace game::testing
