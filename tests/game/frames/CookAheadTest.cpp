// The loading cover that leads from the shop interior to cooking is used to make ready what the
// first cooking frame needs: its pictures decode on a worker from the first frame and each
// later frame makes one part, so the frame that enters cooking only takes them. Entering with
// nothing ready still works, and what is made ahead goes when cooking is not entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/anim/WorldClock.h"
#include "engine/display/Image.h"
#include "engine/media/PictureCodec.h"
#include "engine/render/AtlasPrefetch.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PicturePreload.h"
#include "game/AssetEmbeds_1x.h"
#include "game/cook/CookObj.h"
#include "game/cook/RecipeRegistry.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/deco/DecoObj.h"
#include "game/screens/InCook.h"
#include "game/screens/InGame.h"
#include "game/ui/BgObj.h"
#include "game/ui/LoadingObj.h"
#include "tests/game/frames/OneStepCookFixture.h"

namespace game::testing {
namespace {

using engine::render::PicturePreload;
using manager::AniMgr;

uint64_t sumOf(const uint8_t* p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Keeps pictures, as the GL renderer does, and remembers a sum of each texture's pixels; each
// is made whole.
class PixelRenderer : public engine::render::NullRenderer {
  public:
    bool wantsPixels() const override { return true; }
    bool supportsTextureRegions() const override { return false; }
    engine::render::TexturePtr createTexture(int w, int h, const uint8_t* rgba) override {
        auto t = NullRenderer::createTexture(w, h, rgba);
        if (rgba) sums[t->uid()] = sumOf(rgba, size_t(w) * size_t(h) * 4);
        return t;
    }
    std::map<uint64_t, uint64_t> sums;  // texture uid -> pixels
};

// The pixels of an embedded picture, read from its file here.
uint64_t pictureSum(const std::string& embed) {
    const auto* e = AssetEmbeds_1x::find(embed);
    if (!e) return 0;
    auto b = engine::media::PictureCodec::decodeFile(Assets::path(e->file));
    return b ? sumOf(b->data(), b->byteSize()) : 0;
}

class CookAheadTest : public OneStepCookFixture {
  protected:
    // A fresh root, the shop interior of shop 0 up.
    void openInterior(bool pixels) {
        if (_game) {
            _game->removeFromParent(true);
            _game.reset();
        }
        engine::core::Juggler::main().purge();
        engine::anim::WorldClock::shared().clear();
        AniMgr::resetInstance();
        Assets::reset();
        Assets::setRenderer(pixels ? static_cast<engine::render::Renderer*>(&_pixels)
                                   : &harness().app().renderer());
        makeGame();
        manager::ShopMgr::getInstance().nowShopId = 0;
        manager::ShopMgr::getInstance().nowMenuId = 0;
        _game->screen("game")->initialize();
        frames(2);
    }
    void go(const std::string& id, bool cover) {
        events::NavigationEvent ev({.id = id, .ani = cover});
        _game->dispatchEvent(ev);
    }
    // The screen change the cover would make later is not made: the test enters by hand.
    void dropCoverChange() { engine::core::Juggler::main().removeDelayedCalls(_game.get()); }
    static void awaitDecoded(const std::string& embed) {
        // The worker's own pace, whatever the machine's load.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!Assets::atlasReady(embed) && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        ASSERT_TRUE(Assets::atlasReady(embed)) << embed;
    }
    static void awaitFirstPictures() {
        for (const char* e : {"AtlasTextureTableXml", "AtlasTextureCookUIXml", "CookTextureX"})
            awaitDecoded(e);
        // And the cooking animations' skeleton data, read on a worker of its own.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!AniMgr::getInstance().partReady(AniMgr::COOK) &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        ASSERT_TRUE(AniMgr::getInstance().partReady(AniMgr::COOK));
    }
    // The descriptions of the dish's atlases its steps load later and not loaded yet, in the
    // order the worker was given them.
    static std::vector<std::string> dishXmls() {
        // The dish is one cutting board, which draws from its own atlas only: that one and the
        // reward's popups.
        const std::pair<const char*, const char*> atlases[] = {{"Cut", "AtlasTextureCutXml"},
                                                               {"Popup", "AtlasTexturePopupXml"}};
        std::vector<std::string> out;
        for (const auto& [name, embed] : atlases)
            if (!Assets::isResident(name)) out.push_back(Assets::atlasXmlPath(embed));
        return out;
    }
    // What the stage draws now, under the cover: quads by what they show (the pixels of the
    // texture, the room's own pictures, or anything else).
    std::map<std::string, int> drawn() {
        std::set<uint64_t> roomTextures;
        for (const auto& c : room().children())
            if (auto* img = dynamic_cast<engine::display::Image*>(c.get()))
                if (img->frame().texture) roomTextures.insert(img->frame().texture->uid());
        auto& cover = _game->loading();
        const bool shown = cover.visible();
        cover.setVisible(false);
        engine::render::NullRenderer recorder;
        recorder.setRecording(true);
        harness().stage().render(recorder);
        cover.setVisible(shown);
        std::map<std::string, int> out;
        for (const auto* q : recorder.quads()) {
            auto it = _pixels.sums.find(q->texture);
            if (it != _pixels.sums.end())
                ++out[std::to_string(it->second)];
            else
                ++out[roomTextures.count(q->texture) ? "room" : "other"];
        }
        return out;
    }
    PixelRenderer _pixels;
};

// With every picture decoded, the cover's frames make one part each, the first frame (the
// cover's own first drawing) none, and stop once all are made.
TEST_F(CookAheadTest, TheCoversFramesMakeOnePartEachOnceItsPictureIsDecoded) {
    for (bool pixels : {true, false}) {
        SCOPED_TRACE(pixels ? "pixels" : "sizes only");
        openInterior(pixels);
        auto& ani = AniMgr::getInstance();
        go("gameToCook", true);
        ASSERT_NE(cooking().ahead(), nullptr);
        EXPECT_EQ(cooking().ahead()->batch() != 0, pixels) << "no pixels: nothing to decode";
        awaitFirstPictures();
        struct After {
            bool aniLoaded, table, cookUI, done;
        };
        const After expected[] = {{false, false, false, false},  // the cover's first frame
                                  {false, false, false, false},  // the skeleton data
                                  {true, false, false, false},   // their atlas
                                  {true, true, false, false},   {true, true, true, false},
                                  {true, true, true, true}};  // the controller's sounds asked for
        for (size_t f = 0; f < std::size(expected); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f + 1));
            frames(1);
            ASSERT_NE(cooking().ahead(), nullptr);
            EXPECT_EQ(ani.isLoaded(AniMgr::COOK), expected[f].aniLoaded);
            EXPECT_EQ(Assets::isResident("Table"), expected[f].table);
            EXPECT_EQ(Assets::isResident("CookUI"), expected[f].cookUI);
            EXPECT_EQ(cooking().ahead()->done(), expected[f].done);
        }
        EXPECT_FALSE(engine::core::Juggler::main().containsDelayedCalls(&cooking()))
            << "done: no call a frame any more";
        wait(0.4);
        ASSERT_TRUE(cooking().initialized());
        EXPECT_EQ(cooking().ahead(), nullptr) << "taken";
    }
}

// The cooking animations' skeleton data is read and parsed on a worker from the cover's first
// frame, so the frame that makes it only takes the result; the cooking screen's armatures are
// built from it. A cover that ends elsewhere lets the reading go with what was made.
TEST_F(CookAheadTest, TheCookingAnimationsAreReadOnAWorkerUnderTheCover) {
    openInterior(true);
    auto& ani = AniMgr::getInstance();
    ASSERT_FALSE(ani.isLoaded(AniMgr::COOK));
    EXPECT_FALSE(ani.readingAhead(AniMgr::COOK));
    go("gameToCook", true);
    EXPECT_TRUE(ani.readingAhead(AniMgr::COOK)) << "asked for with the cover";
    awaitFirstPictures();
    frames(3);
    ASSERT_TRUE(ani.isLoaded(AniMgr::COOK));
    EXPECT_FALSE(ani.readingAhead(AniMgr::COOK)) << "taken";
    EXPECT_TRUE(ani.getFactory(AniMgr::COOK)->hasArmature("successTxt"));
    wait(0.4);
    ASSERT_TRUE(cooking().initialized());
    EXPECT_NE(ani.getFactory(AniMgr::COOK)->buildArmature("fireworkAni"), nullptr);

    for (int at : {0, 1}) {
        SCOPED_TRACE("street entered after frame " + std::to_string(at));
        openInterior(true);
        go("gameToCook", true);
        frames(at);
        dropCoverChange();
        go("gameToStreet", false);
        EXPECT_FALSE(AniMgr::getInstance().readingAhead(AniMgr::COOK));
        EXPECT_FALSE(AniMgr::getInstance().isLoaded(AniMgr::COOK));
    }
}

// Entered at any moment of the cover, or without one: the first cooking frame draws the same
// (the table, the heroine, the room) from the same pixels, and the dish's pictures are still
// decoding for its steps.
TEST_F(CookAheadTest, TheFirstCookingFrameIsTheSameWhateverWasReadyAhead) {
    struct Case {
        const char* what;
        int coverFrames;  // -1: no cover
        bool decoded;     // the worker done with the first pictures
    };
    const Case cases[] = {{"no cover", -1, false},
                          {"the cover just begun", 0, false},
                          {"two frames of cover", 2, false},
                          {"the cover nearly over", 23, true}};
    const uint64_t table = pictureSum("AtlasTextureTable"),
                   cookUI = pictureSum("AtlasTextureCookUI"), heroine = pictureSum("CharTextureT");
    ASSERT_NE(table, 0u);
    std::map<std::string, int> first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openInterior(true);
        if (c.coverFrames >= 0) {
            go("gameToCook", true);
            if (c.decoded) awaitFirstPictures();
            frames(c.coverFrames);
            dropCoverChange();
        }
        engine::core::Random::game().seed(11);
        go("gameToCook", false);
        ASSERT_TRUE(cooking().initialized());
        EXPECT_EQ(cooking().ahead(), nullptr);
        // The first pictures were taken from the worker; the dish's wait for the steps.
        EXPECT_EQ(PicturePreload::queued(cooking().pictureBatch()), dishXmls());
        frames(1);
        auto shown = drawn();
        EXPECT_GT(shown[std::to_string(table)], 0) << "the table";
        EXPECT_GT(shown[std::to_string(cookUI)], 0) << "the cooking buttons";
        EXPECT_GT(shown[std::to_string(heroine)], 0) << "the heroine";
        EXPECT_GT(shown["room"], 0) << "the room";
        EXPECT_TRUE(room().visible());
        EXPECT_EQ(cooking().heroine()->parent(), &cooking());
        if (first.empty())
            first = shown;
        else
            EXPECT_EQ(shown, first);
    }
}

