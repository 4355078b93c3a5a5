/*
 * Shows one page of board entries at a time and turns button presses into list requests to
 * BoardMgr. initialize builds the display objects anew, wires their listeners and asks for the
 * first page; setList takes rows and a total and refreshes the cards, the page strip and the order
 * button. A request sets _nowPage beforehand, while _nowType changes when setList receives the new
 * order. disposeTemporarily drops everything build made, so setList does nothing between visits.
 */
#include "game/screens/InBoard.h"

#include <cmath>
#include <cstdio>

#include "engine/display/TouchEvent.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/board/BoardObj.h"
#include "game/objects/board/PagingObj.h"

namespace game::screens {

using engine::display::Button;
using engine::display::Image;
using engine::display::TouchEvent;
using engine::display::TouchPhase;
using manager::BoardMgr;
using manager::Lang;
using manager::LangSetting;
using objects::board::BoardObj;
using objects::board::PagingObj;

InBoard::InBoard(Game& game) : GameScreen(game), _nowType(BoardMgr::ORDER_TIME) {
    setName("InBoard");
    // BoardMgr is given this screen's raw pointer, which the destructor takes back with release;
    // it stays registered while the screen is emptied between visits.
    BoardMgr::getInstance().init(this, &game);
}

InBoard::~InBoard() {
    BoardMgr::getInstance().release(this);
}

int InBoard::highestPage(int total) {
    // Computed in 64 bits: a total near the top of int must not wrap.
    long long h = (static_cast<long long>(total) - 1) / MAX_PAGE_OBJ;
    if (total <= 0) h = 0;
    // Page indexes start at 0, so 10 entries give 0, 11 give 1 and 990 give 98. Anything larger
    // stays at 98, the index of the last of the 99 buttons.
    return static_cast<int>(std::clamp<long long>(h, 0, MAX_PAGE));
}

InBoard::CardMode InBoard::cardMode(int order, const std::string& rowCustno,
                                    const std::string& myCustno, bool liked) {
    // The order of the tests matters: the player's own two lists are settled first, because their
    // rows would otherwise match the custno test below and lose their removable or local mark.
    if (order == BoardMgr::ORDER_MY_DB) return {BoardMgr::VOTE_NONE, true, false};
    if (order == BoardMgr::ORDER_MY_LOCAL) return {BoardMgr::VOTE_NONE, false, true};
    // Winners and the player's own rows take no vote, even when `liked` is set, and an own row met
    // here is not removable.
    if (order == BoardMgr::ORDER_WIN || rowCustno == myCustno)
        return {BoardMgr::VOTE_NONE, false, false};
    if (liked) return {BoardMgr::VOTE_DONE, false, false};
    return {BoardMgr::VOTE_READY, false, false};
}

std::string InBoard::mainOrderFrame(int order) {
    // Each language has a block of five frames: Korean from 0, Japanese from 10, the others from
    // 5. Order 2 in Japanese gives "orderMainBtn0012".
    const int add = LangSetting::get() == Lang::KO ? 0 : LangSetting::get() == Lang::JA ? 10 : 5;
    char buf[32];
    std::snprintf(buf, sizeof buf, "orderMainBtn%04d", std::clamp(order, 0, 4) + add);
    return buf;
}

std::string InBoard::orderFrame(int n, bool current) {
    // The button number comes first, then a four-digit frame: a pair per language, plain then
    // current. Button 3, current, in Korean gives "orderBtn30001".
    const char* suffix = nullptr;
    switch (LangSetting::get()) {
        case Lang::KO:
            suffix = current ? "0001" : "0000";
            break;
        case Lang::JA:
            suffix = current ? "0005" : "0004";
            break;
        default:
            suffix = current ? "0003" : "0002";
            break;
    }
    return "orderBtn" + std::to_string(std::clamp(n, 0, 4)) + suffix;
}

void InBoard::build() {
    // Set before the main order button is made below, since its frame comes from _nowType, which
    // still holds the last visit's order on a second entry.
    _nowType = BoardMgr::ORDER_TIME;
    auto atlas = Assets::getBoard();
    auto bg = addChild(std::make_shared<Image>(atlas->getFrame("boardBg0000")));
    bg->setTouchable(false);

    _cards.clear();
    // The same cards are held twice: here as plain display objects for the scroll list, and in
    // _cards with their own type so that setList can fill them.
    std::vector<engine::display::DisplayObjectPtr> cardItems;
    for (int i = 0; i < MAX_PAGE_OBJ; ++i) {
        auto card = std::make_shared<BoardObj>(this);
        card->setVisible(false);
        // Cards start hidden and untouchable; setList turns on those that get a row.
        card->setTouchable(false);
        _cards.push_back(card);
        cardItems.push_back(card);
    }
    _cardList = addChild(std::make_shared<util::ScrollSprite>());
    _cardList->setPosition(2, 80);
    _cardList->initData(cardItems, {0, 0, 480, 550}, util::ScrollSprite::COL, -1, false,
                        engine::Rect{0, -100, 480, 900});

    _mainOrder = addChild(std::make_shared<Button>(atlas->getFrame(mainOrderFrame(_nowType))));
    _mainOrder->setPosition(401, 77);
    _orders.clear();
    for (int n = 0; n < 5; ++n) {
        // Any frame will do while the button is hidden: showMenu sets the right one each time the
        // menu opens.
        auto b = addChild(std::make_shared<Button>(atlas->getFrame(orderFrame(n, false))));
        b->setPosition(401, 140 + 44 * static_cast<float>(n));
        b->setVisible(false);
        _orders.push_back(b);
    }

    auto timeBg = addChild(std::make_shared<Image>(atlas->getFrame("cBoardTimeBg0000")));
    timeBg->setPosition(362, 659);
    timeBg->setTouchable(false);
    const bool ja = LangSetting::get() == Lang::JA;
    _time = addChild(std::make_shared<engine::display::TextField>(
        100, 40, "", ja ? "device" : "Verdana", 16, 0xFFFFFF, true));
    _time->setPosition(364, 694);
    _time->setTouchable(false);

    _pages.clear();
    std::vector<engine::display::DisplayObjectPtr> pageItems;
    for (int p = 0; p < PAGE_BUTTONS; ++p) {
        auto b = std::make_shared<PagingObj>(p);
        _pages.push_back(b);
        pageItems.push_back(b);
    }
    _pageList = addChild(std::make_shared<util::ScrollSprite>());
    _pageList->setPosition(115, 702);
    _pageList->initData(pageItems, {0, 0, 240, 38}, util::ScrollSprite::ROW, PAGE_STEP, true,
                        engine::Rect{0, 0, 245, 34});

    _back = addChild(std::make_shared<Button>(Assets::getAtlas()->getFrame("backBtn0000")));
    _back->setPosition(5, 90);
}

void InBoard::initialize(int) {
    // Entering twice without leaving would add a second set of children on top of the first, so
    // the old set goes first.
    if (_initialized) disposeTemporarily();
    _initialized = true;
    // goBack sets this and nothing else clears it; without the reset the back button would be dead
    // on the next visit.
    _leaving = false;
    build();
    _cardList->init(true);
    _pageList->init(true);
    _back->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { goBack(); }, this);
    _mainOrder->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { toggleMenu(); }, this);
    for (int n = 0; n < static_cast<int>(_orders.size()); ++n)
        _orders[static_cast<size_t>(n)]->addEventListener(
            engine::core::Event::TRIGGERED, [this, n](engine::core::Event&) { pressOrder(n); },
            this);
    for (auto& page : _pages) {
        // A raw pointer on purpose: a shared_ptr captured by the page's own listener would make
        // the page keep itself alive.
        PagingObj* p = page.get();
        p->addEventListener(
            TouchEvent::TOUCH,
            [this, p](engine::core::Event& e) {
                const auto& t = static_cast<TouchEvent&>(e).touch();
                if (t.phase() == TouchPhase::Began) {
                    _pressX = t.globalX();
                    _pressPage = p->idx();
                } else if (t.phase() == TouchPhase::Ended) {
                    // The strip scrolls sideways, so a press counts as a tap when it ends on the
                    // page it began on and moved less than 5 across: from x 200, 204 is a tap and
                    // 205 a drag.
                    const bool tap = t.lifted() && _pressPage == p->idx() &&
                                     std::fabs(t.globalX() - _pressX) < TAP_SLOP;
                    _pressPage = -1;
                    if (tap) tapPage(p->idx());
                }
            },
            this);
    }
    _nowPage = 0;
    showMenu(false);
    const std::string left = manager::DataMgr::getInstance().getRankLimitTime();
    _time->setText(LangSetting::get() == Lang::KO ? "요리왕 마감\n" + left : left);
    setVisible(true);
    // Asked for last, because setList ignores rows until _initialized is set and the cards exist,
    // and it reads _nowPage to light a button.
    BoardMgr::getInstance().getMoreList(BoardMgr::ORDER_TIME, 0);
}

