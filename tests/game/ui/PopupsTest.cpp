/*
 * Opens the popups on a full game, taps their buttons and plays the server's replies, then checks
 * both what the popup shows and what the profile holds. Money and quest tests go through request,
 * reply and result, and repeat the step with a refusal. A second group measures the drawn letters
 * of each text against its box, in Korean, Japanese and English. The language has to be set before
 * a popup is opened, and the pop-in waited out before anything is tapped or measured.
 */
#include "engine/display/RenderSupport.h"
#include "engine/display/TextField.h"
#include "engine/render/NullRenderer.h"
#include "game/Assets.h"
#include "game/objects/board/BoardObj.h"
#include "game/screens/InBoard.h"
#include "game/ui/PopAttend.h"
#include "game/ui/PopDataCode.h"
#include "game/ui/PopExit.h"
#include "game/ui/PopHeart.h"
#include "game/ui/PopHelp.h"
#include "game/ui/PopHouseRank.h"
#include "game/ui/PopQuest.h"
#include "game/ui/PopSetup.h"
#include "game/ui/PopShop.h"
#include "game/util/ScrollSprite.h"
#include "tests/game/friends/FriendsFixture.h"
#include "tests/game/ui/Ink.h"
#include "tests/game/ui/PopupFixture.h"

namespace game::testing {
namespace {

using manager::Lang;
using manager::LangSetting;
using manager::QuestMgr;

class PopupsTest : public PopupFixture {};

// Every popup opens, pops in, closes from its close button and is emptied, in each language;
// the fixture fails on any frame no manifest has.
TEST_F(PopupsTest, EachPopupOpensAndClosesInEachLanguage) {
    struct Lg {
        Lang lang;
        const char* code;
    } langs[] = {{Lang::KO, "ko"}, {Lang::JA, "ja"}, {Lang::EN, "en"}};
    for (const auto& lg : langs) {
        // The language is kept in two places, and both have to agree before the popup is built.
        LangSetting::set(lg.lang);
        Main::LANG = lg.code;
        for (const char* key : {"setup", "dataCode", "help", "quest", "attend", "shop", "heart"}) {
            SCOPED_TRACE(std::string(key) + " " + lg.code);
            trace.clear();
            _game->showCustomPopup(key);
            EXPECT_EQ(count(std::string("popup ") + key), 1);
            ui::PopBase* pop = nullptr;
            // The popup before has closed by now, so the open one is the one just asked for.
            for (auto& c : _game->children())
                if (auto* p = dynamic_cast<ui::PopBase*>(c.get()); p && p->isOpen()) pop = p;
            ASSERT_NE(pop, nullptr);
            // A popup starts at half size and is full size within 0.35 seconds. The close button
            // is looked up and tapped only after that.
            EXPECT_FLOAT_EQ(pop->scaleX(), 0.5f);
            wait(0.35);
            EXPECT_FLOAT_EQ(pop->scaleX(), 1.0f);
            sound().clearLog();
            auto* close = buttonOf(*pop, "xBtn0000");
            ASSERT_NE(close, nullptr);
            tapOn(close);
            // Closing begins with the tap, while the popup is still on the stage, and that state
            // is what turns the second tap away.
            EXPECT_TRUE(pop->closing());
            tapOn(close);  // a second tap while it shrinks does nothing
            EXPECT_EQ(
                std::count(sound().log().begin(), sound().log().end(), "sound SOUND_POP_CLOSE"), 1);
            wait(0.35);
            EXPECT_FALSE(pop->visible());
            EXPECT_FALSE(pop->isOpen());
            // A closed popup stays a child of the root but holds no parts, so each opening builds
            // them again.
            EXPECT_EQ(pop->numChildren(), 0);
        }
    }
}

TEST_F(PopupsTest, AttendanceStampsTheWeekUpToTheDay) {
    auto& pop = popup<ui::PopAttend>("attend");
    // The day is the count modulo 7 and the slots up to it are filled: 6 fills all seven, 7 starts
    // a new week with one, 13 is 6 again, and 3 fills four.
    struct Case {
        int count;
        std::vector<int> frames;
    } cases[] = {{0, {1, 0, 0, 0, 0, 0, 0}},
                 {6, {1, 1, 1, 1, 1, 1, 1}},
                 {7, {1, 0, 0, 0, 0, 0, 0}},
                 {13, {1, 1, 1, 1, 1, 1, 1}},
                 {3, {1, 1, 1, 1, 0, 0, 0}}};
    for (const auto& c : cases) {
        pop.init(c.count, false);
        EXPECT_EQ(pop.slotFrames(), c.frames) << c.count;
        EXPECT_EQ(pop.stamp(), nullptr);
    }
    sound().clearLog();
    // 9 modulo 7 is 2, the third slot. With true the day's stamp comes in as an animation: it
    // exists at once but stays hidden until its time, and its sound comes with it.
    pop.init(9, true);
    ASSERT_NE(pop.stamp(), nullptr);
    EXPECT_FALSE(pop.stamp()->visible());
    EXPECT_FLOAT_EQ(pop.stamp()->x(), 44);  // the third slot
    wait(0.85);
    EXPECT_TRUE(pop.stamp()->visible());
    EXPECT_EQ(sound().log(),
              (std::vector<std::string>{"sound SOUND_POP_OPEN", "sound SOUND_HEART_GET"}));
}

TEST_F(PopupsTest, SettingsTogglesAndTheNicknameEdit) {
    data().custno = "77";
    data().setNick("Cook");
    _game->showCustomPopup("setup");
    auto& pop = popup<ui::PopSetup>("setup");
    wait(0.35);
    EXPECT_EQ(pop.shownNick(), "Cook");
    EXPECT_EQ(pop.accountText(), "77");
    EXPECT_EQ(pop.musicFrame(), "soundOnOffBtn0000");
    // Both switches show the same frame while they are on, so this finds the first of them.
    tapOn(buttonOf(pop, "soundOnOffBtn0000"));  // the music switch comes first
    EXPECT_EQ(sound().mVolume(), 0);
    EXPECT_EQ(pop.musicFrame(), "soundOnOffBtn0001");
    EXPECT_EQ(pop.effectFrame(), "soundOnOffBtn0000");

    // The input takes 12 characters; what it holds is trimmed and cleaned, stored and sent once.
    pop.startEdit();
    ASSERT_TRUE(pop.nickInput()->hasFocus());
    // The control character takes up none of the 12 places: two blanks and "Chef Kim 1" make 12,
    // the rest is cut off, and trimming the blanks leaves the 10 characters expected below.
    pop.nickInput()->setText("  Chef\x01 Kim 1234567890 ");
    // Losing the focus is what ends the edit and stores the name.
    pop.nickInput()->removeFocus();
    EXPECT_FALSE(pop.editing());
    EXPECT_EQ(pop.shownNick(), "Chef Kim 1");
    EXPECT_EQ(data().getNick(), "Chef Kim 1");
    ASSERT_NE(transport.last("saveNick"), nullptr);
    EXPECT_EQ(transport.last("saveNick")->body["nick"], "Chef Kim 1");
    // The same name again, or only blanks, sends nothing.
    for (const char* typed : {"Chef Kim 1", "   "}) {
        pop.startEdit();
        pop.nickInput()->setText(typed);
        pop.nickInput()->removeFocus();
    }
    EXPECT_EQ(flagCount("saveNick"), 1);
    EXPECT_EQ(data().getNick(), "Chef Kim 1");
    // A failed nickname request goes unnoticed.
    transport.failWith("saveNick");
    // The name is already stored on the device, so the failed request has nothing to undo.
    EXPECT_FALSE(msg().showing());
    // Closing during an edit drops it.
    pop.startEdit();
    pop.nickInput()->setText("Other");
    // Closes with the input still in use, so the typed name must be neither stored nor sent.
    pop.close();
    wait(0.35);
    EXPECT_EQ(data().getNick(), "Chef Kim 1");
    EXPECT_EQ(flagCount("saveNick"), 1);
}

TEST_F(PopupsTest, SettingsButtonsOpenTheirPopups) {
    data().setAttend(4);
    _game->showCustomPopup("setup");
    auto& pop = popup<ui::PopSetup>("setup");
    wait(0.35);
    tapOn(buttonOf(pop, "attendBtn0001"));
    EXPECT_EQ(popup<ui::PopAttend>("attend").dayIndex(), 4);
    // Opened from the settings the card only shows the count; the stamp belongs to a day just
    // earned.
    EXPECT_EQ(popup<ui::PopAttend>("attend").stamp(), nullptr);
    popup<ui::PopAttend>("attend").close();
    // Each popup is left to finish closing before the next button of the settings is tapped.
    wait(0.35);
    tapOn(buttonOf(pop, "dataBtn0001"));
    EXPECT_EQ(popup<ui::PopDataCode>("dataCode").mode(), "init");
    popup<ui::PopDataCode>("dataCode").close();
    wait(0.6);
    tapOn(buttonOf(pop, "helpBtn0001"));
    EXPECT_TRUE(popup<ui::PopHelp>("help").isOpen());
    // The whole trace is compared, so an extra popup would fail the test as well as a missing one.
    EXPECT_EQ(trace, (std::vector<std::string>{"popup setup", "popup attend", "popup dataCode",
                                               "popup help"}));
}

TEST_F(PopupsTest, DataCodeEntryTestsTheCodeAndRedeemsIt) {
    // More gold than the transfer brings, to show that the larger amount stays: 5000 against 300.
    data().incGold(5000, false);
    Main::AD_ID = "dev-1";
    _game->showCustomPopup("dataCode");
    auto& pop = popup<ui::PopDataCode>("dataCode");
    wait(0.35);
    tapOn(pop.button("enter"));
    EXPECT_EQ(pop.mode(), "input_code");
    EXPECT_TRUE(pop.okGrey());
    // With nothing typed, the field shows its prompt in place of a code.
    EXPECT_EQ(pop.code(), "Type issued code.");
    tapOn(pop.button("ok"));  // grey: nothing is sent
    EXPECT_EQ(transport.last("set_data_code"), nullptr);
    pop.codeInput()->assignFocus();
    // Seven characters, one short of a full code, so the button stays grey. The eighth below
    // enables it.
    pop.codeInput()->setText("abCD234");
    pop.codeInput()->removeFocus();
    EXPECT_TRUE(pop.okGrey());
    pop.codeInput()->assignFocus();
    pop.codeInput()->setText("abCD2345");
    pop.codeInput()->removeFocus();
    EXPECT_FALSE(pop.okGrey());
    EXPECT_EQ(pop.code(), "abCD2345");
    tapOn(pop.button("ok"));
    tapOn(pop.button("ok"));  // closing: no second request
    EXPECT_EQ(flagCount("set_data_code"), 1);
    auto* req = transport.last("set_data_code");
    EXPECT_EQ(req->body["code"], "abCD2345");  // as typed
    EXPECT_EQ(req->body["adid"], "dev-1");
    answer("set_data_code", {{"gold", 300},
                             {"heart", 900},
                             {"shop", ""},
                             {"deco", ""},
                             {"quest", ""},
                             {"custno", "4242"},
                             {"ruby", 55}});
    EXPECT_EQ(msg().key(), "succ_data_code");
    EXPECT_EQ(data().getGold(), 5000);  // never below what this device had
    EXPECT_EQ(data().getExp(), 900);
    // Rubies are taken as the reply gives them, unlike the gold above.
    EXPECT_EQ(data().getRuby(), 55);
    // From now on the device speaks for the transferred account.
    EXPECT_EQ(data().custno, "4242");
    // Any request that names the account would do here; it shows that later requests use the new
    // number.
    net::ConnectMgr::getInstance().chargeGold(4);
    EXPECT_EQ(transport.last("chargeGold")->body["custno"], "4242");
}

TEST_F(PopupsTest, AnInvalidOrRefusedTransferChangesNothing) {
    data().custno = "1";
    // Gold that is no number, a shop text that does not parse, a missing account number, and a
    // well-formed answer that comes with an error.
    struct Case {
        nlohmann::json result;
        std::string err;
    } cases[] = {
        {{{"gold", "lots"},
          {"heart", 1},
          {"shop", ""},
          {"deco", ""},
          {"quest", ""},
          {"custno", "9"}},
         "TRUE"},
        {{{"gold", 1},
          {"heart", 1},
          {"shop", "{not json"},
          {"deco", ""},
          {"quest", ""},
          {"custno", "9"}},
         "TRUE"},
        {{{"gold", 1}, {"heart", 1}, {"shop", ""}, {"deco", ""}, {"quest", ""}}, "TRUE"},
        {{{"gold", 1}, {"heart", 1}, {"shop", ""}, {"deco", ""}, {"quest", ""}, {"custno", "9"}},
         "E3001"},
    };
    for (const auto& c : cases) {
        net::ConnectMgr::getInstance().setDataCode("ABCDEFGH");
        answer("set_data_code", c.result, c.err);
        EXPECT_EQ(msg().key(), "err_data_code");
        EXPECT_EQ(data().custno, "1");
        // Every case carries a valid heart value of 1. An experience still at 0 shows that nothing
        // is taken over before the whole answer has been accepted.
        EXPECT_EQ(data().getExp(), 0);
        // Dismissed so that the message seen in the next case is its own.
        msg().tapOk();
    }
}

TEST_F(PopupsTest, IssuingACodeShowsItOrRefuses) {
    data().incGold(1234, false);
    data().setRuby(77, false);
    _game->showCustomPopup("dataCode");
    auto& pop = popup<ui::PopDataCode>("dataCode");
    wait(0.35);
    tapOn(pop.button("issue"));
    auto* req = transport.last("get_data_code");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->body["gold"], 1234);
    EXPECT_FALSE(req->body.contains("ruby"));  // rubies stay with the account
    // Shop progress travels as a text inside the body, not as nested JSON.
    EXPECT_TRUE(req->body["shop"].is_string());
    answer("get_data_code", {{"data_code", "K7M2P9QA"}});
    EXPECT_EQ(pop.mode(), "get_code");
    EXPECT_EQ(pop.code(), "K7M2P9QA");
    // Once a code is shown the close button is gone, so the test closes the popup by calling it
    // directly.
    EXPECT_FALSE(pop.button("close")->visible());
    pop.close();
    wait(0.6);
    _game->showCustomPopup("dataCode");
    wait(0.35);
    tapOn(pop.button("issue"));
    // A refusal leaves the popup in its first mode, and the message tells the reason.
    answer("get_data_code", nlohmann::json::object(), "E1003");
    EXPECT_EQ(msg().key(), "err_custno_exit");
    EXPECT_EQ(pop.mode(), "init");
}

TEST_F(PopupsTest, HelpRowsOpenFromTheKeyAndToggleOnATap) {
    // The key picks the row that starts open, here the first.
    _game->showCustomPopup("help", std::string("upgrade"));
    auto& pop = popup<ui::PopHelp>("help");
    ASSERT_EQ(pop.rows().size(), 6u);
    EXPECT_TRUE(pop.rows()[0]->isOpenRow());
    for (size_t i = 1; i < 6; ++i) EXPECT_FALSE(pop.rows()[i]->isOpenRow());
    // Measured while the first row is open, to compare with the closed layout further down.
    const float secondY = pop.rows()[1]->y();
    pop.close();
    wait(0.35);
    _game->showCustomPopup("help");
    wait(0.35);
    for (auto& r : pop.rows()) EXPECT_FALSE(r->isOpenRow());
    EXPECT_LT(pop.rows()[1]->y(), secondY);  // a closed first row takes less room
    tapOn(&pop.rows()[1]->titleBar());
    EXPECT_TRUE(pop.rows()[1]->isOpenRow());
    // An opened row pushes the ones below it down by the height of its text.
    EXPECT_GT(pop.rows()[2]->y(), pop.rows()[1]->y() + 60);
    // A vertical drag on a title scrolls and toggles nothing.
    auto r = pop.rows()[0]->titleBar().getBounds(nullptr);
    // Moves 30 units down the title, enough to count as a scroll and not as a tap.
    harness().drag(r.x + 50, r.y + 15, r.x + 50, r.y + 45, 0.1);
    EXPECT_FALSE(pop.rows()[0]->isOpenRow());
}

TEST_F(PopupsTest, QuestRowsPutReadyFirstAndClaimOnlyWhenTheServerAccepts) {
    auto& q = QuestMgr::getInstance();
    q.init(nullptr);
    // Reaching the target is what opens the popup; nothing here asks for it.
    q.chkQuest(QuestMgr::QUEST_ATTEND, 3);  // ready: opens the popup on its tab
    EXPECT_EQ(count("popup quest"), 1);
    auto& pop = popup<ui::PopQuest>("quest");
    EXPECT_EQ(pop.tab(), 3);
    auto rows = pop.shownRows();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0]->id(), QuestMgr::QUEST_ATTEND);
    // Rows that are ready come first, and the others follow.
    EXPECT_EQ(rows[1]->id(), 24);
    // A second quest reaching its target while open does not change the tab.
    q.chkQuest(QuestMgr::QUEST_MAKE_TOAST, 10);
    EXPECT_EQ(pop.tab(), 3);
    wait(0.35);
    data().setRuby(3, false);
    tapOn(&rows[0]->rewardBtn());
    auto* req = transport.last("earnRuby");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->body["type"], "quest");
    EXPECT_EQ(req->body["id"], QuestMgr::QUEST_ATTEND);
    EXPECT_EQ(req->body["level"], 0);
    EXPECT_FALSE(req->body.contains("ruby"));  // the server prices the reward
    // While the claim is waiting for its reply the row cannot be claimed again, so one reward is
    // not asked for twice.
    EXPECT_FALSE(rows[0]->claimable());
    // Refused: nothing taken, the row can be claimed again.
    answer("earnRuby", {{"ruby", 3}, {"reward", 0}}, "E2002");
    // Still cleared and not paid out, which is why the same row can be tapped again.
    EXPECT_EQ(q.getQuestState(QuestMgr::QUEST_ATTEND), QuestMgr::QUEST_CLEAR);
    EXPECT_EQ(data().getRuby(), 3);
    EXPECT_TRUE(rows[0]->claimable());
    tapOn(&rows[0]->rewardBtn());
    answer("earnRuby", {{"ruby", 8}, {"reward", 5}});
    EXPECT_EQ(q.getQuestLevel(QuestMgr::QUEST_ATTEND), 1);
    EXPECT_EQ(data().getRuby(), 8);
    // The quest's level is 1 now, and the row shows it counted from 1, as 2.
    EXPECT_EQ(rows[0]->level().num(), 2);
    EXPECT_FALSE(rows[0]->claimable());
    // Tabs: the daily one lists four missions.
    tapOn(pop.tabButton(0));
    EXPECT_EQ(pop.shownRows().size(), 4u);
    EXPECT_EQ(pop.shownRows()[0]->tab(), 0);
}

