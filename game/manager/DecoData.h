#pragma once

namespace game::manager {

// One row of the decoration catalogue: category, frame, currency, price and level.
class DecoData {
  public:
    constexpr DecoData(int cate, int frm, int kind, int price, int lv)
        : _cate(cate), _frm(frm), _kind(kind), _price(price), _lv(lv) {}
    int cate() const { return _cate; }
    int frm() const { return _frm; }
    int kind() const { return _kind; }
    int price() const { return _price; }
    int lv() const { return _lv; }

  private:
    int _cate, _frm, _kind, _price, _lv;
};

}  // namespace game::manager