void InBoard::disposeTemporarily() {
    setVisible(false);
    _initialized = false;
    _menuOpen = false;
    // The lists are null if the screen was never built. They are shut down before removeChildren
    // and the resets below let go of them.
    for (auto* list : {_cardList.get(), _pageList.get()}) {
        if (!list) continue;
        list->destroy();
        list->disposeData();
    }
    removeChildren(0, -1, true);
    _cards.clear();
    _pages.clear();
    _orders.clear();
    _cardList.reset();
    _pageList.reset();
    _mainOrder.reset();
    _back.reset();
    _time.reset();
    // Comes after the images and buttons that use the board's frames are gone; getBoard is called
    // again by the next build.
    Assets::removeTextureAtlas("board");
}

void InBoard::showMenu(bool open) {
    _menuOpen = open;
    auto atlas = Assets::getBoard();
    for (int n = 0; n < static_cast<int>(_orders.size()); ++n) {
        auto& b = _orders[static_cast<size_t>(n)];
        b->setVisible(open);
        // Frames are refreshed on opening only, as the current order may have changed while the
        // menu was closed.
        if (open) b->setUpState(atlas->getFrame(orderFrame(n, n == _nowType)));
    }
}

void InBoard::toggleMenu() {
    manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
    showMenu(!_menuOpen);
}

