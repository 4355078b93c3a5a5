// A finger cut off (a cover over the game, the same finger down again, the app losing the
// input) ends as a release marked cut: on no screen may that end press or tap anything.

#include <functional>

#include "engine/display/Stage.h"
#include "game/manager/DecoMgr.h"
#include "game/objects/board/PagingObj.h"
#include "game/objects/deco/DecoBoard.h"
#include "game/objects/lumi/DecoBoard.h"
#include "game/objects/street/RecipeObj.h"
#include "game/screens/InBoard.h"
#include "game/screens/InDeco.h"
#include "game/screens/InGame.h"
#include "game/screens/InLumi.h"
#include "game/ui/LoadingObj.h"
#include "game/ui/PopHelp.h"
#include "game/ui/PopHelpObj.h"
#include "game/ui/PopHouseRank.h"
#include "game/ui/PopHouseRankObj.h"
#include "game/ui/PopPhoto.h"
#include "game/ui/UploadBtn.h"
#include "tests/game/friends/FriendsFixture.h"

namespace game::testing {
namespace {

// Where a finger goes down on a screen's part, and whether that part has been pressed.
struct Probe {
    engine::Point at;
    std::function<bool()> pressed;
};

// Its one test runs TearDown and SetUp by hand for each screen, so the pair has to work many times
// over in one test body.
class CutEndTest : public FriendsFixture {
  protected:
    void SetUp() override {
        FriendsFixture::SetUp();
        _storage->setPhotoDir(_dir / "photos");
    }
    void TearDown() override {
        // Only one case makes a card, hence the check. It is destroyed while the game it was added
        // to still stands, because the base TearDown comes after, and the pointer is dropped so
        // that the next round starts without it.
        if (_card) _card->destroy();
        _card.reset();
        FriendsFixture::TearDown();
    }
    // Asks for the bounds in stage space and keeps the point two units inside the 480 by 800
    // stage. A part reaching from x -40 to 20 has its middle at -10, where no finger can land; the
    // clamp moves it to 2.
    static engine::Point middleOf(const engine::display::DisplayObject& o) {
        const auto r = o.getBounds(nullptr);
        return {std::clamp(r.x + r.width / 2, 2.f, 478.f),
                std::clamp(r.y + r.height / 2, 2.f, 798.f)};
    }
    // Makes the game on first use, so a case may call it whether or not another helper has made
    // one already.
    Game& root() {
        if (!_game) makeGame();
        return *_game;
    }
    // The shop interior entered, then one of its buttons pressed and the cover gone.
    void fromInterior(const std::string& button) {
        // The profile is initialised and the shop and menu chosen before the interior is, so that
        // the interior is built with them in place.
        manager::DataMgr::getInstance().init();
        auto& shops = manager::ShopMgr::getInstance();
        shops.nowShopId = 1;
        shops.nowMenuId = 3;
        auto* interior = dynamic_cast<screens::InGame*>(root().screen("game"));
        // A fatal assertion needs a void function and returns from this helper only, not from the
        // case that called it.
        ASSERT_NE(interior, nullptr);
        if (!interior->initialized()) interior->initialize();
        const auto p = middleOf(interior->button(button));
        harness().tap(p.x, p.y);
        wait(1.5);
    }
    std::shared_ptr<ui::PopPhoto> _card;
};

// Each screen's part is held, the finger cut off by a cover, then lifted: nothing is pressed.
// A tap on the same place afterwards does press it, so each probe is known to see a press.
TEST_F(CutEndTest, ACutEndPressesNothingOnAnyScreen) {
    // The opener is stored, not run, when the table is built: it has to act on the game of its own
    // round, which does not exist yet.
    struct ScreenCase {
        const char* screen;
        std::function<Probe()> open;
    };
    const std::vector<ScreenCase> cases = {
        {"shop panel's level tab",
         [this] {
             openStreet();
             panel().init(4);
             frames(30);
             closePopups();
             auto& p = panel();
             return Probe{middleOf(p.descTab()), [&p] { return p.descOpen(); }};
         }},
        {"menu card",
         [this] {
             openStreet();
             panel().init(4);
             frames(30);
             closePopups();
             // The point is given in the dish's own space and turned into stage space. The press
             // is seen by the loading cover it brings up.
             return Probe{panel().slots()[0]->dish().localToGlobal({30, 20}),
                          [this] { return _game->loading().interloadShown(); }};
         }},
        {"kitchen ranking row",
         [this] {
             openStreet();
             _game->showCustomPopup("houseRank");
             transport.answer("get_house_rank", {{"rank", {row("30", 1, 1, 90), row("31", 2)}},
                                                 {"my_rank", 4},
                                                 {"my_like", 17},
                                                 {"my_shopId", 2}});
             frames(20);
             auto& pop = rankPopup();
             std::vector<ui::PopHouseRankObj*> shown;
             // The list also holds rows that are not showing, so the index below counts visible
             // rows only.
             for (auto& r : pop.rows())
                 if (r->visible()) shown.push_back(r.get());
             auto& visit = *shown[2];
             // Visiting closes the ranking, and that is the sign of a press here. The popup is
             // captured by reference, which holds until the round's TearDown.
             return Probe{visit.localToGlobal({300, 30}), [&pop] { return !pop.isOpen(); }};
         }},
        {"help row",
         [this] {
             root().showCustomPopup("help");
             // Waits out the pop-in: the bounds of a popup still growing would put the finger in
             // the wrong place.
             wait(0.35);
             ui::PopHelp* pop = nullptr;
             for (auto& c : _game->children())
                 if (auto* p = dynamic_cast<ui::PopHelp*>(c.get())) pop = p;
             auto& row = *pop->rows()[1];
             return Probe{middleOf(row.titleBar()), [&row] { return row.isOpenRow(); }};
         }},
        {"contest upload button",
         [this] {
             manager::DataMgr::getInstance().init();
             // Kept in the fixture and not in a local, since the probe uses its button after this
             // function has returned and TearDown has to destroy it.
             _card = std::make_shared<ui::PopPhoto>(nullptr);
             root().addChild(_card);
             _card->init();
             _card->takePic(engine::media::Bitmap(400, 354, 0xC08040FF));
             // The buttons come in at BUTTONS_AT, so the upload button is looked up a tenth of a
             // second later.
             wait(ui::PopPhoto::BUTTONS_AT + 0.1);
             auto* up = _card->uploadBtn();
             return Probe{middleOf(*up), [up] { return !up->ready(); }};
         }},
        {"contest board's page button",
         [this] {
             manager::DataMgr::getInstance().init();
             auto* b = dynamic_cast<screens::InBoard*>(root().screen("board"));
             b->initialize();
             // A count of 40 with an empty list is enough to give the board a page 2 to go to.
             transport.answer("contestList", {{"rank", nlohmann::json::array()}, {"cnt", 40}});
             frames(2);
             return Probe{b->pages()[2]->localToGlobal({16, 17}),
                          [b] { return b->nowPage() == 2; }};
         }},
        {"dish decoration's sticker grid",
         [this] {
             fromInterior("deco");
             auto* deco = dynamic_cast<screens::InDeco*>(_game->screen("deco"));
             return Probe{middleOf(*deco->board()->stickerIcon(0)),
                          [deco] { return !deco->stickers().empty(); }};
         }},
        {"room and outfit board's item",
         [this] {
             fromInterior("lumi");
             auto* board = dynamic_cast<screens::InLumi*>(_game->screen("lumi"))->board();
             // The category is switched first, so that the cell asked for next belongs to the
             // board's current page.
             board->setCate(manager::DecoMgr::CATE_CLOTH);
             auto* cell = board->cell(manager::DecoMgr::CATE_CLOTH, 1);
             return Probe{cell->localToGlobal({30, 30}),
                          [board, cell] { return board->selected() == cell; }};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // Undoes the round before, or for the first case the SetUp the framework ran. The
        // framework's own TearDown then ends the last round.
        TearDown();
        SetUp();
        const Probe probe = c.open();
        // A probe already true would make the check after the lift meaningless.
        ASSERT_FALSE(probe.pressed());
        harness().down(probe.at.x, probe.at.y);
        // Frames run between the steps, so a press that is answered a frame later is still caught.
        frames(1);
        // Ends the held touch on the stage while the finger is still down, so the up below belongs
        // to a touch that is already over.
        harness().stage().releaseTouches();  // a cover comes over the game
        frames(1);
        harness().up(probe.at.x, probe.at.y);
        frames(2);
        EXPECT_FALSE(probe.pressed());
        harness().tap(probe.at.x, probe.at.y);
        frames(2);
        EXPECT_TRUE(probe.pressed());
    }
}

}  // namespace
}  // namespace game::testing
