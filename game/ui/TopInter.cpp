#include "game/ui/TopInter.h"

#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/DataMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopShop.h"

namespace game::ui {

using engine::core::Event;
using engine::core::Juggler;
using engine::display::TouchEvent;
using engine::display::TouchPhase;
using manager::DataMgr;
namespace props = engine::display::props;

TopInter::TopInter(Game* game) : _game(game) {
    setName("topInter");
    setVisible(false);
    DataMgr::getInstance().setTopInter(
        {[this](int g, bool a) { showGold(g, a); }, [this](int r, bool a) { showRuby(r, a); }});
}

TopInter::~TopInter() {
    DataMgr::getInstance().setTopInter({});
}

std::shared_ptr<engine::display::Sprite> TopInter::makeBox(const char* frame, float x, int places,
                                                           std::shared_ptr<objects::NumObj>& num) {
    auto box = addChild(std::make_shared<engine::display::Sprite>());
    box->addChild(std::make_shared<engine::display::Image>(Assets::getAtlas()->getFrame(frame)));
    box->setPosition(x, 12);
    num = box->addChild(std::make_shared<objects::NumObj>(places, objects::NumObj::IWS, false,
                                                          objects::NumObj::RIGNT));
    num->setPosition(45, 15);
    num->setTouchable(false);
    return box;
}

void TopInter::drawGame() {
    if (_drawn) return;
    _drawn = true;
    _heart = addChild(std::make_shared<objects::HeartBtn>());
    manager::HeartMgr::getInstance().init(_heart.get());
    _goldBox = makeBox("goldBg0000", 80, 7, _goldNum);
    _rubyBox = makeBox("rubyBg0000", 252, 6, _rubyNum);
    _gold.box = _goldBox;
    _gold.num = _goldNum;
    _ruby.box = _rubyBox;
    _ruby.num = _rubyNum;
    _setup = addChild(
        std::make_shared<engine::display::Button>(Assets::getAtlas()->getFrame("setupBtn0000")));
    _setup->setName("setupBtn");
    _setup->setPosition(414, 6);
    setVisible(false);
}

void TopInter::init() {
    drawGame();
    if (visible()) return;
    setVisible(true);
    _heart->init();
    if (!_started) {
        _started = true;
        _setup->addEventListener(
            Event::TRIGGERED,
            [](Event&) {
                manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
                PopMsg::showCustomPopup("setup");
            },
            this);
        auto boxTouch = [this](engine::display::Sprite* box, int tab) {
            box->addEventListener(
                TouchEvent::TOUCH,
                [box, tab](Event& e) {
                    if (!static_cast<TouchEvent&>(e).getTouch(box, TouchPhase::Began)) return;
                    manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
                    PopMsg::showCustomPopup("shop", tab);
                },
                this);
        };
        boxTouch(_goldBox.get(), PopShop::SHOP_GOLD);
        boxTouch(_rubyBox.get(), PopShop::SHOP_RUBY);
    }
    showGold(DataMgr::getInstance().getGold());
    showRuby(DataMgr::getInstance().getRuby());
}

void TopInter::roll(Counter& c, int amount, bool animate) {
    Juggler& j = Juggler::main();
    j.removeTweens(&c);
    if (!animate) {
        c.from = c.to = amount;
        c.t = 1;
        c.num->setNum(amount);
        return;
    }
    // A later roll starts from whatever number is shown now.
    c.from = c.num->num();
    c.to = amount;
    c.t = 0;
    Counter* p = &c;
    engine::core::Property step{[p] { return static_cast<float>(p->t); },
                                [p](float v) {
                                    p->t = v;
                                    p->num->setNum(p->from + (p->to - p->from) * v);
                                },
                                p, 1};
    j.tween(ROLL_TIME, engine::core::Ease::Linear, {.target = p, .owner = token()}).to(step, 1);
    j.removeTweens(c.box.get());
    c.box->setScale(1.05f);
    engine::display::tween(j, *c.box, 0.2).to(props::scale(*c.box), 1);
}

void TopInter::showGold(int amount, bool animate) {
    if (!_drawn) return;
    roll(_gold, amount - (_heart ? _heart->pendingGold() : 0), animate);
}

void TopInter::showRuby(int amount, bool animate) {
    if (!_drawn) return;
    roll(_ruby, amount, animate);
}

void TopInter::visibleInter(bool show) {
    Juggler& j = Juggler::main();
    engine::display::tween(j, *this, 0.1).to(props::y(*this), show ? 0.0f : -100.0f);
}

}  // namespace game::ui
