// Start-up work done on worker threads: the fonts and the first music are ready when the
// first text or play asks for them (which waits for a worker still at it), and a quit before
// that stops and joins the workers without leaving anything behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioNullBackend.h"
#include "engine/media/Font.h"
#include "engine/media/FontLibrary.h"
#include "engine/media/SoundSystem.h"
#include "sound_wav.h"

using namespace engine::media;

namespace {

class FontStartup : public ::testing::Test {
  protected:
    void SetUp() override { FontLibrary::reset(); }
    void TearDown() override { FontLibrary::reset(); }
};

TEST_F(FontStartup, TheFirstTextTakesOverTheFacesOpenedInTheBackground) {
    FontLibrary::openInBackground();
    EXPECT_TRUE(FontLibrary::backgroundPending());
    FontLibrary::openInBackground();  // a second start changes nothing
    // The first font waits for the worker if it is not done yet, and uses what it opened.
    FontPtr font = Font::get("Verdana", 20, true);
    EXPECT_FALSE(FontLibrary::backgroundPending());
    EXPECT_TRUE(FontLibrary::poll());
    ASSERT_TRUE(font->valid()) << "Noto Sans CJK is missing";
    EXPECT_EQ(FontLibrary::current().openFaces(), int(FontLibrary::standardFaces().size()));
    EXPECT_GT(font->measure("Pelio 요리 料理"), 40);
    // Nothing more to open for the game's own font; the device font opens its face when asked.
    Font::get("Verdana", 12, false);
    EXPECT_EQ(FontLibrary::current().openFaces(), int(FontLibrary::standardFaces().size()));
    EXPECT_TRUE(Font::get("_device", 12, false)->valid());
    EXPECT_EQ(FontLibrary::current().openFaces(), int(FontLibrary::standardFaces().size()) + 1);
}

// The worker also shapes a text with each face (what a face's first text would pay for on the
// game thread): texts then measure and place their glyphs exactly as with faces opened cold.
TEST_F(FontStartup, FacesWarmedInTheBackgroundLayOutAsFacesOpenedCold) {
    const char* texts[] = {"Let's prepare the ingredients!", "Pelio \xec\x9a\x94\xeb\xa6\xac 0-9",
                           "AV Wa fi"};
    auto layOut = [&] {
        std::vector<int> out;
        std::vector<Font::PlacedGlyph> glyphs;
        for (bool bold : {true, false})
            for (int size : {24, 18, 24})
                for (const char* t : texts) {
                    FontPtr f = Font::get("Verdana", size, bold);
                    out.push_back(f->measure(t));
                    f->placeGlyphs(t, glyphs);
                    for (const auto& g : glyphs)
                        out.insert(out.end(), {int(g.glyph), g.x, g.y, g.box.left, g.box.top,
                                               g.box.width, g.box.rows});
                }
        return out;
    };
    FontLibrary::openInBackground();
    while (!FontLibrary::poll()) {
    }
    ASSERT_TRUE(Font::get("Verdana", 24, true)->valid()) << "Noto Sans CJK is missing";
    const std::vector<int> warmed = layOut();
    Font::clearCache();
    FontLibrary::reset();
    const std::vector<int> cold = layOut();
    EXPECT_EQ(FontLibrary::current().openFaces(), 2) << "opened on first use";
    EXPECT_EQ(warmed, cold);
}

TEST_F(FontStartup, APollInstallsTheLibraryOnceTheWorkerIsDone) {
    FontLibrary::openInBackground();
    // No sleeping: a background open polled until done is the same as one waited for.
    while (!FontLibrary::poll()) {
    }
    EXPECT_FALSE(FontLibrary::backgroundPending());
    EXPECT_EQ(FontLibrary::current().openFaces(), int(FontLibrary::standardFaces().size()));
}

TEST_F(FontStartup, AQuitBeforeTheFirstTextStopsAndJoinsTheWorker) {
    FontLibrary::openInBackground();
    FontLibrary::cancelBackground();
    EXPECT_FALSE(FontLibrary::backgroundPending());
    EXPECT_TRUE(FontLibrary::poll());
    // Nothing was installed: the next text opens what it needs itself.
    EXPECT_EQ(FontLibrary::current().openFaces(), 0);
    EXPECT_TRUE(Font::get("Verdana", 12, false)->valid());
    EXPECT_EQ(FontLibrary::current().openFaces(), 1);
    // And a start right before the end of the process is joined by the library's own end.
    FontLibrary::reset();
    FontLibrary::openInBackground();
}

class MusicPreload : public ::testing::Test {
  protected:
    MusicPreload() {
        dir = std::filesystem::temp_directory_path() /
              ("preload_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        sound_test::writeWav(dir / "music0.wav", 22050 * 2);  // 2 s
        sounds = std::make_unique<SoundSystem>(std::make_unique<AudioNullBackend>(), dir.string());
    }
    ~MusicPreload() override {
        sounds.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    std::unique_ptr<SoundSystem> sounds;
};

TEST_F(MusicPreload, TheFirstPlayGetsTheDecodedMusic) {
    sounds->preload("music0");
    sounds->preload("music0");
    sounds->preload("../music0");  // not a plain name: nothing read
    EXPECT_EQ(sounds->preloading(), 1);
    auto music = sounds->load("music0");
    ASSERT_TRUE(music);
    EXPECT_EQ(sounds->preloading(), 0);
    EXPECT_NEAR(music->durationMs(), 2000, 1);
    EXPECT_EQ(sounds->load("music0"), music) << "cached once taken over";
    EXPECT_TRUE(sounds->play(music, 1));
}

TEST_F(MusicPreload, UpdatesTakeInAFinishedPreload) {
    sounds->preload("music0");
    while (sounds->preloading() > 0) sounds->update();
    auto music = sounds->load("music0");
    ASSERT_TRUE(music);
    EXPECT_NEAR(music->durationMs(), 2000, 1);
}

TEST_F(MusicPreload, AMissingFileOrAQuitLeavesNothingBehind) {
    sounds->preload("nothing");
    EXPECT_FALSE(sounds->load("nothing"));
    EXPECT_EQ(sounds->preloading(), 0);
    sounds->preload("music0");
    sounds.reset();  // the worker is stopped and joined with its system
}

}  // namespace
