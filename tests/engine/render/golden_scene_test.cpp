// A small scene through the display list and the GL renderer, compared with a committed
// picture. Set PELIO_UPDATE_GOLDEN=1 to rewrite the picture after a deliberate change (and look
// at it before committing).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "BuildPaths.h"
#include "GLTestSupport.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/media/Bitmap.h"
#include "engine/media/PictureCodec.h"
#include "engine/render/BitmapTexture.h"
#include "engine/render/TextureAtlas.h"

using namespace engine;
using engine::media::Bitmap;
using engine::media::PictureCodec;
namespace fs = std::filesystem;

namespace {

// Anti-aliased disc of radius r centred in a (2r x 2r) cell at (ox, oy).
void disc(Bitmap& b, int ox, int oy, int r, uint32_t rgb) {
    // Distances are measured from pixel centres, hence the 0.5. Coverage is r - d, so the edge
    // fades over the last pixel inside the radius: with r = 16, a pixel at d = 15.25 gets 0.75,
    // stored as alpha 191. The colour is stored at full strength whatever the alpha, and pixels
    // with no coverage keep what the bitmap held.
    for (int y = 0; y < 2 * r; ++y) {
        for (int x = 0; x < 2 * r; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            float a = std::clamp(r - d, 0.0f, 1.0f);
            if (a > 0) b.setPixel(ox + x, oy + y, (rgb << 8) | uint32_t(std::lround(a * 255)));
        }
    }
}

// Frames of 32x32 on a grid of 40 with transparent gaps, so smoothing never picks up a
// neighbour: four clip frames on the top row; a disc, stripes and a gradient below.
std::shared_ptr<render::TextureAtlas> makeAtlas(render::Renderer& renderer) {
    Bitmap page(160, 80);
    // Each 32-pixel picture starts 4 pixels into its 40-pixel cell, which leaves 8 pixels between
    // neighbours and 4 at the page's border. Column 3 covers x 124 to 155 of 160.
    auto cellX = [](int col) { return col * 40 + 4; };
    auto cellY = [](int row) { return row * 40 + 4; };
    const uint32_t colours[4] = {0xE04040, 0x40E040, 0x4040E0, 0xE0E040};
    for (int i = 0; i < 4; ++i) {
        page.fillRect(cellX(i) + 4, cellY(0) + 4, 24, 24, (colours[i] << 8) | 0xFF);
        // The white bar is 6, 12, 18 or 24 pixels wide, so the picture tells which frame is shown,
        // and its place at the top left tells which way up it is.
        page.fillRect(cellX(i) + 4, cellY(0) + 4, 6 + i * 6, 6, 0xFFFFFFFF);  // frame and top
    }
    disc(page, cellX(0), cellY(1), 16, 0xFFFFFF);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            page.setPixel(cellX(1) + x, cellY(1) + y, ((x / 4) % 2) ? 0xFF8000FF : 0x0080FFFF);
    // Red rises with x from 0 to 248, green falls with y from 255 to 7, and blue stays at 160.
    // Neither ramp leaves its byte at 32 steps of 8.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            page.setPixel(
                cellX(2) + x, cellY(1) + y,
                (uint32_t(x * 8) << 24) | (uint32_t(255 - y * 8) << 16) | (160u << 8) | 0xFF);
    std::ostringstream xml;
    // The regions come from the same cell functions as the drawing above, so moving the grid keeps
    // both in step.
    auto sub = [&](const std::string& name, int col, int row) {
        xml << "<SubTexture name=\"" << name << "\" x=\"" << cellX(col) << "\" y=\"" << cellY(row)
            << "\" width=\"32\" height=\"32\"/>";
    };
    xml << "<TextureAtlas imagePath=\"scene.png\">";
    for (int i = 0; i < 4; ++i) sub("spin_000" + std::to_string(i + 1), i, 0);
    sub("disc", 0, 1);
    sub("stripes", 1, 1);
    sub("gradient", 2, 1);
    xml << "</TextureAtlas>";
    return render::TextureAtlas::fromXml(xml.str(),
                                         render::BitmapTexture::toTexture(renderer, page), "scene");
}