// The open quest popup's steady frames lay out no title again, and its rows, one under another,
// draw a layer at a time: fewer runs of one texture than row by row, the same quads.
TEST_F(PopupsTest, OpenQuestPopupsSteadyFramesRedoNothing) {
    QuestMgr::getInstance().init(nullptr);
    _game->showCustomPopup("quest", 3);
    auto& pop = popup<ui::PopQuest>("quest");
    wait(0.35);
    const auto rows = pop.shownRows();
    ASSERT_EQ(rows.size(), 8u);
    std::vector<int> redraws;
    // Taken after the pop-in, so that only the steady frames count towards the comparison.
    for (auto* row : rows) redraws.push_back(row->titleField().redrawCount());
    frames(30);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->titleField().redrawCount(), redraws[i]) << "row " << i;

    util::ScrollSprite* list = nullptr;
    for (auto& c : pop.children())
        if (auto* l = dynamic_cast<util::ScrollSprite*>(c.get())) list = l;
    ASSERT_NE(list, nullptr);
    // The list's quads in draw order, and the runs of one texture among them; drawn once
    // before, so the texts' pictures on this renderer are made.
    engine::render::NullRenderer rec;
    // Without recording, the renderer would give no quads to compare.
    rec.setRecording(true);
    // Draws the list alone, once in either mode, and returns its number of texture runs and its
    // quads. A run ends where the next quad uses another texture.
    auto drawn = [&list, &rec](bool apart) {
        list->setItemsApart(apart);
        rec.clearOps();
        engine::display::RenderSupport support(rec);
        rec.beginFrame(480, 800, 0);
        support.renderObject(*list, 1);
        rec.endFrame();
        int runs = 0;
        uint64_t last = 0;
        std::vector<std::pair<uint64_t, std::array<engine::render::Vertex, 4>>> quads;
        for (const auto* q : rec.quads()) {
            // The first quad starts a run whatever its texture is, even if its number equals the
            // initial 0.
            if (runs == 0 || q->texture != last) ++runs;
            last = q->texture;
            // The corners are copied, because the next drawing clears the recording.
            quads.emplace_back(q->texture, q->corners);
        }
        return std::pair{runs, quads};
    };
    drawn(false);
    auto usual = drawn(false), layered = drawn(true);
    // Rows alike in build can share a texture layer by layer, so the number of runs has to fall
    // below half.
    EXPECT_LT(layered.first, usual.first / 2);
    // The two modes draw in a different order, so both lists are sorted by texture and first
    // corner before they are compared. The same quads in the same places then give equal lists.
    auto byPlace = [](auto& v) {
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
            return std::tie(a.first, a.second[0].y, a.second[0].x, a.second[0].u) <
                   std::tie(b.first, b.second[0].y, b.second[0].x, b.second[0].u);
        });
    };
    byPlace(usual.second);
    byPlace(layered.second);
    EXPECT_TRUE(usual.second == layered.second);
}

