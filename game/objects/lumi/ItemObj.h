#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace game::objects::lumi {

// One cell of the item board: the item's picture, its price plate or lock, and the owned,
// buy and worn marks. Its pictures are made the first time its category is shown.
class ItemObj : public engine::display::Sprite {
  public:
    ItemObj(int cate, int frm);
    void build();
    bool isBuilt() const { return static_cast<bool>(_item); }
    void setItem(int cate, int frm, int kind, int value, int lv, int own, int tab);
    void setBuyObj(bool show);
    void setBuyItem();
    void setChk(bool on);
    int cate() const { return _cate; }
    int frm() const { return _frm; }
    int lv() const { return _lv; }
    int own = 0;
    // What the cell shows, for tests and traces.
    bool buyShown() const { return _buy && _buy->visible(); }
    bool chkShown() const { return _chk && _chk->visible(); }
    bool lockShown() const { return _lock && _lock->visible(); }
    bool ownShown() const { return _owned && _owned->visible(); }
    int plateFrame() const { return _plateVisible ? _plateFrame : -1; }
    std::string number() const;

  private:
    int _cate, _frm, _lv = 0;
    std::shared_ptr<engine::display::Image> _item, _plate, _lock, _owned, _buy, _chk;
    std::shared_ptr<engine::display::TextField> _num;
    int _plateFrame = 0;
    bool _plateVisible = false;
};

}  // namespace game::objects::lumi
