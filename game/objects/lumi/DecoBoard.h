#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/objects/lumi/ItemObj.h"

namespace game {
class Game;
}
namespace game::screens {
class InLumi;
}
namespace game::ui {
class BgObj;
}
namespace game::objects::ani {
class CharAni;
}

namespace game::objects::lumi {

// The item board of the dress-up screen: outfits, room items for sale and the storage, one
// category at a time. A first tap on a cell previews the item, a second one buys it.
class DecoBoard : public engine::display::Sprite {
  public:
    // What the board asks of the rest of the game; tests put recorders in.
    struct Hooks {
        std::function<void()> levelPopup;
        std::function<void(const std::string& type, int price,
                           std::function<void(const std::string& errcode)> reply)>
            useRuby;
        std::function<void(int amount, int pieces)> hearts;
    };
    static constexpr float TAP_DISTANCE = 5;
    static constexpr float SHOWN_Y = 420, HIDDEN_Y = 740;

    DecoBoard(Game* game, screens::InLumi* screen, ui::BgObj* room, ani::CharAni* heroine);
    void setHooks(Hooks hooks) { _hooks = std::move(hooks); }
    void init();
    void destroy();
    void updateCateInfo();
    void unselectedItem();
    int getNowTab() const { return _tab; }
    int getNowCate() const { return _cate; }
    void buyItem(int cate, int frm, bool ok = true);
    void setTab(int tab);
    void setCate(int cate);
    // A tap on a cell (the whole gesture ended within TAP_DISTANCE).
    void selectItem(ItemObj* cell);
    void pressTab(int tab);
    void pressArrow();
    bool arrowUp() const { return _arrowUp; }
    ItemObj* selected() const { return _selected; }
    ItemObj* cell(int cate, int frm) const;
    // The storage tab's cells of the current category, in grid order.
    std::vector<ItemObj*> shownCells() const;
    // Hearts of a purchase: {amount, pieces asked for}.
    static std::pair<int, int> heartReward(int kind, int price);

  private:
    void build();
    void setTabStatus();
    void updateChk();
    void setLumiAni(int cate);
    void cancelPreview();
    void placeCell(ItemObj* cell, int place);
    void armTap(engine::display::DisplayObject* obj, std::function<void()> tap,
                std::function<void(engine::Point)> move, engine::display::DisplayObject* space);
    void scrollItems(float dy);
    void scrollCates(float dx);

    Game* _game;
    screens::InLumi* _screen;
    ui::BgObj* _room;
    ani::CharAni* _char;
    Hooks _hooks;
    int _tab = 0;
    int _cate = -1;
    bool _arrowUp = true;
    bool _built = false;
    ItemObj* _selected = nullptr;
    std::array<std::shared_ptr<engine::display::Sprite>, 17> _sheets;
    std::array<std::vector<std::shared_ptr<ItemObj>>, 17> _cells;
    std::vector<std::shared_ptr<engine::display::Image>> _cateBtns;  // 7 outfit, then 10 room
    std::array<std::shared_ptr<engine::display::Image>, 3> _tabBtns;
    std::shared_ptr<engine::display::Image> _arrow;
    std::shared_ptr<engine::display::Sprite> _cateList, _cateContent, _itemList;
    engine::display::Sprite* _sheetShown = nullptr;
};

}  // namespace game::objects::lumi
