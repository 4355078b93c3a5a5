/*
 * Drives the dress-up and room-decorating screen inside a running Game whose network is a fake
 * transport, and checks that the item board, the room, the heroine and the stored house records
 * agree after each step. The fixture enters through the shop screen's navigation event; tests then
 * press tabs, select cells or call the room's touch handlers, and read the outcome back from
 * DecoMgr and DataMgr. Those managers are singletons, so gold, rubies, outfit and selection carry
 * over from step to step and the order inside a test matters. Replies to payments and uploads are
 * given by the tests themselves.
 */
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../shell/ShellFixture.h"
#include "engine/app/App.h"
#include "engine/media/PictureCodec.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/DecoMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/deco/ControlObj.h"
#include "game/objects/deco/DecoObj.h"
#include "game/objects/lumi/DecoBoard.h"
#include "game/screens/InLumi.h"
#include "game/ui/BgObj.h"

namespace game::testing {
namespace {

using manager::DecoMgr;
using objects::deco::DecoObj;

class LumiScreenTest : public ShellFixture {
  protected:
    // The data is initialised and the shop chosen before the shop screen is built, so both screens
    // come up for that shop. The wait lets the animated change of screen finish before the cast
    // and the initialized() check. EXPECT is used because gtest's ASSERT macros cannot be used in
    // a function that returns a value.
    screens::InLumi& enter(int shop = 0) {
        Game& g = makeGame();
        manager::DataMgr::getInstance().init();
        manager::ShopMgr::getInstance().nowShopId = shop;
        auto* game = g.screen("game");
        game->initialize();
        events::NavigationEvent ev({.id = "gameToLumi", .ani = true});
        game->dispatchEvent(ev);
        wait(1);
        auto* lumi = dynamic_cast<screens::InLumi*>(g.screen("lumi"));
        EXPECT_TRUE(lumi && lumi->initialized());
        return *lumi;
    }
    // Asks the game for its current room at each call instead of keeping a reference, so after
    // leaving the screen the same helper gives the shop interior's room.
    ui::BgObj& room() { return *_game->getBgObj(); }
    objects::ani::CharAni& heroine() { return *manager::AniMgr::getInstance().getCharAni(); }
    // Gives the first form field with that name, or an empty string when there is none, so an
    // absent field fails the comparison at the caller instead of crashing it.
    std::string field(const FakeTransport::Request& r, const std::string& name) {
        for (const auto& [k, v] : r.fields)
            if (k == name) return v;
        return {};
    }
};

TEST_F(LumiScreenTest, EnteringShowsTheRoomTheHeroineInFrontAndTheOutfitTab) {
    auto& lumi = enter();
    auto* board = lumi.board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getNowTab(), DecoMgr::CHAR);
    EXPECT_EQ(board->getNowCate(), DecoMgr::CATE_CHAR);
    ASSERT_NE(room().heroine(), nullptr);
    EXPECT_FLOAT_EQ(heroine().x(), 240);
    EXPECT_FLOAT_EQ(heroine().y(), 420);
    EXPECT_FLOAT_EQ(heroine().scaleX(), 1);
    // The last child is drawn on top, so on the outfit tab no furniture can cover her while she is
    // being dressed.
    EXPECT_EQ(room().decoLayer()->getChildIndex(&heroine()), room().decoLayer()->numChildren() - 1);
    // On the outfit tab the room takes no touches; pressing the room tab below turns them on again
    // together with her move back.
    EXPECT_FALSE(room().touchable());
    // The toast shop: its nine placed things, the heroine among them.
    EXPECT_EQ(room().decoLayer()->numChildren(), 9);
    EXPECT_EQ(room().wallFrm(), 0);
    EXPECT_EQ(room().floorFrm(), 8);
    // The room tab puts her back where she stands in the room.
    board->pressTab(DecoMgr::HOUSE);
    EXPECT_FLOAT_EQ(heroine().x(), 338);
    EXPECT_FLOAT_EQ(heroine().y(), 381);
    // Her depth comes back along with her position: index 5 of the nine children, with three
    // things in front of her again.
    EXPECT_EQ(room().decoLayer()->getChildIndex(&heroine()), 5);
    EXPECT_TRUE(room().touchable());
}

// The heroine's place is put back once per outfit tab: a drag in the room afterwards stays
// when the player switches between the room and storage tabs.
TEST_F(LumiScreenTest, HeroinePlaceIsRestoredOnceAfterTheOutfitTab) {
    auto& lumi = enter();
    lumi.board()->pressTab(DecoMgr::HOUSE);
    room().touchBegan(&heroine());
    // The two numbers are distances, not a position: 338 - 500 = -162 is held at 0, and 381 + 900
    // = 1281 is held at 750.
    room().touchMoved(&heroine(), -500, 900);
    room().touchEnded(&heroine());
    EXPECT_FLOAT_EQ(heroine().x(), 0);
    EXPECT_FLOAT_EQ(heroine().y(), 750);
    // Changing from the room tab to storage must not run the restore again, or she would jump back
    // to 338, 381 and the drag would be lost.
    lumi.board()->pressTab(DecoMgr::INVEN);
    EXPECT_FLOAT_EQ(heroine().x(), 0);
    EXPECT_FLOAT_EQ(heroine().y(), 750);
    auto rec = DecoMgr::getInstance().getDecoObj(0)["houseItem"];
    // Without this flag the loop would pass silently if the heroine had no record at all.
    bool found = false;
    for (const auto& r : rec)
        if (r[DecoMgr::CATE] == DecoMgr::CATE_LUMI) {
            found = true;
            EXPECT_EQ(r[DecoMgr::PX], 0);
            EXPECT_EQ(r[DecoMgr::PY], 750);
            // XSCALE in a record holds the facing, 1 here and -1 for a flipped item, not the scale
            // she is drawn at.
            EXPECT_EQ(r[DecoMgr::XSCALE], 1);
        }
    EXPECT_TRUE(found);
}

// Takes one item, the door at the bottom of the layer, through each edit in turn. The steps build
// on each other: the depth, facing and storage checks assume the state left by the step before,
// and the child count goes from 9 to 8 and back to 9.
TEST_F(LumiScreenTest, EditingItemsClampsSavesRestacksFlipsAndStores) {
    auto& lumi = enter();
    auto* board = lumi.board();
    board->pressTab(DecoMgr::HOUSE);
    auto* layer = room().decoLayer();
    auto* door = dynamic_cast<DecoObj*>(layer->getChildAt(0));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->cate(), DecoMgr::CATE_DOOR);
    room().touchBegan(door);
    // Touching an item brings up the room's control in item mode before any movement happens.
    EXPECT_EQ(room().controlObj()->mode(), objects::deco::ControlObj::MODE_ITEM);
    room().touchMoved(door, -100, 0.8f);
    room().touchEnded(door);
    EXPECT_FLOAT_EQ(door->x(), 0);
    const int idx = door->idx;
    // Looks the record up afresh by its idx and returns a copy, because each edit changes the
    // stored list. The idx survives restacking, storing and placing back, so it is the one stable
    // key here; a record that has gone yields an empty HouseItem.
    auto find = [&] {
        for (const auto& r : DecoMgr::getInstance().getRecords())
            if (r[DecoMgr::IDX] == idx) return r;
        return manager::HouseItem{};
    };
    EXPECT_EQ(find()[DecoMgr::PX], 0);
    EXPECT_EQ(find()[DecoMgr::PY], 167);  // 167.8 is cut to 167
    room().downDepObj(door);              // already at the bottom
    EXPECT_EQ(layer->getChildIndex(door), 0);
    room().upDepObj(door);
    EXPECT_EQ(layer->getChildIndex(door), 1);
    // The stored depth follows the child index, so the room can be rebuilt in the same order.
    EXPECT_EQ(find()[DecoMgr::DEP], 1);
    room().reverseObj(door);
    EXPECT_EQ(find()[DecoMgr::XSCALE], -1);
    room().reverseObj(door);
    EXPECT_EQ(find()[DecoMgr::XSCALE], 1);
    // Storing takes the door off the layer but keeps its record; a SHOP_ID of -1 marks it as
    // standing in no shop.
    room().inputInven(door);
    EXPECT_EQ(layer->numChildren(), 8);
    EXPECT_EQ(find()[DecoMgr::SHOP_ID], -1);
    // The storage tab shows it with its count and places it back.
    board->pressTab(DecoMgr::INVEN);
    board->setCate(DecoMgr::CATE_DOOR);
    auto cells = board->shownCells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->number(), "1");
    // A stored item is already owned, so one selection is enough to place it: the cell goes away,
    // the layer is back at nine and the record names shop 0 again.
    board->selectItem(cells[0]);
    EXPECT_TRUE(board->shownCells().empty());
    EXPECT_EQ(layer->numChildren(), 9);
    EXPECT_EQ(find()[DecoMgr::SHOP_ID], 0);
}

