/*
 * Runs the item board: a tab picks which category buttons show, a category picks which sheet of
 * cells hangs in the item list, and a tap on a cell previews, buys, wears, takes off or places an
 * item. The constructor makes the cells, while init builds the pictures, attaches the listeners
 * and opens the first tab. Taps pass through armTap to selectItem, which keeps the pending preview
 * in _selected. A purchase ends in buyItem, directly for gold and after the reply for ruby. What
 * is owned, worn or placed is asked of DecoMgr, so the cells are redrawn from it after a change.
 */
#include "game/objects/lumi/DecoBoard.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/manager/DataMgr.h"
#include "game/manager/DecoMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/screens/InLumi.h"
#include "game/ui/BgObj.h"
#include "game/ui/PopMsg.h"

namespace game::objects::lumi {

using manager::DecoMgr;
using manager::SoundMgr;
namespace display = engine::display;

namespace {
// Categories below this index are outfits and the rest are room items. The room buttons count from
// 0 again, so the first room category uses the prefix cateHBtn0.
constexpr int FASHION = DecoMgr::FASHION_NUM;
constexpr float CATE_GAP = 59, CELL_W = 88, CELL_H = 100;
constexpr float ITEM_VIEW_W = 380, ITEM_VIEW_H = 190, CATE_VIEW_W = 370, CATE_VIEW_H = 70;

// Appends n padded to four digits: ("charCateTab", 1) gives charCateTab0001. The 16 bytes hold any
// 32-bit int with its sign.
std::string frameName(const std::string& prefix, int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", n);
    return prefix + buf;
}

void sound(const char* s) {
    SoundMgr::getInstance().playSound(s);
}

int shop() {
    return manager::ShopMgr::getInstance().nowShopId;
}

// Gives null when the event is not a touch event or holds no touch for obj, so callers test the
// result before reading a phase.
const display::Touch* touchOf(engine::core::Event& e, const display::DisplayObject* obj) {
    auto* te = dynamic_cast<display::TouchEvent*>(&e);
    return te ? te->getTouch(obj) : nullptr;
}
}  // namespace

DecoBoard::DecoBoard(Game* game, screens::InLumi* screen, ui::BgObj* room, ani::CharAni* heroine)
    : _game(game), _screen(screen), _room(room), _char(heroine) {
    setName("decoBoard");
    // These are the default hooks. setHooks replaces all three at once and may leave some empty,
    // which is why each is tested before it is called.
    _hooks.levelPopup = [this] {
        if (_game) _game->showCustomPopup("heart");
    };
    _hooks.useRuby = [](const std::string& type, int price,
                        std::function<void(const std::string&)> reply) {
        net::ConnectMgr::getInstance().useRubyForItem(type, price, std::move(reply));
    };
    _hooks.hearts = [](int amount, int pieces) {
        manager::HeartMgr::getInstance().makeHeart(240, 400, amount, pieces);
    };
    // Every cell exists from the start; each draws its pictures when its category first shows.
    for (int c = 0; c < DecoMgr::CATE_NUM; ++c) {
        // Both arrays have a fixed 17 slots, so CATE_NUM must not grow beyond that without
        // enlarging them.
        _sheets[c] = std::make_shared<display::Sprite>();
        for (int f = 0; f < DecoMgr::CATE_MAX_ARR[c]; ++f)
            _cells[c].push_back(std::make_shared<ItemObj>(c, f));
    }
}

// ---- display ----

void DecoBoard::build() {
    if (_built) return;
    _built = true;
    auto atlas = Assets::getLumi();
    auto bg = addChild(std::make_shared<display::Image>(atlas->getFrame("boardBg0000")));
    bg->setX(-9);
    bg->setTouchable(false);
    const char* tabs[3] = {"charCateTab", "houseCateTab", "inventoryCateTab"};
    for (int i = 0; i < 3; ++i) {
        // This frame only lasts until setTab runs in init, where setTabStatus picks the frame for
        // the language and the current tab.
        _tabBtns[i] =
            addChild(std::make_shared<display::Image>(atlas->getFrame(frameName(tabs[i], 1))));
        _tabBtns[i]->setPosition(20 + 90.f * i, -23);
    }
    _arrow = addChild(std::make_shared<display::Image>(atlas->getFrame("arrowBtn0000")));
    // With the pivot in the middle, the negative vertical scale in pressArrow flips the arrow in
    // place instead of throwing it above its position.
    _arrow->alignPivotCenter();
    _arrow->setPosition(412, 22);

    _cateList = addChild(std::make_shared<display::Sprite>());
    _cateList->setPosition(60, 70);
    // The clip belongs to the outer sprite, which stays put; scrolling moves _cateContent inside
    // it.
    _cateList->setClipRect(engine::Rect{0, 0, CATE_VIEW_W, CATE_VIEW_H});
    _cateContent = _cateList->addChild(std::make_shared<display::Sprite>());
    for (int i = 0; i < DecoMgr::CATE_NUM; ++i) {
        const std::string prefix =
            i < FASHION ? "cateBtn" + std::to_string(i) : "cateHBtn" + std::to_string(i - FASHION);
        auto b = _cateContent->addChild(
            std::make_shared<display::Image>(atlas->getFrame(frameName(prefix, 0))));
        b->setName(prefix);
        b->setVisible(false);
        _cateBtns.push_back(b);
    }
    _itemList = addChild(std::make_shared<display::Sprite>());
    _itemList->setPosition(70, 145);
    _itemList->setClipRect(engine::Rect{0, 0, ITEM_VIEW_W, ITEM_VIEW_H});
    // Cells hang in their category's sheet for good, and setCate puts one sheet at a time into the
    // item list.
    for (int c = 0; c < DecoMgr::CATE_NUM; ++c)
        for (auto& cell : _cells[c]) _sheets[c]->addChild(cell);
}

void DecoBoard::init() {
    // Must come before setTab, which indexes the tab and category buttons and moves _cateContent.
    // The listeners below carry this as their owner, the same key destroy uses to remove them.
    build();
    if (_room) _room->setDecoBoard(this);
    _arrowUp = true;
    _tab = DecoMgr::CHAR;
    _cate = -1;
    setTab(DecoMgr::CHAR);
    for (int i = 0; i < DecoMgr::CATE_NUM; ++i) {
        // Movement is measured in _cateList, which stands still, so the scrolling of the content
        // does not distort the distances it is fed with.
        armTap(
            _cateBtns[i].get(),
            [this, i] {
                setCate(i);
                sound(manager::SOUND_BTN_CLICK);
            },
            [this](engine::Point m) { scrollCates(m.x); }, _cateList.get());
    }
    for (int c = 0; c < DecoMgr::CATE_NUM; ++c)
        for (auto& cell : _cells[c])
            armTap(
                cell.get(), [this, p = cell.get()] { selectItem(p); },
                [this](engine::Point m) { scrollItems(m.y); }, _itemList.get());
    for (int i = 0; i < 3; ++i) {
        auto* b = _tabBtns[i].get();
        // Tabs and the arrow act as soon as the touch begins, without the tap distance test that
        // buttons inside scrolling lists need.
        b->addEventListener(
            display::TouchEvent::TOUCH,
            [this, b, i](engine::core::Event& e) {
                if (const auto* t = touchOf(e, b); t && t->phase() == display::TouchPhase::Began)
                    pressTab(i);
            },
            this);
    }
    _arrow->addEventListener(
        display::TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            if (const auto* t = touchOf(e, _arrow.get());
                t && t->phase() == display::TouchPhase::Began)
                pressArrow();
        },
        this);
}

