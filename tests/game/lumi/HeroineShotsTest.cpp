// The heroine where the player meets her, drawn by the offscreen software GL renderer and
// written to <build>/shots/heroine/ to be looked at: the shop interior's room, dress-up in her
// worn outfit and with an item tried on, the dish photo's thumbnail, and the cooking screen's
// first frame of a cutting step, and its room drawn as one picture and in its pieces.
// Skipped where no GL context can be made.
#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "BuildPaths.h"
#include "engine/anim/WorldClock.h"
#include "engine/app/App.h"
#include "engine/display/Quad.h"
#include "engine/media/PictureCodec.h"
#include "engine/render/GLRenderer.h"
#include "game/cook/CookObj.h"
#include "game/cook/RecipeStep.h"
#include "game/cook/kit/GasRangeStep.h"
#include "game/cook/kit/LoopProp.h"
#include "game/cook/kit/PanRoastStep.h"
#include "game/manager/DecoMgr.h"
#include "game/objects/lumi/DecoBoard.h"
#include "game/screens/InCook.h"
#include "game/screens/InLumi.h"
#include "game/ui/BgObj.h"
#include "tests/game/deco/DecoFixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using manager::DecoMgr;
using objects::ani::CharAni;

class HeroineShotsTest : public DecoFixture {
  protected:
    void SetUp() override {
        DecoFixture::SetUp();
        if (auto why = useGl("heroine"); !why.empty()) GTEST_SKIP() << why;
        dir = shotDir;
        _clock = harness().app().addFrameEndHook(
            [](bool) { engine::anim::WorldClock::shared().advanceElapsed(); });
    }
    void TearDown() override {
        if (_harness && _clock) harness().app().removeFrameEndHook(_clock);
        engine::anim::WorldClock::shared().clear();
        DecoFixture::TearDown();
    }
    std::vector<uint8_t> shoot(const std::string& name) {
        frames(1);
        auto path = (dir / (name + ".png")).string();
        EXPECT_TRUE(harness().app().writeScreenshot(path)) << path;
        return harness().app().capture();
    }
    // Pixels that differ between two shots inside a stage rectangle.
    static int differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                         engine::Rect r) {
        int n = 0;
        for (int y = std::max(0, int(r.y)); y < std::min(800, int(r.y + r.height)); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(480, int(r.x + r.width)); ++x) {
                size_t i = (static_cast<size_t>(y) * 480 + static_cast<size_t>(x)) * 4;
                if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) +
                        std::abs(a[i + 2] - b[i + 2]) >
                    30)
                    ++n;
            }
        return n;
    }
    // The frame as it stands, drawn again without a step of time.
    std::vector<uint8_t> drawNow() {
        auto& app = harness().app();
        app.stage().render(app.renderer());
        return app.capture();
    }
    // The cooking screen opened on the one step `step` of shop `shop` (null on failure).
    screens::InCook* cookStep(const std::string& step, int shop) {
        cook::CookObj::sources().steps = [step](int, int) {
            return std::vector<std::string>{step};
        };
        auto& shops = manager::ShopMgr::getInstance();
        shops.nowShopId = shop;
        shops.nowMenuId = 0;
        auto* screen = dynamic_cast<screens::InCook*>(_game->screen("cook"));
        if (screen) screen->initialize();
        return screen;
    }
    static constexpr engine::Rect TABLE{0, cook::CookObj::TABLE_Y, 480,
                                        800 - cook::CookObj::TABLE_Y};
    // How much of a shot is drawn (not black).
    static double drawnShare(const std::vector<uint8_t>& px, engine::Rect r) {
        int drawn = 0, all = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x, ++all) {
                size_t i = (static_cast<size_t>(y) * 480 + static_cast<size_t>(x)) * 4;
                drawn += px[i] + px[i + 1] + px[i + 2] > 30;
            }
        return all ? double(drawn) / all : 0;
    }
    // The heroine is drawn: hiding her changes much of her box.
    void expectDrawn(const std::string& name, CharAni& her) {
        SCOPED_TRACE(name);
        auto with = shoot(name);
        const engine::Rect box = her.getBounds(nullptr);
        ASSERT_GT(box.width, 20);
        her.setVisible(false);
        auto without = shoot(name + "_without");
        her.setVisible(true);
        EXPECT_GT(differing(with, without, box), box.width * box.height * 0.15)
            << "box " << box.x << "," << box.y << " " << box.width << "x" << box.height;
    }
    fs::path dir;
    uint64_t _clock = 0;
};

