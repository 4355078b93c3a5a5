// Pictures sent to the GPU on the renderer's own thread: what the loader makes draws as the same
// picture sent at once, in bands as asked; nothing is handed out before it is whole; a picture
// waited for is sent even while a paced loader waits for the frame's end; and dropping a picture,
// or the renderer, at any moment leaves the rest working.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "GLTestSupport.h"
#include "engine/media/Bitmap.h"
#include "engine/render/PictureRows.h"
#include "engine/render/TextureUpload.h"

namespace {

using engine::media::Bitmap;
using engine::render::GLContext;
using engine::render::GLRenderer;
using engine::render::TexturePtr;
using engine::render::TextureUpload;
using gltest::patterned;

// Polls until `done`, at the worker's own pace whatever the machine's load.
template <typename F>
bool eventually(F done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::yield();
    }
    return true;
}

class GLLoaderTest : public gltest::GLFixture {
  protected:
    void SetUp() override {
        GLFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::string why;
        ASSERT_TRUE(renderer->startLoader(*ctx, &why)) << why;
        ASSERT_TRUE(renderer->loadsInBackground());
    }
    std::pair<Bitmap, Bitmap> drawn(const TexturePtr& tex) {
        return gltest::drawnOverGround(*renderer, tex);
    }
    // Each of `textures` draws as the rows of `src` it stands for, sent at once.
    void expectBands(const std::vector<TexturePtr>& textures, const Bitmap& src, int bandRows,
                     const char* name) {
        const int band = bandRows > 0 && bandRows < src.height() ? bandRows : src.height();
        ASSERT_EQ(int(textures.size()), (src.height() + band - 1) / band) << name;
        for (std::size_t i = 0; i < textures.size(); ++i) {
            const int top = int(i) * band, h = std::min(band, src.height() - top);
            ASSERT_TRUE(textures[i]) << name;
            EXPECT_EQ(textures[i]->width(), src.width()) << name;
            EXPECT_EQ(textures[i]->height(), h) << name;
            auto whole = renderer->createTexture(src.width(), h,
                                                 src.data() + std::size_t(top) * src.width() * 4);
            auto a = drawn(whole), b = drawn(textures[i]);
            EXPECT_TRUE(a.first == b.first) << name << " band " << i << ": blended over a ground";
            EXPECT_TRUE(a.second == b.second) << name << " band " << i << ": alone";
        }
    }
};

TEST_F(GLLoaderTest, APictureSentOnTheLoaderDrawsAsOneSentAtOnce) {
    struct Case {
        const char* name;
        int w, h;
        int bandRows;
        bool opaque;
    };
    // The strips the thread sends are 256 KB: the tall cases take several.
    const Case cases[] = {
        {"one texture", 61, 50, 0, false},
        {"bands that do not divide the height", 61, 50, 16, false},
        {"a band as tall as the picture", 20, 12, 12, false},
        {"opaque, drawn over a ground", 33, 20, 0, true},
        {"many strips in a band", 512, 300, 256, false},
        // Past a megabyte the rows sent give their pages back while the rest still goes.
        {"rows given back as they are sent", 640, 720, 256, false},
    };
    for (const auto& c : cases) {
        const Bitmap src = patterned(c.w, c.h, c.opaque);
        TextureUpload up(*renderer, src, c.bandRows);
        ASSERT_TRUE(up.inBackground()) << c.name;
        EXPECT_EQ(up.bytesLeft(), 0u) << c.name << ": nothing for the frame to send";
        // Polled as the frames do: handed out only once whole.
        ASSERT_TRUE(eventually([&] {
            if (up.advance(1)) return true;
            EXPECT_TRUE(up.textures().empty()) << c.name << ": handed out before complete";
            return false;
        })) << c.name;
        expectBands(up.textures(), src, c.bandRows, c.name);
    }
    EXPECT_EQ(renderer->loaderPending(), 0);
}