// A tap is a touch that ends near where it began; a longer move scrolls the list.
void DecoBoard::armTap(display::DisplayObject* obj, std::function<void()> tap,
                       std::function<void(engine::Point)> move, display::DisplayObject* space) {
    // The start point must outlive this call and be writable from a const lambda; copies of the
    // listener share it through the pointer.
    auto down = std::make_shared<engine::Point>();
    obj->addEventListener(
        display::TouchEvent::TOUCH,
        [obj, down, tap = std::move(tap), move = std::move(move), space](engine::core::Event& e) {
            const auto* t = touchOf(e, obj);
            if (!t) return;
            const engine::Point at = t->getLocation(nullptr);
            if (t->phase() == display::TouchPhase::Began) {
                *down = at;
            } else if (t->phase() == display::TouchPhase::Moved) {
                // Each move scrolls at once, however short, so a slightly shaky tap can shift the
                // list a little and still count as a tap.
                move(t->getMovement(space));
            } else if (t->lifted() && std::hypot(at.x - down->x, at.y - down->y) < TAP_DISTANCE) {
                // Only the two ends are compared: from (100, 100) to (103, 103) is about 4.2 and
                // taps, while (103, 104) is exactly 5 and does not.
                tap();
            }
        },
        this);
}

// Also works before init: the button list is then empty and the tab and arrow pointers are null,
// hence the tests. The cells remain owned by _cells after leaving their sheets.
void DecoBoard::destroy() {
    if (_room) _room->setDecoBoard(nullptr);
    for (auto& b : _cateBtns) b->removeEventListeners(display::TouchEvent::TOUCH, this);
    for (int c = 0; c < DecoMgr::CATE_NUM; ++c)
        for (auto& cell : _cells[c]) cell->removeEventListeners(display::TouchEvent::TOUCH, this);
    for (auto& b : _tabBtns)
        if (b) b->removeEventListeners(display::TouchEvent::TOUCH, this);
    if (_arrow) _arrow->removeEventListeners(display::TouchEvent::TOUCH, this);
    _selected = nullptr;
    _sheetShown = nullptr;
    removeChildren(0, -1, true);
    for (auto& s : _sheets)
        if (s) s->removeChildren(0, -1, true);
    _built = false;
}