const char* langName(manager::Lang l) {
    return l == manager::Lang::KO ? "ko" : l == manager::Lang::JA ? "ja" : "en";
}

TEST_F(HeroineShotsTest, TheInteriorShowsTheRoomAndHerInEveryLanguage) {
    for (auto lang : {manager::Lang::EN, manager::Lang::KO, manager::Lang::JA}) {
        manager::LangSetting::set(lang);
        if (!_game) makeGame();
        manager::DataMgr::getInstance().init();
        manager::ShopMgr::getInstance().nowShopId = 4;
        auto* interior = dynamic_cast<screens::InGame*>(_game->screen("game"));
        ASSERT_NE(interior, nullptr);
        interior->initialize();
        frames(2);
        auto px = shoot(std::string("interior_") + langName(lang));
        // Walls and floor behind the buttons, not a black screen.
        EXPECT_GT(drawnShare(px, {0, 80, 480, 560}), 0.97) << langName(lang);
        auto her = manager::AniMgr::getInstance().getCharAni();
        expectDrawn(std::string("interior_her_") + langName(lang), *her);
        interior->disposeTemporarily();
    }
}

TEST_F(HeroineShotsTest, DressUpShowsHerWornAndTriedOnAndThePhotoHoldsHerThumbnail) {
    makeGame();
    manager::DataMgr::getInstance().init();
    manager::ShopMgr::getInstance().nowShopId = 1;
    DecoMgr::getInstance().buyCharItem(1, DecoMgr::CATE_CAP, 4);
    auto* interior = dynamic_cast<screens::InGame*>(_game->screen("game"));
    interior->initialize();
    press(interior->button("lumi"));
    wait(1.5);
    auto* lumi = dynamic_cast<screens::InLumi*>(_game->screen("lumi"));
    ASSERT_TRUE(lumi && lumi->initialized());
    auto her = manager::AniMgr::getInstance().getCharAni();
    EXPECT_EQ(her->parent(), _game->getBgObj()->decoLayer());
    EXPECT_EQ(her->worn()[CharAni::CATE_CAP], 4);
    expectDrawn("lumi_worn", *her);
    // A hairstyle tried on shows on her at once.
    auto worn = shoot("lumi_before_try");
    const engine::Rect head = her->zone(0)->getBounds(nullptr);
    lumi->board()->setCate(DecoMgr::CATE_CHAR);
    auto* cell = lumi->board()->cell(DecoMgr::CATE_CHAR, 3);
    ASSERT_NE(cell, nullptr);
    lumi->board()->selectItem(cell);
    frames(2);
    auto tried = shoot("lumi_tried_on");
    EXPECT_GT(differing(worn, tried, head), 200) << "the tried-on hairstyle shows";
    lumi->goBack();
    wait(1.5);
    answerRandomVote();
    // The dress-up upload holds the network cover until it is answered.
    if (auto* r = transport.last("lumi_upload"); r && !r->done)
        transport.answer("lumi_upload", nlohmann::json::object());

    // The dish photo pastes the thumbnail of her taken in the interior.
    interior = dynamic_cast<screens::InGame*>(_game->screen("game"));
    ASSERT_TRUE(interior->initialized());
    press(interior->button("deco"));
    wait(1.5);
    ASSERT_TRUE(her->getCharThumb().has_value());
    const auto& thumb = *her->getCharThumb();
    engine::media::PictureCodec::writePng(thumb, (dir / "thumb.png").string());
    std::set<uint32_t> colours;
    for (int y = 6; y < 6 + 83; ++y)
        for (int x = 6; x < 6 + 86; ++x) colours.insert(thumb.getPixel(x, y) >> 8);
    EXPECT_GT(colours.size(), 20u) << "a picture of her, not a flat square";
    auto* deco = dynamic_cast<screens::InDeco*>(_game->screen("deco"));
    ASSERT_TRUE(deco && deco->initialized())
        << _game->nowScreen() << ::testing::PrintToString(trace);
    press(*deco->photoButton());
    frames(6);
    ASSERT_TRUE(deco->capture().has_value());
    engine::media::PictureCodec::writePng(*deco->capture(), (dir / "photo.png").string());
    wait(ui::PopPhoto::BUTTONS_AT + 0.5);
}