// The cover ends elsewhere (another screen entered) or the root goes while the cooking screen
// is being made ready: what was made and the worker go, and nothing calls into what is gone
// (the sanitizers watch).
TEST_F(CookAheadTest, WhatIsMadeAheadGoesWhenCookingIsNotEntered) {
    for (bool removeRoot : {false, true}) {
        for (int at : {0, 1, 3, 6}) {
            SCOPED_TRACE(std::string(removeRoot ? "root removed" : "street entered") +
                         " after frame " + std::to_string(at));
            openInterior(true);
            go("gameToCook", true);
            ASSERT_NE(cooking().ahead(), nullptr);
            const uint64_t batch = cooking().ahead()->batch();
            ASSERT_NE(batch, 0u);
            if (at == 6) awaitFirstPictures();
            frames(at);
            if (removeRoot) {
                _game->removeFromParent(true);
                _game.reset();
            } else {
                dropCoverChange();
                go("gameToStreet", false);
                EXPECT_EQ(cooking().ahead(), nullptr);
            }
            EXPECT_FALSE(PicturePreload::pending(batch));
            EXPECT_FALSE(Assets::isResident("Table"));
            EXPECT_FALSE(Assets::isResident("CookUI"));
            EXPECT_FALSE(AniMgr::getInstance().isLoaded(AniMgr::COOK));
            frames(30);
            EXPECT_FALSE(Assets::isResident("Table"));
            if (!removeRoot) {
                EXPECT_FALSE(cooking().initialized());
            }
        }
    }
}

