// The shop interior: its seven buttons, the shop name and the heroine's way to decoration.
#include "engine/anim/ArmatureDisplay.h"
#include "game/objects/ani/CharAni.h"
#include "game/screens/InGame.h"
#include "game/ui/LoadingObj.h"
#include "tests/game/street/StreetFixture.h"

namespace game::testing {
namespace {

class InGameTest : public StreetFixture {
  protected:
    screens::InGame& openInterior(int shop) {
        if (!_game) makeGame();
        manager::ShopMgr::getInstance().nowShopId = shop;
        auto* s = dynamic_cast<screens::InGame*>(_game->screen("game"));
        EXPECT_NE(s, nullptr);
        s->initialize();
        return *s;
    }
};

struct NavButton {
    const char* button;
    const char* nav;
};
class InGameNavTest : public InGameTest, public ::testing::WithParamInterface<NavButton> {};

TEST_P(InGameNavTest, EachButtonNavigatesWithTheMainClick) {
    auto& s = openInterior(4);
    sound().clearLog();
    press(s.button(GetParam().button));
    EXPECT_TRUE(traced(std::string("nav ") + GetParam().nav) || _game->loading().interloadShown());
    EXPECT_EQ(soundCount(manager::SOUND_MAIN_BTN_CLICK), 1);
    wait(0.5);
    EXPECT_TRUE(traced(std::string("nav ") + GetParam().nav));
    EXPECT_FALSE(s.initialized());
    EXPECT_EQ(s.numChildren(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, InGameNavTest,
    ::testing::Values(NavButton{"cook", "gameToCook"}, NavButton{"deco", "gameToDeco"},
                      NavButton{"board", "gameToBoard"}, NavButton{"lumi", "gameToLumi"},
                      NavButton{"back", "gameToStreet"}, NavButton{"exit", "gameToStreet"}));

TEST_F(InGameTest, BackReopensTheShopsPanelSilentlyAndExitDoesNot) {
    auto& s = openInterior(4);
    press(s.button("back"));
    wait(1.5);
    ASSERT_TRUE(street().initialized());
    // The first street of the run asks for the attendance under the network cover.
    transport.answer("attend", {{"attend_cnt", 0}}, "E2002");
    EXPECT_TRUE(panel().isOpen());
    EXPECT_EQ(panel().shopId(), 4);
    EXPECT_EQ(soundCount(manager::SOUND_POP_OPEN), 0);
    // Into the shop again from a slot, and out by the exit.
    auto at = panel().slots()[0]->dish().localToGlobal({30, 20});
    tapAt(at);
    wait(1.5);
    ASSERT_TRUE(s.initialized());
    press(s.button("exit"));
    wait(0.5);
    ASSERT_TRUE(street().initialized());
    EXPECT_FALSE(panel().isOpen());
}

TEST_F(InGameTest, TheQuestButtonOpensThePopupWithoutLeaving) {
    auto& s = openInterior(0);
    sound().clearLog();
    press(s.button("quest"));
    EXPECT_TRUE(traced("popup quest"));
    EXPECT_EQ(soundCount(manager::SOUND_MAIN_BTN_CLICK), 0);
    EXPECT_TRUE(s.initialized());
}

TEST_F(InGameTest, TheShopNameFitsItsPlateInEveryLanguage) {
    for (auto lang : {manager::Lang::EN, manager::Lang::KO, manager::Lang::JA}) {
        manager::LangSetting::set(lang);
        auto& s = openInterior(manager::ShopMgr::CHINESE);
        EXPECT_EQ(s.shopName().text(),
                  manager::ShopMgr::getInstance().getShopName(manager::ShopMgr::CHINESE));
        EXPECT_LE(s.shopName().fontSizeUsed(), 20);
        EXPECT_LE(s.shopName().textBounds().width, 110);
        s.disposeTemporarily();
    }
    EXPECT_LT(openInterior(manager::ShopMgr::CHINESE).shopName().fontSizeUsed(), 20);
}

TEST_F(InGameTest, TheHeroineLeavesWithTheDecorationButtonAndIsNeverFreed) {
    auto& s = openInterior(2);
    auto heroine = manager::AniMgr::getInstance().getCharAni();
    ASSERT_TRUE(heroine);
    EXPECT_FALSE(heroine->getCharThumb().has_value());
    press(s.button("deco"));
    EXPECT_EQ(heroine->parent(), &s);
    EXPECT_FALSE(heroine->visible());
    // Her thumbnail for the dish photo is taken on the way out.
    ASSERT_TRUE(heroine->getCharThumb().has_value());
    EXPECT_EQ(heroine->getCharThumb()->width(), objects::ani::CharAni::THUMB_W);
    wait(0.5);
    EXPECT_TRUE(traced("nav gameToDeco"));
    EXPECT_EQ(heroine->parent(), nullptr);
    EXPECT_FALSE(heroine->disposed());
    EXPECT_EQ(manager::AniMgr::getInstance().getCharAni(), heroine);
    // A second visit builds fresh controls.
    openInterior(2);
    EXPECT_EQ(s.numChildren(), 9);
}

}  // namespace
}  // namespace game::testing