// Children paint in the order they are added, and the blended ones depend on what already lies
// beneath them, so moving an addChild can change the picture. Positions, angles and the clip's
// frame are all fixed, so nothing here varies with time.
Bitmap renderScene(render::GLRenderer& renderer) {
    auto atlas = makeAtlas(renderer);
    display::Stage stage(480, 800, 0x203040);

    // A clip held on its third frame, scaled and turned.
    auto clip = std::make_shared<display::MovieClip>(atlas->getFrames("spin_"), 12);
    // Frames count from 0, so 2 is spin_0003, the blue one with the 18-pixel bar.
    clip->setCurrentFrame(2);
    clip->pause();
    // The pivot is the middle of the 32-pixel frame: the clip scales and turns about its centre,
    // and the position places that centre.
    clip->setPivot(16, 16);
    clip->setPosition(80, 80);
    clip->setScale(3);
    clip->setRotation(0.3f);
    stage.addChild(clip);

    // Stripes seen through the disc's alpha.
    auto masked = std::make_shared<display::Sprite>();
    masked->setPosition(180, 20);
    auto stripes = std::make_shared<display::Image>(atlas->getFrame("stripes"));
    stripes->setScale(4);
    masked->addChild(stripes);
    auto maskDisc = std::make_shared<display::Image>(atlas->getFrame("disc"));
    // The same scale as the stripes, so both are 128 pixels across and the disc just fits them.
    maskDisc->setScale(4);
    masked->setMask(maskDisc);
    stage.addChild(masked);

    // Additive discs: their overlaps add up to white.
    const uint32_t rgb[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    // At scale 3 the discs are 96 pixels wide with centres about 60 apart, so each pair overlaps
    // and all three share a middle area.
    const float pos[3][2] = {{40, 220}, {100, 220}, {70, 270}};
    for (int i = 0; i < 3; ++i) {
        auto d = std::make_shared<display::Image>(atlas->getFrame("disc"));
        d->setScale(3);
        d->setColor(rgb[i]);
        d->setPosition(pos[i][0], pos[i][1]);
        d->setBlendMode(render::BlendMode::Add);
        stage.addChild(d);
    }

    // Screen over a mid-grey panel.
    auto panel = std::make_shared<display::Quad>(200, 120, 0x808080);
    panel->setPosition(250, 220);
    stage.addChild(panel);
    auto screened = std::make_shared<display::Image>(atlas->getFrame("gradient"));
    screened->setScale(3);
    screened->setPosition(260, 230);
    screened->setBlendMode(render::BlendMode::Screen);
    stage.addChild(screened);
    auto multiplied = std::make_shared<display::Image>(atlas->getFrame("gradient"));
    multiplied->setScale(3);
    // This image spans x 360 to 456 while the panel ends at 450, so its last 6 columns multiply
    // with the stage colour instead of the grey.
    multiplied->setPosition(360, 230);
    multiplied->setBlendMode(render::BlendMode::Multiply);
    stage.addChild(multiplied);

    // Colour matrix: plain, greyscale, brighter.
    const std::optional<render::ColorMatrix> filters[3] = {
        std::nullopt, render::ColorMatrix::greyscale(), render::ColorMatrix::brightness(0.3f)};
    // The unfiltered image comes first as the reference for the other two. Each is 128 pixels wide
    // at a step of 150, so they never touch.
    for (int i = 0; i < 3; ++i) {
        auto g = std::make_shared<display::Image>(atlas->getFrame("gradient"));
        g->setScale(4);
        g->setPosition(20 + i * 150, 380);
        g->setFilter(filters[i]);
        stage.addChild(g);
    }

    // A render texture filled orange, with a disc erased from it, over stripes.
    auto under = std::make_shared<display::Image>(atlas->getFrame("stripes"));
    under->setScale(5);
    under->setPosition(20, 540);
    stage.addChild(under);
    auto canvas = std::make_shared<display::RenderTexture>(160, 160, &renderer);
    auto fill = std::make_shared<display::Quad>(160, 160, 0xFF9900);
    // The fill has to be drawn before the eraser, or there would be nothing to erase.
    canvas->draw(*fill);
    auto eraser = std::make_shared<display::Image>(atlas->getFrame("disc"));
    eraser->setScale(3);
    eraser->setPosition(40, 40);
    eraser->setBlendMode(render::BlendMode::Erase);
    canvas->draw(*eraser);
    auto canvasImage = std::make_shared<display::Image>(canvas->frame());
    // The same corner as the stripes, which are also 160 pixels across (32 x 5), so they show
    // through the erased hole.
    canvasImage->setPosition(20, 540);
    stage.addChild(canvasImage);

    // A clipped container with a turned, half-transparent quad.
    auto clipped = std::make_shared<display::Sprite>();
    clipped->setPosition(240, 560);
    clipped->setClipRect(Rect{0, 0, 200, 120});
    auto big = std::make_shared<display::Quad>(300, 60, 0x30D0A0);
    big->setPivot(150, 30);
    // The quad's centre sits in the middle of the 200 x 120 clip rectangle. Turned by half a
    // radian it reaches about 146 pixels sideways and 98 up and down, past the 100 and 60
    // available, so all four sides of the clip cut it.
    big->setPosition(100, 60);
    big->setRotation(-0.5f);
    big->setAlpha(0.7f);
    clipped->addChild(big);
    stage.addChild(clipped);

    // Text in the three scripts the game shows, bold and regular.
    auto title = std::make_shared<display::TextField>(440, 40, "Pelio 요리 料理", "Verdana", 30,
                                                      0xFFFFFF, true);
    title->setPosition(20, 705);
    stage.addChild(title);
    auto line = std::make_shared<display::TextField>(
        440, 30, "<font color=\"#FFCC00\">Gold</font> 안녕하세요 こんにちは", "Verdana", 20,
        0xA0E0FF);
    // Needed for the font tag to act as markup: it colours one word, and the rest keeps the
    // field's own colour.
    line->setIsHtmlText(true);
    line->setPosition(20, 750);
    stage.addChild(line);

    stage.render(renderer);
    // Read back straight after the render, before anything else can draw on the same renderer.
    return render::BitmapTexture::capture(renderer, {0, 0, 480, 800});
}

}  // namespace