// What the workers decode ahead for a dish is what its steps draw from, the first step's
// atlases first: the cutting board's only when a step cuts, before the tools when the first
// one does.
TEST_F(CookAheadTest, WhatIsDecodedAheadIsWhatTheDishsStepsUse) {
    struct Case {
        std::vector<std::string> steps;
        std::vector<std::string> atlases;
    };
    const Case cases[] = {
        {{"A_1", "A_2"}, {"Cook0", "Cut", "ToolR", "ToolS", "Popup"}},
        {{"A_2", "A_1"}, {"Cook0", "ToolR", "ToolS", "Cut", "Popup"}},
        {{"A_2", "A_3"}, {"Cook0", "ToolR", "ToolS", "Popup"}},
        // The pie shop's lattice plays the board's cutting without being a board step.
        // Neither draws from the small tools.
        {{"L_6", "L_7"}, {"Cook11", "ToolR", "Cut", "Popup"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.steps));
        std::vector<std::string> names;
        const int shop = c.steps.front()[0] - 'A';
        for (const auto& [name, embed] : cook::CookObj::dishAtlases({shop}, c.steps))
            names.push_back(name);
        EXPECT_EQ(names, c.atlases);
    }
    // The cover's batch holds the same, of the menu being cooked.
    cook::CookObj::sources().steps = [](int, int) {
        return std::vector<std::string>{"A_2", "A_3"};
    };
    openInterior(true);
    go("gameToCook", true);
    ASSERT_NE(cooking().ahead(), nullptr);
    const auto queued = PicturePreload::queued(cooking().ahead()->batch());
    EXPECT_EQ(std::count(queued.begin(), queued.end(), Assets::atlasXmlPath("AtlasTextureCutXml")),
              0)
        << "no step cuts";
    EXPECT_EQ(
        std::count(queued.begin(), queued.end(), Assets::atlasXmlPath("AtlasTextureToolRXml")), 1);
}

