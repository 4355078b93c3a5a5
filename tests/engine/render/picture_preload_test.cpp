// Atlas pictures decoded on a worker during the logo: the atlas load takes the decoded picture
// (once), and a quit before that stops the worker and drops what it made.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/media/Bitmap.h"
#include "engine/media/PictureCodec.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PicturePreload.h"
#include "engine/render/TextureAtlas.h"

namespace {

using namespace engine;
using render::PicturePreload;
namespace fs = std::filesystem;

// Keeps pictures, as a GL renderer would want them.
class PixelRenderer : public render::NullRenderer {
  public:
    bool wantsPixels() const override { return true; }
};

class PicturePreloadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PicturePreload::cancel();
        dir = fs::temp_directory_path() / ("preload_pictures_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        media::Bitmap b(40, 24, 0x336699FF);
        ASSERT_TRUE(media::PictureCodec::writePng(b, (dir / "a.png").string()));
        std::ofstream(dir / "a.xml") << "<TextureAtlas imagePath=\"a.png\"><SubTexture name=\"x\" "
                                        "x=\"0\" y=\"0\" width=\"8\" height=\"8\"/></TextureAtlas>";
        xml = (dir / "a.xml").string();
        media::Bitmap c(16, 8, 0xCC2200FFu);
        ASSERT_TRUE(media::PictureCodec::writePng(c, (dir / "b.png").string()));
        std::ofstream(dir / "b.xml") << "<TextureAtlas imagePath=\"b.png\"/>";
        xmlB = (dir / "b.xml").string();
    }
    // Whether the worker is done with a picture, without taking it (the worker's own pace).
    static void awaitDecoded(const std::string& xmlPath) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!PicturePreload::atlasReady(xmlPath) && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        ASSERT_TRUE(PicturePreload::atlasReady(xmlPath));
    }
    // Atlases of one 8 x 4 picture each, of colour 0x10203040 + i.
    void smallAtlases(const std::string& prefix, int count, std::vector<std::string>& xmls,
                      std::vector<std::string>& pngs) {
        for (int i = 0; i < count; ++i) {
            const std::string n = prefix + std::to_string(i);
            ASSERT_TRUE(media::PictureCodec::writePng(media::Bitmap(8, 4, 0x10203040u + i),
                                                      (dir / (n + ".png")).string()));
            std::ofstream(dir / (n + ".xml")) << "<TextureAtlas imagePath=\"" << n << ".png\"/>";
            xmls.push_back((dir / (n + ".xml")).string());
            pngs.push_back((dir / (n + ".png")).string());
        }
    }
    void TearDown() override {
        PicturePreload::cancel();
        PicturePreload::limitAhead(0);
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string xml, xmlB;
};

TEST_F(PicturePreloadTest, TheAtlasLoadTakesThePictureDecodedAhead) {
    EXPECT_EQ(render::TextureAtlas::picturePathOf(xml), (dir / "a.png").string());
    EXPECT_EQ(render::TextureAtlas::picturePathOf((dir / "none.xml").string()), "");
    PicturePreload::start({xml, (dir / "none.xml").string()});
    EXPECT_TRUE(PicturePreload::pending());
    PixelRenderer r;
    auto atlas = render::TextureAtlas::load(r, xml);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->texture()->width(), 40);
    EXPECT_EQ(atlas->texture()->height(), 24);
    EXPECT_FALSE(PicturePreload::pending()) << "the load took the decoded picture";
    // Taken once: a second load decodes the file itself.
    EXPECT_FALSE(PicturePreload::take((dir / "a.png").string()));
    EXPECT_TRUE(render::TextureAtlas::load(r, xml));
}