// The rows of a picture, served a few at a time as a decoder would; it may fail at a row.
class Rows : public engine::render::RowSource {
  public:
    Rows(Bitmap src, std::atomic<int>& biggestRead, int failAt = -1)
        : _src(std::move(src)), _biggest(biggestRead), _failAt(failAt) {}
    bool open() override {
        _opened = true;
        return true;
    }
    int width() const override { return _opened ? _src.width() : 0; }
    int height() const override { return _opened ? _src.height() : 0; }
    bool read(uint8_t* rgba, int rows) override {
        if (!_opened || _next + rows > _src.height()) return false;
        if (_failAt >= 0 && _next + rows > _failAt) return false;
        const std::size_t row = std::size_t(_src.width()) * 4;
        std::memcpy(rgba, _src.data() + row * std::size_t(_next), row * std::size_t(rows));
        _next += rows;
        _biggest = std::max(_biggest.load(), rows);
        return true;
    }

  private:
    Bitmap _src;
    std::atomic<int>& _biggest;
    int _failAt;
    bool _opened = false;
    int _next = 0;
};

// Rows read as they are sent: the texture is the picture's, in its bands, and no more than a
// strip's rows (256 KB) are ever held; rows that cannot be read give no textures, and the
// pictures after them go on.
TEST_F(GLLoaderTest, RowsReadAsTheyAreSentDrawAsThePictureSentAtOnce) {
    struct Case {
        const char* name;
        int w, h;
        int bandRows;
        int failAt;  // -1: every row reads
    };
    const Case cases[] = {
        {"one texture", 61, 50, 0, -1},
        {"bands that do not divide the height", 61, 50, 16, -1},
        {"many strips in bands", 640, 720, 256, -1},
        {"a fault in the first band", 61, 50, 16, 3},
        {"a fault in the last band", 640, 720, 256, 700},
    };
    for (const auto& c : cases) {
        const Bitmap src = patterned(c.w, c.h, false);
        std::atomic<int> biggest{0};
        TextureUpload up(*renderer, std::make_unique<Rows>(src, biggest, c.failAt), c.bandRows);
        ASSERT_TRUE(up.inBackground()) << c.name;
        ASSERT_TRUE(eventually([&] { return up.advance(1); })) << c.name;
        const int strip = std::max(1, int((256 * 1024) / (std::size_t(c.w) * 4)));
        EXPECT_LE(biggest.load(), strip) << c.name << ": more than a strip's rows held";
        if (c.failAt >= 0) {
            EXPECT_TRUE(up.textures().empty()) << c.name << ": textures of rows never read";
            continue;
        }
        expectBands(up.textures(), src, c.bandRows, c.name);
    }
    EXPECT_EQ(renderer->loaderPending(), 0);
}

// A paced loader waits for the frame's thread to say it is between frames; one waited for is
// sent at once (after the one the thread has in hand).
TEST_F(GLLoaderTest, APacedLoaderSendsBetweenFramesOrWhenWaitedFor) {
    renderer->setLoaderPaced(true);
    renderer->frameBegins();
    const Bitmap first = patterned(64, 64), second = patterned(40, 30), third = patterned(24, 24);
    TextureUpload a(*renderer, first);
    for (int i = 0; i < 2000; ++i) std::this_thread::yield();
    EXPECT_EQ(renderer->loaderPending(), 1) << "held while a frame is under way";
    EXPECT_FALSE(a.advance(1));
    // Waited for while a frame is under way: sent now.
    TextureUpload b(*renderer, second);
    b.finish();
    ASSERT_TRUE(b.done());
    expectBands(b.textures(), second, 0, "waited for");
    TextureUpload c(*renderer, third);
    renderer->frameSent(std::chrono::steady_clock::now() + std::chrono::hours(1));
    ASSERT_TRUE(eventually([&] { return a.advance(1) && c.advance(1); }));
    expectBands(a.textures(), first, 0, "between frames");
    expectBands(c.textures(), third, 0, "queued behind");
    renderer->setLoaderPaced(false);
}