// ---- tabs and categories ----

void DecoBoard::setTabStatus() {
    const char* tabs[3] = {"charCateTab", "houseCateTab", "inventoryCateTab"};
    // Each language has a pair of frames, first the current tab and then the others: 0 and 1 for
    // KO, 4 and 5 for JA, 2 and 3 for any other language.
    const int base = manager::LangSetting::get() == manager::Lang::KO   ? 0
                     : manager::LangSetting::get() == manager::Lang::JA ? 4
                                                                        : 2;
    auto atlas = Assets::getLumi();
    for (int i = 0; i < 3; ++i)
        _tabBtns[i]->setFrame(atlas->getFrame(frameName(tabs[i], base + (i == _tab ? 0 : 1))));
}

// Values outside CHAR to INVEN are ignored. Any other call starts the tab afresh, even for the tab
// already open: the button row scrolls back and the first category is chosen. The house and
// storage tabs show the same room categories.
void DecoBoard::setTab(int tab) {
    if (tab < DecoMgr::CHAR || tab > DecoMgr::INVEN) return;
    _tab = tab;
    if (_room) {
        if (tab == DecoMgr::CHAR)
            _room->setCharMode();
        else
            _room->setDecoMode();
    }
    const bool outfits = tab == DecoMgr::CHAR;
    int place = 0;
    for (int i = 0; i < DecoMgr::CATE_NUM; ++i) {
        const bool show = (i < FASHION) == outfits;
        _cateBtns[i]->setVisible(show);
        // place counts only the visible buttons, so the row has no gaps: the first room category
        // stands at 0 and the second at 59, whatever their indices.
        if (show) _cateBtns[i]->setX(CATE_GAP * static_cast<float>(place++));
    }
    _cateContent->setX(0);
    setTabStatus();
    setCate(outfits ? DecoMgr::CATE_CHAR : DecoMgr::CATE_WALL);
}

void DecoBoard::pressTab(int tab) {
    sound(manager::SOUND_BTN_CLICK);
    // The preview has to be undone while _tab still names the tab it was made on, since
    // unselectedItem chooses by _tab between restoring the outfit and restoring the room.
    unselectedItem();
    if (tab != _tab) setTab(tab);
}

