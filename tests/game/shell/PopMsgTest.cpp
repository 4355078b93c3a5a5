/*
 * Opens messages through the static PopMsg calls and reads the one dialog behind them through
 * msg(): its key, text, buttons, picture and sound. init shows a message at once, while reinit
 * waits in a queue if one is already showing; closing takes the next from that queue. What a
 * button sets off is seen through callbacks, PopMsg hooks, the recorded server requests and the
 * state of the game. A root made by makeGame() is in place before each test, and the last test
 * takes it away to check the calls without one.
 */
#include <map>

#include "game/ui/LoadingObj.h"
#include "game/ui/MsgTable.h"
#include "game/ui/PopShop.h"
#include "tests/game/rules/TableFixture.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {
namespace {

using manager::Lang;
using manager::LangSetting;
using ui::MsgButtons;
using ui::PopMsg;

class PopMsgTest : public ShellFixture {
  protected:
    // The base fixture has to be ready before the root is made on top of it.
    void SetUp() override {
        ShellFixture::SetUp();
        makeGame();
    }
    // Taps the middle of a dialog button on the stage.
    void tapButton(engine::display::Button& b) {
        // The bounds are taken in stage coordinates because the tap is a stage touch. It passes
        // through hit testing, so a cover can block it, whereas msg().tapOk() acts on the dialog
        // directly. During the pop-in the dialog is still scaled, which is why tests wait 0.4 s
        // before they tap.
        auto r = b.getBounds(nullptr);
        harness().tap(r.x + r.width / 2, r.y + r.height / 2);
    }
};

// Two messages wait behind "noAuto". init swaps only the one on show and leaves both waiting, so
// the three closes that follow give "err_inapp", "succ_inapp" and then a hidden dialog. Queued
// values travel with their message: 1 and "a" first, then "b".
TEST_F(PopMsgTest, InitReplacesAtOnceAndTheQueueWaitsForTheClose) {
    PopMsg::init("noAuto");
    PopMsg::reinit("err_inapp", 1, "a");
    PopMsg::reinit("succ_inapp", 2, "b");
    EXPECT_EQ(msg().key(), "noAuto");
    EXPECT_EQ(msg().queued(), 2u);
    PopMsg::init("contest_upload_fail");
    EXPECT_EQ(msg().key(), "contest_upload_fail");
    EXPECT_EQ(msg().queued(), 2u);
    msg().tapOk();
    EXPECT_EQ(msg().key(), "err_inapp");
    EXPECT_EQ(msg().data().asInt(), 1);
    EXPECT_EQ(msg().data2().asText(), "a");
    msg().tapOk();
    EXPECT_EQ(msg().key(), "succ_inapp");
    EXPECT_EQ(msg().data2().asText(), "b");
    msg().tapOk();
    EXPECT_FALSE(msg().showing());
    // Hidden: reinit opens at once.
    PopMsg::reinit("noAuto");
    EXPECT_TRUE(msg().showing());
    EXPECT_EQ(msg().queued(), 0u);
}

TEST_F(PopMsgTest, PopsInFromHalfSizeOverThreeTenths) {
    PopMsg::init("noAuto");
    EXPECT_FLOAT_EQ(msg().scaleX(), 0.5f);
    // 18 frames at 60 a second are the 0.3 s of the pop-in.
    frames(18);
    EXPECT_FLOAT_EQ(msg().scaleX(), 1.0f);
}

TEST_F(PopMsgTest, HideChargePopClosesOnlyThePurchaseWait) {
    PopMsg::init("noAuto");
    PopMsg::hideChargePop();
    EXPECT_TRUE(msg().showing());
    PopMsg::init("conn_inapp");
    // The purchase wait shows no button, so the player cannot tap it away; hideChargePop() takes
    // it down. It must leave other messages alone, as the reply may arrive after one of them has
    // taken the dialog's place.
    EXPECT_EQ(msg().buttonKind(), MsgButtons::NONE);
    EXPECT_FALSE(msg().okBtn().visible());
    EXPECT_FALSE(msg().yesBtn().visible());
    PopMsg::hideChargePop();
    EXPECT_FALSE(msg().showing());
}

TEST_F(PopMsgTest, NetworkCoverBlocksTheButtonsAndKeepsNoCount) {
    PopMsg::init("noAuto");
    wait(0.4);
    PopMsg::showLoading();
    // Shown twice but hidden once below: the cover is a plain on/off state, so one hideLoading()
    // lifts it however many calls raised it. Two overlapping requests cannot rely on each holding
    // the cover for itself.
    PopMsg::showLoading();
    EXPECT_TRUE(_game->loading().mkShown());
    tapButton(msg().okBtn());
    EXPECT_TRUE(msg().showing());
    PopMsg::hideLoading();
    EXPECT_FALSE(_game->loading().mkShown());
    sound().clearLog();
    tapButton(msg().okBtn());
    EXPECT_FALSE(msg().showing());
    EXPECT_EQ(sound().log(), std::vector<std::string>{"sound SOUND_BTN_CLICK"});
}

TEST_F(PopMsgTest, TheArrowTurnsWhileTheCoverIsUp) {
    PopMsg::showLoading();
    float r0 = _game->loading().arrow().rotation();
    frames(1);
    EXPECT_NEAR(_game->loading().arrow().rotation() - r0, -0.2f, 1e-5);
    PopMsg::hideLoading();
    // One frame passes after hiding before the angle is read, and three more must then leave it
    // unchanged.
    frames(1);
    float r1 = _game->loading().arrow().rotation();
    frames(3);
    EXPECT_FLOAT_EQ(_game->loading().arrow().rotation(), r1);
}

// The callback given to init belongs to yes. quits serves here as a plain call counter: it stays
// at 0 after no and reaches 1 after yes.
TEST_F(PopMsgTest, NoOnlyClosesAndClicks) {
    PopMsg::init("end_cook", [this] { ++quits; });
    wait(0.4);
    sound().clearLog();
    tapButton(msg().noBtn());
    EXPECT_FALSE(msg().showing());
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(sound().log(), std::vector<std::string>{"sound SOUND_BTN_CLICK"});
    PopMsg::init("end_cook", [this] { ++quits; });
    wait(0.4);
    tapButton(msg().yesBtn());
    EXPECT_EQ(quits, 1);
}

// Every key, every language: a text, its buttons and its opening sound.
TEST_F(PopMsgTest, EveryKeyOpensWithItsTextButtonsAndSound) {
    struct Expect {
        const char* key;
        MsgButtons buttons;
        const char* sound;  // nullptr: none
    };
    const std::vector<Expect> table = {
        {"not_enough_gold", MsgButtons::YES_NO, "csound 2"},
        {"not_enough_ruby", MsgButtons::YES_NO, "csound 2"},
        {"buy_gold", MsgButtons::YES_NO, "csound 2"},
        {"bonusGold", MsgButtons::OK, nullptr},
        {"dayKingReward", MsgButtons::OK, nullptr},
        {"contest_upload_succ", MsgButtons::YES_NO, "sound SOUND_POP_OPEN"},
        {"contest_upload_fail", MsgButtons::OK, "csound 2"},
        {"contest_vote_succ", MsgButtons::OK, "sound SOUND_SAVE"},
        {"contest_upload_max", MsgButtons::OK, "csound 2"},
        {"contest_bonus_upload", MsgButtons::OK, "csound 2"},
        {"contest_remove", MsgButtons::YES_NO, "csound 2"},
        {"network_err_exit", MsgButtons::OK, "csound 2"},
        {"ver_update", MsgButtons::OK, "csound 2"},
        {"conn_inapp", MsgButtons::NONE, nullptr},
        {"err_inapp", MsgButtons::OK, nullptr},
        {"succ_inapp", MsgButtons::OK, nullptr},
        {"end_cook", MsgButtons::YES_NO, "csound 2"},
        {"video_cook", MsgButtons::YES_NO, "csound 2"},
        {"noAuto", MsgButtons::OK, "csound 2"},
        {"video_double", MsgButtons::YES_NO, "csound 2"},
        {"video_ruby", MsgButtons::YES_NO, "csound 2"},
        {"video_reward", MsgButtons::OK, "csound 2"},
        {"unlockShop", MsgButtons::YES_NO, "csound 2"},
        {"err_data_code", MsgButtons::OK, "csound 2"},
        {"succ_data_code", MsgButtons::OK, "csound 2"},
        {"err_custno_exit", MsgButtons::OK, nullptr},
        {"ad_reward_fail", MsgButtons::OK, nullptr},
        {"no_rand_friend", MsgButtons::OK, "sound SOUND_POP_OPEN"},
    };
    // The size is pinned so that a message added to the table is noticed here. The list above has
    // 28 keys against 26 entries, so at least two of them have no entry of their own.
    EXPECT_EQ(ui::MsgTable::entries().size(), 26u);
    for (Lang lang : {Lang::KO, Lang::JA, Lang::EN}) {
        LangSetting::set(lang);
        // A new set for each language: texts are compared within one language, and two languages
        // may share a text. If two keys had the same text, the set would hold 27 instead of 28.
        std::set<std::string> texts;
        for (const auto& e : table) {
            SCOPED_TRACE(std::string(e.key) + " " + LangSetting::code(lang));
            // The log is compared whole, so anything left from the key before would fail this one.
            // The dialog needs no closing between keys, as init replaces what is shown.
            sound().clearLog();
            PopMsg::init(e.key, 2);
            EXPECT_TRUE(msg().showing());
            EXPECT_EQ(msg().buttonKind(), e.buttons);
            EXPECT_EQ(msg().okBtn().visible(), e.buttons == MsgButtons::OK);
            EXPECT_EQ(msg().yesBtn().visible(), e.buttons == MsgButtons::YES_NO);
            EXPECT_EQ(msg().noBtn().visible(), e.buttons == MsgButtons::YES_NO);
            EXPECT_FALSE(msg().text().empty());
            texts.insert(msg().text());
            EXPECT_EQ(msg().textField().fontName(), lang == Lang::JA ? "device" : "Verdana");
            EXPECT_EQ(msg().textField().fontSize(), lang == Lang::JA ? 14 : 16);
            if (e.sound) {
                EXPECT_EQ(sound().log(), std::vector<std::string>{e.sound});
            } else {
                EXPECT_TRUE(sound().log().empty());
            }
            EXPECT_TRUE(traced(std::string("msg ") + e.key));
        }
        // No two keys share a text.
        EXPECT_EQ(texts.size(), table.size());
    }
}

TEST_F(PopMsgTest, TextsJoinTheirValuesInEachLanguage) {
    auto& data = manager::DataMgr::getInstance();
    // These two feed the "bonusGold" case: 3 contest likes and 4 kitchen likes at 10 gold each
    // make the 70 in its text.
    data.setBonusExp(3);
    data.setFriLike(4);
    struct Case {
        Lang lang;
        const char* key;
        ui::MsgData data;
        std::string text;
    };
    // The value means something different for each key. For "buy_gold" it is a row, so 1 reads
    // 150000 and 4 reads 1500, while for "video_reward" it is the number of rubies itself.
    const std::vector<Case> cases = {
        {Lang::EN, "buy_gold", 1, "Do you want to buy a <font color='#ff9900'>150000 gold</font>?"},
        {Lang::KO, "buy_gold", 4, "<font color='#ff9900'>1500 골드를</font> 구입할까요?"},
        {Lang::EN, "video_reward", 3, "3 Ruby was rewarded."},
        {Lang::JA, "video_reward", 5, "5 ルビーを補償でもらいました."},
        {Lang::EN,
         "bonusGold",
         {},
         "You have received 3 Contest Like it, 4 Kitchen Like it from other players.\nObtained 70 "
         "bonus golds!"},
        {Lang::EN,
         "contest_bonus_upload",
         {},
         "Successfully obtained bonus contest entrance pass!\n(Maximum 10passes)"},
        {Lang::KO, "ver_update", "2",
         "새로운 버전으로 업데이트가 필요합니다.\n\"OK\"를 눌러서 확인해보세요."},
        {Lang::JA,
         "network_err_exit",
         {},
         "ネットワーク接続がよくありません.\nしばらく後に再度実行してください."},
        {Lang::EN, "end_cook", {}, "\nDo you want to stop cooking?\n\n\n\n"},
        {Lang::EN,
         "video_cook",
         {},
         "Watch video ads 0/5\n\n\nIf you watch this video ad,\nall automatic cooking is going to "
         "be completed.\nDo you want to watch it?"},
        {Lang::EN,
         "contest_vote_succ",
         {},
         "Successfully voted!\n Vote more and get bonus contest entrance pass~ (5/5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        LangSetting::set(c.lang);
        PopMsg::init(c.key, c.data);
        EXPECT_EQ(msg().text(), c.text);
        // Among these cases only "buy_gold" carries font markup. The flag must also go back to
        // false afterwards, since the same text field serves the next message.
        EXPECT_EQ(msg().textField().isHtmlText(), std::string(c.key) == "buy_gold");
    }
}

// Every text of the table in the three languages, against the texts typed from it, with the
// values a fresh player gives: pack row 2's 75000 gold, 3 contest and 4 kitchen likes (70 bonus
// gold), 10 uploads left of 10, no like given yet (5/5), no video used of 5, 2 rubies awarded
// and a first unlock of 10 rubies.
TEST_F(PopMsgTest, EveryTextIsThatOfItsFixture) {
    auto& data = manager::DataMgr::getInstance();
    data.setBonusExp(3);
    data.setFriLike(4);
    const std::map<std::string, std::string> values = {
        {"[pack gold]", "75000"},
        {"[contest likes]", "3"},
        {"[kitchen likes]", "4"},
        {"[bonus gold]", "70"},
        {"[uploads left]", "10"},
        {"[upload limit]", "10"},
        {"[n]", "5"},
        {"[videos used]", "0"},
        {"[video limit]", "5"},
        {"[rubies]", "2"},
        {"[unlock price]", "10"},
    };
    // Turns a fixture line into the text on screen. The two-character escapes become a line break
    // or a quote, then each bracketed name is replaced by its value, so "[rubies]" gives "2". The
    // inner loops end because no replacement contains the text being searched for.
    auto typed = [&](std::string t) {
        for (const auto& [from, to] :
             std::map<std::string, std::string>{{"\\n", "\n"}, {"\\\"", "\""}})
            for (size_t at; (at = t.find(from)) != std::string::npos;) t.replace(at, 2, to);
        for (const auto& [name, v] : values)
            for (size_t at; (at = t.find(name)) != std::string::npos;)
                t.replace(at, name.size(), v);
        // A bracket still present here means a name that values does not list.
        EXPECT_EQ(t.find('['), std::string::npos) << "a value with no stand-in: " << t;
        return t;
    };
    const auto rows = textFixture("message_texts.txt");
    // 75 rows are 25 messages in three languages; the count keeps a shortened fixture from passing
    // with fewer checks.
    ASSERT_EQ(rows.size(), 75u);
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 3u);
        SCOPED_TRACE(r[0] + " " + r[1]);
        LangSetting::set(r[1] == "ko" ? Lang::KO : r[1] == "ja" ? Lang::JA : Lang::EN);
        // The same 2 goes to every key and is read in that key's own sense, as pack row 2 for one
        // and as 2 rubies for another.
        PopMsg::init(r[0], 2);
        EXPECT_EQ(msg().text(), typed(r[2]));
    }
}

