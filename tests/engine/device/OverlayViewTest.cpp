#include <gtest/gtest.h>

#include "engine/device/DesktopBilling.h"
#include "engine/device/DesktopHelper.h"
#include "engine/device/DesktopRewardedVideo.h"
#include "engine/device/OverlayView.h"
#include "engine/device/TempDir.h"
#include "engine/device/TestKey.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/media/Font.h"
#include "engine/render/NullRenderer.h"

using namespace engine::device;
using engine::display::Quad;
using engine::display::Stage;
using engine::display::TouchEvent;
using engine::display::TouchPhase;

namespace {

// The overlays' labels open fonts; close them when the suite ends.
class FontCleanup : public ::testing::Environment {
  public:
    void TearDown() override { engine::media::Font::clearCache(); }
};
// GoogleTest takes ownership and deletes the environment itself, so it is made with new and never
// deleted here. The variable exists so that the registration runs during static initialization,
// before the tests start.
const auto* const fontCleanup = ::testing::AddGlobalTestEnvironment(new FontCleanup);

// The game below the overlays: a full-stage quad counting the touches that reach it.
class OverlayViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = stage->addChild(std::make_shared<Quad>(480, 800, 0x336699));
        game->on<TouchEvent>(TouchEvent::TOUCH, [this](TouchEvent& e) {
            // Counting only the end of a touch makes one tap count once, though it raises two
            // events.
            if (e.touch().phase() == TouchPhase::Ended) ++gameTaps;
        });
        view = stage->addChild(OverlayView::create(overlays));
        // It covers the view's place in the child order, so the view has to move itself up again;
        // the video test checks that it does.
        stage->addChild(std::make_shared<Quad>(10, 10));  // something added later on top
    }
    // Plays one frame: both touch phases are queued at the same point, the stage hands them out,
    // the pump delivers the reports they caused, and the stage is drawn. Each call therefore also
    // advances anything that counts frames by one.
    void tap(float x, float y) {
        stage->enqueueTouch(1, TouchPhase::Began, x, y);
        stage->enqueueTouch(1, TouchPhase::Ended, x, y);
        stage->processTouches();
        queue.pump();
        stage->render(renderer);
    }

    engine::render::NullRenderer renderer;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(480, 800);
    PluginQueue queue;
    OverlayHost overlays;
    engine::core::Owner owner;
    std::shared_ptr<Quad> game;
    std::shared_ptr<OverlayView> view;
    int gameTaps = 0;
    std::string log;
};

TEST_F(OverlayViewTest, VideoButtonsTakeTouchesAtTheirPlaces) {
    // With a load time of one frame, a single pump after init, or after a video has closed, makes
    // the next one ready.
    DesktopRewardedVideo video(queue, overlays, {.loadFrames = 1});
    video.completed.connect(owner.token(), [&] { log += "C"; });
    video.closed.connect(owner.token(), [&] { log += "X"; });
    video.init("g");
    queue.pump();

    struct Case {
        float x, y;
        const char* expect;
    };
    // The first point is the watch button, which reports completed and then closed. The second
    // closes early and must report closed alone, so that no reward is given.
    for (const Case& c : {Case{240, 540, "CX"}, Case{430, 50, "X"}}) {
        log.clear();
        video.show();
        stage->render(renderer);
        EXPECT_EQ(stage->getChildIndex(view.get()), stage->numChildren() - 1) << "on top";
        EXPECT_EQ(view->numChildren(), 1);
        tap(20, 300);  // neither button: swallowed, the video plays on
        EXPECT_TRUE(video.playing());
        tap(c.x, c.y);
        EXPECT_FALSE(video.playing());
        EXPECT_EQ(log, c.expect);
        EXPECT_EQ(view->numChildren(), 0);
        queue.pump();  // the next video loads
    }
    EXPECT_EQ(gameTaps, 0);
    tap(240, 540);  // nothing open: the game gets it
    EXPECT_EQ(gameTaps, 1);
}

TEST_F(OverlayViewTest, PurchaseDialogAndToast) {
    testdevice::TempDir dir;
    engine::device::ManualWallClock clock;
    DesktopBilling billing(queue, overlays, clock,
                           {.dataDir = dir.str(), .privateKeyPath = testdevice::testKeyPath()});
    DesktopHelper helper(queue, overlays, dir / "share");

    helper.toastMsg("saved");
    stage->render(renderer);
    tap(240, 680);  // a toast lets touches through
    EXPECT_EQ(gameTaps, 1);
    EXPECT_EQ(view->numChildren(), 1);
    // The tap above has already pumped once, so this loop runs one frame past the toast's life.
    for (int i = 0; i < DesktopHelper::TOAST_FRAMES; ++i) queue.pump();
    EXPECT_EQ(view->numChildren(), 0);

    billing.purchaseFailed.connect(owner.token(), [&](const std::string&) { log += "F"; });
    billing.purchased.connect(owner.token(), [&](const PurchaseRecord& r) { log += r.productId; });
    billing.start("");
    queue.pump();
    // Cancel comes first, then buy. The other way round the product would already be owned, and
    // the second purchase would be answered without a dialog.
    for (auto [x, y] : {std::pair{335.f, 520.f}, std::pair{145.f, 520.f}}) {
        billing.purchase("tavo_ruby1", PurchaseType::InApp);
        EXPECT_EQ(view->numChildren(), 1);
        auto* dialog = dynamic_cast<engine::display::DisplayObjectContainer*>(view->getChildAt(0));
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(dialog->getChildByName("overlay_buy"), nullptr);
        tap(x, y);
        EXPECT_EQ(view->numChildren(), 0);
    }
    EXPECT_EQ(log, "Ftavo_ruby1") << "cancel, then buy";
    // Still the one tap that passed through the toast: the dialog kept both of its own taps from
    // the game.
    EXPECT_EQ(gameTaps, 1);

    // The view outlives nothing: disposing it detaches it from the host.
    view->removeFromParent(true);
    // The fixture still holds a pointer to the view, so it can be asked for its children after
    // disposal. The toast opens on the host, but the detached view must not gain a child from it.
    helper.toastMsg("later");
    EXPECT_EQ(view->numChildren(), 0);
}

}  // namespace