TEST(GoldenScene, MatchesCommittedPicture) {
    std::string why;
    render::GLContext* ctx = gltest::sharedContext(&why);
    // A machine without a GL context skips the test rather than failing it.
    if (!ctx) GTEST_SKIP() << "no GL context: " << why;
    std::string error;
    auto renderer = render::GLRenderer::create(*ctx, &error);
    ASSERT_TRUE(renderer) << error;
    Bitmap shot = renderScene(*renderer);
    ASSERT_EQ(shot.width(), 480);
    ASSERT_EQ(shot.height(), 800);

    fs::path golden = fs::path(PELIO_SOURCE_DIR) / "tests/engine/render/golden/scene.png";
    // Only a value starting with 1 rewrites the picture; unset, empty or 0 goes on to compare.
    if (const char* update = std::getenv("PELIO_UPDATE_GOLDEN"); update && *update == '1') {
        fs::create_directories(golden.parent_path());
        ASSERT_TRUE(PictureCodec::writePng(shot, golden.string()));
        // Skipped rather than passed, since a run that rewrites the picture has compared nothing.
        GTEST_SKIP() << "golden rewritten: " << golden;
    }
    auto expected = PictureCodec::decodeFile(golden.string(), &error);
    ASSERT_TRUE(expected) << error;
    // The loop below reads both pictures at the same coordinates, so their sizes must agree first.
    ASSERT_EQ(expected->width(), shot.width());
    ASSERT_EQ(expected->height(), shot.height());

    // Per-channel tolerance; a handful of edge pixels may differ more between rasterisers.
    constexpr int TOLERANCE = 8;
    int bad = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            uint32_t a = shot.getPixel(x, y), b = expected->getPixel(x, y);
            for (int s = 0; s < 32; s += 8) {
                // The channels are cast to int so that a darker one gives a negative difference
                // instead of wrapping round. A difference of 8 passes and 9 counts.
                if (std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)) > TOLERANCE) {
                    ++bad;
                    // A pixel counts once, however many of its channels differ.
                    break;
                }
            }
        }
    }
    // One pixel in a thousand: 480 x 800 / 1000 = 384, so 384 bad pixels pass and 385 fail.
    const int allowed = shot.width() * shot.height() / 1000;
    if (bad > allowed) {
        fs::path out = fs::temp_directory_path() / "golden_scene_actual.png";
        PictureCodec::writePng(shot, out.string());
        FAIL() << bad << " pixels differ (allowed " << allowed << "); actual picture in " << out;
    }
}