TEST_F(PopMsgTest, BonusGoldAndKingRewardShowTheirPictureNumberAndRays) {
    auto& data = manager::DataMgr::getInstance();
    // 2 contest likes at 10 gold each give the 20 that both tg() and the drawn number must show.
    data.setBonusExp(2);
    PopMsg::init("bonusGold");
    EXPECT_EQ(msg().tg(), 20);
    EXPECT_TRUE(msg().pictureShown());
    EXPECT_EQ(msg().pictureFrame(), 1);
    EXPECT_TRUE(msg().numberShown());
    EXPECT_EQ(msg().number(), 20);
    EXPECT_FALSE(msg().raysShown());
    // The text box narrows to 150 when there is a picture. The last line of this test checks that
    // an ordinary message gets the full 260 back, as the field is shared.
    EXPECT_FLOAT_EQ(msg().textField().boxWidth(), 150);
    PopMsg::init("dayKingReward");
    EXPECT_EQ(msg().pictureFrame(), 0);
    EXPECT_FALSE(msg().numberShown());
    EXPECT_TRUE(msg().raysShown());
    int kingRewards = 0;
    PopMsg::hooks().getDayKingReward = [&] { ++kingRewards; };
    // One ok closes the dialog, stops the rays and asks for the reward once; opening the message
    // alone pays nothing.
    msg().tapOk();
    EXPECT_FALSE(msg().raysShown());
    EXPECT_EQ(kingRewards, 1);
    PopMsg::init("noAuto");
    EXPECT_FALSE(msg().pictureShown());
    EXPECT_FLOAT_EQ(msg().textField().boxWidth(), 260);
}