// Leaves the old category's preview before showing the new one. Calling it with the current
// category is allowed and scrolls its sheet back to the top.
void DecoBoard::setCate(int cate) {
    if (cate < 0 || cate >= DecoMgr::CATE_NUM) return;
    unselectedItem();
    if (_room) _room->hideControlObj();
    _cate = cate;
    auto atlas = Assets::getLumi();
    for (int i = 0; i < DecoMgr::CATE_NUM; ++i) {
        const std::string prefix =
            i < FASHION ? "cateBtn" + std::to_string(i) : "cateHBtn" + std::to_string(i - FASHION);
        _cateBtns[i]->setFrame(atlas->getFrame(frameName(prefix, i == cate ? 1 : 0)));
    }
    // The old sheet only leaves the list; _sheets keeps it and its cells for the next visit.
    if (_sheetShown) _sheetShown->removeFromParent(false);
    auto& sheet = _sheets[cate];
    _itemList->addChild(sheet);
    sheet->setY(0);
    // Has to be set before updateCateInfo, which limits the scroll position of the sheet shown.
    _sheetShown = sheet.get();
    updateCateInfo();
}

// Fills rows of four from the left: place 6 is column 2 of row 1, at (176, 100).
void DecoBoard::placeCell(ItemObj* cell, int place) {
    cell->setPosition(CELL_W * static_cast<float>(place % 4),
                      CELL_H * static_cast<float>(place / 4));
}

// Redraws the cells of the current category from DecoMgr and keeps the scroll position where the
// new row count allows it. Does nothing until a category has been chosen.
void DecoBoard::updateCateInfo() {
    if (_cate < 0) return;
    auto& deco = DecoMgr::getInstance();
    const int c = _cate;
    auto& cells = _cells[c];
    if (_tab == DecoMgr::INVEN) {
        // Storage shows only what is listed, so all cells are hidden first and the listed ones are
        // packed together in list order.
        for (auto& cell : cells) cell->setVisible(false);
        int place = 0;
        for (const auto& r : deco.getMyHouseUnUseItem(c)) {
            const int f = r[DecoMgr::FRM];
            // A stored frame with no cell is skipped before place advances, so it leaves no hole
            // in the grid.
            if (f < 0 || f >= static_cast<int>(cells.size())) continue;
            ItemObj* cell = cells[f].get();
            cell->setVisible(true);
            placeCell(cell, place++);
            // Passes the count of unused pieces as the value and 1 as owned; the latter makes
            // selectItem place the item in the room instead of offering it for sale.
            cell->setItem(c, f, 0, deco.getMyHouseUnUsedItemNum(c, f), 0, 1, DecoMgr::INVEN);
        }
    } else {
        for (int f = 0; f < static_cast<int>(cells.size()); ++f) {
            const auto* row = deco.getDataOne(c, f);
            if (!row) continue;
            ItemObj* cell = cells[f].get();
            cell->setVisible(true);
            placeCell(cell, f);
            // On the house tab an item counts as not owned however many were bought, so it can be
            // bought again.
            const int own = _tab == DecoMgr::CHAR ? deco.getMyCharItemOwn(c, f) : 0;
            cell->setItem(c, f, row->kind(), row->price(), row->lv(), own, _tab);
        }
        // setItem hides the check mark, so the mark of the worn item has to be put back after the
        // loop.
        if (_tab == DecoMgr::CHAR) updateChk();
    }
    // Scroll bounds follow the rows shown; the scroll position stays within them.
    if (_sheetShown) {
        int shown = 0;
        for (auto& cell : cells) shown += cell->visible();
        const float rows = std::ceil(static_cast<float>(shown) / 4.f);
        // Nine cells make 3 rows, 300 high in a view of 190, so the sheet may go up to -110. One
        // row fits, and the limit is then 0. Using min with 0 also keeps the lower bound of clamp
        // from passing the upper one.
        const float minY = std::min(0.f, ITEM_VIEW_H - rows * CELL_H);
        _sheetShown->setY(std::clamp(_sheetShown->y(), minY, 0.f));
    }
}

