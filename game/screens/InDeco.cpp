#include "game/screens/InDeco.h"

#include <algorithm>
#include <string>

#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/display/RenderContext.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/render/BitmapTexture.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/AniMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/deco/DecoBoard.h"
#include "game/objects/deco/DrawTest.h"
#include "game/ui/PopPhoto.h"
#include "game/util/OruUtil.h"

namespace game::screens {

namespace display = engine::display;
using manager::SoundMgr;
using objects::deco::DecoBoard;
using objects::deco::DrawTest;

InDeco::InDeco(Game& game) : GameScreen(game) {
    setName("InDeco");
}

InDeco::~InDeco() = default;

void InDeco::initialize(int) {
    _initialized = true;
    _leaving = false;
    setVisible(false);
    auto atlas = Assets::getAtlasDeco();
    auto& shops = manager::ShopMgr::getInstance();
    const int shop = std::clamp(shops.nowShopId, 0, manager::ShopMgr::SHOP_MAX_NUM - 1);
    const int menu = std::clamp(shops.nowMenuId, 0, 5);

    _table = addChild(std::make_shared<display::Image>(atlas->getFrame("table0000")));
    _table->setTouchable(false);
    _dishLayer = addChild(std::make_shared<display::Sprite>());
    _dishLayer->setName("dishLayer");
    _dish = _dishLayer->addChild(std::make_shared<display::Image>(
        Assets::getAtlasDecoFood(shop)->getFrame("food000" + std::to_string(menu))));
    _dish->alignPivotCenter();
    _dish->setPosition(DISH_X, DISH_Y);
    _dish->setTouchable(false);
    _canvas = addChild(std::make_shared<DrawTest>());
    _canvas->setTouchable(false);
    _paintTexture = std::make_shared<display::RenderTexture>(PAINT_W, PAINT_H);
    _paintTexture->clear();
    _paintCopy = addChild(std::make_shared<display::Image>(_paintTexture->frame()));
    _paintCopy->setTouchable(false);
    _paintCopy->setName("paintCopy");
    _backBtn =
        addChild(std::make_shared<display::Button>(Assets::getAtlas()->getFrame("backBtn0000")));
    _backBtn->setPosition(5, 90);
    _picBtn =
        addChild(std::make_shared<display::Button>(atlas->getFrame(Assets::langFrame("picBtn"))));
    _picBtn->setPosition(400, 90);
    _board = addChild(std::make_shared<DecoBoard>(*this));
    _board->setY(BOARD_Y);
    _card = addChild(std::make_shared<ui::PopPhoto>(this));

    _board->init();
    _canvas->init();
    _backBtn->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { pressBack(); }, this);
    _picBtn->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { pressPhoto(); }, this);
    setVisible(true);
}

void InDeco::disposeTemporarily() {
    setVisible(false);
    _initialized = false;
    // The photo's delayed call and every listener of this visit go with it.
    cancelOwned();
    engine::core::Juggler::main().removeByTarget(this);
    if (_backBtn) _backBtn->removeEventListenersOf(this);
    if (_picBtn) _picBtn->removeEventListenersOf(this);
    _capture.reset();
    if (_paintTexture) _paintTexture->dispose();
    _paintTexture.reset();
    for (auto& s : _stickers) s->removeEventListenersOf(this);
    _stickers.clear();
    if (_canvas) _canvas->destory();
    if (_board) _board->destroy();
    if (_card) _card->destroy();
    if (_dishLayer) _dishLayer->removeChildren(0, -1, true);
    removeChildren(0, -1, true);
    _table = _dish = _paintCopy = nullptr;
    _dishLayer.reset();
    _canvas.reset();
    _backBtn = _picBtn = nullptr;
    _board.reset();
    _card.reset();
    Assets::removeTextureAtlas("deco");
}

// ---- stickers ----

void InDeco::addSticker(int i) {
    if (!_dishLayer || i < 0 || i >= STICKER_NUM) return;
    auto& rnd = engine::core::Random::game();
    auto sticker = _dishLayer->addChild(std::make_shared<display::Image>(
        Assets::getAtlasDeco()->getFrame("sticker" + std::to_string(i) + "0000")));
    sticker->alignPivotCenter();
    sticker->setPosition(STICKER_X + static_cast<float>(rnd.real(-STICKER_RX, STICKER_RX)),
                         STICKER_Y + static_cast<float>(rnd.real(-STICKER_RY, STICKER_RY)));
    _stickers.push_back(sticker);
    armSticker(*sticker);
}