// Follows the board through its states: a first tap on an unowned cell selects and previews it,
// and a second tap on the same cell tries to buy. A failed purchase clears both selection and
// preview, so each new attempt below needs two taps again.
TEST_F(LumiScreenTest, ItemBoardSelectionStateMachine) {
    auto& lumi = enter();
    auto* board = lumi.board();
    std::vector<std::string> calls;
    std::function<void(const std::string&)> pending;
    // The hooks replace the level popup, the ruby payment and the heart animation with lines in a
    // list. The payment's reply callback is kept in pending, which lets the test look at the board
    // while the answer is still outstanding and then choose the answer.
    board->setHooks({[&] { calls.push_back("levelPopup"); },
                     [&](const std::string& type, int price, auto reply) {
                         calls.push_back("useRuby " + type + " " + std::to_string(price));
                         pending = reply;
                     },
                     [&](int amount, int pieces) {
                         calls.push_back("hearts " + std::to_string(amount) + " " +
                                         std::to_string(pieces));
                     }});
    auto& data = manager::DataMgr::getInstance();
    auto& deco = DecoMgr::getInstance();
    // Outfits: a locked cell opens the level popup and keeps the selection.
    board->setCate(DecoMgr::CATE_CAP);
    auto* cap = board->cell(DecoMgr::CATE_CAP, 2);
    board->selectItem(cap);
    EXPECT_EQ(board->selected(), cap);
    EXPECT_TRUE(cap->buyShown());
    EXPECT_EQ(heroine().worn()[DecoMgr::CATE_CAP], -1) << "a try-on leaves the worn list";
    board->selectItem(board->cell(DecoMgr::CATE_CAP, 26));
    EXPECT_EQ(calls, (std::vector<std::string>{"levelPopup"}));
    EXPECT_EQ(board->selected(), cap);
    EXPECT_TRUE(cap->buyShown());
    // One gold short: the message, the preview cancelled.
    data.incGold(1199);
    // The cap is still selected from the try-on, so this one tap already counts as the purchase.
    // It costs 1200 gold and 1199 are there.
    board->selectItem(cap);
    EXPECT_EQ(ui::PopMsg::log().back(), "msg not_enough_gold");
    EXPECT_EQ(board->selected(), nullptr);
    // Equal money buys and leaves nothing.
    data.incGold(1);
    // The failed attempt cleared the selection, so the first tap previews again and the second
    // pays: 1200 - 1200 leaves 0, and 1200 / 100 gives the 12 hearts reported below.
    board->selectItem(cap);
    board->selectItem(cap);
    EXPECT_EQ(data.getGold(), 0);
    EXPECT_EQ(deco.getMyCharItemUse(0, DecoMgr::CATE_CAP), 2);
    // What is worn is kept per shop: buying in shop 0 dresses her there and leaves shop 1 without
    // a cap.
    EXPECT_EQ(deco.getMyCharItemUse(1, DecoMgr::CATE_CAP), -1);
    EXPECT_TRUE(cap->ownShown());
    EXPECT_TRUE(cap->chkShown());
    EXPECT_EQ(calls.back(), "hearts 12 12");
    EXPECT_EQ(heroine().currentAni(), "buy_cap");
    // The worn cap comes off with a tap; the worn face stays.
    board->selectItem(cap);
    // Taking the cap off changes what is worn, not what is owned; -1 means nothing is worn in that
    // category.
    EXPECT_EQ(deco.getMyCharItemUse(0, DecoMgr::CATE_CAP), -1);
    EXPECT_FALSE(cap->chkShown());
    board->setCate(DecoMgr::CATE_CHAR);
    board->selectItem(board->cell(DecoMgr::CATE_CHAR, 0));
    // The face is the exception to taking off by tapping: entry 0 stays in use, so she is never
    // left without one by this tap.
    EXPECT_EQ(deco.getMyCharItemUse(0, DecoMgr::CATE_CHAR), 0);

    // Room items: a ruby wall asks the server with its name; only TRUE buys.
    board->pressTab(DecoMgr::HOUSE);
    data.setRuby(50, false);
    auto* wall = board->cell(DecoMgr::CATE_WALL, 17);
    board->selectItem(wall);
    EXPECT_EQ(room().wallFrm(), 17) << "the preview shows the wall";
    board->selectItem(wall);
    // The name sent is built from the category and the frame: wall is category 7 and the frame is
    // 17, which gives deco7_17.
    EXPECT_EQ(calls.back(), "useRuby deco7_17 50");
    EXPECT_EQ(board->selected(), wall) << "the selection waits for the reply";
    const size_t msgs = ui::PopMsg::log().size();
    pending("E1004");
    EXPECT_EQ(ui::PopMsg::log().size(), msgs) << "not a short balance: no ruby message";
    // Any reply that does not buy has to undo the preview, so the room shows the owned wall 0
    // again.
    EXPECT_EQ(room().wallFrm(), 0);
    // The refusal dropped the selection as well, hence a tap to preview and a tap to pay before
    // the next reply can be given.
    board->selectItem(wall);
    board->selectItem(wall);
    pending("E2001");
    EXPECT_EQ(ui::PopMsg::log().back(), "msg not_enough_ruby");
    EXPECT_EQ(room().wallFrm(), 0);
    board->selectItem(wall);
    board->selectItem(wall);
    pending("TRUE");
    EXPECT_EQ(room().wallFrm(), 17);
    EXPECT_EQ((*deco.getMyUsedWall(0))[DecoMgr::FRM], 17);
    // The wall that was replaced is not lost: frame 0 moves to storage and is counted there once.
    EXPECT_EQ(deco.getMyHouseUnUsedItemNum(DecoMgr::CATE_WALL, 0), 1);
    EXPECT_EQ(calls.back(), "hearts 250 5");
    // A gold chair: preview, move, flip, buy: it stays where it stands.
    data.incGold(400);
    board->setCate(DecoMgr::CATE_CHAIR);
    auto* chair = board->cell(DecoMgr::CATE_CHAIR, 0);
    board->selectItem(chair);
    auto* preview = room().previewObj();
    ASSERT_NE(preview, nullptr);
    // A preview can be moved and flipped like a placed item although it has not been bought, and
    // the purchase must take over both changes.
    room().touchMoved(preview, 10, 10);
    // Read the position now: the purchase below removes the preview object, so it must not be used
    // afterwards.
    const float px = preview->x();
    room().reverseObj(preview);
    board->selectItem(chair);
    EXPECT_EQ(room().previewObj(), nullptr);
    const auto& last = deco.getRecords();
    bool placed = false;
    // The new record's idx is not known here, so the chair is found by category, frame and shop.
    // Its stored x is the preview's x cut to a whole number.
    for (const auto& r : last)
        if (r[DecoMgr::CATE] == DecoMgr::CATE_CHAIR && r[DecoMgr::FRM] == 0 &&
            r[DecoMgr::SHOP_ID] == 0) {
            placed = true;
            EXPECT_EQ(r[DecoMgr::PX], static_cast<int>(px));
            EXPECT_EQ(r[DecoMgr::XSCALE], -1);
        }
    EXPECT_TRUE(placed);
    EXPECT_EQ(calls.back(), "hearts 4 4");
}

