/*
 * Builds one shop row and fills it from the price, amount and bonus tables of InGameConst. The
 * constructor makes the parts once; init(tab, row) then chooses the gold or ruby tables and sets
 * pictures, numbers and texts, and may be called again to show another pack. The buy button's
 * listener reads the tab and row at the moment of the press, so it follows such a refill, and it
 * leaves the purchase to the owning PopShop.
 */
#include "game/ui/PopShopObj.h"

#include "game/Assets.h"
#include "game/custom/InGameConst.h"
#include "game/manager/Lang.h"
#include "game/ui/PopShop.h"
#include "game/util/OruUtil.h"

namespace game::ui {

using custom::InGameConst;
using manager::Lang;
using manager::LangSetting;
using objects::NumObj;
using util::OruUtil;

// A bonus adds a second line. In the default language 500 gold with a bonus of 50 gives "Buy the
// 500 golds", a line break and "+50 Bonus"; with bonus 0 just the first line is returned.
std::string PopShopObj::description(int tab, int amount, int bonus) {
    const std::string a = OruUtil::withCommas(amount), b = OruUtil::withCommas(bonus);
    const bool gold = tab == PopShop::SHOP_GOLD;
    switch (LangSetting::get()) {
        case Lang::KO:
            if (gold)
                return bonus ? a + " 골드와 보너스\n" + b + " 골드를 구입합니다."
                             : a + " 골드를 구입합니다.";
            return bonus ? a + " 루비와 보너스\n" + b + " 루비를 구입합니다."
                         : a + " 루비를 구입합니다.";
        case Lang::JA:
            if (gold)
                return bonus ? a + " ゴールドとボーナス\n" + b + " ゴールドを購入します."
                             : a + " ゴールドを購入します.";
            return bonus ? a + " ルビーとボーナス\n" + b + " ルビーを購入します."
                         : a + " ルビーを購入します.";
        default:
            if (gold)
                return bonus ? "Buy the " + a + " golds\n+" + b + " Bonus"
                             : "Buy the " + a + " golds";
            return bonus ? "Buy the " + a + " rubys\n+" + b + " Bonus" : "Buy the " + a + " rubys";
    }
}

// Shows the total, not the bonus alone: 500 gold with a bonus of 50 reads "+550 GOLD" in the
// default language. Without a bonus the total would only repeat the amount, so the line is empty.
std::string PopShopObj::bonusLine(int tab, int amount, int bonus) {
    if (bonus == 0) return "";
    // Widened before the addition, so the sum of two large ints cannot overflow.
    const std::string t = OruUtil::withCommas(static_cast<long long>(amount) + bonus);
    const bool gold = tab == PopShop::SHOP_GOLD;
    const std::string open = "<font color='#E53360'>";
    switch (LangSetting::get()) {
        case Lang::KO:
            return open + "총 " + t + (gold ? " 골드" : " 루비.");
        case Lang::JA:
            return open + "総 " + t + (gold ? " ゴールド" : " ルビー.");
        default:
            return open + "+" + t + (gold ? " GOLD" : " RUBY.");
    }
}

// The popup is held by reference for the buy button, so it must outlive the row.
PopShopObj::PopShopObj(PopShop& popShop) : _shop(popShop) {
    auto atlas = Assets::getPopup();
    // Fonts and the buy label are chosen once, here; init renews the texts but not these.
    const bool ja = LangSetting::get() == Lang::JA;
    addChild(std::make_shared<engine::display::Image>(atlas->getFrame("shopObjBg0000")))
        ->setTouchable(false);
    _pic = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("shopGoldObj0000")));
    _pic->setPosition(4, 5);
    _pic->setTouchable(false);
    _amount = addChild(std::make_shared<NumObj>(6, NumObj::PYS, false, NumObj::CENTER));
    _amount->setPosition(62, 8);
    _amountLabel = addChild(
        std::make_shared<engine::display::MovieClip>(atlas->getFrames("shopBuyMarkTxt"), 0));
    // The clip serves as a set of stills: it never plays, and init picks the frame.
    _amountLabel->pause();
    _amountLabel->setPosition(76, 38);
    _desc = addChild(std::make_shared<engine::display::TextField>(
        124, 40, "", ja ? "device" : "Verdana", 14, 0x5A2A10, ja));
    _desc->setPosition(148, 3);
    _desc->setAutoScale(true);
    _bonus = addChild(std::make_shared<engine::display::TextField>(
        124, 20, "", ja ? "device" : "Verdana", 14, 0x5A2A10, ja));
    _bonus->setPosition(148, 43);
    _bonus->setAutoScale(true);
    // bonusLine colours its text with a font tag, which needs HTML mode to act as markup.
    _bonus->setIsHtmlText(true);
    _buy = addChild(std::make_shared<engine::display::Button>(atlas->getFrame("shopBuyBtn0000")));
    _buy->setPosition(274, 6);
    auto label = std::make_shared<engine::display::Image>(
        atlas->getFrame("shopBuyTxt000" + std::to_string(PopBase::langIndex())));
    label->setPosition(20, 5);
    // Label, mark and price belong to the button's face, so their positions count from the button
    // and they move with it.
    _buy->face().addChild(label);
    _mark = std::make_shared<engine::display::MovieClip>(atlas->getFrames("shopBuyMark"), 0);
    _mark->pause();
    _mark->setPosition(4, 28);
    _buy->face().addChild(_mark);
    _price = std::make_shared<NumObj>(6, NumObj::PWS, false, NumObj::CENTER);
    _price->setPosition(22, 29);
    _buy->face().addChild(_price);
    for (auto* o : std::initializer_list<engine::display::DisplayObject*>{
             _amount.get(), _amountLabel.get(), _desc.get(), _bonus.get()})
        o->setTouchable(false);
}

// The row indexes the tables directly and ends a frame name as one digit, so it must be a valid
// table index from 0 to 9.
void PopShopObj::init(int tab, int row) {
    _tab = tab;
    _row = row;
    const bool gold = tab == PopShop::SHOP_GOLD;
    const int price = gold ? InGameConst::SHOP_GOLD_PRICE[row] : InGameConst::SHOP_RUBY_PRICE[row];
    const int amount = gold ? InGameConst::SHOP_GOLD_VALUE[row] : InGameConst::SHOP_RUBY_VALUE[row];
    const int bonus = gold ? InGameConst::SHOP_GOLD_BONUS[row] : InGameConst::SHOP_RUBY_BONUS[row];
    auto atlas = Assets::getPopup();
    _pic->setFrame(
        atlas->getFrame((gold ? "shopGoldObj000" : "shopRubyObj000") + std::to_string(row)));
    _mark->setCurrentFrame(gold ? 0 : 1);
    // The frames hold three languages for gold, then three for ruby: language index 1 gives frame
    // 1 on the gold tab and 4 on the ruby tab.
    _amountLabel->setCurrentFrame((gold ? 0 : 3) + PopBase::langIndex());
    _price->setNum(price);
    _amount->setNum(amount);
    _desc->setText(description(tab, amount, bonus));
    _bonus->setText(bonusLine(tab, amount, bonus));
    // The listener goes on at the first init only; adding it at each refill could make one press
    // buy several times.
    if (_attached) return;
    _attached = true;
    _buy->addEventListener(
        engine::core::Event::TRIGGERED,
        [this](engine::core::Event&) {
            // Presses during the closing animation are ignored.
            if (_shop.isOpen() && !_shop.closing()) _shop.buyItem(_tab, _row, true);
        },
        this);
}

}  // namespace game::ui