void InDeco::toFront(display::Image* sticker) {
    auto it = std::find_if(_stickers.begin(), _stickers.end(),
                           [sticker](const auto& s) { return s.get() == sticker; });
    if (it == _stickers.end()) return;
    auto keep = *it;
    _stickers.erase(it);
    _stickers.push_back(keep);
    _dishLayer->setChildIndex(sticker, _dishLayer->numChildren() - 1);
}

void InDeco::armSticker(display::Image& sticker) {
    display::Image* s = &sticker;
    sticker.addEventListener(
        display::TouchEvent::TOUCH,
        [this, s](engine::core::Event& e) {
            auto* te = dynamic_cast<display::TouchEvent*>(&e);
            const display::Touch* t = te ? te->getTouch(s) : nullptr;
            if (!t || !_dishLayer) return;
            if (t->phase() == display::TouchPhase::Began) {
                toFront(s);
            } else if (t->phase() == display::TouchPhase::Moved) {
                const engine::Point m = t->getMovement(_dishLayer.get());
                s->setPosition(std::clamp(s->x() + m.x, STICKER_MIN_X, STICKER_MAX_X),
                               std::clamp(s->y() + m.y, STICKER_MIN_Y, STICKER_MAX_Y));
            }
        },
        this);
}

void InDeco::removeSticker() {
    if (_stickers.empty()) return;
    auto last = _stickers.back();
    _stickers.pop_back();
    last->removeEventListenersOf(this);
    last->removeFromParent(true);
}

// ---- the canvas ----

void InDeco::showDrawEvent() {
    if (_canvas) _canvas->showEvent();
}

void InDeco::hideDrawEvent() {
    if (_canvas) _canvas->hideEvent();
}

void InDeco::setColor(uint32_t rgb) {
    if (_canvas) _canvas->setColor(rgb);
}

void InDeco::setSize(int i) {
    if (_canvas) _canvas->setBrush(i);
}

void InDeco::setErase() {
    if (_canvas) _canvas->setType(DrawTest::ERASE);
}

void InDeco::showCanvas() {
    if (_paintTexture) _paintTexture->clear();
    if (_canvas) _canvas->showCanvas();
}

// ---- buttons ----

void InDeco::pressPhoto() {
    if (!_initialized || !_card || _leaving) return;
    SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
    _card->init();
    engine::core::Juggler::main().delayedCall(PHOTO_DELAY, [this] { takePicture(); },
                                              {.target = this, .owner = token()});
}

// The buttons and the board are no part of a photo.
void InDeco::showControls(bool show) {
    for (display::DisplayObject* o : {static_cast<display::DisplayObject*>(_picBtn.get()),
                                      static_cast<display::DisplayObject*>(_backBtn.get()),
                                      static_cast<display::DisplayObject*>(_board.get())})
        if (o) o->setVisible(show);
}

void InDeco::takePicture() {
    if (!_initialized || !_canvas || !_card) return;
    showControls(false);
    // The strokes go to the GPU side for the photo; the overlay is no part of a capture.
    if (_paintTexture && !_paintTexture->disposed()) {
        engine::media::Bitmap strokes = _canvas->getCanvas();
        display::Image copy(
            engine::render::BitmapTexture::toTexture(display::currentRenderer(), strokes));
        _paintTexture->clear();
        _paintTexture->draw(copy);
    }
    _canvas->hideCanvas();
    std::shared_ptr<display::Image> thumb;
    if (auto heroine = manager::AniMgr::getInstance().getCharAni();
        heroine && heroine->getCharThumb()) {
        thumb = addChild(std::make_shared<display::Image>(engine::render::BitmapTexture::toTexture(
            display::currentRenderer(), *heroine->getCharThumb())));
        thumb->setPosition(THUMB_X, THUMB_Y);
        thumb->setTouchable(false);
    }
    _capture.reset();
    if (auto* s = stage())
        _capture = util::OruUtil::captureStage(*s, PHOTO_X, PHOTO_Y, PHOTO_W, PHOTO_H);
    else
        _capture = engine::media::Bitmap(PHOTO_W, PHOTO_H, 0xFFFFFFFF);
    _card->takePic(*_capture);
    if (thumb) thumb->removeFromParent(true);
    showControls(true);
}

void InDeco::pressBack() {
    if (!_initialized || _leaving) return;
    _leaving = true;
    if (_canvas) _canvas->hideCanvas();
    events::NavigationEvent ev({.id = "decoToGame", .ani = true});
    dispatchEvent(ev);
    SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
}

}  // namespace game::screens