// The decoration's name goes to the server; the balance shown changes only with a number the
// reply carries.
TEST_F(LumiScreenTest, RubyPaymentNamesTheItemAndTakesOnlyANumericBalance) {
    // Each row pairs a reply with the balance expected from a start of 80. The second row is the
    // telling one: 80 - 50 would be 30, but the server says "45" and 45 is shown, so the price is
    // not subtracted locally. Words, null and a missing field leave 80.
    struct Case {
        const char* errcode;
        nlohmann::json result;
        int rubyAfter;
    } cases[] = {
        {"TRUE", {{"ruby", 30}, {"price", 50}}, 30}, {"TRUE", {{"ruby", "45"}}, 45},
        {"E1004", nlohmann::json::object(), 80},     {"E2001", {{"ruby", "lots"}}, 80},
        {"E2001", {{"ruby", nullptr}}, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errcode);
        // Each round starts from 80 again, otherwise the balance taken from an earlier reply would
        // hide a row that wrongly changes nothing.
        manager::DataMgr::getInstance().setRuby(80, false);
        // The starting text matches no error code, so a callback that never ran is noticed.
        std::string got = "none";
        net::ConnectMgr::getInstance().useRubyForItem("deco7_17", 50,
                                                      [&](const std::string& e) { got = e; });
        auto* r = transport.last("useRuby");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->body["type"], "deco7_17");
        EXPECT_TRUE(ui::PopMsg::loadingShown());
        transport.answer("useRuby", c.result, c.errcode);
        EXPECT_EQ(got, c.errcode);
        EXPECT_EQ(manager::DataMgr::getInstance().getRuby(), c.rubyAfter);
        // The loading cover must go for refusals as well as for success, or the player would be
        // stuck behind it.
        EXPECT_FALSE(ui::PopMsg::loadingShown());
    }
}

