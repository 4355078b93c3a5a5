#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/manager/BoardData.h"
#include "game/screens/GameScreen.h"
#include "game/util/ScrollSprite.h"

namespace game::objects::board {
class BoardObj;
class PagingObj;
}  // namespace game::objects::board

namespace game::screens {

// The contest board: one page of ten cards in a vertical list, the menu of the five orders,
// a strip of up to 99 page buttons, the time left until the cooking king is named and a back
// button. Built at each entry and emptied when left.
class InBoard : public GameScreen {
  public:
    static constexpr int MAX_PAGE_OBJ = 10;
    static constexpr int MAX_PAGE = 98;
    static constexpr int PAGE_BUTTONS = 99;
    static constexpr float PAGE_STEP = 34;
    static constexpr float TAP_SLOP = 5;

    explicit InBoard(Game& game);
    ~InBoard() override;
    void initialize(int shopId = -1) override;
    void disposeTemporarily() override;
    void setList(int order, const std::vector<manager::BoardData>& rows, int total);
    void setNowType(int order) { _nowType = order; }
    int getNowType() const { return _nowType; }

    // The page strip's last page for a total of entries (0..98).
    static int highestPage(int total);
    // How a row shows in an order: its like state, removable, from the device.
    struct CardMode {
        int vote = 0;
        bool removable = false;
        bool local = false;
        bool operator==(const CardMode&) const = default;
    };
    static CardMode cardMode(int order, const std::string& rowCustno, const std::string& myCustno,
                             bool liked);
    // The frame of the main order button and of order button n.
    static std::string mainOrderFrame(int order);
    static std::string orderFrame(int n, bool current);

    // What the buttons do.
    void goBack();
    void toggleMenu();
    void pressOrder(int n);
    void tapPage(int page);

    int nowPage() const { return _nowPage; }
    int highest() const { return _highest; }
    bool menuOpen() const { return _menuOpen; }
    const std::vector<std::shared_ptr<objects::board::BoardObj>>& cards() const { return _cards; }
    const std::vector<std::shared_ptr<objects::board::PagingObj>>& pages() const { return _pages; }
    engine::display::Button* orderBtn(int n) const {
        return n >= 0 && n < static_cast<int>(_orders.size()) ? _orders[n].get() : nullptr;
    }
    engine::display::Button* mainOrderBtn() const { return _mainOrder.get(); }
    engine::display::Button* backBtn() const { return _back.get(); }
    engine::display::TextField* timeText() const { return _time.get(); }
    util::ScrollSprite* cardList() const { return _cardList.get(); }
    util::ScrollSprite* pageList() const { return _pageList.get(); }

  private:
    void build();
    void showMenu(bool open);

    int _nowType;
    int _nowPage = 0;
    int _highest = 0;
    bool _menuOpen = false;
    bool _leaving = false;
    float _pressX = 0;
    int _pressPage = -1;
    std::shared_ptr<util::ScrollSprite> _cardList, _pageList;
    std::vector<std::shared_ptr<objects::board::BoardObj>> _cards;
    std::vector<std::shared_ptr<objects::board::PagingObj>> _pages;
    std::vector<std::shared_ptr<engine::display::Button>> _orders;
    std::shared_ptr<engine::display::Button> _mainOrder, _back;
    std::shared_ptr<engine::display::TextField> _time;
};

}  // namespace game::screens