TEST_F(PopupsTest, AClaimAnsweredAfterClosingStillCompletes) {
    auto& q = QuestMgr::getInstance();
    q.init(nullptr);
    // The daily mission reaches its target with one step, and the quest popup opens with that row
    // first.
    q.chkDaily(QuestMgr::DAILY_VIDEO, 1);
    auto& pop = popup<ui::PopQuest>("quest");
    wait(0.35);
    auto rows = pop.shownRows();
    ASSERT_EQ(rows[0]->id(), QuestMgr::DAILY_VIDEO);
    tapOn(&rows[0]->rewardBtn());
    EXPECT_EQ(transport.last("earnRuby")->body["type"], "daily");
    // Daily missions have no levels, so their claim names the mission alone.
    EXPECT_FALSE(transport.last("earnRuby")->body.contains("level"));
    pop.close();
    // Long enough for the popup to close and empty itself; the reply then finds no open row and
    // has to settle the mission in QuestMgr.
    wait(0.6);
    answer("earnRuby", {{"ruby", 1}, {"reward", 1}});
    EXPECT_EQ(q.getDailyState(QuestMgr::DAILY_VIDEO), QuestMgr::QUEST_DONE);
}

TEST_F(PopupsTest, PurchaseRowsShowTheTableAndBuyThroughTheServer) {
    _game->showCustomPopup("shop", ui::PopShop::SHOP_GOLD);
    auto& pop = popup<ui::PopShop>("shop");
    wait(0.35);
    auto& row0 = *pop.rows()[0];
    EXPECT_EQ(row0.amount().num(), 450000);
    EXPECT_EQ(row0.price().num(), 3000);
    EXPECT_EQ(row0.descriptionText(), "Buy the 450,000 golds\n+135,000 Bonus");
    // The line adds pack and bonus: 450,000 + 135,000 = 585,000. A pack without a bonus, such as
    // row 3, leaves it empty.
    EXPECT_EQ(row0.bonusText(), "<font color='#E53360'>+585,000 GOLD");
    EXPECT_EQ(pop.rows()[3]->bonusText(), "");
    EXPECT_EQ(pop.titleFrame(), 1);
    // Exactly the price suffices; one ruby short says so and sends nothing.
    data().setRuby(9, false);
    // Row 4 costs 10 rubies, and the check against the balance of 9 is made before any question or
    // request.
    pop.buyItem(ui::PopShop::SHOP_GOLD, 4);
    EXPECT_EQ(msg().key(), "not_enough_ruby");
    EXPECT_EQ(transport.last("chargeGold"), nullptr);
    msg().tapNo();
    data().setRuby(10, false);
    // The button asks first. The request goes out only when the question is answered with yes.
    tapOn(&pop.rows()[4]->buyBtn());
    EXPECT_EQ(msg().key(), "buy_gold");
    msg().tapYes();
    auto* req = transport.last("chargeGold");
    ASSERT_NE(req, nullptr);
    // The request names the row and no price, so what is charged is up to the server.
    EXPECT_EQ(req->body["charge_value"], 4);
    EXPECT_FALSE(req->body.contains("ruby"));
    EXPECT_EQ(data().getRuby(), 10);  // nothing changes before the reply
    // The gold credited is the amount in the reply, and the new ruby balance is taken from it too.
    answer("chargeGold", {{"charge_amount", 1500}, {"ruby", 0}});
    EXPECT_EQ(data().getGold(), 1500);
    EXPECT_EQ(data().getRuby(), 0);
    // The gold bought reached the quest's first target: its popup opened over the shop.
    EXPECT_EQ(QuestMgr::getInstance().getQuestAchieve(QuestMgr::QUEST_CHARGE_GOLD), 1000);
    EXPECT_TRUE(popup<ui::PopQuest>("quest").isOpen());
    popup<ui::PopQuest>("quest").close();
    wait(0.35);
    // A refusal changes nothing.
    pop.buyItem(ui::PopShop::SHOP_GOLD, 4);
    data().setRuby(10, false);
    pop.buyItem(ui::PopShop::SHOP_GOLD, 4);
    answer("chargeGold", {{"ruby", 10}}, "E2001");
    EXPECT_EQ(data().getGold(), 1500);
    EXPECT_EQ(data().getRuby(), 10);
    EXPECT_EQ(msg().key(), "not_enough_ruby");  // the server's own word for the refusal
    msg().tapNo();
    // The ruby tab: largest pack first, bought in the store.
    std::vector<std::string> bought;
    ui::PopShop::setStore([&](const std::string& id) { bought.push_back(id); });
    const int fills = pop.fills();
    pop.setTab(ui::PopShop::SHOP_RUBY);
    pop.setTab(ui::PopShop::SHOP_RUBY);
    // The second call asks for the tab already showing and does not fill the rows again.
    EXPECT_EQ(pop.fills(), fills + 1);
    EXPECT_EQ(pop.titleFrame(), 4);
    EXPECT_EQ(pop.rows()[0]->amount().num(), 5000);
    tapOn(&pop.rows()[0]->buyBtn());
    // Ruby rows run from the largest pack to the smallest: row 0 is tavo_ruby5 and row 4 is
    // tavo_ruby1.
    pop.buyItem(ui::PopShop::SHOP_RUBY, 4);
    EXPECT_EQ(bought, (std::vector<std::string>{"tavo_ruby5", "tavo_ruby1"}));
    EXPECT_EQ(msg().key(), "conn_inapp");
    // The store callback is shared and refers to a local list here, so it has to be taken away
    // before the test ends.
    ui::PopShop::setStore(nullptr);
}