// Real touches: a tap picks a cell, a drag scrolls the list and picks nothing.
TEST_F(LumiScreenTest, TapsSelectAndDragsScroll) {
    auto& lumi = enter();
    wait(2);  // the loading cover is gone
    auto* board = lumi.board();
    board->setCate(DecoMgr::CATE_CLOTH);
    auto* cell = board->cell(DecoMgr::CATE_CLOTH, 1);
    // The point 30, 30 lies in the cell's own coordinates; touches are given in stage coordinates,
    // so it is converted first.
    const auto at = cell->localToGlobal({30, 30});
    harness().tap(at.x, at.y);
    EXPECT_EQ(board->selected(), cell);
    // Clearing the selection first makes the null check after the drag mean that the drag itself
    // picked nothing.
    board->unselectedItem();
    auto* sheet = cell->parent();
    // The drag runs 100 units upwards and starts and ends close to the cell, so the sheet moves to
    // a negative y.
    harness().drag(at.x, at.y + 60, at.x, at.y - 40, 0.2);
    EXPECT_EQ(board->selected(), nullptr);
    EXPECT_LT(sheet->y(), 0);
}

// The pair is the number of hearts and the number of pieces they fly in. Gold gives one heart per
// 100 of the price, with a remainder counted up: 850 / 100 = 8.5 becomes 9. Fifty rubies give 250
// hearts, five for each ruby, in 5 pieces.
TEST(DecoBoardTest, HeartTable) {
    using B = objects::lumi::DecoBoard;
    EXPECT_EQ(B::heartReward(DecoMgr::GOLD, 1800), std::make_pair(18, 18));
    EXPECT_EQ(B::heartReward(DecoMgr::GOLD, 3600), std::make_pair(36, 36));  // sent in 20
    EXPECT_EQ(B::heartReward(DecoMgr::RUBY, 50), std::make_pair(250, 5));
    EXPECT_EQ(B::heartReward(DecoMgr::GOLD, 850), std::make_pair(9, 9));
}

