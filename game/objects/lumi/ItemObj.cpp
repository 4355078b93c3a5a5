/*
 * Draws one cell of the item board as a stack of pictures that are made on first use and
 * afterwards only shown, hidden or given another frame. setItem clears the cell and chooses its
 * look from the tab, ownership and level. setBuyObj, setBuyItem and setChk then change single
 * parts, so their effect lasts until the next setItem.
 */
#include "game/objects/lumi/ItemObj.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/DataMgr.h"
#include "game/manager/DecoMgr.h"
#include "game/manager/Lang.h"

namespace game::objects::lumi {

namespace {
std::string frameName(const std::string& prefix, int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", n);
    return prefix + buf;
}
// The order differs from that of the board's tab frames: here JA comes last, so its buy button is
// buyBtn0002.
int langIndex() {
    switch (manager::LangSetting::get()) {
        case manager::Lang::KO:
            return 0;
        case manager::Lang::JA:
            return 2;
        default:
            return 1;
    }
}
}  // namespace

ItemObj::ItemObj(int cate, int frm) : _cate(cate), _frm(frm) {
    setName("itemObj");
    if (const auto* row = manager::DecoMgr::getInstance().getDataOne(cate, frm)) _lv = row->lv();
}

void ItemObj::build() {
    // _item doubles as the mark that the pictures exist, so each method that needs them can call
    // build first.
    if (_item) return;
    auto atlas = Assets::getLumi();
    auto img = [&](const std::string& name, float x, float y, bool touch = true) {
        auto i = addChild(std::make_shared<engine::display::Image>(atlas->getFrame(name)));
        i->setPosition(x, y);
        i->setTouchable(touch);
        return i;
    };
    _item = img("itemImg" + std::to_string(_cate) + frameName("", _frm), 0, 0);
    _plate = img("priceBg0000", 0, 70);
    _lock = img("itemMk0000", 2, 2, false);
    _num = addChild(
        std::make_shared<engine::display::TextField>(56, 20, "", "Verdana", 13, 0x603010, true));
    _num->setPosition(18, 72);
    _num->setTouchable(false);
    _owned = img(frameName("buyMark", langIndex()), 2, 76);
    _buy = img(frameName("buyBtn", langIndex()), 37, 40);
    // Lets setBuyObj scale the button from its middle.
    _buy->alignPivotCenter();
    _chk = img("chkMark0000", 40, 40, false);
    for (auto* p : {_plate.get(), _lock.get(), _owned.get(), _buy.get(), _chk.get()})
        p->setVisible(false);
    _num->setVisible(false);
}

void ItemObj::setItem(int cate, int frm, int kind, int value, int lv, int own_, int tab) {
    build();
    _cate = cate;
    _frm = frm;
    _lv = lv;
    own = own_;
    // A cell is reused across tabs, so whatever the last tab showed has to go first.
    for (auto* p : {_plate.get(), _lock.get(), _owned.get(), _buy.get(), _chk.get()})
        p->setVisible(false);
    _num->setVisible(false);
    _plateVisible = false;
    _item->setFrame(
        Assets::getLumi()->getFrame("itemImg" + std::to_string(cate) + frameName("", frm)));
    auto plate = [&](int frame) {
        _plateFrame = frame;
        _plateVisible = true;
        _plate->setFrame(Assets::getLumi()->getFrame(frameName("priceBg", frame)));
        _plate->setVisible(true);
    };
    auto number = [&](int v) {
        // Limits the text to four digits: 12000 is shown as 9999.
        _num->setText(std::to_string(std::clamp(v, 0, 9999)));
        _num->setVisible(true);
    };
    // The tab is tested before ownership because stored items are passed as owned, yet must show
    // their count.
    if (tab == manager::DecoMgr::INVEN) {
        plate(2);
        number(value);
    } else if (own_ == 1) {
        _owned->setVisible(true);
    } else if (manager::DataMgr::getInstance().getLevel() >= lv) {
        plate(kind == manager::DecoMgr::RUBY ? 1 : 0);
        number(value);
    } else {
        _lock->setVisible(true);
        // Frames 0 to 2 serve gold, ruby and storage, so level plates follow by level: level 3
        // uses priceBg0005.
        plate(lv + 2);
    }
}

void ItemObj::setBuyObj(bool show) {
    build();
    _buy->setVisible(show);
    if (!show) return;
    // Restarts from half size on each call, so the button pops up again even if it was visible.
    _buy->setScale(0.5f);
    engine::display::tween(engine::core::Juggler::main(), *_buy, 0.2, engine::core::Ease::OutBack)
        .to(engine::display::props::scale(*_buy), 1);
}

void ItemObj::setBuyItem() {
    build();
    _num->setVisible(false);
    _lock->setVisible(false);
    _plate->setVisible(false);
    _plateVisible = false;
    _owned->setVisible(true);
    own = 1;
}

void ItemObj::setChk(bool on) {
    build();
    _chk->setVisible(on);
}

std::string ItemObj::number() const {
    // Empty before the first build and whenever the number is hidden, even if old text remains in
    // the field.
    return _num && _num->visible() ? _num->text() : std::string();
}

}  // namespace game::objects::lumi
