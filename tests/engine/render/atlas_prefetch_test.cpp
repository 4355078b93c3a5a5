// Atlases made ahead: each frame sends at most its budget, nothing is handed out before it is
// complete, asking early finishes at once, a missing picture fails alone, and once the renderer
// or the prefetch is gone nothing is sent.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/media/Bitmap.h"
#include "engine/media/PictureCodec.h"
#include "engine/render/AtlasPrefetch.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PicturePreload.h"
#include "engine/render/PictureRows.h"

namespace {

using namespace engine;
using render::AtlasPrefetch;
using render::PicturePreload;
namespace fs = std::filesystem;

// Wants pixels as a GL renderer does, and records what it is sent.
class PixelRenderer : public render::NullRenderer {
  public:
    bool wantsPixels() const override { return true; }
    render::TexturePtr allocateTexture(int w, int h) override {
        ++allocated;
        return NullRenderer::createTexture(w, h, nullptr);
    }
    render::TexturePtr createTexture(int w, int h, const uint8_t* rgba) override {
        ++whole;
        return NullRenderer::createTexture(w, h, rgba);
    }
    void updateTextureRegion(render::Texture&, int, int, int w, int h, const uint8_t*) override {
        parts.push_back(std::size_t(w) * h * 4);
    }
    int allocated = 0, whole = 0;
    std::vector<std::size_t> parts;  // bytes of each part sent
};

// Sends pictures "in the background": each is done when the test says, and taking one before
// stands for waiting for it.
class BackgroundRenderer : public PixelRenderer {
  public:
    struct Sent {
        int width = 0, height = 0, bandRows = 0;
        bool done = false, taken = false;
    };
    class Upload : public render::BackgroundUpload {
      public:
        Upload(BackgroundRenderer& r, std::size_t i) : _r(r), _i(i) {}
        bool done() const override { return _r.sent[_i].done; }
        std::vector<render::TexturePtr> take() override {
            Sent& s = _r.sent[_i];
            s.done = s.taken = true;
            // Made by "the thread": not counted as the frame's.
            return {_r.NullRenderer::createTexture(s.width, s.height, nullptr)};
        }

      private:
        BackgroundRenderer& _r;
        std::size_t _i;
    };
    bool loadsInBackground() const override { return true; }
    std::unique_ptr<render::BackgroundUpload> uploadInBackground(media::Bitmap picture,
                                                                 int bandRows) override {
        sent.push_back({picture.width(), picture.height(), bandRows});
        return std::make_unique<Upload>(*this, sent.size() - 1);
    }
    std::vector<Sent> sent;  // in the order sent
};

// Reads each picture's rows as it sends them, "on its own thread" (when the test takes it).
class StreamingRenderer : public BackgroundRenderer {
  public:
    struct Streamed {
        std::unique_ptr<render::RowSource> rows;
        int bandRows = 0;
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;  // what was read
        bool ok = false;
    };
    class Upload : public render::BackgroundUpload {
      public:
        Upload(StreamingRenderer& r, std::size_t i) : _r(r), _i(i) {}
        bool done() const override { return _r.streamed[_i].ok; }
        std::vector<render::TexturePtr> take() override {
            Streamed& s = _r.streamed[_i];
            if (!s.ok) _r.send(s);
            if (!s.ok) return {};
            return {_r.NullRenderer::createTexture(s.width, s.height, nullptr)};
        }