// She leaves from the outfit tab, standing at 240, 420 with unbought glasses on. The upload must
// carry neither: the outfit comes from what is stored as worn, and her place is the one she has in
// the room.
TEST_F(LumiScreenTest, LeavingUploadsWhatCdataSaysIsWornAndTheRoomPlace) {
    auto& lumi = enter();
    auto* board = lumi.board();
    board->setCate(DecoMgr::CATE_GLASS);
    board->selectItem(board->cell(DecoMgr::CATE_GLASS, 1));  // tried on, not bought
    lumi.goBack();
    auto* up = transport.last("lumi_upload");
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(field(*up, "shopId"), "0");
    // One entry for each outfit category, with -1 for nothing worn. The first two are in use from
    // the start, and the glasses stay at -1 because they were only tried on.
    EXPECT_EQ(field(*up, "cdata"), R"({"charItem":[0,0,-1,-1,-1,-1,-1]})");
    auto h = nlohmann::json::parse(field(*up, "hdata"));
    for (const auto& r : h["houseItem"])
        if (r[DecoMgr::CATE] == DecoMgr::CATE_LUMI) {
            EXPECT_EQ(r[DecoMgr::PX], 338);
            EXPECT_EQ(r[DecoMgr::PY], 381);
        }
    auto png = field(*up, "img");
    // The picture travels as raw bytes in a string field, so it is copied into a byte vector and
    // decoded to prove it is a whole image of the expected size.
    auto bmp = engine::media::PictureCodec::decode(std::vector<uint8_t>(png.begin(), png.end()));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width(), 98);
    EXPECT_EQ(bmp->height(), 95);
    EXPECT_EQ(heroine().worn()[DecoMgr::CATE_GLASS], -1);
    EXPECT_TRUE(ui::PopMsg::loadingShown());
    lumi.goBack();  // a second press uploads nothing more
    int uploads = 0;
    // The comparison adds 1 for each matching request, so the sum is the number of uploads sent.
    for (const auto& r : transport.requests) uploads += FakeTransport::flagOf(r) == "lumi_upload";
    EXPECT_EQ(uploads, 1);
    wait(1);
    EXPECT_FALSE(lumi.initialized());
    // Back in the shop interior, whose own room (not editable) shows her at the room's scale.
    EXPECT_TRUE(room().built());
    EXPECT_FALSE(room().editable());
    EXPECT_EQ(heroine().parent(), room().decoLayer());
    EXPECT_FLOAT_EQ(heroine().scaleX(), 0.6f);  // her scale in the room
}