// The cutting step's first frame: both cut lines hidden, nothing red at the stage's origin.
TEST_F(HeroineShotsTest, ACuttingStepStartsWithoutAStrayCutLine) {
    makeGame();
    manager::DataMgr::getInstance().init();
    auto& shops = manager::ShopMgr::getInstance();
    shops.nowShopId = 0;
    shops.nowMenuId = 0;
    auto* cook = dynamic_cast<screens::InCook*>(_game->screen("cook"));
    ASSERT_NE(cook, nullptr);
    cook->initialize();
    // Frame by frame up to the step's start, then its first frame.
    for (int i = 0; i < 120 && !cook->cookObj()->nowScene(); ++i) frames(1);
    ASSERT_NE(cook->cookObj()->nowScene(), nullptr);
    EXPECT_EQ(cook->cookObj()->nowScene()->stepName(), "A_1");
    auto px = shoot("cut_first_frame");
    int red = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 210; ++x) {
            size_t i = (static_cast<size_t>(y) * 480 + static_cast<size_t>(x)) * 4;
            red += px[i] > 200 && px[i + 1] < 110 && px[i + 2] < 110;
        }
    EXPECT_EQ(red, 0) << "a cut line shows at the stage's origin";
    expectDrawn("cook_her", *cook->heroine());
    // The room above the table becomes one picture a second in, and shows what its pieces show.
    frames(61);
    auto& room = *_game->getBgObj();
    ASSERT_TRUE(room.still());
    const engine::Rect above{0, 0, 480, cook::CookObj::TABLE_Y};
    cook->heroine()->setVisible(false);
    auto still = shoot("cook_room_still");
    room.showLive();
    auto live = shoot("cook_room_live");
    EXPECT_GT(drawnShare(still, above), 0.95);
    // All of it but the corner where the step's speech bubble grows in.
    EXPECT_EQ(differing(still, live, {0, 0, 300, above.height}), 0);
    EXPECT_EQ(differing(still, live, {300, 190, 180, above.height - 190}), 0);
    cook->heroine()->setVisible(true);
    cook->disposeTemporarily();
}