void InBoard::pressOrder(int n) {
    manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
    showMenu(false);
    // Choosing the current order just closes the menu and keeps the page.
    if (n == _nowType) return;
    _nowPage = 0;
    // _nowType is left as it is here: setList compares it with the order it receives to know
    // whether the list changed, and then takes the new one.
    BoardMgr::getInstance().getMoreList(n, 0);
}

void InBoard::tapPage(int page) {
    // _highest comes from the last total received, so a button beyond the known pages asks for
    // nothing.
    if (page == _nowPage || page < 0 || page > _highest) return;
    manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
    _nowPage = page;
    // The request takes an entry offset, not a page: page 3 starts at entry 30.
    BoardMgr::getInstance().getMoreList(_nowType, page * MAX_PAGE_OBJ);
}

void InBoard::goBack() {
    // A second press while the screen is still up would send the navigation event twice.
    if (_leaving || !_initialized) return;
    _leaving = true;
    // Stopping comes before the click, or the click would be silenced with the rest.
    manager::SoundMgr::getInstance().stopAll();
    manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
    events::NavigationEvent ev({.id = "boardToGame", .ani = true});
    dispatchEvent(ev);
}

void InBoard::setList(int order, const std::vector<manager::BoardData>& rows, int total) {
    if (!_initialized || _cards.empty()) return;
    const bool changed = order != _nowType;
    _nowType = order;
    _mainOrder->setUpState(Assets::getBoard()->getFrame(mainOrderFrame(order)));
    _highest = highestPage(total);
    if (rows.empty() && total > 0 && _nowPage > _highest) {
        // The last entry of the last page went: show the page that is now the last.
        _nowPage = _highest;
        // With page 4 open and the total down to 40, the highest page is 3, so entries from 30 are
        // asked for. The old cards stay until they come, and as _nowPage now equals _highest the
        // same total cannot lead here again.
        BoardMgr::getInstance().getMoreList(order, _nowPage * MAX_PAGE_OBJ);
        return;
    }
    for (auto& p : _pages) {
        const bool shown = p->idx() <= _highest;
        p->setVisible(shown);
        // Shown buttons sit 34 apart, so page 3 is at x 102. All are put out here, then the
        // current one alone is lit below.
        p->setX(shown ? PAGE_STEP * static_cast<float>(p->idx()) : 0);
        p->active(false);
    }
    if (_nowPage >= 0 && _nowPage < static_cast<int>(_pages.size()) && _nowPage <= _highest)
        _pages[static_cast<size_t>(_nowPage)]->active(true);
    _pageList->update(changed, false);

    const std::string& me = manager::DataMgr::getInstance().custno;
    auto& board = BoardMgr::getInstance();
    // Runs over the cards, not the rows: a short page empties and hides the cards left over, and
    // rows past the tenth are ignored.
    for (size_t i = 0; i < _cards.size(); ++i) {
        auto& card = _cards[i];
        if (i < rows.size()) {
            const auto& row = rows[i];
            // A findVote result of 0 or more counts as already liked.
            CardMode m = cardMode(order, row.custno, me, board.findVote(row.idx) > -1);
            card->init(row, m.vote, m.removable, m.local);
            card->setVisible(true);
            card->setTouchable(true);
        } else {
            card->init();
            card->setVisible(false);
            card->setTouchable(false);
        }
    }
    _cardList->update(true, true);
}

}  // namespace game::screens