void DecoBoard::updateChk() {
    if (_cate < 0 || _cate >= FASHION) return;
    // A value of -1, which selectItem stores when an item is taken off, matches no cell, so every
    // mark goes out.
    const int worn = DecoMgr::getInstance().getMyCharItemUse(shop(), _cate);
    for (auto& cell : _cells[_cate]) cell->setChk(cell->frm() == worn);
}

// Uses the same limits as updateCateInfo: with nine cells and the sheet at -100, a move of -30
// stops at -110.
void DecoBoard::scrollItems(float dy) {
    if (!_sheetShown || _cate < 0) return;
    int shown = 0;
    for (auto& cell : _cells[_cate]) shown += cell->visible();
    const float rows = std::ceil(static_cast<float>(shown) / 4.f);
    const float minY = std::min(0.f, ITEM_VIEW_H - rows * CELL_H);
    _sheetShown->setY(std::clamp(_sheetShown->y() + dy, minY, 0.f));
}

void DecoBoard::scrollCates(float dx) {
    const int count = _tab == DecoMgr::CHAR ? FASHION : DecoMgr::CATE_NUM - FASHION;
    // Seven outfit buttons take 413 units in a view of 370, so the row moves by at most 43; ten
    // room buttons take 590 and allow 220.
    const float minX = std::min(0.f, CATE_VIEW_W - CATE_GAP * static_cast<float>(count));
    _cateContent->setX(std::clamp(_cateContent->x() + dx, minX, 0.f));
}

// ---- selecting and buying ----

ItemObj* DecoBoard::cell(int cate, int frm) const {
    if (cate < 0 || cate >= DecoMgr::CATE_NUM || frm < 0 ||
        frm >= static_cast<int>(_cells[cate].size()))
        return nullptr;
    return _cells[cate][frm].get();
}