      private:
        StreamingRenderer& _r;
        std::size_t _i;
    };
    // What the thread does with a picture: reads its rows, once.
    void send(Streamed& s) {
        if (s.ok || !s.rows->open()) return;
        s.width = s.rows->width();
        s.height = s.rows->height();
        s.rgba.resize(std::size_t(s.width) * s.height * 4);
        for (int y = 0; y < s.height; ++y)
            if (!s.rows->read(s.rgba.data() + std::size_t(y) * s.width * 4, 1)) return;
        s.ok = true;
    }
    bool streamsInBackground() const override { return true; }
    std::unique_ptr<render::BackgroundUpload> streamInBackground(
        std::unique_ptr<render::RowSource> rows, int bandRows) override {
        streamed.push_back({std::move(rows), bandRows});
        return std::make_unique<Upload>(*this, streamed.size() - 1);
    }
    std::deque<Streamed> streamed;  // in the order sent
};

class AtlasPrefetchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PicturePreload::cancel();
        dir = fs::temp_directory_path() / ("atlas_prefetch_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        atlas("a", 40, 30);
        atlas("b", 16, 64);
    }
    void TearDown() override {
        PicturePreload::cancel();
        fs::remove_all(dir);
    }
    void atlas(const std::string& n, int w, int h) {
        ASSERT_TRUE(media::PictureCodec::writePng(media::Bitmap(w, h, 0x336699FF),
                                                  (dir / (n + ".png")).string()));
        std::ofstream(dir / (n + ".xml"))
            << "<TextureAtlas imagePath=\"" << n << ".png\"><SubTexture name=\"" << n
            << "0000\" x=\"2\" y=\"3\" width=\"8\" height=\"9\"/></TextureAtlas>";
    }
    std::string xml(const std::string& n) const { return (dir / (n + ".xml")).string(); }
    // Advances until everything is complete; false when it never is.
    static bool advanceAll(AtlasPrefetch& p, std::size_t budget, int* calls = nullptr) {
        for (int i = 0; i < 100000; ++i) {
            if (p.idle()) return true;
            p.advance(budget);
            if (calls) ++*calls;
        }
        return false;
    }
    fs::path dir;
};

TEST_F(AtlasPrefetchTest, EachAdvanceSendsItsBudgetAndAtlasesShowOnlyWhole) {
    PixelRenderer r;
    AtlasPrefetch p(r, {{"A", xml("a")}, {"B", xml("b")}});
    EXPECT_TRUE(PicturePreload::has((dir / "a.png").string())) << "queued for the decoders";
    const std::size_t budget = 40 * 4 * 7;  // 7 rows of a, 17 of b
    while (!p.ready("A")) {
        ASSERT_TRUE(r.parts.size() < 100);
        p.advance(budget);
    }
    ASSERT_TRUE(advanceAll(p, budget));
    EXPECT_EQ(r.allocated, 2);
    EXPECT_EQ(r.whole, 0) << "no picture sent whole";
    std::size_t sent = 0;
    for (std::size_t part : r.parts) {
        EXPECT_LE(part, budget);
        sent += part;
    }
    EXPECT_EQ(sent, std::size_t(40 * 30 + 16 * 64) * 4) << "every row, once";
    auto a = p.get("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name(), "a");
    EXPECT_EQ(a->texture()->width(), 40);
    EXPECT_EQ(a->getFrame("a0000").region.y, 3);
    EXPECT_EQ(a->getFrame("a0000").texture, a->texture());
    EXPECT_EQ(p.get("A"), a) << "kept: the same atlas each time";
    EXPECT_EQ(p.get("C"), nullptr) << "not asked for";
    EXPECT_FALSE(PicturePreload::pending()) << "every picture taken";
}

TEST_F(AtlasPrefetchTest, AnAtlasAskedForEarlyIsFinishedAtOnce) {
    PixelRenderer r;
    AtlasPrefetch p(r, {{"A", xml("a")}, {"B", xml("b")}});
    // Asked before any frame: its picture is waited for and sent whole, in parts of any size.
    auto b = p.get("B");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->texture()->height(), 64);
    EXPECT_TRUE(p.ready("B"));
    EXPECT_FALSE(p.ready("A"));
    // Begun, then asked for: the rest goes in one go.
    const std::size_t oneRow = 40 * 4;
    for (int i = 0; i < 100000 && r.allocated < 2; ++i) p.advance(oneRow);
    p.advance(oneRow);
    ASSERT_FALSE(p.ready("A"));
    const std::size_t before = r.parts.size();
    ASSERT_TRUE(p.get("A"));
    EXPECT_EQ(r.parts.size(), before + 1);
    EXPECT_EQ(r.parts.back(), std::size_t(29 * 40 * 4));
    EXPECT_TRUE(p.idle());
}

