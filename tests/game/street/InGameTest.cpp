// The shop interior: its seven buttons, the shop name and the heroine's way to decoration.
#include "engine/anim/ArmatureDisplay.h"
#include "game/manager/DecoMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/deco/DecoObj.h"
#include "game/screens/InGame.h"
#include "game/ui/BgObj.h"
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

// The shop-name plate and its name lie clear of the heroine's face in every shop's room.
TEST_F(InGameTest, TheNamePlateLeavesTheHeroinesFaceClear) {
    for (int shop = 0; shop < 12; ++shop) {
        auto& s = openInterior(shop);
        auto her = manager::AniMgr::getInstance().getCharAni();
        ASSERT_TRUE(her && her->zone(0));
        const auto face = her->zone(0)->getBounds(nullptr);
        const auto plate = s.namePlate().getBounds(nullptr);
        EXPECT_FALSE(plate.intersects(face))
            << "shop " << shop << ": plate " << plate.x << "," << plate.y << " face " << face.x
            << "," << face.y << " " << face.width << "x" << face.height;
        EXPECT_FALSE(s.shopName().getBounds(nullptr).intersects(face)) << "shop " << shop;
        s.disposeTemporarily();
    }
}

// The interior shows the shop's own room: its wall and floor, every placed item in depth
// order, and the heroine in her shop pose and outfit at her record's place; leaving empties it.
TEST_F(InGameTest, TheInteriorShowsTheShopsRoomAndLeavingEmptiesIt) {
    using manager::DecoMgr;
    using objects::ani::CharAni;
    auto heroine = manager::AniMgr::getInstance().getCharAni();
    for (int shop : {0, 4, 11}) {
        SCOPED_TRACE("shop " + std::to_string(shop));
        auto& deco = DecoMgr::getInstance();
        // An outfit of this shop's own, so the shop's is the one she wears.
        deco.buyCharItem(shop, DecoMgr::CATE_CAP, 3);
        auto& s = openInterior(shop);
        auto* room = _game->getBgObj();
        ASSERT_TRUE(room && room->built());
        EXPECT_EQ(room->parent(), _game.get());
        EXPECT_EQ(_game->getChildIndex(room), 0) << "the room lies under every screen";
        const auto records = deco.getMyHouseUseItem(shop);
        std::vector<manager::HouseItem> placed;
        for (const auto& r : records) {
            if (r[DecoMgr::CATE] == DecoMgr::CATE_WALL)
                EXPECT_EQ(room->wallFrm(), r[DecoMgr::FRM]);
            else if (r[DecoMgr::CATE] == DecoMgr::CATE_FLOOR)
                EXPECT_EQ(room->floorFrm(), r[DecoMgr::FRM]);
            else
                placed.push_back(r);
        }
        auto* layer = room->decoLayer();
        ASSERT_EQ(layer->numChildren(), static_cast<int>(placed.size()));
        for (size_t i = 0; i < placed.size(); ++i) {
            const auto& r = placed[i];
            auto* child = layer->getChildAt(static_cast<int>(i));
            EXPECT_FLOAT_EQ(child->x(), static_cast<float>(r[DecoMgr::PX])) << i;
            EXPECT_FLOAT_EQ(child->y(), static_cast<float>(r[DecoMgr::PY])) << i;
            if (r[DecoMgr::CATE] == DecoMgr::CATE_LUMI) {
                EXPECT_EQ(child, heroine.get()) << i;
                continue;
            }
            auto* item = dynamic_cast<objects::deco::DecoObj*>(child);
            ASSERT_NE(item, nullptr) << i;
            EXPECT_EQ(item->cate(), r[DecoMgr::CATE]) << i;
            EXPECT_EQ(item->frm(), r[DecoMgr::FRM]) << i;
            EXPECT_FLOAT_EQ(item->scaleX(), r[DecoMgr::XSCALE] < 0 ? -1.f : 1.f) << i;
        }
        EXPECT_EQ(room->heroine(), heroine.get());
        EXPECT_EQ(heroine->parent(), layer);
        EXPECT_TRUE(heroine->visible());
        EXPECT_FLOAT_EQ(heroine->scaleX(), 0.6f);  // her scale in the room
        EXPECT_EQ(heroine->scene(), CharAni::SCENE_SHOP);
        EXPECT_EQ(heroine->currentAni(), "d1");
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(heroine->worn()[static_cast<size_t>(c)],
                      std::max(c < 2 ? 0 : -1, deco.getMyCharItemUse(shop, c)))
                << "category " << c;
        EXPECT_EQ(heroine->worn()[CharAni::CATE_CAP], 3);
        EXPECT_FALSE(room->editable()) << "the interior's room is not edited";
        // The controls lie above the room.
        EXPECT_GT(_game->getChildIndex(&s), _game->getChildIndex(room));

        s.disposeTemporarily();
        // Left for a next screen that may take it over; none does, so the next frame frees it.
        frames(1);
        EXPECT_FALSE(room->built());
        EXPECT_EQ(room->numChildren(), 0);
        EXPECT_EQ(room->heroine(), nullptr);
        EXPECT_EQ(heroine->parent(), nullptr);
        EXPECT_FALSE(heroine->visible());
        EXPECT_FALSE(heroine->disposed());
    }
}

TEST_F(InGameTest, TheHeroineLeavesWithTheDecorationButtonAndIsNeverFreed) {
    auto& s = openInterior(2);
    auto heroine = manager::AniMgr::getInstance().getCharAni();
    ASSERT_TRUE(heroine);
    EXPECT_FALSE(heroine->getCharThumb().has_value());
    ASSERT_EQ(heroine->parent(), _game->getBgObj()->decoLayer());
    const auto inRoom = heroine->localToGlobal({0, 0});
    press(s.button("deco"));
    EXPECT_EQ(heroine->parent(), &s);
    // Taken where she stood in the room, at full size.
    EXPECT_FLOAT_EQ(heroine->localToGlobal({0, 0}).x, inRoom.x);
    EXPECT_FLOAT_EQ(heroine->localToGlobal({0, 0}).y, inRoom.y);
    EXPECT_FLOAT_EQ(heroine->scaleX(), 1.f);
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