// Work given to run between frames waits for a frame's end, gives way to the pictures (one waited
// for meanwhile is not held up), and is dropped with the renderer.
TEST_F(GLLoaderTest, WorkBetweenFramesWaitsForAFramesEndAndGivesWayToPictures) {
    renderer->setLoaderPaced(true);
    renderer->frameBegins();
    std::atomic<int> ran{0};
    ASSERT_TRUE(renderer->runBetweenFrames([&] { ++ran; }));
    const Bitmap src = patterned(32, 32);
    TextureUpload up(*renderer, src);
    up.finish();
    expectBands(up.textures(), src, 0, "waited for while work waits");
    EXPECT_EQ(ran, 0) << "a frame is under way";
    renderer->frameSent(std::chrono::steady_clock::now() + std::chrono::hours(1));
    EXPECT_TRUE(eventually([&] { return ran == 1; }));

    // Never between frames: dropped with the renderer, never run.
    renderer->frameBegins();
    std::atomic<int> late{0};
    ASSERT_TRUE(renderer->runBetweenFrames([&] { ++late; }));
    renderer.reset();
    EXPECT_EQ(late, 0);
    std::string error;
    renderer = GLRenderer::create(*ctx, &error);
    ASSERT_TRUE(renderer) << error;
    EXPECT_FALSE(renderer->runBetweenFrames([] {})) << "no loader, nothing run";
}

// Dropped queued, half sent or sent: the others are whole and nothing is left pending.
TEST_F(GLLoaderTest, DroppedPicturesLeaveTheOthersWhole) {
    renderer->setLoaderPaced(true);
    renderer->frameBegins();
    const Bitmap keep1 = patterned(48, 40), keep2 = patterned(30, 70);
    auto queued = std::make_unique<TextureUpload>(*renderer, patterned(64, 64));
    auto sent = std::make_unique<TextureUpload>(*renderer, patterned(64, 64));
    TextureUpload k1(*renderer, keep1, 16);
    // A big one dropped while the thread may be sending it.
    auto sending = std::make_unique<TextureUpload>(*renderer, patterned(1024, 512), 256);
    TextureUpload k2(*renderer, keep2);
    queued.reset();
    renderer->frameSent(std::chrono::steady_clock::now() + std::chrono::hours(1));
    ASSERT_TRUE(eventually([&] { return sent->advance(1); }));
    sent.reset();
    sending.reset();
    k1.finish();
    k2.finish();
    expectBands(k1.textures(), keep1, 16, "kept before");
    expectBands(k2.textures(), keep2, 0, "kept after");
    EXPECT_TRUE(eventually([&] { return renderer->loaderPending() == 0; }));
    renderer->setLoaderPaced(false);
}

// The renderer gone with pictures still queued: they hand out nothing and drop quietly, and a
// new renderer's loader works.
TEST_F(GLLoaderTest, TheRendererGoingFirstEndsItsPictures) {
    renderer->setLoaderPaced(true);  // nothing is sent until waited for
    auto late = std::make_unique<TextureUpload>(*renderer, patterned(64, 64));
    TextureUpload later(*renderer, patterned(32, 32));
    auto made = std::make_unique<TextureUpload>(*renderer, patterned(16, 16));
    made->finish();
    const TexturePtr kept = made->texture();
    ASSERT_TRUE(kept);
    renderer.reset();
    EXPECT_FALSE(late->advance(1));
    late->finish();
    EXPECT_TRUE(late->textures().empty());
    late.reset();
    EXPECT_TRUE(later.textures().empty());

    std::string error;
    renderer = GLRenderer::create(*ctx, &error);
    ASSERT_TRUE(renderer) << error;
    ASSERT_TRUE(renderer->startLoader(*ctx, &error)) << error;
    const Bitmap src = patterned(20, 20);
    TextureUpload again(*renderer, src);
    again.finish();
    expectBands(again.textures(), src, 0, "a new renderer's loader");
}

}  // namespace