// Another player's room from hostile snapshots: text that is no snapshot shows the default
// room and outfit; otherwise only the valid records and outfit items show.
TEST_F(LumiScreenTest, HostileFriendRoomsDrawOnlyWhatIsValid) {
    makeGame();
    manager::DataMgr::getInstance().init();
    std::string many = R"({"houseItem":[)";
    // The comma goes before every record but the first, which keeps the text valid JSON; the 5000
    // records are refused for their number, not for their form.
    for (int i = 0; i < 5000; ++i) many += std::string(i ? "," : "") + "[0,0,9,1,10,10,0,1]";
    many += "]}";
    // The last three numbers are the wall, the floor and the children expected in the room. 6, 5,
    // 11 is the default room of shop 4, used when the snapshot is refused whole. In the
    // out-of-range row, frame 62 is dropped, the category -1 record stays as the one item and the
    // floor becomes 4, while the wall, having no record, stays 0.
    struct Case {
        const char* what;
        std::string cdata, hdata;
        int wall, floor, items;
    } cases[] = {
        {"bad json", "{", "{[}", 6, 5, 11},
        {"huge count", R"({"charItem":[0,0,-1,-1,-1,-1,-1]})", many, 6, 5, 11},
        {"wrong types", R"({"charItem":"x"})",
         R"({"houseItem":[["a","b","c","d","e","f","g","h"]]})", 0, 0, 0},
        {"short lists", R"({"charItem":[0]})", R"({"houseItem":[[0,0,9]]})", 0, 0, 0},
        {"frames out of range", R"({"charItem":[0,0,99,-1,-1,-1,-1]})",
         R"({"houseItem":[[0,0,13,62,10,10,0,1],[0,0,-1,0,5,5,1,1],[0,0,8,4,0,0,0,1]]})", 0, 4, 1},
        {"nan is no json", R"({"charItem":[0,0,-1,-1,-1,-1,NaN]})",
         R"({"houseItem":[[0,0,9,1,NaN,10,0,1]]})", 6, 5, 11},
        {"far coordinates", R"({"charItem":[0,0,-1,-1,-1,-1,-1]})",
         R"({"houseItem":[[0,0,9,1,1e300,10,0,1],[0,0,9,1,20,10,0,1]]})", 0, 0, 1},
    };
    auto& bg = room();
    for (const auto& c : cases) {
        ui::BgObj::Friend f{4, c.cdata, c.hdata};
        bg.initBg(&f);
        EXPECT_EQ(bg.wallFrm(), c.wall) << c.what;
        EXPECT_EQ(bg.floorFrm(), c.floor) << c.what;
        EXPECT_EQ(bg.decoLayer()->numChildren(), c.items) << c.what;
        // A snapshot without a valid record for her leaves the room without a heroine, so her
        // outfit is checked only when she is there.
        if (bg.heroine()) {
            EXPECT_EQ(heroine().worn(), DecoMgr::defaultCharItem()) << c.what;
        }
        EXPECT_FALSE(bg.editable());
        // The same room object is used for the next row, so it is emptied here before it is filled
        // again.
        bg.destroy();
    }
    // A valid snapshot for contrast, with each record as idx, shop, category, frame, x, y, depth
    // and facing. Four records give two children, because the wall and the floor are not part of
    // the item layer.
    ui::BgObj::Friend good{
        4, R"({"charItem":[2,3,-1,-1,-1,-1,-1]})",
        R"({"houseItem":[[1,4,7,3,0,0,0,1],[2,4,8,2,0,0,0,1],[3,4,-1,0,100,300,0,1],[4,4,16,5,200,300,1,-1]]})"};
    bg.initBg(&good);
    EXPECT_EQ(bg.wallFrm(), 3);
    EXPECT_EQ(bg.decoLayer()->numChildren(), 2);
    EXPECT_EQ(heroine().worn()[0], 2);
    EXPECT_FLOAT_EQ(bg.decoLayer()->getChildAt(1)->scaleX(), -1);
    bg.destroy();
}