// Atlases asked for later join after the first: each is made once, and what was asked for
// already stays as it was made.
TEST_F(AtlasPrefetchTest, AtlasesAskedForLaterAreMadeOnceAfterTheFirst) {
    PixelRenderer r;
    AtlasPrefetch p(r, {{"A", xml("a")}});
    EXPECT_FALSE(PicturePreload::has((dir / "b.png").string())) << "not asked for yet";
    ASSERT_TRUE(advanceAll(p, 1 << 20));
    auto a = p.get("A");
    ASSERT_TRUE(a);
    const int allocated = r.allocated;
    p.add({{"B", xml("b")}, {"A", xml("a")}});
    EXPECT_TRUE(PicturePreload::has((dir / "b.png").string())) << "queued for the decoders";
    EXPECT_FALSE(p.idle());
    EXPECT_FALSE(p.ready("B"));
    ASSERT_TRUE(advanceAll(p, 1 << 20));
    EXPECT_EQ(r.allocated, allocated + 1) << "B's texture only";
    EXPECT_EQ(p.get("A"), a) << "A not made again";
    ASSERT_TRUE(p.get("B"));
    EXPECT_EQ(p.get("B")->texture()->height(), 64);
    EXPECT_FALSE(PicturePreload::pending());

    // Asked for once the renderer is gone: nothing is decoded for it.
    auto gone = std::make_unique<PixelRenderer>();
    AtlasPrefetch late(*gone, {});
    gone.reset();
    atlas("c", 24, 12);
    late.add({{"C", xml("c")}});
    EXPECT_FALSE(PicturePreload::has((dir / "c.png").string()));
    EXPECT_EQ(late.get("C"), nullptr);
}

TEST_F(AtlasPrefetchTest, AMissingPictureFailsAloneAndTheOthersGoOn) {
    std::ofstream(dir / "broken.xml") << "<TextureAtlas imagePath=\"gone.png\"/>";
    PixelRenderer r;
    AtlasPrefetch p(r, {{"X", xml("broken")}, {"Z", xml("nothing")}, {"A", xml("a")}});
    ASSERT_TRUE(advanceAll(p, 1 << 20));
    EXPECT_EQ(p.get("X"), nullptr);
    EXPECT_EQ(p.get("Z"), nullptr);
    EXPECT_TRUE(p.get("A"));
}

TEST_F(AtlasPrefetchTest, ASizesOnlyRendererLoadsOneAtlasAnAdvance) {
    render::NullRenderer r;
    AtlasPrefetch p(r, {{"A", xml("a")}, {"B", xml("b")}});
    EXPECT_FALSE(PicturePreload::pending()) << "nothing to decode";
    p.advance();
    EXPECT_TRUE(p.ready("A"));
    EXPECT_FALSE(p.ready("B"));
    p.advance();
    EXPECT_TRUE(p.idle());
    EXPECT_EQ(p.get("B")->texture()->width(), 16);
}

// Where the renderer sends pictures on a thread of its own, a decoded picture goes to it each
// frame, whatever is being sent, each atlas is made from what comes back once it is done, and the
// frame sends nothing.
// The renderer's own thread gets one picture at a time: the next is handed over once the one
// before is sent (its picture let go), so no more than one waits in the renderer's queue.
TEST_F(AtlasPrefetchTest, ABackgroundRendererGetsOnePictureAtATime) {
    atlas("c", 24, 12);
    BackgroundRenderer r;
    AtlasPrefetch p(r, {{"A", xml("a")}, {"B", xml("b")}, {"C", xml("c")}});
    for (const char* n : {"a", "b"})
        while (!PicturePreload::atlasReady(xml(n))) std::this_thread::yield();
    p.advance();
    ASSERT_EQ(r.sent.size(), 1u) << "one a frame";
    EXPECT_EQ(r.sent[0].width, 40);
    p.advance();
    p.advance();
    ASSERT_EQ(r.sent.size(), 1u) << "the first not done yet";
    EXPECT_FALSE(p.ready("A"));
    r.sent[0].done = true;
    p.advance();
    EXPECT_TRUE(p.ready("A"));
    EXPECT_EQ(r.sent.size(), 1u) << "the next a frame later";
    p.advance();
    ASSERT_EQ(r.sent.size(), 2u);
    EXPECT_EQ(r.sent[1].height, 64);
    p.advance();
    EXPECT_EQ(r.sent.size(), 2u) << "B not done yet";
    // Asked for before it is sent: C is begun and waited for; B goes on by itself.
    auto c = p.get("C");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->texture()->height(), 12);
    EXPECT_FALSE(p.ready("B"));
    // Asked for before it is done: waited for.
    auto b = p.get("B");
    ASSERT_TRUE(b);
    EXPECT_TRUE(r.sent[1].taken);
    EXPECT_EQ(b->texture()->height(), 64);
    EXPECT_EQ(b->getFrame("b0000").texture, b->texture());
    EXPECT_TRUE(p.idle());
    EXPECT_EQ(r.sent.size(), 3u) << "each once";
    EXPECT_EQ(r.allocated + r.whole, 0);
    EXPECT_TRUE(r.parts.empty()) << "nothing sent by the frames";
}

