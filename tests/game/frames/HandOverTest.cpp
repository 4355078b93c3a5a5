// Work moved out of the frames a player sees: the room handed between the shop interior and the
// cooking screen instead of being built again, and the quest popup built ahead of the reward
// that opens it, from its own small atlas.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/WorldClock.h"
#include "engine/render/TextureAtlas.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/DecoMgr.h"
#include "game/manager/QuestMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/deco/DecoObj.h"
#include "game/screens/InCook.h"
#include "game/screens/InGame.h"
#include "game/ui/BgObj.h"
#include "game/ui/LoadingObj.h"
#include "game/ui/PopQuest.h"
#include "tests/game/frames/OneStepCookFixture.h"

namespace game::testing {
namespace {

using manager::DecoMgr;
using manager::QuestMgr;
using objects::ani::CharAni;

class HandOverTest : public OneStepCookFixture {
  protected:
    screens::InGame& interior() { return *dynamic_cast<screens::InGame*>(_game->screen("game")); }
    void openInterior(int shop) {
        if (!_game) makeGame();
        manager::ShopMgr::getInstance().nowShopId = shop;
        manager::ShopMgr::getInstance().nowMenuId = 0;
        interior().initialize();
        frames(2);
    }
    // As the cook button and the end of a dish do, without the cover's wait.
    void go(const std::string& id) {
        events::NavigationEvent ev({.id = id, .ani = false});
        _game->dispatchEvent(ev);
    }
    // The room shows what the records and the outfit of the shop say.
    void expectShows(int shop) {
        auto& deco = DecoMgr::getInstance();
        ASSERT_TRUE(room().built());
        EXPECT_TRUE(room().visible());
        std::vector<manager::HouseItem> placed;
        for (const auto& r : deco.getMyHouseUseItem(shop)) {
            if (r[DecoMgr::CATE] == DecoMgr::CATE_WALL)
                EXPECT_EQ(room().wallFrm(), r[DecoMgr::FRM]);
            else if (r[DecoMgr::CATE] == DecoMgr::CATE_FLOOR)
                EXPECT_EQ(room().floorFrm(), r[DecoMgr::FRM]);
            else
                placed.push_back(r);
        }
        auto* layer = room().decoLayer();
        auto heroine = manager::AniMgr::getInstance().getCharAni();
        // In the cooking screen she stands in front, out of the room.
        const bool cookingShown = cooking().initialized();
        ASSERT_EQ(layer->numChildren() + (cookingShown ? 1 : 0), static_cast<int>(placed.size()));
        int at = 0;
        for (const auto& r : placed) {
            if (r[DecoMgr::CATE] == DecoMgr::CATE_LUMI) {
                if (!cookingShown) {
                    EXPECT_EQ(layer->getChildAt(at), heroine.get()) << at;
                    EXPECT_FLOAT_EQ(heroine->x(), static_cast<float>(r[DecoMgr::PX]));
                    EXPECT_FLOAT_EQ(heroine->y(), static_cast<float>(r[DecoMgr::PY]));
                    EXPECT_FLOAT_EQ(heroine->scaleX(), 0.6f);  // her scale in the room
                    EXPECT_EQ(heroine->scene(), CharAni::SCENE_SHOP);
                    ++at;
                }
                continue;
            }
            auto* item = dynamic_cast<objects::deco::DecoObj*>(layer->getChildAt(at++));
            ASSERT_NE(item, nullptr) << at;
            EXPECT_EQ(item->frm(), r[DecoMgr::FRM]) << at;
            EXPECT_FLOAT_EQ(item->x(), static_cast<float>(r[DecoMgr::PX])) << at;
            EXPECT_FLOAT_EQ(item->scaleX(), r[DecoMgr::XSCALE] < 0 ? -1.f : 1.f) << at;
        }
        EXPECT_TRUE(heroine->visible());
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(heroine->worn()[static_cast<size_t>(c)],
                      std::max(c < 2 ? 0 : -1, deco.getMyCharItemUse(shop, c)))
                << "category " << c;
    }
};

// What happens between the shop interior and the cooking screen, and whether the room is
// taken over as it stands or built again.
struct Change {
    const char* what;
    std::function<void(ui::BgObj&)> apply;
    int shop;  // the shop cooked in
    bool reused;
};

TEST_F(HandOverTest, TheRoomIsTakenOverUnlessWhatItShowsChanged) {
    const Change cases[] = {
        {"nothing", [](ui::BgObj&) {}, 4, true},
        {"a room item bought",
         [](ui::BgObj&) {
             DecoMgr::getInstance().buyHouseItem(4, DecoMgr::CATE_SINK, 2, 200, 300, 5);
         },
         4, false},
        {"the wall bought",
         [](ui::BgObj&) { DecoMgr::getInstance().buyHouseItem(4, DecoMgr::CATE_WALL, 3); }, 4,
         false},
        {"a cap worn",
         [](ui::BgObj&) { DecoMgr::getInstance().buyCharItem(4, DecoMgr::CATE_CAP, 3); }, 4, false},
        {"another shop", [](ui::BgObj&) {}, 7, false},
        {"an item mirrored in the room",
         [](ui::BgObj& r) {
             for (const auto& c : r.decoLayer()->children())
                 if (dynamic_cast<objects::deco::DecoObj*>(c.get())) {
                     r.reverseObj(c.get());
                     return;
                 }
         },
         4, false},
        // Dragged and not let go: nothing saved, yet the room shown is not the records'.
        {"an item dragged",
         [](ui::BgObj& r) {
             for (const auto& c : r.decoLayer()->children())
                 if (dynamic_cast<objects::deco::DecoObj*>(c.get())) {
                     r.touchMoved(c.get(), 30, 0);
                     return;
                 }
         },
         4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openInterior(4);
        c.apply(room());
        manager::ShopMgr::getInstance().nowShopId = c.shop;
        go("gameToCook");
        EXPECT_EQ(room().reused(), c.reused);
        expectShows(c.shop);
        EXPECT_EQ(cooking().heroine(), manager::AniMgr::getInstance().getCharAni().get());
        EXPECT_EQ(cooking().heroine()->parent(), &cooking());
        frames(3);
        // Back in the shop: the same room again, the heroine in her place in it.
        go("cookToGame");
        EXPECT_TRUE(room().reused());
        expectShows(c.shop);
        EXPECT_FALSE(room().editable());
        frames(2);
        EXPECT_TRUE(room().built()) << "a room taken over is not freed a frame later";
        go("gameToStreet");
        frames(1);
    }
}

TEST_F(HandOverTest, ARoomLeftForAScreenWithoutOneIsFreedTheNextFrame) {
    openInterior(2);
    auto heroine = manager::AniMgr::getInstance().getCharAni();
    go("gameToStreet");
    EXPECT_FALSE(room().visible()) << "left: hidden under the street";
    frames(1);
    EXPECT_FALSE(room().built());
    EXPECT_TRUE(room().visible());
    EXPECT_EQ(room().numChildren(), 0);
    EXPECT_EQ(heroine->parent(), nullptr);
    EXPECT_FALSE(heroine->visible());
    EXPECT_FALSE(heroine->disposed());
    // The next visit builds it afresh.
    openInterior(2);
    EXPECT_FALSE(room().reused());
    expectShows(2);
}

TEST_F(HandOverTest, AFriendsRoomIsNeverTakenOver) {
    openInterior(3);
    go("gameToStreet");
    ui::BgObj::Friend f{.shopId = 3, .cdata = "", .hdata = ""};
    room().initBg(&f);
    EXPECT_FALSE(room().reused());
    room().leave();
    EXPECT_FALSE(room().built()) << "a friend's room is emptied at once";
}

// Leaving at any frame of a dish, its last step and its reward included, and the root going
// while the room waits to be taken over: nothing scheduled calls into what is gone (the
// sanitizers watch).
TEST_F(HandOverTest, LeavingAtAnyMomentCallsIntoNothingGone) {
    for (int at : {0, 1, 29, 31, 60, 200}) {
        SCOPED_TRACE("frame " + std::to_string(at));
        openInterior(0);
        go("gameToCook");
        frames(at);
        go("cookToGame");
        frames(1);
        EXPECT_TRUE(room().built());
        go("gameToStreet");
        frames(2);
        EXPECT_FALSE(room().built());
    }
    openInterior(0);
    go("gameToCook");
    go("cookToStreet");
    _game->removeFromParent(true);
    _game.reset();
    frames(3);
}

class QuestAheadTest : public HandOverTest {
  protected:
    ui::PopQuest& quest() {
        return *dynamic_cast<ui::PopQuest*>(_game->getChildByName("popQuest"));
    }
    const engine::display::Image* titlePicture() {
        for (const auto& c : quest().children())
            if (auto* img = dynamic_cast<engine::display::Image*>(c.get()))
                if (img->frame().name.rfind("questTitle", 0) == 0) return img;
        return nullptr;
    }
    // In shop 0's interior, one toast short of the toast quest; then the cook button, up to
    // the dish's (only) step running: that step, or null.
    cook::CookObj* cookTheLastToast() {
        openInterior(0);
        auto& q = QuestMgr::getInstance();
        manager::QuestSaveObj saved;
        saved.achieve.assign(QuestMgr::QUEST_MAX_NUM, 0);
        saved.achieve[QuestMgr::QUEST_MAKE_TOAST] =
            q.getQuestMission(QuestMgr::QUEST_MAKE_TOAST) - 1;
        q.init(&saved);
        if (onCookButton) onCookButton();
        go("gameToCook");
        for (int i = 0; i < 600; ++i) {
            if (auto* c = cooking().cookObj(); c && c->state() == cook::CookObj::State::Running)
                return c;
            frames(1);
        }
        return nullptr;
    }
    std::function<void()> onCookButton;
};

TEST_F(QuestAheadTest, TheLastStepBuildsTheQuestPopupAheadHiddenAndClosed) {
    openInterior(0);
    go("gameToCook");
    wait(0.4);
    EXPECT_FALSE(quest().prepared());
    wait(cook::CookObj::CHANGE_TIME + cook::CookObj::REWARD_AHEAD);
    EXPECT_TRUE(quest().prepared());
    EXPECT_FALSE(quest().isOpen());
    EXPECT_FALSE(quest().visible());
    EXPECT_GT(quest().numChildren(), 0);
    go("cookToGame");
    EXPECT_TRUE(quest().prepared()) << "kept for the next opening";
}

// Built a part a call: the parts, then the rows, then their drawing; an opening between two
// parts opens whole and closes as ever, a language changed between them begins the parts
// again, and what is prepared in the end opens as one prepared at once.
TEST_F(QuestAheadTest, APopupPreparedAPartAFrameOpensAsOnePreparedAtOnce) {
    makeGame();
    manager::LangSetting::set(manager::Lang::EN);
    QuestMgr::getInstance().init(nullptr);
    EXPECT_FALSE(quest().prepareStep());
    EXPECT_GT(quest().numChildren(), 0) << "the parts";
    EXPECT_EQ(quest().rows().size(), 15u);
    EXPECT_FALSE(quest().prepareStep());
    EXPECT_EQ(quest().tab(), 3) << "the rows of the hearts quest's tab";
    EXPECT_EQ(quest().shownRows().size(), 8u);
    EXPECT_FALSE(quest().prepared());
    EXPECT_TRUE(quest().prepareStep());
    EXPECT_TRUE(quest().prepared());
    EXPECT_FALSE(quest().visible());
    EXPECT_TRUE(quest().prepareStep()) << "nothing more to do";

    // Opened between two parts (a language changed asks for the parts again).
    manager::LangSetting::set(manager::Lang::KO);
    EXPECT_FALSE(quest().prepareStep());
    quest().init(0);
    EXPECT_TRUE(quest().isOpen());
    EXPECT_EQ(quest().tab(), 0);
    EXPECT_FALSE(quest().shownRows().empty());
    quest().close();
    wait(0.6);
    EXPECT_FALSE(quest().isOpen());
    int calls = 1;
    while (!quest().prepareStep()) ++calls;
    EXPECT_EQ(calls, 3) << "begun again from the parts";
    EXPECT_EQ(titlePicture()->frame().name, "questTitle0000");

    // The language changed between two parts: the title is the new language's.
    manager::LangSetting::set(manager::Lang::EN);
    EXPECT_FALSE(quest().prepareStep());
    manager::LangSetting::set(manager::Lang::JA);
    calls = 1;
    while (!quest().prepareStep()) ++calls;
    EXPECT_EQ(calls, 3);
    ASSERT_NE(titlePicture(), nullptr);
    EXPECT_EQ(titlePicture()->frame().name, "questTitle0002");
    manager::LangSetting::set(manager::Lang::EN);
}

// A quest the dish completes waits for the cooking screen to be left: the reward flies over the
// kitchen with nothing on top, and the quest opens, on its tab, over the interior.
TEST_F(QuestAheadTest, AQuestTheDishCompletesOpensOverTheInteriorAfterTheReward) {
    auto& q = QuestMgr::getInstance();
    auto* dish = cookTheLastToast();
    ASSERT_NE(dish, nullptr);
    // Drawn ahead on the hearts quest's tab while the last step is cooked, before the dish
    // completes the toast quest.
    wait(cook::CookObj::REWARD_AHEAD + 0.1);
    EXPECT_EQ(quest().preparedTab(), 3);
    dish->clearScene();
    wait(0.6);
    ASSERT_EQ(dish->state(), cook::CookObj::State::Rewarding);
    EXPECT_EQ(q.getQuestState(QuestMgr::QUEST_MAKE_TOAST), QuestMgr::QUEST_CLEAR);
    // Its rows are drawn ahead for that tab while the reward shows, not in the frame that shows
    // the interior: their titles' texts are not made again at the opening.
    std::map<const engine::display::TextField*, int> drawnAhead;
    for (int i = 0; i < 170 && cooking().initialized(); ++i) {
        EXPECT_FALSE(quest().isOpen()) << "frame " << i << " of the reward";
        if (drawnAhead.empty() && quest().preparedTab() == 1)
            for (auto* row : quest().shownRows())
                drawnAhead[&row->titleField()] = row->titleField().redrawCount();
        frames(1);
    }
    EXPECT_FALSE(drawnAhead.empty()) << "prepared on the cooking quests' tab";
    wait(2.0);  // the cover, the cooking screen disposed, the interior shown
    EXPECT_FALSE(cooking().initialized());
    EXPECT_TRUE(interior().visible());
    EXPECT_TRUE(quest().isOpen());
    EXPECT_EQ(quest().tab(), 1) << "the cooking quests' tab";
    const auto opened = quest().shownRows();
    EXPECT_EQ(opened.size(), drawnAhead.size());
    for (auto* row : opened) {
        SCOPED_TRACE(row->title());
        auto it = drawnAhead.find(&row->titleField());
        ASSERT_NE(it, drawnAhead.end()) << "a row drawn ahead";
        EXPECT_EQ(row->titleField().redrawCount(), it->second) << "its text made ahead";
    }
    quest().close();
    wait(0.6);

    // Nothing is held for the next one: a quest reached in the interior opens at once.
    q.chkQuest(QuestMgr::QUEST_MAKE_FOOD, 1000000);
    frames(1);
    EXPECT_TRUE(quest().isOpen());
    EXPECT_EQ(quest().tab(), 3);
}

// A quest reached while cooking opens over the interior once the frame that shows it and those
// that free the dish's atlases are past, still under the cover: none of them draws it. Cooking
// entered again before then keeps it held for the next dish, and the root gone meanwhile leaves
// nothing held.
TEST_F(QuestAheadTest, AHeldQuestOpensTheFrameAfterTheInteriorShowsUnderTheCover) {
    auto& q = QuestMgr::getInstance();
    // Into cooking, where a quest is reached: held.
    auto cookReachingAQuest = [&] {
        go("gameToCook");
        frames(2);
        q.chkQuest(QuestMgr::QUEST_MAKE_FOOD, 1000000);
    };
    openInterior(0);
    cookReachingAQuest();
    frames(1);
    EXPECT_FALSE(quest().isOpen()) << "held while cooking";
    events::NavigationEvent ev({.id = "cookToGame", .ani = true});
    _game->dispatchEvent(ev);
    int shown = 0;
    while (!interior().initialized() && shown++ < 60) frames(1);
    ASSERT_TRUE(interior().initialized());
    EXPECT_FALSE(quest().isOpen()) << "not in the frame that shows the interior";
    EXPECT_TRUE(cooking().popupsHeld());
    ASSERT_GT(cooking().atlasesLeaving(), 0u);
    for (int i = 0; i < 60 && cooking().atlasesLeaving() > 0; ++i) {
        frames(1);
        EXPECT_FALSE(quest().isOpen()) << "an atlas freed in the frame " << i;
    }
    ASSERT_EQ(cooking().atlasesLeaving(), 0u);
    int after = 0;
    while (!quest().isOpen() && after++ < 2) frames(1);
    EXPECT_TRUE(quest().isOpen()) << "within the frames after the last";
    EXPECT_EQ(quest().tab(), 3);
    EXPECT_FALSE(cooking().popupsHeld());
    EXPECT_TRUE(_game->loading().interloadShown()) << "the cover still hides it opening";
    quest().close();
    wait(2.0);

    // Back into cooking before that frame: held for the dish now cooking.
    cookReachingAQuest();
    go("cookToGame");
    go("gameToCook");
    frames(2);
    EXPECT_FALSE(quest().isOpen());
    EXPECT_FALSE(cooking().popupsHeld());
    go("cookToGame");
    frames(static_cast<int>(cooking().atlasesLeaving()) + 2);
    EXPECT_TRUE(quest().isOpen()) << "once that dish is left";
    quest().close();
    wait(0.6);

    // The root gone before that frame.
    cookReachingAQuest();
    go("cookToGame");
    EXPECT_TRUE(cooking().popupsHeld());
    _game->removeFromParent(true);
    _game.reset();
    frames(3);
    EXPECT_EQ(q.heldTab(), -1);
}

// The attendance quest's titles by level and language, typed here by hand: "Attendance " N "!"
// with its targets 3, 5, 10, ... (quest 31).
struct Title {
    manager::Lang lang;
    int level;
    const char* text;
    const char* picture;
};

TEST_F(QuestAheadTest, APopupBuiltAheadOpensWithTheQuestsAndTextsOfItsOpening) {
    const Title cases[] = {
        {manager::Lang::EN, 0, "Attendance 3!", "questTitle0001"},
        {manager::Lang::EN, 1, "Attendance 5!", "questTitle0001"},
        {manager::Lang::KO, 2, "매일매일 출석하기 10 회 달성!", "questTitle0000"},
        {manager::Lang::JA, 0, "出席する3回達成!", "questTitle0002"},
    };
    makeGame();
    auto& q = QuestMgr::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        manager::LangSetting::set(manager::Lang::EN);
        q.init(nullptr);
        quest().prepare(3);
        ASSERT_TRUE(quest().prepared());
        // What changes between the building and the opening.
        manager::LangSetting::set(c.lang);
        manager::QuestSaveObj saved;
        saved.level.assign(QuestMgr::QUEST_MAX_NUM, 0);
        saved.level[QuestMgr::QUEST_ATTEND] = c.level;
        q.init(&saved);
        const int target = q.getQuestMission(QuestMgr::QUEST_ATTEND);
        q.chkQuest(QuestMgr::QUEST_ATTEND, target);  // ready: the popup opens on its tab
        EXPECT_TRUE(quest().isOpen());
        EXPECT_TRUE(quest().visible());
        EXPECT_FALSE(quest().prepared());
        EXPECT_EQ(quest().tab(), 3);
        auto rows = quest().shownRows();
        ASSERT_EQ(rows.size(), 8u);
        EXPECT_EQ(rows[0]->id(), QuestMgr::QUEST_ATTEND) << "the ready row first";
        EXPECT_TRUE(rows[0]->claimable());
        EXPECT_EQ(rows[0]->title(), c.text);
        EXPECT_EQ(rows[0]->level().num(), c.level + 1);
        ASSERT_NE(titlePicture(), nullptr);
        EXPECT_EQ(titlePicture()->frame().name, c.picture);
        quest().close();
        wait(0.6);
        EXPECT_FALSE(quest().isOpen());
    }
}

// The reward a dish opens draws from a small atlas of its own: from the cook button to the
// reward's close nothing asks for the popups' whole page, and the reward still shows every
// picture it names, in each language.
// The language and the title picture of that language.
struct LangTitle {
    manager::Lang lang;
    const char* title;
};

class RewardPicturesTest : public QuestAheadTest, public ::testing::WithParamInterface<LangTitle> {
  protected:
    void TearDown() override {
        Assets::setAskHook(std::move(_oldHook));
        QuestAheadTest::TearDown();
    }
    // The textures of every picture under `root` that is shown.
    static void shownTextures(const engine::display::DisplayObject& root,
                              std::vector<const engine::render::Texture*>& out) {
        if (!root.visible()) return;
        if (auto* img = dynamic_cast<const engine::display::Image*>(&root))
            out.push_back(img->frame().texture.get());
        if (auto* box = dynamic_cast<const engine::display::DisplayObjectContainer*>(&root))
            for (const auto& c : box->children()) shownTextures(*c, out);
    }
    std::vector<std::string> asked;  // every atlas asked for, in the order asked
    Assets::AskHook _oldHook;
};

TEST_P(RewardPicturesTest, ADishAndTheQuestItCompletesNeverAskForThePopupsPage) {
    manager::LangSetting::set(GetParam().lang);
    // From the cook button.
    onCookButton = [this] {
        ASSERT_FALSE(Assets::isResident("Popup"));
        _oldHook = Assets::setAskHook([this](const std::string& atlas) { asked.push_back(atlas); });
    };
    auto* dish = cookTheLastToast();
    ASSERT_NE(dish, nullptr);
    wait(cook::CookObj::REWARD_AHEAD + 0.1);
    ASSERT_TRUE(quest().prepared()) << "built ahead in the last step";
    dish->clearScene();
    wait(cook::CookObj::REWARD_WAIT + 2.5);  // the reward, the cover, the interior
    ASSERT_FALSE(cooking().initialized());
    ASSERT_TRUE(quest().isOpen());
    EXPECT_EQ(quest().tab(), 1) << "the cooking quests' tab";
    wait(0.4);  // popped in

    // Every picture of the open popup is drawn from the reward's atlas, none missing.
    std::vector<const engine::render::Texture*> shown;
    shownTextures(quest(), shown);
    ASSERT_GT(shown.size(), 10u);
    std::set<const engine::render::Texture*> own;
    for (const auto& t : Assets::getQuest()->textures()) own.insert(t.get());
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [&](auto* t) { return !own.count(t); }), 0)
        << "pictures from another atlas, of " << shown.size();
    EXPECT_TRUE(engine::render::TextureAtlas::missingFrames().empty())
        << ::testing::PrintToString(engine::render::TextureAtlas::missingFrames());
    bool titled = false;
    for (const auto& ch : quest().children())
        if (auto* img = dynamic_cast<engine::display::Image*>(ch.get()))
            titled = titled || img->frame().name == GetParam().title;
    EXPECT_TRUE(titled) << GetParam().title;

    // To the reward's close.
    quest().close();
    wait(0.6);
    EXPECT_FALSE(quest().isOpen());
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "Popup"), 0)
        << ::testing::PrintToString(asked);
    EXPECT_NE(std::count(asked.begin(), asked.end(), "Quest"), 0);
    EXPECT_FALSE(Assets::isResident("Popup"));
}

INSTANTIATE_TEST_SUITE_P(Langs, RewardPicturesTest,
                         ::testing::Values(LangTitle{manager::Lang::EN, "questTitle0001"},
                                           LangTitle{manager::Lang::KO, "questTitle0000"},
                                           LangTitle{manager::Lang::JA, "questTitle0002"}));

}  // namespace
}  // namespace game::testing