// Tries both sides of the limit: with a price of 10, a balance of 9 leads to "not_enough_ruby" and
// spends nothing, while 10 is accepted. A strict comparison would turn away a player who has
// exactly enough.
TEST_F(PopMsgTest, UnlockShopAcceptsABalanceEqualToThePrice) {
    int price = manager::ShopMgr::getInstance().getShopUnlockPrice().value_or(0);
    ASSERT_GT(price, 0);
    std::vector<int> spent;
    // The hook takes the place of the spending and only records it. Its last value is the 6 given
    // to init after the callback, which shows that the dialog hands its second value on unchanged.
    PopMsg::hooks().useRuby = [&](const std::string& type, int p, const ui::MsgData&,
                                  const ui::MsgData& d2) {
        EXPECT_EQ(type, "unlockShop");
        spent.push_back(p);
        EXPECT_EQ(d2.asInt(), 6);
    };
    auto& data = manager::DataMgr::getInstance();
    // The price was asserted to be above 0, so price - 1 is never a negative balance.
    data.setRuby(price - 1, false);
    PopMsg::init(
        "unlockShop", [](int) {}, 6);
    msg().tapYes();
    EXPECT_EQ(msg().key(), "not_enough_ruby");
    EXPECT_TRUE(spent.empty());
    data.setRuby(price, false);
    PopMsg::init(
        "unlockShop", [](int) {}, 6);
    msg().tapYes();
    EXPECT_FALSE(msg().showing());
    EXPECT_EQ(spent, std::vector<int>{price});
}

