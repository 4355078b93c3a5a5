/*
 * Builds the level popup in one of two forms and shows the items of one level group. init()
 * rebuilds the content on each call: it lays out the frame, feeds the bar and the heart from
 * DataMgr, then picks _group, which selects a slice of LEVEL_ITEM_LIST for the scrolling strip.
 * The form flag decides the title frame, the gold, the flash and the turning light. close()
 * releases the parts in the callback it gives to shrinkAway(), so several getters check for null.
 */
#include "game/ui/PopHeart.h"

#include <algorithm>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/DataMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"

namespace game::ui {

using manager::DataMgr;

PopHeart::PopHeart() : PopBase("popHeart") {}

// Each level takes 30 off the period: at level 3 it is AUTO_SELL_TIME - 90. There is no lower
// bound, so the level must stay below AUTO_SELL_TIME / 30.
int PopHeart::salePeriod(int level) {
    return manager::ShopMgr::AUTO_SELL_TIME - 30 * level;
}

std::string PopHeart::message(bool levelUp, int level) {
    const int p = salePeriod(level);
    // p - 30 equals salePeriod(level + 1), so this 30 and the one in salePeriod() have to change
    // together.
    const std::string ps = std::to_string(p), next = std::to_string(p - 30);
    // At MAX_LEVEL there is no next period to promise, so the progress form shows the
    // congratulation too.
    if (levelUp || level >= DataMgr::MAX_LEVEL) {
        switch (manager::LangSetting::get()) {
            case manager::Lang::KO:
                return "축하합니다! 아래의 아이템이 잠금해제 되었습니다.\n음식 판매속도가 "
                       "증가하였습니다. 판매:1/" +
                       ps + "초";
            case manager::Lang::JA:
                return "おめでとうございます! 以下のアイテムのロックが解除されました.\n食品販売の"
                       "速度が増加しました. 販売:1/" +
                       ps + "超";
            default:
                return "Congratulations! The following items have been unlocked.\nThe speed of "
                       "food sales has increased. Sale:1/" +
                       ps + "sec";
        }
    }
    switch (manager::LangSetting::get()) {
        case manager::Lang::KO:
            return "하트를 획득하여 아래의 아이템을 잠금해제 하고\n음식판매 속도를 올려주세요. "
                   "판매:1/" +
                   ps + "초->1/" + next + "초";
        case manager::Lang::JA:
            return "ハートを獲得して,以下の項目のロックを解除して\n食品販売速度を高めてください. "
                   "販売:1/" +
                   ps + "超->1/" + next + "超";
        default:
            return "Unlock the following items by acquiring hearts.\nPlease speed up food sales. "
                   "Sale:1/" +
                   ps + "sec->1/" + next + "sec";
    }
}

const std::string& PopHeart::messageText() const {
    // The method returns a reference, so the empty answer has to outlive the call.
    static const std::string none;
    return _text ? _text->text() : none;
}

// Hidden slots are skipped, so the result is as long as the group on show, and empty once close()
// has cleared _items.
std::vector<int> PopHeart::stripFrames() const {
    std::vector<int> out;
    for (auto& i : _items)
        if (i->visible()) out.push_back(i->currentFrame());
    return out;
}

void PopHeart::init(std::any a, std::any) {
    const bool levelUp = anyBool(a);
    // On a repeated init() the old strip is still held, and it is destroyed before _items lets go
    // of the clips it was given.
    if (_strip) _strip->destroy();
    beginParts();
    _items.clear();
    _levelUp = levelUp;
    auto& data = DataMgr::getInstance();
    const int level = data.getLevel();
    addBackdrop();
    _light = addImage("lightBgEff0000", 0, 0);
    _light->setScale(2.5f);
    _light->setBlendMode(engine::render::BlendMode::Add);
    _light->setVisible(false);
    addImage("popBg0000", 0, 0);
    addImage("popHeartBg0000", 0, 15);
    _title =
        addChild(std::make_shared<engine::display::MovieClip>(atlas()->getFrames("hPopTitle"), 0));
    _title->pause();
    _title->setPivot(_title->imageWidth() / 2, _title->imageHeight() / 2);
    _title->setPosition(0, -205);
    _title->setTouchable(false);
    addButton("xBtn0000", 148, -225, [this] {
        manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
        close();
    });
    // The level-up form raises the caption from -70 to -100 and the bar from -45 to -75, away from
    // the gold number at -16.
    const float lift = levelUp ? -30.0f : 0.0f;
    addImage(Assets::langFrame("progressTxt"), -100, -70 + lift, false);
    _bar = addChild(std::make_shared<objects::BarObj>());
    _bar->setPosition(-100, -45 + lift);
    _goldBox = addImage("hPopGold0000", 0, 0);
    _gold = addChild(
        std::make_shared<objects::NumObj>(6, objects::NumObj::PYM, false, objects::NumObj::CENTER));
    _gold->setScale(1.1f);
    _gold->setPosition(-45, -16);
    _gold->setTouchable(false);
    std::vector<engine::display::DisplayObjectPtr> strip;
    auto frames = atlas()->getFrames("itemImg");
    // The pool has 30 clips whatever the group. The largest groups in LEVEL_ITEM_LIST hold 10
    // items, so the other slots stay hidden; a group of more than 30 would be cut short.
    for (int k = 0; k < ITEM_LENGTH; ++k) {
        auto clip = std::make_shared<engine::display::MovieClip>(frames, 0);
        clip->pause();
        clip->setScale(1.12f);
        clip->setTouchable(true);
        _items.push_back(clip);
        strip.push_back(clip);
    }
    _strip = addChild(std::make_shared<util::ScrollSprite>());
    _strip->setPosition(-180, 40);
    _text = addText(350, 46, -175, 150, 16, 0x5A2A10, false, 16, true);
    _text->setAutoScale(true);
    _heart = addChild(std::make_shared<PopHeartObj>());
    _heart->setPosition(0, -135);
    _heart->init();
    _bar->show(data.getDisExp(), DataMgr::getMaxExp(level));
    _bar->progress(data.getExpPer());
    if (levelUp) {
        _heart->setFilter(engine::render::ColorMatrix::brightness(1));
        auto* h = _heart.get();
        // Both lambdas hold this float, so it lives on after init() returns. The getter gives the
        // tween its start value of 1, and the setter stores each step and builds a new filter from
        // it. The tween leaves the last filter in place; close() removes it.
        auto bright = std::make_shared<float>(1.0f);
        engine::core::Property flash{[bright] { return *bright; },
                                     [h, bright](float v) {
                                         *bright = v;
                                         h->setFilter(engine::render::ColorMatrix::brightness(v));
                                     },
                                     h, 1};
        engine::core::Juggler::main()
            .tween(0.5, engine::core::Ease::Linear, {.target = h, .owner = h->token()})
            .to(flash, 0);
        _light->setVisible(true);
        auto* light = _light.get();
        light->addEventListener(
            engine::core::Event::ENTER_FRAME,
            [light](engine::core::Event&) { light->setRotation(light->rotation() + 0.03f); },
            light);
        manager::SoundMgr::getInstance().playSound(manager::SOUND_HEART_BIG);
        _title->setCurrentFrame(0);
        // Level 0 counts as 1 here, in the group and in the message, so the three agree and _group
        // cannot become -1.
        _gold->setNum(DataMgr::getLevelupBonusGold(std::max(1, level)));
        // Reaching level n unlocks group n - 1: at level 3 that is group 2, frames 19 to 27.
        _group = std::max(1, level) - 1;
    } else {
        _title->setCurrentFrame(1);
        _goldBox->setVisible(false);
        _gold->setVisible(false);
        // The progress form looks ahead: at level 3 it takes group 3, frames 28 to 36. At
        // MAX_LEVEL it stays on the last group, because _group + 1 must still be an index of
        // LEVEL_ITEM_LIST.
        _group = level >= DataMgr::MAX_LEVEL ? DataMgr::MAX_LEVEL - 1 : level;
    }
    _text->setText(message(levelUp, levelUp ? std::max(1, level) : level));
    // A group runs from its own entry up to, but not including, the next one, so the final 80
    // serves only as an end.
    const int first = LEVEL_ITEM_LIST[static_cast<size_t>(_group)];
    const int end = LEVEL_ITEM_LIST[static_cast<size_t>(_group) + 1];
    float x = 0;
    for (int k = 0; k < ITEM_LENGTH; ++k) {
        auto& clip = _items[static_cast<size_t>(k)];
        if (first + k < end) {
            clip->setCurrentFrame(first + k);
            clip->setVisible(true);
            clip->setPosition(x, 0);
            x += clip->width();
        } else {
            clip->setVisible(false);
        }
    }
    _strip->initData(strip, engine::Rect{0, 0, 360, 100}, util::ScrollSprite::ROW, -1);
    _strip->init(true);
    popIn();
}

void PopHeart::close() {
    // Without this, a second tap during the shrink would start another one.
    if (closing()) return;
    shrinkAway(0.5f, [this] {
        if (_heart) _heart->setFilter(std::nullopt);
        if (_strip) {
            _strip->destroy();
            _strip->disposeData();
        }
        _strip.reset();
        _items.clear();
        _heart.reset();
        _bar.reset();
        _light.reset();
        _title.reset();
    });
}

}  // namespace game::ui