TEST_F(PopupsTest, PurchaseTextsInKoreanAndJapanese) {
    using ui::PopShopObj;
    // In these calls the first argument picks the goods, 0 for gold and 1 for rubies. The texts
    // are made for the language set at the time of the call.
    LangSetting::set(Lang::KO);
    EXPECT_EQ(PopShopObj::description(0, 450000, 135000),
              "450,000 골드와 보너스\n135,000 골드를 구입합니다.");
    // The total is pack plus bonus, 5,000 + 2,500.
    EXPECT_EQ(PopShopObj::bonusLine(1, 5000, 2500), "<font color='#E53360'>총 7,500 루비.");
    LangSetting::set(Lang::JA);
    // With a bonus of 0 the sentence leaves the bonus out altogether.
    EXPECT_EQ(PopShopObj::description(1, 300, 0), "300 ルビーを購入します.");
    EXPECT_EQ(PopShopObj::bonusLine(0, 75000, 7500), "<font color='#E53360'>総 82,500 ゴールド");
}

TEST_F(PopupsTest, LevelPopupForms) {
    // The popup is set up directly, without being shown through the root, so each form can replace
    // the one before on the same object.
    auto& pop = popup<ui::PopHeart>("heart");
    pop.init(false);
    EXPECT_EQ(pop.heart()->levelNum().num(), 1);
    EXPECT_EQ(pop.titleFrame(), 1);
    EXPECT_FALSE(pop.goldShown());
    // The progress form names the present rate and the next one, 1/300 and 1/270; the level-up
    // form below names only the rate reached.
    EXPECT_EQ(pop.messageText(),
              "Unlock the following items by acquiring hearts.\nPlease speed up food sales. "
              "Sale:1/300sec->1/270sec");
    EXPECT_EQ(pop.stripFrames(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Reached level 1, the level-up form replaces the progress form.
    data().setExp(120);
    pop.init(true);
    EXPECT_TRUE(pop.levelUp());
    // The bonus of level 1, the level that 120 experience reaches.
    EXPECT_EQ(pop.gold(), 500);
    EXPECT_TRUE(pop.goldShown());
    EXPECT_EQ(pop.titleFrame(), 0);
    EXPECT_NE(pop.messageText().find("Sale:1/270sec"), std::string::npos);
    EXPECT_EQ(pop.stripFrames().size(), 10u);
    float turned = pop.light()->rotation();
    frames(10);
    // The light turns by 0.03 in a frame, so ten frames make 0.3. The tolerance covers the float
    // sums.
    EXPECT_NEAR(pop.light()->rotation() - turned, 0.3f, 1e-4);
    EXPECT_TRUE(pop.light()->visible());
    // Level 8 (index 7) shows the seven items of group 7; the next level the ten of group 8.
    data().setExp(13740 - 1);
    // One point short of the next level, to catch a limit that is off by one.
    ASSERT_EQ(data().getLevel(), 7);
    pop.init(false);
    EXPECT_EQ(pop.stripFrames(), (std::vector<int>{63, 64, 65, 66, 67, 68, 69}));
    data().setExp(13740);
    pop.init(false);
    EXPECT_EQ(pop.stripFrames(), (std::vector<int>{70, 71, 72, 73, 74, 75, 76, 77, 78, 79}));
    // At the top level: the heart full with 10, the congratulation with 1/30, group 8.
    data().setExp(21030);
    pop.init(false);
    EXPECT_EQ(pop.heart()->levelNum().num(), 10);
    EXPECT_FLOAT_EQ(pop.heart()->fillTop(), 0);
    EXPECT_NE(pop.messageText().find("Sale:1/30sec"), std::string::npos);
    EXPECT_FALSE(pop.goldShown());
    // There is no further group to unlock at the top, so the strip stays on the last one.
    EXPECT_EQ(pop.stripFrames().front(), 70);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Every text of a popup lies whole inside its box, and the box on the stage, in each language.
void expectTextsInside(const engine::display::DisplayObjectContainer& c, const std::string& at) {
    // Walks the whole tree below the container. A hidden child is skipped together with all it
    // holds, because nothing of it is drawn.
    for (const auto& ch : c.children()) {
        if (!ch->visible()) continue;
        if (auto* t = dynamic_cast<const engine::display::TextField*>(ch.get());
            t && !t->text().empty()) {
            // The layout tells whether the words fitted; the ink check further down also catches
            // single letters that reach over the edge.
            EXPECT_TRUE(t->layout().fits) << at << ": \"" << t->text() << "\" overflows its box";
            const auto r = t->getBounds(nullptr);
            // The stage is 480 by 800, with one unit of tolerance on each side for rounding.
            EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.x + r.width <= 481 && r.y + r.height <= 801)
                << at << ": \"" << t->text() << "\" off the stage";
            // The box clips the drawing: a letter reaching past it loses its top or descender.
            EXPECT_TRUE(liesInside(inkOf(*t), boxOf(*t)))
                << at << ": \"" << t->text() << "\" drawn at " << str(inkOf(*t))
                << ", cut by its box " << str(boxOf(*t));
        }
        // A container is searched whatever else it is, and the label goes along so that a failure
        // deep down still names its popup and language.
        if (auto* sub = dynamic_cast<const engine::display::DisplayObjectContainer*>(ch.get()))
            expectTextsInside(*sub, at);
    }
}

// Each help title's letters, descenders too, lie on its bar clear of the bar's outline.
void expectTitlesOnTheirBars(const ui::PopHelp& help, const std::string& lang) {
    // The bar's picture includes its outline, so the area for the letters is the bar less this
    // much on each side.
    constexpr float OUTLINE = 2;
    for (const auto& row : help.rows()) {
        const engine::display::TextField* title = nullptr;
        const engine::display::DisplayObject* bar = nullptr;
        // Title and bar are told apart by type: the one text field and the one picture of the
        // title bar.
        for (const auto& ch : row->titleBar().children()) {
            if (auto* t = dynamic_cast<const engine::display::TextField*>(ch.get())) title = t;
            if (dynamic_cast<const engine::display::Image*>(ch.get())) bar = ch.get();
        }
        ASSERT_TRUE(title && bar) << lang;
        const auto ink = inkOf(*title), on = bar->getBounds(nullptr);
        // The ink is measured and not the text's box, which may reach over the bar without a
        // letter doing so.
        EXPECT_TRUE(liesInside(ink, on, OUTLINE))
            << lang << ": \"" << title->text() << "\" drawn at " << str(ink) << " on its bar "
            << str(on);
    }
}

TEST_F(PopupsTest, EveryTextLiesInsideItsBoxInEachLanguage) {
    const std::pair<Lang, const char*> langs[] = {
        {Lang::KO, "ko"}, {Lang::JA, "ja"}, {Lang::EN, "en"}};
    for (const auto& [lang, code] : langs) {
        LangSetting::set(lang);
        Main::LANG = code;
        for (const char* key : {"setup", "dataCode", "help", "quest", "attend", "shop", "heart"}) {
            _game->showCustomPopup(key);
            // Measured at full size only; a popup at half scale would give half the distances.
            wait(0.35);
            ui::PopBase* pop = nullptr;
            for (auto& c : _game->children())
                if (auto* p = dynamic_cast<ui::PopBase*>(c.get()); p && p->isOpen()) pop = p;
            ASSERT_NE(pop, nullptr) << key;
            expectTextsInside(*pop, std::string(key) + " " + code);
            if (auto* help = dynamic_cast<ui::PopHelp*>(pop)) expectTitlesOnTheirBars(*help, code);
            // Closed and waited out, so that the search for the open popup meets just one in the
            // next round.
            tapOn(buttonOf(*pop, "xBtn0000"));
            wait(0.35);
        }
        // The exit question is reached through its own accessor and not by a key, so it is opened
        // and measured apart from the list.
        auto& exit = _game->popExit();
        exit.init();
        wait(0.35);
        expectTextsInside(exit, std::string("exit ") + code);
        // The question's inner panel ends above the two answers.
        const engine::display::DisplayObject* inner = nullptr;
        for (const auto& ch : exit.children())
            if (auto* img = dynamic_cast<const engine::display::Image*>(ch.get());
                img && img->frame().name == "popMsgBg0000")
                inner = img;
        ASSERT_NE(inner, nullptr);
        auto* yes = buttonOf(exit, Assets::langFrame("yesBtn"));
        ASSERT_NE(yes, nullptr);
        // y grows downward: the panel's lower edge must not pass the top of the yes button.
        EXPECT_LE(inner->getBounds(nullptr).bottom(), yes->getBounds(nullptr).y) << code;
        // Answers no, so that the question is gone before the next language opens the popups
        // again.
        tapOn(buttonOf(exit, Assets::langFrame("noBtn")));
        frames(1);
    }
    // The setting is static and would otherwise carry over into later tests.
    LangSetting::set(Lang::EN);
}

// Looks at direct children only, unlike buttonOf, which also searches inside containers.
const engine::display::Image* imageOf(const engine::display::DisplayObjectContainer& c,
                                      const std::string& frame) {
    for (const auto& ch : c.children())
        if (auto* img = dynamic_cast<const engine::display::Image*>(ch.get());
            img && img->frame().name == frame)
            return img;
    return nullptr;
}

float middleY(const engine::display::DisplayObject& o) {
    const auto r = o.getBounds(nullptr);
    return r.y + r.height / 2;
}

// The settings rows line up: both sound labels on their toggles' middle, the rename button
// inside the inner panel, and the account number named like the nickname.
TEST_F(PopupsTest, SettingsRowsLineUpInEachLanguage) {
    for (const Lang lang : {Lang::KO, Lang::JA, Lang::EN}) {
        LangSetting::set(lang);
        auto& pop = popup<ui::PopSetup>("setup");
        pop.init({}, {});
        wait(0.35);
        const std::string at = Assets::langFrame("");
        auto* music = imageOf(pop, Assets::langFrame("soundTxt"));
        auto* effect = imageOf(pop, Assets::langFrame("effTxt"));
        // Finds the music switch, the first of the two, as long as it is on.
        auto* toggle = buttonOf(pop, "soundOnOffBtn0000");
        ASSERT_TRUE(music && effect && toggle) << at;
        // The two labels share one line. Comparing the music label with its switch then ties both
        // to the height of the switches, within 2 units.
        EXPECT_NEAR(middleY(*music), middleY(*effect), 1) << at;
        EXPECT_NEAR(middleY(*music), middleY(*toggle), 2) << at;
        // The inner panel's box begins 42 below its picture's top.
        auto* inner = imageOf(pop, "popSetupBg0000");
        auto* change = buttonOf(pop, Assets::langFrame("nickBtn"));
        ASSERT_TRUE(inner && change) << at;
        const auto box = inner->getBounds(nullptr);
        const auto btn = change->getBounds(nullptr);
        // The button is checked on all four sides, since the translated pictures may differ in
        // width.
        EXPECT_GE(btn.x, box.x) << at;
        EXPECT_LE(btn.right(), box.right()) << at;
        EXPECT_GE(btn.y, box.y + 42) << at;
        EXPECT_LE(btn.bottom(), box.bottom()) << at;
        // Found by its text. The limit on y leaves out a field higher up in the popup that happens
        // to read the same.
        const engine::display::TextField* account = nullptr;
        for (const auto& ch : pop.children())
            if (auto* t = dynamic_cast<const engine::display::TextField*>(ch.get());
                t && t->text() == pop.accountText() && ch->y() > -50)
                account = t;
        auto* name = imageOf(pop, Assets::langFrame("idTxt"));
        ASSERT_TRUE(account && name) << at;
        // The label has to end where the number begins; one unit of overlap is allowed for
        // rounding.
        EXPECT_LE(name->getBounds(nullptr).right(), account->getBounds(nullptr).x + 1) << at;
        EXPECT_NEAR(middleY(*name), middleY(*account), 2) << at;
        // Closed and waited out, so that the next language builds the popup from nothing.
        pop.close();
        wait(0.35);
    }
    LangSetting::set(Lang::EN);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

using manager::Lang;
using manager::LangSetting;

// The street's shop panel, the contest board and the kitchen ranking, in each language.
class PanelTextsTest : public FriendsFixture {
  protected:
    // Rebuilds the whole fixture, because a street or board made in one language would keep its
    // texts and pictures. The language is set after SetUp and before the test opens any screen.
    void speak(Lang lang, const char* code) {
        TearDown();
        SetUp();
        LangSetting::set(lang);
        Main::LANG = code;
        manager::DataMgr::getInstance().init();
    }
};

TEST_F(PanelTextsTest, EveryTextLiesInsideItsBoxAndClearOfWhatCoversIt) {
    const std::pair<Lang, const char*> langs[] = {
        {Lang::KO, "ko"}, {Lang::JA, "ja"}, {Lang::EN, "en"}};
    for (const auto& [lang, code] : langs) {
        // Each shop's menu names, whole in their boxes and below their cards.
        speak(lang, code);
        openStreet();
        for (int shop = 0; shop < 12; ++shop) {
            // The same panel is filled again for each of the 12 shops, with two frames for the new
            // names to be laid out.
            panel().init(shop);
            frames(2);
            for (const auto& slot : panel().slots()) {
                const auto& name = slot->name();
                const std::string at = std::string(code) + " shop " + std::to_string(shop) + " \"" +
                                       name.text() + "\"";
                EXPECT_TRUE(name.layout().fits) << at << " overflows its box";
                // The letters are compared with the card, not the name's box: a box may reach
                // under the card as long as its ink starts below it.
                const auto ink = inkOf(name), card = slot->card().getBounds(nullptr);
                EXPECT_TRUE(liesInside(ink, boxOf(name))) << at << " cut by its box";
                EXPECT_GE(ink.y, card.bottom()) << at << " drawn over its card " << str(card);
            }
        }
        // The kitchen ranking.
        _game->showCustomPopup("houseRank");
        // One Latin and one Korean nickname, so that letters of both kinds are measured whatever
        // the language of the game.
        transport.answer("get_house_rank",
                         {{"rank", {row("30", 1, 1, 90, "Mina"), row("31", 2, 2, 50, "요리사")}},
                          {"my_rank", 4},
                          {"my_like", 17},
                          {"my_shopId", 2}});
        frames(20);
        expectTextsInside(rankPopup(), std::string("ranking ") + code);
        // The ranking is closed and given 30 frames to go before the board is set up.
        rankPopup().close();
        frames(30);

        // The contest board's cards, clear of the back button that lies over them.
        auto* board = dynamic_cast<screens::InBoard*>(_game->screen("board"));
        board->initialize();
        nlohmann::json rows = nlohmann::json::array();
        // Two cards with a five-digit vote count and a full date, so that the number and date
        // fields hold long contents.
        for (int i = 1; i <= 2; ++i)
            rows.push_back({{"idx", i},
                            {"custno", "50" + std::to_string(i)},
                            {"nick", i == 1 ? "Mina" : "요리사님"},
                            {"filename", "contest/x.jpg"},
                            {"vote", 12345},
                            {"regdt", "2026-12-28 10:11:12"}});
        transport.answer("contestList", {{"rank", rows}, {"cnt", 2}});
        frames(2);
        // Taken once, since the button stays in place while the cards are gone through.
        const auto back = board->backBtn()->getBounds(nullptr);
        for (const auto& card : board->cards()) {
            // The list runs on below the stage; a card there is seen once scrolled up.
            if (!card->visible() || card->getBounds(nullptr).bottom() > 800) continue;
            expectTextsInside(*card, std::string("contest card ") + code);
            // The back button is drawn over the cards, so a text can fit its box and still be
            // hidden. Only the ink has to stay clear of it.
            for (const auto& ch : card->children()) {
                if (auto* t = dynamic_cast<const engine::display::TextField*>(ch.get())) {
                    EXPECT_FALSE(inkOf(*t).intersects(back))
                        << code << ": \"" << t->text() << "\" under the back button";
                }
            }
        }
        // Takes the board down before the next language tears down the fixture and builds a new
        // one.
        board->disposeTemporarily();
    }
    // Puts both language settings back to English for the tests that follow.
    LangSetting::set(Lang::EN);
    Main::LANG = "en";
}

}  // namespace
}  // namespace game::testing