// Pictures to look at: set PELIO_LUMI_SHOTS to a folder to write them.
TEST(LumiShots, DressUpScreenAndDecoratedKitchen) {
    const char* dir = std::getenv("PELIO_LUMI_SHOTS");
    if (!dir) GTEST_SKIP() << "PELIO_LUMI_SHOTS not set";
    auto opts = engine::app::App::headlessOptions();
    opts.screenshots.push_back({1000000, std::string(dir) + "/unused.png"});
    std::string err;
    auto app = engine::app::App::create(opts, &err);
    ASSERT_TRUE(app) << err;
    engine::app::Harness h(std::move(app));
    Assets::setRenderer(&h.app().renderer());
    FakeTransport transport;
    // ConnectMgr gets the address of a local object, which is why its instance is reset at the
    // end, before the transport goes out of scope.
    net::ConnectMgr::getInstance().setTransport(&transport);
    auto game = std::make_shared<Game>();
    h.stage().addChild(game);
    game->setMain(nullptr);
    manager::DataMgr::getInstance().init();
    // The shop, outfit and furniture are set before the shop screen is initialised, so the first
    // picture already shows them.
    manager::ShopMgr::getInstance().nowShopId = 1;
    manager::DecoMgr::getInstance().buyCharItem(1, DecoMgr::CATE_CAP, 4);
    manager::DecoMgr::getInstance().buyCharItem(1, DecoMgr::CATE_HAND, 1);
    manager::DecoMgr::getInstance().buyCharItem(1, DecoMgr::CATE_GLASS, 0);
    auto& deco = manager::DecoMgr::getInstance();
    deco.buyHouseItem(1, DecoMgr::CATE_WALL, 20);
    deco.buyHouseItem(1, DecoMgr::CATE_FLOOR, 2);
    const int plant = deco.buyHouseItem(1, DecoMgr::CATE_ETC, 0);
    // After the idx come x, y, depth and facing. The carpet's depth of -1 puts it under the plant
    // at 20.
    deco.updateHouseItem(plant, 60, 330, 20, 1);
    const int carpet = deco.buyHouseItem(1, DecoMgr::CATE_CARPET, 9);
    deco.updateHouseItem(carpet, 300, 420, -1, 1);
    auto* g = game->screen("game");
    g->initialize();
    events::NavigationEvent ev({.id = "gameToLumi", .ani = true});
    g->dispatchEvent(ev);
    h.wait(1.5);
    h.app().writeScreenshot(std::string(dir) + "/lumi_char.png");
    auto* lumi = dynamic_cast<screens::InLumi*>(game->screen("lumi"));
    ASSERT_TRUE(lumi);
    lumi->board()->pressTab(DecoMgr::HOUSE);
    lumi->board()->setCate(DecoMgr::CATE_CHAIR);
    h.wait(0.5);
    h.app().writeScreenshot(std::string(dir) + "/lumi_house.png");
    lumi->board()->pressArrow();
    h.wait(0.5);
    h.app().writeScreenshot(std::string(dir) + "/kitchen.png");
    lumi->goBack();
    auto png = manager::AniMgr::getInstance().getCharAni()->getCharThumbPng();
    ASSERT_TRUE(png);
    std::ofstream(std::string(dir) + "/thumb.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()),
               static_cast<std::streamsize>(png->size()));
    // Gives the way back to the shop time to finish before the game is taken off the stage; the
    // renderer is cleared last, after the game that draws with it has gone.
    h.wait(1.5);
    game->removeFromParent(true);
    net::ConnectMgr::resetInstance();
    Assets::setRenderer(nullptr);
}

}  // namespace
}  // namespace game::testing