// The worker reads each description once: the atlas's maker takes it (once) rather than
// parsing the file again in its frame; one not read ahead, or not queued, is not there.
TEST_F(PicturePreloadTest, TheDescriptionAWorkerReadIsHandedOverOnce) {
    EXPECT_FALSE(PicturePreload::takeDescription(xml)) << "not queued";
    PicturePreload::start({xml});
    awaitDecoded(xml);
    auto read = PicturePreload::takeDescription(xml);
    ASSERT_TRUE(read);
    auto fromFile = render::TextureAtlas::describeFile(xml);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(read->imagePath, "a.png");
    EXPECT_EQ(read->imagePath, fromFile->imagePath);
    ASSERT_EQ(read->frames.size(), 1u);
    const auto& frame = read->frames.at("x");
    EXPECT_EQ(frame.region.width, 8);
    EXPECT_EQ(frame.region.height, 8);
    EXPECT_EQ(render::TextureAtlas::picturePathOf(xml, *read), (dir / "a.png").string());
    EXPECT_FALSE(PicturePreload::takeDescription(xml)) << "taken once";
    EXPECT_TRUE(PicturePreload::take((dir / "a.png").string())) << "the picture is still there";
}

TEST_F(PicturePreloadTest, TakingWaitsForTheWorkerAndGivesEachPictureOnce) {
    PicturePreload::start({xml});
    PicturePreload::start({xml});  // one at a time
    auto picture = PicturePreload::take((dir / "a.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 40);
    EXPECT_EQ(picture->getPixel(3, 3), 0x336699FFu);
    EXPECT_FALSE(PicturePreload::take((dir / "a.png").string()));
    EXPECT_FALSE(PicturePreload::pending());
}

// A screen queues its own pictures behind those still being decoded; asked for out of order,
// a picture no worker has begun is decoded by the one asking rather than after the others.
TEST_F(PicturePreloadTest, PicturesQueuedLaterJoinTheQueueAndComeOutInAnyOrder) {
    std::vector<std::string> xmls;
    for (int i = 0; i < 6; ++i) {
        const std::string n = "p" + std::to_string(i);
        ASSERT_TRUE(media::PictureCodec::writePng(media::Bitmap(8 + i, 4, 0x10203040u + i),
                                                  (dir / (n + ".png")).string()));
        std::ofstream(dir / (n + ".xml")) << "<TextureAtlas imagePath=\"" << n << ".png\"/>";
        xmls.push_back((dir / (n + ".xml")).string());
    }
    PicturePreload::start({xmls[0], xmls[1], xmls[2]});
    PicturePreload::start({xmls[2], xmls[3], xmls[4], xmls[5]});  // p2 once
    EXPECT_FALSE(PicturePreload::has((dir / "none.png").string()));
    EXPECT_FALSE(PicturePreload::ready((dir / "none.png").string()));
    for (int i : {5, 0, 3, 2, 4, 1}) {
        const std::string png = (dir / ("p" + std::to_string(i) + ".png")).string();
        ASSERT_TRUE(PicturePreload::has(png)) << i;
        auto picture = PicturePreload::take(png);
        ASSERT_TRUE(picture) << i;
        EXPECT_EQ(picture->width(), 8 + i);
        EXPECT_EQ(picture->getPixel(1, 1), 0x10203040u + i);
        EXPECT_FALSE(PicturePreload::has(png));
    }
    EXPECT_FALSE(PicturePreload::pending());
    // Queued again once all were taken: the workers start anew.
    PicturePreload::start({xmls[1]});
    EXPECT_TRUE(PicturePreload::take((dir / "p1.png").string()));
}

TEST_F(PicturePreloadTest, AQuitStopsTheWorkerAndDropsItsPictures) {
    PicturePreload::start({xml});
    PicturePreload::cancel();
    EXPECT_FALSE(PicturePreload::pending());
    EXPECT_FALSE(PicturePreload::take((dir / "a.png").string()));
    PixelRenderer r;
    EXPECT_TRUE(render::TextureAtlas::load(r, xml)) << "the load decodes the picture itself";
}

// A screen's pictures decoded beside another batch still running: each batch is taken from,
// told apart and cancelled on its own, and the descriptions are read on the worker.
TEST_F(PicturePreloadTest, BatchesRunSideBySideAndAreCancelledOneByOne) {
    const auto first = PicturePreload::begin({xml, (dir / "none.xml").string()});
    const auto second = PicturePreload::begin({xmlB});
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(PicturePreload::begin({}), 0u) << "nothing to decode";
    EXPECT_EQ(PicturePreload::queued(first), std::vector<std::string>{xml})
        << "a description without a picture is forgotten";
    EXPECT_EQ(PicturePreload::queued(second), std::vector<std::string>{xmlB});
    awaitDecoded(xmlB);
    EXPECT_TRUE(PicturePreload::atlasReady((dir / "c.xml").string())) << "nobody decodes it";

    PixelRenderer r;
    auto b = render::TextureAtlas::load(r, xmlB);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->texture()->width(), 16);
    EXPECT_FALSE(PicturePreload::pending(second)) << "taken from the batch that had it";
    EXPECT_TRUE(PicturePreload::pending(first));

    const auto third = PicturePreload::begin({xmlB});
    PicturePreload::cancel(first);
    EXPECT_FALSE(PicturePreload::pending(first));
    EXPECT_FALSE(PicturePreload::take((dir / "a.png").string())) << "dropped with its batch";
    EXPECT_TRUE(PicturePreload::pending(third)) << "the other batch goes on";
    auto picture = PicturePreload::take((dir / "b.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getPixel(2, 2), 0xCC2200FFu);
    EXPECT_FALSE(PicturePreload::pending());
}

// Pictures queued without a batch while one runs go after it, and are not the batch's to drop.
TEST_F(PicturePreloadTest, PicturesStartedBesideABatchStayWhenTheBatchIsCancelled) {
    const auto batch = PicturePreload::begin({xmlB});
    PicturePreload::start({xml, xmlB});  // b.png once, in the batch
    EXPECT_EQ(PicturePreload::queued(batch), std::vector<std::string>{xmlB});
    PicturePreload::cancel(batch);
    EXPECT_FALSE(PicturePreload::has((dir / "b.png").string())) << "dropped with its batch";
    auto picture = PicturePreload::take((dir / "a.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 40);
    EXPECT_FALSE(PicturePreload::pending());
}

// Pictures let go from several threads at once, some while the releasing thread is ending, are
// all let go; one given after that starts it again.
TEST_F(PicturePreloadTest, ReleasedPicturesAreAllLetGo) {
    auto settled = [] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (PicturePreload::releasing() && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        return !PicturePreload::releasing();
    };
    {
        std::vector<std::jthread> senders;
        for (int t = 0; t < 4; ++t)
            senders.emplace_back([] {
                for (int i = 0; i < 25; ++i) PicturePreload::release(media::Bitmap(256, 256));
            });
    }
    EXPECT_TRUE(settled());
    PicturePreload::release(media::Bitmap());  // nothing to let go
    EXPECT_FALSE(PicturePreload::releasing());
    PicturePreload::release(media::Bitmap(64, 64));
    EXPECT_TRUE(settled());
}

// A picture dropped is never handed out, whether a worker had decoded it or not; the others
// queued stay.
TEST_F(PicturePreloadTest, ADroppedPictureIsNotHandedOut) {
    for (bool decoded : {false, true}) {
        SCOPED_TRACE(decoded ? "decoded" : "maybe not begun");
        PicturePreload::start({xml, xmlB});
        if (decoded) {
            ASSERT_NO_FATAL_FAILURE(awaitDecoded(xml));
        }
        PicturePreload::drop(xml);
        EXPECT_FALSE(PicturePreload::has((dir / "a.png").string()));
        EXPECT_FALSE(PicturePreload::take((dir / "a.png").string()));
        auto b = PicturePreload::take((dir / "b.png").string());
        ASSERT_TRUE(b);
        EXPECT_EQ(b->width(), 16);
        EXPECT_FALSE(PicturePreload::pending());
    }
}

// The workers decode only so many bytes of pictures ahead of those taken (here two pictures'
// worth): the rest of a queue waits undecoded until a take, a drop or a cancel makes room, so a
// whole dish's pictures never wait in memory at once; and a picture asked for out of turn is
// decoded by the one asking.
TEST_F(PicturePreloadTest, OnlyAFewPicturesWaitDecodedAheadOfTheTakes) {
    constexpr std::size_t PICTURE = 8 * 4 * 4;
    PicturePreload::limitAhead(2 * PICTURE);
    std::vector<std::string> xmls, pngs;
    ASSERT_NO_FATAL_FAILURE(smallAtlases("q", 5, xmls, pngs));
    PicturePreload::start(xmls);
    auto settle = [&] {
        // Until the workers stop for room, or (wrongly) run out of pictures.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!PicturePreload::held() && std::chrono::steady_clock::now() < until &&
               !std::all_of(xmls.begin(), xmls.end(),
                            [](const std::string& x) { return PicturePreload::atlasReady(x); }))
            std::this_thread::yield();
    };
    settle();
    ASSERT_TRUE(PicturePreload::held());
    EXPECT_EQ(PicturePreload::decodingAhead(), 2u);
    EXPECT_EQ(PicturePreload::bytesAhead(), 2 * PICTURE) << "sizes read from the headers";
    ASSERT_NO_FATAL_FAILURE(awaitDecoded(xmls[0]));
    ASSERT_NO_FATAL_FAILURE(awaitDecoded(xmls[1]));
    for (int i : {2, 3, 4}) EXPECT_FALSE(PicturePreload::ready(pngs[i])) << "q" << i;

    // A take makes room for the next one in the queue.
    auto first = PicturePreload::take(pngs[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPixel(1, 1), 0x10203040u);
    settle();
    ASSERT_NO_FATAL_FAILURE(awaitDecoded(xmls[2]));
    EXPECT_EQ(PicturePreload::decodingAhead(), 2u);
    EXPECT_FALSE(PicturePreload::ready(pngs[3]));

    // Out of turn: decoded by the taker, the held ones stay held.
    auto last = PicturePreload::take(pngs[4]);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->getPixel(1, 1), 0x10203044u);
    EXPECT_TRUE(PicturePreload::held());
    EXPECT_FALSE(PicturePreload::ready(pngs[3]));

    // A drop makes room too, and the last one comes.
    PicturePreload::drop(xmls[1]);
    settle();
    ASSERT_NO_FATAL_FAILURE(awaitDecoded(xmls[3]));
    EXPECT_FALSE(PicturePreload::held()) << "nothing left to begin";
    for (int i : {2, 3}) {
        auto p = PicturePreload::take(pngs[i]);
        ASSERT_TRUE(p) << i;
        EXPECT_EQ(p->getPixel(1, 1), 0x10203040u + unsigned(i));
    }
    EXPECT_FALSE(PicturePreload::pending());

    // A picture bigger than the limit still decodes ahead, alone.
    PicturePreload::limitAhead(PICTURE / 2);
    PicturePreload::start({xmls[0], xmls[1]});
    ASSERT_NO_FATAL_FAILURE(awaitDecoded(xmls[0]));
    EXPECT_TRUE(PicturePreload::held());
    EXPECT_EQ(PicturePreload::decodingAhead(), 1u);
    EXPECT_TRUE(PicturePreload::take(pngs[0]));
    ASSERT_NO_FATAL_FAILURE(awaitDecoded(xmls[1]));
    EXPECT_TRUE(PicturePreload::take(pngs[1]));
}

// Workers held for room end with a cancel, and a batch cancelled makes room for the others.
TEST_F(PicturePreloadTest, HeldWorkersEndWithACancelAndACancelledBatchMakesRoom) {
    PicturePreload::limitAhead(2 * 8 * 4 * 4);
    std::vector<std::string> xmls, pngs;
    ASSERT_NO_FATAL_FAILURE(smallAtlases("r", 4, xmls, pngs));
    const uint64_t batch = PicturePreload::begin({xmls[0], xmls[1]});
    PicturePreload::start({xmls[2], xmls[3]});
    ASSERT_NO_FATAL_FAILURE(awaitDecoded(xmls[0]));
    ASSERT_NO_FATAL_FAILURE(awaitDecoded(xmls[1]));
    EXPECT_TRUE(PicturePreload::held());
    PicturePreload::cancel(batch);
    ASSERT_NO_FATAL_FAILURE(awaitDecoded(xmls[2]));
    ASSERT_NO_FATAL_FAILURE(awaitDecoded(xmls[3]));
    EXPECT_EQ(PicturePreload::take(pngs[3])->getPixel(1, 1), 0x10203043u);

    PicturePreload::start({xmls[0], xmls[1], xmls[2]});
    ASSERT_NO_FATAL_FAILURE(awaitDecoded(xmls[0]));
    PicturePreload::cancel();  // joins the workers, held or not
    EXPECT_FALSE(PicturePreload::pending());
    EXPECT_FALSE(PicturePreload::held());
}

}  // namespace
