// An interstitial offered on the way into cooking: the first step's first action and its
// bubble begin once the screen is uncovered, not under the ad.
#include "game/adoru/AdORUANE.h"
#include "game/cook/BubbleObj.h"
#include "game/cook/CookObj.h"
#include "game/cook/ani/GuideAni.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/AdMgr.h"
#include "tests/game/cook/RealStepFixture.h"

namespace game::testing {

// The plug-in whose interstitial hides the game at once, as the shell does when it shows.
class HidingAdOru : public FakeAdOru {
  public:
    void showInterstitial() override {
        FakeAdOru::showInterstitial();
        if (hide) hide();
    }
    std::function<void()> hide;
};

class CookUnderAdTest : public RealStepFixture {
  protected:
    void SetUp() override {
        RealStepFixture::SetUp();
        ads.hide = [this] { _game->setVisible(false); };
        adoru::AdORUANE::resetInstance();
        adoru::AdORUANE::setNativeContext(&ads);
        manager::AdMgr::getInstance().preLoad();
    }
    void TearDown() override {
        adoru::AdORUANE::resetInstance();
        adoru::AdORUANE::setNativeContext(&adOru);
        RealStepFixture::TearDown();
    }
    HidingAdOru ads;
    void enterCooking(int shop, int menu) {
        auto& shops = manager::ShopMgr::getInstance();
        shops.nowShopId = shop;
        shops.nowMenuId = menu;
        _game->screen("game")->initialize();
        events::NavigationEvent ev({.id = "gameToCook", .ani = true});
        _game->screen("game")->dispatchEvent(ev);
    }
    bool stepTraced(const std::string& step) const { return traced("step " + step); }
    bool bubbleShown() {
        auto* c = cook();
        return c && c->bubbleObj() && c->bubbleObj()->visible();
    }
};

TEST_F(CookUnderAdTest, TheFirstStepBeginsWhenTheAdCloses) {
    manager::AdMgr::getInstance().init({{"full_banner_prob", 1}}, nullptr);
    ads.interstitial = true;
    enterCooking(7, 2);  // H_2 first, with its bubble
    ASSERT_TRUE(runUntil([&] { return ads.shown == 1; }, 3));
    EXPECT_FALSE(_game->visible());
    wait(3);
    EXPECT_FALSE(stepTraced("H_2")) << "the step began under the ad";
    EXPECT_FALSE(bubbleShown());
    EXPECT_EQ(cook()->touchGuide()->visible() || cook()->dragGuide()->visible() ||
                  cook()->rotGuide()->visible() || cook()->dirGuide()->visible(),
              false);
    ads.status.emit({"INTERSTITIAL_CLOSED", ""});
    _game->setVisible(true);
    frames(2);
    EXPECT_TRUE(stepTraced("H_2"));
    wait(0.5);
    EXPECT_TRUE(bubbleShown()) << "no bubble after the ad";
    // It is still the step's start: the guide-following player finishes it from here.
    EXPECT_TRUE(finishStep("H_2")) << _why;
}

TEST_F(CookUnderAdTest, WithoutAnAdTheFirstStepBeginsWithTheOffer) {
    manager::AdMgr::getInstance().init({{"full_banner_prob", 0}}, nullptr);
    enterCooking(2, 0);
    // The cover rises, the screen comes 0.4 s later and the offer 0.8 s after that.
    wait(0.4 + 0.8 - 0.05);
    EXPECT_FALSE(stepTraced("C_1"));
    wait(0.1);
    EXPECT_TRUE(stepTraced("C_1"));
    EXPECT_EQ(ads.shown, 0);
}

}  // namespace game::testing