TEST_F(PopMsgTest, ActionsOfTheButtons) {
    auto* shop = dynamic_cast<ui::PopShop*>(_game->getPopupObj("shop"));
    PopMsg::init("not_enough_gold");
    msg().tapYes();
    EXPECT_TRUE(shop->isOpen());
    EXPECT_EQ(shop->tab(), ui::PopShop::SHOP_GOLD);
    // The yes of "buy_gold" buys the row without asking again: short of rubies it says so,
    // with enough it asks the server for that row.
    PopMsg::init("buy_gold", 3);
    msg().tapYes();
    EXPECT_EQ(msg().key(), "not_enough_ruby");
    // The same row is tried again with 100 rubies, so the balance is all that differs between the
    // refusal and the request. The body carries the row, 3, and not an amount of gold.
    manager::DataMgr::getInstance().setRuby(100, false);
    PopMsg::init("buy_gold", 3);
    msg().tapYes();
    ASSERT_NE(transport.last("chargeGold"), nullptr);
    EXPECT_EQ(transport.last("chargeGold")->body["charge_value"], 3);
    // Quitting messages stay open; the store message opens the page at every ok.
    std::vector<std::string> links;
    net::ConnectMgr::getInstance().setLinkOpener([&](const std::string& u) { links.push_back(u); });
    PopMsg::init("ver_update", "2");
    msg().tapOk();
    msg().tapOk();
    EXPECT_TRUE(msg().showing());
    EXPECT_EQ(links.size(), 2u);
    PopMsg::init("network_err_exit");
    msg().tapOk();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(msg().showing());
    // The ruby video leaves the dialog open for the reply; no closes it.
    std::vector<std::string> videos;
    // The hook receives a short type, "ruby" or "double", and not the message key, so whoever sets
    // it must expect these words.
    PopMsg::hooks().showVideoAd = [&](const std::string& t, const ui::MsgData&) {
        videos.push_back(t);
    };
    PopMsg::init("video_ruby");
    msg().tapYes();
    EXPECT_TRUE(msg().showing());
    msg().tapNo();
    EXPECT_FALSE(msg().showing());
    PopMsg::init("video_double");
    msg().tapYes();
    EXPECT_FALSE(msg().showing());
    EXPECT_EQ(videos, (std::vector<std::string>{"ruby", "double"}));
    // The upload success goes to the board.
    PopMsg::init("contest_upload_succ");
    msg().tapYes();
    // The change of screen takes its usual 0.4 s, so nowScreen() would still give the old name
    // right after the tap.
    wait(0.4);
    EXPECT_EQ(_game->nowScreen(), "Board");
}

// The callback reads the key while it runs and already finds "noAuto". It must therefore not
// expect its own dialog to be up, and an init() made inside it would replace the queued message
// that has just opened.
TEST_F(PopMsgTest, AClosingActionOpensTheNextQueuedMessageBeforeCallingOut) {
    std::string seen;
    PopMsg::init("end_cook", [&] { seen = msg().key(); });
    PopMsg::reinit("noAuto");
    msg().tapYes();
    EXPECT_EQ(seen, "noAuto");
}

TEST_F(PopMsgTest, BeforeTheRootExistsTheCoverCallsDoNothingVisible) {
    TearDown();
    SetUp();  // makes a root again; drop it
    // The root leaves its parent before the pointer is dropped, and PopMsg::reset() then clears
    // what the static side kept from it. The cover's state has to work without a root, since a
    // request can start before there is one: loadingShown() follows the calls although nothing is
    // drawn.
    _game->removeFromParent(true);
    _game.reset();
    PopMsg::reset();
    PopMsg::showLoading();
    EXPECT_TRUE(PopMsg::loadingShown());
    PopMsg::hideLoading();
    EXPECT_FALSE(PopMsg::loadingShown());
}

}  // namespace
}  // namespace game::testing