// The table with the range and the vessel on it become one picture once they keep still, and
// it shows what they show; what moves a held piece, hides it or slides something between over
// it brings the pieces back in that very frame, and a new picture follows once all is still.
TEST_F(HeroineShotsTest, TheTableAndTheFurnitureOnItBecomeOnePictureThatShowsWhatTheyShow) {
    // Where a pot's lit flame lies: none on the range, wholly under the pot's front, clear of
    // the pot, over the pot.
    enum Lit { NO_POT, UNDER_FRONT, CLEAR_OF_POT, OVER_POT };
    struct Case {
        const char* step;
        int shop;
        Lit lit = NO_POT;
    };
    // A pan, a deep pan, a wok, a fryer, a pot, a steamer on the range; a cutting board; a
    // mixing bowl.
    const Case cases[] = {{"A_5", 0},
                          {"H_6", 7},
                          {"K_7", 10, UNDER_FRONT},
                          {"H_5", 7, UNDER_FRONT},
                          {"D_1", 3, CLEAR_OF_POT},
                          {"F_8", 5, OVER_POT},
                          {"A_1", 0},
                          {"A_2", 0}};
    makeGame();
    manager::DataMgr::getInstance().init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        auto* screen = cookStep(c.step, c.shop);
        ASSERT_NE(screen, nullptr);
        auto& obj = *screen->cookObj();
        auto& still = obj.tableStill();
        frames(60);
        ASSERT_NE(obj.nowScene(), nullptr);
        EXPECT_FALSE(still.shown()) << "not before the pieces have kept still a while";
        frames(cook::TableStill::STEADY_FRAMES + 30);
        ASSERT_TRUE(still.shown());
        const auto held = still.held();
        ASSERT_GE(held.size(), 2u);
        EXPECT_EQ(held.front(), obj.table());
        shoot(std::string("table_still_") + c.step);
        ASSERT_TRUE(still.shown());
        auto* gl = dynamic_cast<engine::render::GLRenderer*>(&harness().app().renderer());
        const int clears = gl ? gl->stageClears() : 0;
        auto pictured = drawNow();
        // The room's and the table's pictures cover the screen before anything blends over
        // them: nothing is cleared.
        if (gl) {
            EXPECT_EQ(gl->stageClears(), clears);
        }
        still.showLive();
        auto live = drawNow();
        EXPECT_GT(drawnShare(live, TABLE), 0.99);
        EXPECT_EQ(differing(pictured, live, TABLE), 0);
        auto* range = dynamic_cast<cook::kit::GasRangeStep*>(obj.nowScene());
        if (!range) {
            screen->disposeTemporarily();
            continue;
        }
        EXPECT_EQ(held[1], range->range.get());

        // A pot's lit flame: wholly under the front drawn over it, it is left out and the
        // vessel over it joins; clear of the pot, it is drawn and the pot joins; over the pot,
        // it is drawn and the pot stays out. The front lifted off it while in the picture: the
        // flame shows in that same frame.
        if (c.lit != NO_POT) {
            ASSERT_NE(range->vesselFront, nullptr);
            range->flame->start();
            frames(cook::TableStill::STEADY_FRAMES + 2);
            ASSERT_TRUE(still.shown());
            const auto lit = still.held();
            EXPECT_EQ(std::count(lit.begin(), lit.end(), range->dropTarget),
                      c.lit == OVER_POT ? 0 : 1);
            EXPECT_EQ(range->flame->inPicture(), c.lit == UNDER_FRONT);
            auto litPictured = drawNow();
            still.showLive();
            EXPECT_EQ(differing(litPictured, drawNow(), TABLE), 0);
        }
        if (auto* front = range->vesselFront; c.lit == UNDER_FRONT) {
            frames(cook::TableStill::STEADY_FRAMES + 2);
            ASSERT_TRUE(still.shown());
            front->setY(front->y() - 40);
            auto lifted = drawNow();
            EXPECT_FALSE(still.shown());
            EXPECT_FALSE(range->flame->inPicture());
            still.showLive();
            EXPECT_EQ(differing(lifted, drawNow(), TABLE), 0);
            range->flame->setVisible(false);
            EXPECT_GT(differing(lifted, drawNow(), TABLE), 0) << "the flame shows below the front";
            range->flame->setVisible(true);
            front->setY(front->y() + 40);
        }
        if (c.lit != NO_POT) range->flame->stop();

        // Moved while in the picture: drawn where it now is, in the same frame.
        frames(cook::TableStill::STEADY_FRAMES + 2);
        ASSERT_TRUE(still.shown());
        range->range->setX(range->range->x() + 7);
        auto moved = drawNow();
        EXPECT_FALSE(still.shown());
        still.showLive();
        EXPECT_EQ(differing(moved, drawNow(), TABLE), 0);
        // Hidden while in the picture: gone in the same frame, and hidden it stays.
        frames(cook::TableStill::STEADY_FRAMES + 2);
        ASSERT_TRUE(still.shown());
        range->range->setVisible(false);
        auto hidden = drawNow();
        EXPECT_FALSE(still.shown());
        still.showLive();
        EXPECT_EQ(differing(hidden, drawNow(), TABLE), 0);
        EXPECT_FALSE(range->range->visible());
        // Once still again, a picture without it.
        frames(cook::TableStill::STEADY_FRAMES + 2);
        ASSERT_TRUE(still.shown());
        const auto after = still.held();
        EXPECT_EQ(std::count(after.begin(), after.end(), range->range.get()), 0);
        // Something new drawn between the range and the pan, over the pan: the pan covers it,
        // as it does live.
        if (auto* pan = dynamic_cast<cook::kit::PanRoastStep*>(range); pan && pan->pan) {
            frames(cook::TableStill::STEADY_FRAMES + 2);
            ASSERT_TRUE(still.shown());
            auto spot = std::make_shared<engine::display::Quad>(40, 40, 0xFF00FF);
            spot->setPosition(pan->pan->getBounds(pan).x + 100, pan->pan->getBounds(pan).y + 60);
            pan->addChildAt(spot, pan->getChildIndex(pan->pan.get()));
            auto under = drawNow();
            still.showLive();
            EXPECT_EQ(differing(under, drawNow(), TABLE), 0);
            spot->removeFromParent();
        }
        // Something drawn between the table and a held piece that comes over it.
        if (range->flame) {
            range->flame->setY(range->flame->y() - 150);
            auto over = drawNow();
            still.showLive();
            EXPECT_EQ(differing(over, drawNow(), TABLE), 0);
        }
        // Torn down with the cook: no picture left (the screen then lets the cook go).
        obj.disposeTemporarily();
        EXPECT_FALSE(still.shown());
        screen->disposeTemporarily();
    }
    cook::CookObj::sources().steps = nullptr;
}