// A step's atlases come with the change into it or into the step before it, the reward's
// popups with the last step: what is two steps away is neither made nor decoding.
TEST_F(CookAheadTest, TheDishsAtlasesComeWithTheStepShownOrTheNext) {
    struct Case {
        const char* shown;
        std::vector<std::string> rest;
        std::vector<std::string> atlases;
    };
    const Case cases[] = {
        {"A_1", {"A_2"}, {"Cook0", "Cut", "ToolR", "ToolS"}},
        {"A_2", {"A_1"}, {"Cook0", "ToolR", "ToolS", "Cut"}},
        {"A_2", {"A_3", "A_1"}, {"Cook0", "ToolR", "ToolS"}},
        {"A_2", {}, {"Cook0", "ToolR", "ToolS", "Popup"}},
        // A board alone draws from none of the shop's pictures or tools.
        {"A_1", {}, {"Cut", "Popup"}},
        {"L_7", {}, {"Cook11", "Cut", "ToolR", "Popup"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " then " + ::testing::PrintToString(c.rest));
        std::vector<std::string> names;
        for (const auto& [name, embed] :
             cook::CookObj::wantedAtlases({c.shown[0] - 'A'}, c.shown, c.rest))
            names.push_back(name);
        EXPECT_EQ(names, c.atlases);
    }

    // A dish of three steps, the last one on the cutting board.
    cook::CookObj::sources().steps = [](int, int) {
        return std::vector<std::string>{"A_2", "A_3", "A_1"};
    };
    openInterior(true);
    ASSERT_FALSE(Assets::isResident("Popup"));
    const std::string cutPicture = Assets::path(AssetEmbeds_1x::find("AtlasTextureCut")->file),
                      popupPicture = Assets::path(AssetEmbeds_1x::find("AtlasTexturePopup")->file);
    go("gameToCook", true);
    ASSERT_NE(cooking().ahead(), nullptr);
    {
        const auto queued = PicturePreload::queued(cooking().ahead()->batch());
        for (const char* far : {"AtlasTextureCutXml", "AtlasTexturePopupXml"})
            EXPECT_EQ(std::count(queued.begin(), queued.end(), Assets::atlasXmlPath(far)), 0)
                << far << " is not the first steps'";
    }
    wait(0.5 + cook::CookObj::CHANGE_TIME + 1.5);
    auto& cook = *cooking().cookObj();
    ASSERT_EQ(cook.nowScene()->stepName(), "A_2");
    ASSERT_NE(cook.prefetch(), nullptr);
    EXPECT_TRUE(cook.prefetch()->has("ToolR"));
    for (const char* name : {"Cut", "Popup"}) {
        EXPECT_FALSE(cook.prefetch()->has(name)) << name;
        EXPECT_FALSE(Assets::isResident(name)) << name;
    }
    EXPECT_FALSE(PicturePreload::has(cutPicture)) << "not decoding";
    EXPECT_FALSE(PicturePreload::has(popupPicture));

    // Into the bowl before the board: the board's atlas is asked for, made while the bowl is
    // played.
    cook.nextScene();
    wait(cook::CookObj::CHANGE_TIME + 1.5);
    ASSERT_EQ(cook.nowScene()->stepName(), "A_3");
    // Asked for (made as the decoder gets to it, whatever the machine's pace).
    EXPECT_TRUE(cook.prefetch()->has("Cut"));
    EXPECT_FALSE(cook.prefetch()->has("Popup"));
    EXPECT_FALSE(PicturePreload::has(popupPicture));

    // The last step: the reward's popups come too, and the board draws its own pixels.
    cook.nextScene();
    wait(cook::CookObj::CHANGE_TIME + 1.5);
    ASSERT_EQ(cook.nowScene()->stepName(), "A_1");
    EXPECT_TRUE(cook.prefetch()->has("Popup"));
    // Each of its textures holds the rows of the picture file it stands for.
    auto file = engine::media::PictureCodec::decodeFile(cutPicture);
    ASSERT_TRUE(file);
    const auto shown = drawn();
    int y = 0, boardQuads = 0;
    for (const auto& t : Assets::getAtlasCut()->textures()) {
        auto rows = file->crop(0, y, t->width(), t->height());
        y += t->height();
        const std::string sum = std::to_string(sumOf(rows.data(), rows.byteSize()));
        ASSERT_TRUE(_pixels.sums.count(t->uid()));
        EXPECT_EQ(std::to_string(_pixels.sums.at(t->uid())), sum);
        boardQuads += shown.count(sum) ? shown.at(sum) : 0;
    }
    EXPECT_EQ(y, file->height());
    EXPECT_GT(boardQuads, 0) << "the board drawn from the atlas made late";
    EXPECT_TRUE(engine::render::TextureAtlas::missingFrames().empty());
}

// The cutting board's atlas goes once no step left cuts, the dish's atlases once it ends; a
// screen whose atlases were freed and is shown again draws the same pixels.
TEST_F(CookAheadTest, FreedAtlasesComeBackDrawingTheSamePixels) {
    cook::CookObj::sources().steps = [](int, int) {
        return std::vector<std::string>{"A_1", "A_2"};
    };
    openInterior(true);
    auto enter = [this] {
        engine::core::Random::game().seed(11);
        go("gameToCook", true);
        wait(0.5);
        // The step scene has changed in and waits for its first action.
        wait(cook::CookObj::CHANGE_TIME + 1.5);
        return drawn();
    };
    const auto first = enter();
    ASSERT_TRUE(cooking().initialized());
    ASSERT_EQ(cooking().cookObj()->nowScene()->stepName(), "A_1");
    std::weak_ptr<engine::render::TextureAtlas> cut = Assets::getAtlasCut();
    int boardQuads = 0;
    for (const auto& t : Assets::getAtlasCut()->textures())
        if (auto it = _pixels.sums.find(t->uid()); it != _pixels.sums.end())
            boardQuads +=
                first.count(std::to_string(it->second)) ? first.at(std::to_string(it->second)) : 0;
    EXPECT_GT(boardQuads, 0) << "the board's pictures drawn";
    std::weak_ptr<engine::render::TextureAtlas> shop = Assets::getAtlasCook(0);
    // On to the bowl: nothing cuts any more.
    cooking().cookObj()->nextScene();
    frames(2);
    EXPECT_TRUE(cut.expired()) << "the board's atlas is let go of";
    EXPECT_FALSE(Assets::isResident("Cut"));
    EXPECT_FALSE(shop.expired()) << "the bowl still draws the shop's";
    // Back to the interior: the dish's atlases go.
    go("cookToGame", true);
    wait(0.5);
    ASSERT_EQ(_game->nowScreen(), "Game");
    EXPECT_TRUE(shop.expired());
    for (const char* a : {"Cook0", "Cut", "Table", "CookUI", "ToolR", "ToolS"})
        EXPECT_FALSE(Assets::isResident(a)) << a;
    wait(2);
    // Cooked again: made anew, the same pictures.
    EXPECT_EQ(enter(), first);
    EXPECT_TRUE(engine::render::TextureAtlas::missingFrames().empty());
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Leaving a dish takes its atlases out of the cache in the frame that shows the shop interior
// and frees them over the frames after it, one a frame: freeing every texture at once cost that
// frame milliseconds. Cooking again, or the root going, before they are all freed lets the rest
// go at once.
TEST_F(CookAheadTest, TheDishsAtlasesGoOneAFrameAfterTheInteriorShows) {
    cook::CookObj::sources().steps = [](int, int) {
        return std::vector<std::string>{"A_1", "A_2"};
    };
    enum class Then { Stay, CookAgain, RootGone };
    for (Then then : {Then::Stay, Then::CookAgain, Then::RootGone}) {
        SCOPED_TRACE(then == Then::Stay        ? "stays"
                     : then == Then::CookAgain ? "cooks again"
                                               : "gone");
        openInterior(true);
        go("gameToCook", true);
        wait(0.5 + cook::CookObj::CHANGE_TIME + 1.5);
        ASSERT_TRUE(cooking().initialized());
        ASSERT_EQ(cooking().cookObj()->nowScene()->stepName(), "A_1");
        // The dish's atlases its board step has made (the table's, the buttons' and the
        // board's at least).
        const std::pair<const char*, std::shared_ptr<engine::render::TextureAtlas> (*)()> dish[] = {
            {"Table", &Assets::getAtlasTable}, {"ToolR", &Assets::getAtlasToolR},
            {"ToolS", &Assets::getAtlasToolS}, {"CookUI", &Assets::getAtlasCookUI},
            {"Cut", &Assets::getAtlasCut},     {"Cook0", [] { return Assets::getAtlasCook(0); }}};
        std::vector<std::string> made;
        std::vector<std::weak_ptr<engine::render::TextureAtlas>> atlases;
        for (const auto& [name, get] : dish) {
            if (!Assets::isResident(name)) continue;
            made.push_back(name);
            atlases.push_back(get());
        }
        for (const char* name : {"Table", "CookUI", "Cut"})
            ASSERT_NE(std::find(made.begin(), made.end(), name), made.end()) << name;
        auto alive = [&] {
            return std::count_if(atlases.begin(), atlases.end(),
                                 [](const auto& a) { return !a.expired(); });
        };
        go("cookToGame", true);
        int cover = 0;
        while (_game->nowScreen() != "Game" && cover++ < 60) frames(1);
        ASSERT_EQ(_game->nowScreen(), "Game");
        // The frame that shows the interior: out of the cache, the table's and the buttons'
        // (and whatever else the dish still held) not freed yet.
        EXPECT_TRUE(_game->screen("game")->initialized());
        for (const auto& name : made) EXPECT_FALSE(Assets::isResident(name)) << name;
        for (const char* name : {"Table", "CookUI"}) {
            const auto at = std::find(made.begin(), made.end(), name) - made.begin();
            EXPECT_FALSE(atlases[size_t(at)].expired()) << name;
        }
        const long leaving = alive();
        EXPECT_GE(leaving, 2);
        EXPECT_EQ(long(cooking().atlasesLeaving()), leaving);
        auto& ani = AniMgr::getInstance();
        EXPECT_TRUE(ani.isLoaded(AniMgr::COOK)) << "the cooking animations' data goes later too";
        frames(1);
        EXPECT_EQ(alive(), leaving - 1) << "one the next frame";
        if (then == Then::Stay) {
            for (long left = leaving - 2; left >= 0; --left) {
                EXPECT_TRUE(ani.isLoaded(AniMgr::COOK));
                frames(1);
                EXPECT_EQ(alive(), left) << "one a frame";
            }
            EXPECT_FALSE(ani.isLoaded(AniMgr::COOK)) << "with the last atlas";
            EXPECT_EQ(cooking().atlasesLeaving(), 0u);
            frames(1);  // the frame after them, which lets the held popups open
            EXPECT_FALSE(engine::core::Juggler::main().containsDelayedCalls(&cooking()))
                << "no call a frame once all are freed";
        } else if (then == Then::CookAgain) {
            go("gameToCook", true);
            EXPECT_EQ(alive(), 0) << "the rest go as the cover rises";
            wait(0.5 + cook::CookObj::CHANGE_TIME + 1.5);
            ASSERT_TRUE(cooking().initialized());
            EXPECT_EQ(cooking().cookObj()->nowScene()->stepName(), "A_1");
            EXPECT_TRUE(engine::render::TextureAtlas::missingFrames().empty());
        } else {
            _game->removeFromParent(true);
            _game.reset();
            EXPECT_EQ(alive(), 0);
            EXPECT_FALSE(ani.isLoaded(AniMgr::COOK));
            frames(10);  // nothing calls into the screen gone (the sanitizers watch)
        }
    }
}

// A finished dish's step objects go one a frame under the cover that leads back to the shop
// (all at once they cost the frame that shows it a millisecond); a dish left early keeps them
// for its tear-down, as its running step may still end under the cover.
TEST_F(CookAheadTest, AFinishedDishsStepsGoOneAFrameUnderTheCover) {
    for (bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "finished" : "left early");
        openInterior(false);
        go("gameToCook", true);
        wait(0.5 + cook::CookObj::CHANGE_TIME + 0.5);
        auto* dish = cooking().cookObj();
        ASSERT_NE(dish, nullptr);
        ASSERT_EQ(dish->state(), cook::CookObj::State::Running);
        const cook::RecipeRegistry* registry = dish->registry();
        ASSERT_NE(registry, nullptr);
        const size_t steps = registry->stepsLeft();
        // The cover shows for longer than shop 0 has steps.
        ASSERT_GT(steps, 2u);
        ASSERT_LT(steps, size_t(Game::CHANGE_DELAY * 60) - 2);
        if (finished) {
            dish->clearScene();
            for (int f = 0; f < 60 * 10 && dish->state() != cook::CookObj::State::Leaving; ++f)
                frames(1);
        } else {
            go("cookToGame", true);
        }
        ASSERT_EQ(_game->nowScreen(), "Cook");
        EXPECT_EQ(registry->stepsLeft(), steps) << "none in the frame the cover rises";
        if (!finished) {
            frames(int(Game::CHANGE_DELAY * 60) - 2);
            EXPECT_EQ(registry->stepsLeft(), steps) << "kept for the tear-down";
        } else {
            EXPECT_EQ(dish->nowScene(), nullptr) << "the step done is handed out no more";
            for (size_t left = steps; left-- > 0;) {
                frames(1);
                ASSERT_EQ(_game->nowScreen(), "Cook");
                EXPECT_EQ(registry->stepsLeft(), left) << "one a frame";
            }
            EXPECT_EQ(registry->getRecipe("A_1"), nullptr);
        }
        for (int f = 0; f < 60 && _game->nowScreen() != "Game"; ++f) frames(1);
        ASSERT_EQ(_game->nowScreen(), "Game");
        EXPECT_EQ(cooking().cookObj(), nullptr);
        frames(3);  // nothing calls into the steps gone (the sanitizers watch)
    }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// While cooking shows the room as one picture, the room's items draw nothing: their atlas is let
// go of, and comes back with the dish's last step, so the shop interior after the dish draws the
// room with the very pixels it drew before. Drawn again while still cooking (the picture made
// anew), the items take their pictures back at once.
TEST_F(CookAheadTest, TheRoomsItemAtlasGoesWhileTheRoomIsAPictureAndComesBackTheSame) {
    cook::CookObj::sources().steps = [](int, int) {
        return std::vector<std::string>{"A_1", "A_2"};
    };
    openInterior(true);
    int items = 0;
    for (const auto& c : room().decoLayer()->children())
        items += dynamic_cast<objects::deco::DecoObj*>(c.get()) != nullptr;
    ASSERT_GT(items, 0) << "the shop's room has items";
    const auto before = drawn();
    std::weak_ptr<engine::render::TextureAtlas> itemAtlas = Assets::getLumi2();
    go("gameToCook", true);
    wait(0.5 + cook::CookObj::CHANGE_TIME + 1.5);
    ASSERT_TRUE(cooking().initialized());
    ASSERT_TRUE(room().still());
    EXPECT_FALSE(Assets::isResident(ui::BgObj::ITEM_ATLAS));
    EXPECT_TRUE(itemAtlas.expired()) << "no item holds its texture";
    // The picture made again: the items draw into it from their atlas, made anew.
    room().showStill({0, 0, 480, 260});
    ASSERT_TRUE(room().still());
    EXPECT_FALSE(Assets::isResident(ui::BgObj::ITEM_ATLAS)) << "let go of again";
    // The last step: the atlas comes back while it plays.
    cooking().cookObj()->nextScene();
    wait(cook::CookObj::CHANGE_TIME + 1.5);
    ASSERT_EQ(cooking().cookObj()->nowScene()->stepName(), "A_2");
    go("cookToGame", true);
    wait(0.5);
    ASSERT_EQ(_game->nowScreen(), "Game");
    EXPECT_FALSE(room().still());
    EXPECT_TRUE(Assets::isResident(ui::BgObj::ITEM_ATLAS));
    EXPECT_EQ(drawn(), before) << "the room as it was drawn before cooking";
    EXPECT_TRUE(engine::render::TextureAtlas::missingFrames().empty());
}

}  // namespace
}  // namespace game::testing