// Nothing is sent to a renderer that is gone, and a prefetch dropped half way leaves nothing
// behind that runs.
TEST_F(AtlasPrefetchTest, NothingGoesToARendererOrFromAPrefetchThatIsGone) {
    auto r = std::make_unique<PixelRenderer>();
    auto p = std::make_unique<AtlasPrefetch>(
        *r, std::vector<AtlasPrefetch::Want>{{"A", xml("a")}, {"B", xml("b")}});
    for (int i = 0; i < 100000 && r->allocated < 1; ++i) p->advance(40 * 4);
    r.reset();
    p->advance();
    EXPECT_EQ(p->get("A"), nullptr);
    EXPECT_EQ(p->get("B"), nullptr);

    // Dropped half way: a later load of the same atlas takes what the decoders made.
    PixelRenderer r2;
    p = std::make_unique<AtlasPrefetch>(
        r2, std::vector<AtlasPrefetch::Want>{{"A", xml("a")}, {"B", xml("b")}});
    for (int i = 0; i < 100000 && r2.allocated < 1; ++i) p->advance(40 * 4);
    p.reset();
    auto b = render::TextureAtlas::load(r2, xml("b"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->texture()->height(), 64);
}

// Where the renderer reads a picture's rows as it sends them, no picture is decoded whole beside
// the storage made for it: the workers only read the descriptions, and each atlas's rows go to
// the renderer straight from its file. A picture a screen had decoded already goes as it is.
TEST_F(AtlasPrefetchTest, AStreamingRendererGetsRowsNeverAWholeDecodedPicture) {
    StreamingRenderer r;
    // Decoded ahead for a screen before the prefetch asks for it.
    PicturePreload::start({xml("b")});
    while (!PicturePreload::ready((dir / "b.png").string())) std::this_thread::yield();
    AtlasPrefetch p(r, {{"A", xml("a")}, {"B", xml("b")}});
    for (int i = 0; i < 100000 && !p.idle(); ++i) {
        EXPECT_LE(PicturePreload::bytesAhead(), std::size_t(16 * 64 * 4))
            << "nothing decoded ahead but the picture decoded before";
        p.advance();
        // "The thread" sends what it was given.
        for (auto& streamed : r.streamed) r.send(streamed);
        for (auto& s : r.sent) s.done = true;
    }
    ASSERT_TRUE(p.idle());
    ASSERT_EQ(r.streamed.size(), 1u) << "a's rows, read from its file";
    const auto& a = r.streamed.front();
    EXPECT_EQ(a.width, 40);
    EXPECT_EQ(a.height, 30);
    const auto whole = media::PictureCodec::decodeFile((dir / "a.png").string());
    ASSERT_TRUE(whole);
    EXPECT_TRUE(std::equal(a.rgba.begin(), a.rgba.end(), whole->data())) << "the picture's rows";
    ASSERT_EQ(r.sent.size(), 1u) << "b went decoded, as it was";
    EXPECT_EQ(r.sent.front().height, 64);
    auto atlasA = p.get("A");
    ASSERT_TRUE(atlasA);
    EXPECT_EQ(atlasA->getFrame("a0000").region.y, 3);
    EXPECT_EQ(atlasA->texture()->width(), 40);
    ASSERT_TRUE(p.get("B"));
    EXPECT_FALSE(PicturePreload::pending()) << "every picture taken or read";
    EXPECT_EQ(PicturePreload::bytesAhead(), 0u);
}

}  // namespace
