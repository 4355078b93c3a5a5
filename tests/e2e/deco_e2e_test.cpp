// The dish decoration in the real game: from the title through the street and the burger
// shop's decoration button, stickers placed and one dragged, two strokes painted in two
// colours and sizes, a photo taken and its card closed; drawn by the offscreen renderer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/media/PictureCodec.h"
#include "tests/e2e/E2eProcess.h"

namespace {

namespace fs = std::filesystem;
using e2e::buildDir;
using e2e::lines;
using e2e::runGame;

// Pixels are packed with alpha in the lowest byte, so the shift leaves plain RGB: 0xFF0000FF
// becomes 0xFF0000.
uint32_t rgbAt(const engine::media::Bitmap& b, int x, int y) {
    return b.getPixel(x, y) >> 8;
}

// Plays one long script through the real binary and then judges it by the trace and by the pixels
// of the screenshots. The touches are stage coordinates, so a change to a layout, a popup or a
// transition's length on the way can send a later tap to the wrong target.
TEST(DecoE2E, StickersPaintAndAPhotoFromTheShopsDecorationButton) {
    for (const char* bin : {"pelio", "pelio_server"})
        ASSERT_TRUE(fs::exists(buildDir() / bin)) << bin << " is not built";
    const fs::path dir =
        fs::temp_directory_path() / ("pelio_deco_e2e_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "server");
    {
        // The inner block ends the server's life before the directory holding its data is removed.
        e2e::LocalServer server(dir / "server");
        ASSERT_FALSE(server.url.empty()) << "the server did not start";
        const std::string shots = dir.string() + "/";
        // Each wait gives a transition or popup time to finish before the next touch. The numbers
        // that matter later are the strokes: red runs from x 60 to 420 at y 420, light blue from x
        // 100 to 380 at y 110, so x 240 is the middle of both. The sticker is dragged to 120, 200,
        // which is sampled too.
        const std::string script =
            "wait 2\ntap 240 400\nwait 6\n"
            "# the first arrival's interstitial, then the day's attendance card\n"
            "tap 430 50\nwait 1\ntap 412 200\nwait 1\n"
            "# the burger shop, its first menu, the interstitial on the way in\n"
            "tap 350 430\nwait 1\ntap 90 688\nwait 2\ntap 430 50\nwait 1\n"
            "# the decoration button\n"
            "tap 187 712\nwait 2\n"
            "shot " +
            shots +
            "bare.png\n"
            "# four sticker icons; the last sticker dragged up and left\n"
            "tap 73 605\ntap 153 605\ntap 233 685\ntap 393 605\nwait 1\n"
            "drag 240 265 120 200 0.3\n"
            "# the pen tab, the largest brush in red, then a small light-blue one\n"
            "tap 152 496\nwait 1\ntap 370 496\ndrag 60 420 420 420 0.5\n"
            "tap 393 685\ntap 270 496\ndrag 100 110 380 110 0.5\n"
            "shot " +
            shots +
            "paint.png\n"
            "# the photo, its card, closed again\n"
            "tap 437 127\nwait 2\nshot " +
            shots +
            "card.png\n"
            "tap 435 135\nwait 1\nshot " +
            shots + "closed.png\n";
        std::ofstream(dir / "script.txt") << script;
        const int rc = runGame(
            {"--headless", "--trace", "--script", (dir / "script.txt").string(), "--data-dir",
             (dir / "data").string(), "--server", server.url, "--seed", "3", "--lang", "en"},
            dir);
        auto err = lines(dir / "stderr.txt");
        ASSERT_EQ(rc, 0) << ::testing::PrintToString(err);
        // Matches a whole trace line, not a part of one.
        auto has = [&](const std::string& l) {
            return std::find(err.begin(), err.end(), l) != err.end();
        };
        for (const char* l : {"tap street house4", "nav streetToGame", "nav gameToDeco"})
            EXPECT_TRUE(has(l)) << l << "\n" << ::testing::PrintToString(err);
        // The tap that closes the photo card must not also leave the decoration screen, or
        // closed.png would show the shop.
        EXPECT_FALSE(has("nav decoToGame"));
        for (const auto& l : err) EXPECT_NE(l.rfind("missing frame ", 0), 0u) << l;

        auto bare = engine::media::PictureCodec::decodeFile((dir / "bare.png").string());
        auto paint = engine::media::PictureCodec::decodeFile((dir / "paint.png").string());
        auto closed = engine::media::PictureCodec::decodeFile((dir / "closed.png").string());
        // All three pictures are needed: bare is the state before any sticker or paint, paint the
        // finished work, and closed the screen after the photo card has gone.
        ASSERT_TRUE(bare && paint && closed);
        EXPECT_EQ(paint->width(), 480);
        EXPECT_EQ(paint->height(), 800);
        // The strokes lie over the dish and the table; they stay once the card has closed.
        EXPECT_EQ(rgbAt(*paint, 240, 420), 0xFF0000u);
        // An exact colour match means the stroke covers what lies beneath it without blending.
        EXPECT_EQ(rgbAt(*paint, 240, 110), 0x72D2FCu);
        // The same point before painting, so the red found there later can only have come from the
        // stroke.
        EXPECT_NE(rgbAt(*bare, 240, 420), 0xFF0000u);
        EXPECT_EQ(rgbAt(*closed, 240, 420), 0xFF0000u);
        // The dragged sticker left the dish's centre.
        EXPECT_NE(rgbAt(*paint, 120, 200), rgbAt(*bare, 120, 200));
    }
    // Skipped when an ASSERT fails, which leaves the script, trace and screenshots to look at.
    fs::remove_all(dir);
}

}  // namespace