std::vector<ItemObj*> DecoBoard::shownCells() const {
    std::vector<ItemObj*> out;
    if (_cate < 0) return out;
    for (auto& c : _cells[_cate])
        if (c->visible()) out.push_back(c.get());
    // _cells runs in frame order, but storage places cells in list order, so grid order has to be
    // read from the positions.
    std::sort(out.begin(), out.end(), [](ItemObj* a, ItemObj* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    return out;
}

// Ruby gives five hearts per ruby in 5 pieces, so a price of 3 gives {15, 5}. Otherwise it is one
// heart per started hundred, each its own piece: 250 gives {3, 3}.
std::pair<int, int> DecoBoard::heartReward(int kind, int price) {
    if (kind == DecoMgr::RUBY) return {price * 5, 5};
    const int n = (price + 99) / 100;
    return {n, n};
}

void DecoBoard::cancelPreview() {
    unselectedItem();
}

// Handles a tap by ownership and tab: an item not owned is previewed, then bought; an owned outfit
// is worn or taken off; a stored item goes into the room. The level is not asked for in storage.
// Paths that finish their own work return, and the others reach the animation and mark update at
// the end, which concern the outfit tab only.
void DecoBoard::selectItem(ItemObj* cellObj) {
    if (!cellObj) return;
    auto& deco = DecoMgr::getInstance();
    auto& data = manager::DataMgr::getInstance();
    const int c = cellObj->cate(), f = cellObj->frm();
    const auto* row = deco.getDataOne(c, f);
    if (!row) return;
    // 1. Level gate: nothing else changes, not even the selection.
    if (_tab != DecoMgr::INVEN && row->lv() > data.getLevel()) {
        sound(manager::SOUND_UNSET);
        if (_hooks.levelPopup) _hooks.levelPopup();
        return;
    }
    // 2. A selection in force: its buy button goes and the worn outfit comes back.
    ItemObj* previous = _selected;
    if (previous) {
        previous->setBuyObj(false);
        if (_char) _char->changeAllFashion();
    }
    if (cellObj->own == 0) {
        // _selected tells the taps apart: a cell that is not yet the selection is previewed, and a
        // tap on the selected one buys.
        if (previous != cellObj) {
            // First tap: preview.
            if (previous && _tab != DecoMgr::CHAR && _room) _room->restoreBg(previous->cate());
            _selected = cellObj;
            cellObj->setBuyObj(true);
            if (_tab == DecoMgr::CHAR) {
                if (_char) _char->changeOneFashion(c, f);
            } else if (_room) {
                if (c == DecoMgr::CATE_WALL || c == DecoMgr::CATE_FLOOR)
                    _room->changeBg(-100, c, f);
                else
                    _room->previewDecoObj(c, f);
            }
            sound(manager::SOUND_BTN_CLICK);
        } else if (row->kind() == DecoMgr::GOLD) {
            // Gold is settled on the spot: the price is taken and saved first, then buyItem hands
            // over the item. A balance equal to the price is enough.
            if (data.getGold() < row->price()) {
                ui::PopMsg::init("not_enough_gold");
                cancelPreview();
                return;
            }
            data.incGold(-row->price(), true, true);
            data.saveBasicLocal();
            buyItem(c, f);
            return;
        } else {
            // Checked before the request goes out, so a balance known to be short asks nothing of
            // the hook. The reply can still report a short balance.
            if (data.getRuby() < row->price()) {
                ui::PopMsg::init("not_enough_ruby");
                cancelPreview();
                return;
            }
            // The preview and the selection stay until the reply; the reply of a board that
            // is gone is dropped.
            cellObj->setBuyObj(true);
            // Step 2 has just put the worn outfit back, although the preview was this very item,
            // so it is put on again for the wait.
            if (_char && _tab == DecoMgr::CHAR) _char->changeOneFashion(c, f);
            auto life = token();
            if (_hooks.useRuby)
                _hooks.useRuby("deco" + std::to_string(c) + "_" + std::to_string(f), row->price(),
                               [this, life, c, f](const std::string& errcode) {
                                   // Must stay the first statement, since all the later ones use
                                   // this.
                                   if (!life.alive()) return;
                                   if (errcode == "TRUE") {
                                       // Category and frame were captured with the request, so the
                                       // reply hands over the item that was asked for even if
                                       // another cell has been selected since.
                                       buyItem(c, f);
                                   } else if (errcode == "E2001") {
                                       // This code means a short balance; passing false makes
                                       // buyItem show the message and cancel the preview.
                                       buyItem(c, f, false);
                                   } else {
                                       // Refused for another reason: not a short balance.
                                       unselectedItem();
                                   }
                               });
            return;
        }
    } else if (_tab == DecoMgr::CHAR) {
        const int s = shop();
        if (deco.getMyCharItemUse(s, c) != f) {
            deco.setMyCharItemUse(s, c, f);
            if (_char) _char->changeAllFashion();
            data.saveDecoLocal();
            sound(manager::SOUND_CLICK_BUYITEM);
            _selected = nullptr;
        } else if (c != DecoMgr::CATE_CHAR && c != DecoMgr::CATE_CLOTH) {
            // Stores -1 for an empty slot. Items of CATE_CHAR and CATE_CLOTH are excluded above,
            // so a tap on the worn one does not remove it.
            deco.setMyCharItemUse(s, c, -1);
            if (_char) _char->changeAllFashion();
            data.saveDecoLocal();
            sound(manager::SOUND_UNSET);
            _selected = nullptr;
            // Needed here because the return skips the update at the end, along with the
            // animation.
            updateChk();
            return;
        }
    } else if (_tab == DecoMgr::INVEN) {
        // A negative index means there is nothing to put into the room, so the room is left alone.
        const int idx = deco.setMyHouseUsedItem(shop(), c, f);
        _selected = nullptr;
        if (idx >= 0 && _room) {
            if (c == DecoMgr::CATE_WALL || c == DecoMgr::CATE_FLOOR)
                _room->changeBg(idx, c, f);
            else
                _room->addDecoObj(idx, c, f);
        }
        // Shows the lower count, or drops the cell and moves the following ones up when no unused
        // piece is left.
        updateCateInfo();
        data.saveDecoLocal();
        sound(manager::SOUND_CLICK_BUYITEM);
        return;
    }
    if (_tab == DecoMgr::CHAR) {
        setLumiAni(c);
        updateChk();
    }
}

// The sound depends on the result of playAni, so no sound is heard when it returns false.
void DecoBoard::setLumiAni(int cate) {
    if (!_char) return;
    if (cate == DecoMgr::CATE_HAND) {
        if (_char->playAni(ani::CharAni::ANI_BUY_TOOL)) sound(manager::SOUND_TASTE_GOOD0);
    } else if (cate == DecoMgr::CATE_CHAR || cate == DecoMgr::CATE_CLOTH) {
        if (_char->playAni(ani::CharAni::ANI_BUY_CLOTH)) sound(manager::SOUND_TASTE_GOOD0);
    } else {
        if (_char->playAni(ani::CharAni::ANI_BUY_CAP)) sound(manager::SOUND_TASTE_GOOD1);
    }
}

// Hands over an item and gives its hearts but takes no gold or ruby itself, so the price must be
// settled before the call. With ok false it only reports the short balance and ends the preview.
void DecoBoard::buyItem(int cate, int frm, bool ok) {
    if (!ok) {
        ui::PopMsg::init("not_enough_ruby");
        cancelPreview();
        return;
    }
    auto& deco = DecoMgr::getInstance();
    const auto* row = deco.getDataOne(cate, frm);
    if (!row) return;
    const int s = shop();
    ItemObj* c = cell(cate, frm);
    // Goes by the category and not by the open tab, because a ruby reply may arrive after the
    // player has changed tabs.
    if (cate < FASHION) {
        deco.buyCharItem(s, cate, frm);
        if (_char) _char->changeAllFashion();
        // Switches this one cell to its owned look and state, so the next tap wears the item
        // instead of buying it.
        if (c) c->setBuyItem();
    } else {
        const int idx = deco.buyHouseItem(s, cate, frm);
        if (_room) {
            if (cate == DecoMgr::CATE_WALL || cate == DecoMgr::CATE_FLOOR)
                _room->changeBg(idx, cate, frm);
            else
                _room->addDecoObj(idx, cate, frm);
        }
    }
    auto [amount, pieces] = heartReward(row->kind(), row->price());
    if (_hooks.hearts) _hooks.hearts(amount, pieces);
    manager::DataMgr::getInstance().saveDecoLocal();
    sound(manager::SOUND_SET);
    // The selection is cleared by hand, because unselectedItem would call restoreBg for a room
    // item that has just been placed.
    if (_selected) _selected->setBuyObj(false);
    _selected = nullptr;
    // The tab may have changed during the wait for a reply, so the animation and marks are updated
    // only if outfits are still on show.
    if (cate < FASHION && _tab == DecoMgr::CHAR) {
        setLumiAni(cate);
        updateChk();
    }
}

// Ends a preview by bringing back the stored outfit or the room's background for that category. It
// relies on _tab being the tab the preview was made on, and does nothing without a selection.
void DecoBoard::unselectedItem() {
    if (!_selected) return;
    if (_tab == DecoMgr::CHAR) {
        if (_char) _char->changeAllFashion();
    } else if (_room) {
        _room->restoreBg(_selected->cate());
    }
    _selected->setBuyObj(false);
    _selected = nullptr;
}

// ---- collapsing ----

void DecoBoard::pressArrow() {
    sound(manager::SOUND_BTN_CLICK);
    // True means the board is up at SHOWN_Y; collapsed, it slides 320 units down to HIDDEN_Y. The
    // topInter popup and the screen's back button are shown and hidden along with it.
    _arrowUp = !_arrowUp;
    _arrow->setScaleY(_arrowUp ? 1.f : -1.f);
    display::tween(engine::core::Juggler::main(), *this, 0.1)
        .to(display::props::y(*this), _arrowUp ? SHOWN_Y : HIDDEN_Y);
    if (_game) {
        if (auto* top = _game->getPopupObj("topInter")) top->setVisible(_arrowUp);
    }
    if (_screen) _screen->visibleBackBtn(_arrowUp);
}

}  // namespace game::objects::lumi