// Every pot, wok, fryer and steamer on the range, its flame lit: the frame with the table's
// picture (the flame left out where the front hides it) is the frame drawn live, whatever the
// flame's flicker.
TEST_F(HeroineShotsTest, EveryPotOnTheRangeWithItsFlameLitDrawsWithThePictureAsLive) {
    struct Case {
        const char* step;
        int shop;
    };
    // Each kind, and each front's art.
    const Case cases[] = {{"K_7", 10}, {"H_5", 7}, {"K_3", 10}, {"J_8", 9},
                          {"D_1", 3},  {"F_4", 5}, {"F_3", 5},  {"G_2", 6},
                          {"F_8", 5},  {"J_9", 9}, {"D_12", 3}, {"L_16", 11}};
    makeGame();
    manager::DataMgr::getInstance().init();
    int hidden = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        auto* screen = cookStep(c.step, c.shop);
        ASSERT_NE(screen, nullptr);
        auto& obj = *screen->cookObj();
        auto& still = obj.tableStill();
        frames(30);
        auto* range = dynamic_cast<cook::kit::GasRangeStep*>(obj.nowScene());
        ASSERT_NE(range, nullptr);
        ASSERT_NE(range->flame, nullptr);
        range->flame->start();
        // Two looks half the flicker apart.
        for (int k = 0; k < 2; ++k) {
            frames(cook::TableStill::STEADY_FRAMES + 6);
            ASSERT_TRUE(still.shown());
            hidden += range->flame->inPicture() ? 1 : 0;
            auto pictured = drawNow();
            still.showLive();
            EXPECT_EQ(differing(pictured, drawNow(), TABLE), 0) << k;
        }
        obj.disposeTemporarily();
        screen->disposeTemporarily();
    }
    EXPECT_GT(hidden, 0);
    cook::CookObj::sources().steps = nullptr;
}

}  // namespace
}  // namespace game::testing
