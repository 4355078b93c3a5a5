// The logo and the title's atlases decode on a worker from the moment a run's GL context is up,
// before its renderer exists; the loads that follow take what the worker made.
#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"
#include "engine/render/PicturePreload.h"
#include "game/Assets.h"

namespace {

using engine::render::PicturePreload;
using game::Assets;

// Keeps pictures, as the GL renderer does.
class PixelRenderer : public engine::render::NullRenderer {
  public:
    bool wantsPixels() const override { return true; }
};

class FirstPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Assets::reset();
        Assets::setRenderer(nullptr);
    }
    void TearDown() override {
        Assets::reset();
        Assets::setRenderer(nullptr);
    }
    PixelRenderer renderer;
};

TEST_F(FirstPicturesTest, TheLogoAndTheTitlesAtlasesDecodeBeforeTheRendererExists) {
    Assets::preloadAtlases({"logo", "AtlasTextureIntroXml"}, false);
    EXPECT_FALSE(PicturePreload::pending()) << "a run without pixels decodes nothing";

    Assets::preloadAtlases({"logo", "AtlasTextureIntroXml", "NoSuchEmbed"}, true);
    EXPECT_TRUE(PicturePreload::pending());
    Assets::setRenderer(&renderer);
    auto logo = Assets::create("logo");
    ASSERT_FALSE(logo->frame().missing());
    EXPECT_EQ(logo->frame().width(), 480);
    EXPECT_EQ(logo->frame().height(), 800);
    // The desktop's logo comes alone: the start-up decodes one screen of pixels, not four.
    EXPECT_LE(logo->frame().texture->width() * logo->frame().texture->height(),
              480 * 800 * 11 / 10);
    EXPECT_TRUE(PicturePreload::pending()) << "the title's atlas is still waiting";
    EXPECT_TRUE(Assets::getIntro());
    EXPECT_FALSE(PicturePreload::pending()) << "both loads took what the worker decoded";
}

TEST_F(FirstPicturesTest, TheOtherShapesLogosStillLoad) {
    Assets::setRenderer(&renderer);
    for (const char* name : {"logo169", "logo43", "logo32"}) {
        auto logo = Assets::create(name);
        EXPECT_FALSE(logo->frame().missing()) << name;
        EXPECT_EQ(logo->frame().height(), 800) << name;
    }
}

}  // namespace
