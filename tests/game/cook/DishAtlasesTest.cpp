// The dish's atlases made ahead by the cooking screen: kept across its steps (a cutting board
// frees its atlas, the next one gets the same back), gone with the screen, and a screen left
// while they are still on their way sends nothing more.
#include <memory>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/render/PicturePreload.h"
#include "game/Assets.h"
#include "tests/game/cook/CookRunFixture.h"

namespace game::testing {

namespace {
// Wants pixels as a GL renderer does, and counts what it is sent.
class PixelRenderer : public engine::render::NullRenderer {
  public:
    bool wantsPixels() const override { return true; }
    engine::render::TexturePtr allocateTexture(int w, int h) override {
        ++allocated;
        return NullRenderer::createTexture(w, h, nullptr);
    }
    void updateTextureRegion(engine::render::Texture&, int, int, int, int,
                             const uint8_t*) override {
        ++parts;
    }
    int allocated = 0, parts = 0;
};
}  // namespace

class DishAtlasesTest : public CookRunFixture {};

TEST_F(DishAtlasesTest, TheCuttingAtlasIsKeptForTheDishAndGoesWithIt) {
    start({"A_1", "A_2"});
    EXPECT_FALSE(Assets::isResident("Cut")) << "made ahead, not resident until asked for";
    frames(30);
    ASSERT_EQ(log, std::vector<std::string>{"init A_1"}) << "the step starts as before";
    auto cut = Assets::getAtlasCut();
    ASSERT_TRUE(cut && cut->has("cutAni0000"));
    // What a cutting board does when its step ends.
    Assets::removeTextureAtlas("cut");
    EXPECT_FALSE(Assets::isResident("Cut"));
    EXPECT_EQ(Assets::getAtlasCut(), cut) << "the next board gets the same atlas back";
    auto popup = Assets::getPopup();
    EXPECT_TRUE(popup->has("popBgS0000"));

    screen().disposeTemporarily();
    EXPECT_FALSE(Assets::isResident("Cut"));
    EXPECT_NE(Assets::getAtlasCut(), cut) << "left: loaded anew";
    EXPECT_EQ(Assets::getPopup(), popup) << "the popups' atlas stays, as it always has";
}

// Atlases made for one renderer are never handed to another set since.
TEST_F(DishAtlasesTest, ARendererSetSinceGetsNothingMadeForTheFirst) {
    start({"A_1", "A_2"});
    frames(10);
    auto cut = Assets::getAtlasCut();
    PixelRenderer pixels;
    Assets::setRenderer(&pixels);
    EXPECT_NE(Assets::getAtlasCut(), cut);
    Assets::setRenderer(&harness().app().renderer());
    EXPECT_EQ(Assets::getAtlasCut(), cut) << "back on the first: made ahead for it";
}

TEST_F(DishAtlasesTest, LeavingWhileTheyAreOnTheirWaySendsNothingMore) {
    PixelRenderer pixels;
    Assets::setRenderer(&pixels);
    start({"A_1", "A_2"});
    // Until a picture is decoded and its texture begun (the decoders run on their own time).
    for (int i = 0; i < 200000 && pixels.allocated == 0; ++i) frames(1);
    ASSERT_GT(pixels.allocated, 0);
    screen().disposeTemporarily();
    EXPECT_FALSE(engine::render::PicturePreload::pending()) << "undecoded pictures dropped";
    const int allocated = pixels.allocated, parts = pixels.parts;
    frames(120);
    EXPECT_EQ(pixels.allocated, allocated);
    EXPECT_EQ(pixels.parts, parts);
    EXPECT_EQ(engine::core::Juggler::main().size(), 0);
    // Asked for now, an atlas loads the usual way.
    auto tools = Assets::getAtlasToolS();
    EXPECT_TRUE(tools && tools->texture());
    Assets::reset();
    Assets::setRenderer(&harness().app().renderer());
}

}  // namespace game::testing
