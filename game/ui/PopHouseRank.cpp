/*
 * Fills a scrolling list with the player's own kitchen and the ranked ones that FriendMgr already
 * holds. init() creates every row first, fills the rows with data, places them one row height
 * apart and hides those without a record. Closing has two paths: hide(true) shrinks the popup and
 * drops the rows in a callback, while hide(false) goes straight to tearDown(). A tapped row uses
 * the second path, so the row can be freed while its own touch handler is still running.
 */
#include "game/ui/PopHouseRank.h"

#include "game/Assets.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FriendMgr.h"
#include "game/manager/SoundMgr.h"

namespace game::ui {

namespace display = engine::display;
using manager::FriendMgr;

PopHouseRank::PopHouseRank(Game* game) : PopBase("popHouseRank"), _game(game) {}

void PopHouseRank::init(std::any, std::any) {
    // An open popup keeps its content, but one that is still shrinking may be opened again; its
    // old list is then released below.
    if (isOpen() && !closing()) return;
    if (_list) {
        _list->destroy();
        _list->disposeData();
        _list.reset();
    }
    beginParts();
    _rows.clear();
    addBackdrop().setPosition(-240, -400);
    // The stand-in panels are drawn for the centred popups: sized here to this layout.
    auto panel = addImage("popBg0000", 15, 122, false);
    panel->setWidth(450);
    panel->setHeight(530);
    auto inner = addImage("popHelpBg0000", 50, 198, false);
    inner->setWidth(405);
    inner->setHeight(372);
    auto title = std::make_shared<display::Image>(
        Assets::getHouse()->getFrame(Assets::langFrame("houseTitle")));
    title->setPosition(60, 130);
    title->setTouchable(false);
    addChild(title);
    addButton("xBtn0000", 395, 140, [this] {
        manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
        hide(true);
    })->setName("closeBtn");

    std::vector<display::DisplayObjectPtr> items;
    // The bound is inclusive: row 0 for the player plus RANK_MAX ranked rows makes 51.
    for (int i = 0; i <= RANK_MAX; ++i) {
        auto row = std::make_shared<PopHouseRankObj>(_game, this);
        _rows.push_back(row);
        items.push_back(row);
    }
    _list = addChild(std::make_shared<util::ScrollSprite>());
    _list->setPosition(LIST_X, LIST_Y);
    const engine::Rect view{0, 0, LIST_W, LIST_H};
    _list->initData(items, view, util::ScrollSprite::COL, -1, true, view);

    auto& friends = FriendMgr::getInstance();
    const std::vector<manager::FriendData> none;
    const auto* rankPtr = friends.getRankData();
    // With no ranking the empty vector stands in, and only the player's row shows. The reference
    // avoids a copy, so none has to live as long as rank.
    const auto& rank = rankPtr ? *rankPtr : none;
    auto& data = manager::DataMgr::getInstance();
    // No record is passed for the player's own row, which is why a tap on it visits nothing.
    _rows[0]->init(friends.getMyRank(), data.custno, data.getNick(), friends.getMyShopId(),
                   friends.getMyLike(), "", true);
    _rows[0]->setY(0);
    // The height is read only after row 0 has been filled, since init() adds the pictures that
    // give a row its size.
    const float step = _rows[0]->height();
    for (int i = 1; i <= RANK_MAX; ++i) {
        auto& row = _rows[static_cast<size_t>(i)];
        // Row i shows record i - 1. With 3 records, rows 1 to 3 stand at one, two and three steps
        // and rows 4 to 50 are hidden; records past RANK_MAX are left out.
        if (static_cast<int>(rank.size()) >= i) {
            const auto& rec = rank[static_cast<size_t>(i - 1)];
            row->init(i, rec.custno(), rec.nick(), rec.shopId(), rec.like(), rec.thumb(), false,
                      rec);
            row->setVisible(true);
            row->setY(step * static_cast<float>(i));
        } else {
            row->setVisible(false);
            row->setY(0);
        }
    }
    _list->init(true);
    _list->update(true, false);
    popIn();
}

void PopHouseRank::close() {
    manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
    hide(true);
}

void PopHouseRank::hide(bool animate) {
    // While a shrink is running, hide(false) does nothing either: the cleanup is left to that
    // shrink.
    if (!isOpen() || closing()) return;
    if (animate) {
        shrinkWithList(_list, 0.5f, [this] { _rows.clear(); });
        return;
    }
    tearDown();
}

void PopHouseRank::tearDown() {
    if (_list) {
        _list->destroy();
        _list->disposeData();
        _list.reset();
    }
    _rows.clear();
    setVisible(false);
    clearParts();
}

}  // namespace game::ui
