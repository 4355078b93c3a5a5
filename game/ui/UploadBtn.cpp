/*
 * Shows the uploads left out of the maximum and enters the card's photo when pressed. init makes
 * the button ready and initEvent starts listening; a touch that begins on the button and is lifted
 * without leaving it calls act. act clears the ready flag, so further presses do nothing until
 * init runs again.
 */
#include "game/ui/UploadBtn.h"

#include "engine/display/TouchEvent.h"
#include "game/Assets.h"
#include "game/manager/BoardMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/ContestArt.h"
#include "game/ui/PopBase.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopPhoto.h"

namespace game::ui {

using engine::display::Image;
using engine::display::TouchEvent;
using engine::display::TouchPhase;
using objects::NumObj;

UploadBtn::UploadBtn(PopPhoto* card) : _card(card) {
    auto deco = Assets::getAtlasDeco();
    // Each language has an enabled and a disabled frame: index 1 gives 2 for the first and 3 for
    // the second.
    const int base = 2 * PopBase::langIndex();  // ko 0/1, en 2/3, ja 4/5
    auto name = [](int n) { return "uploadBtn000" + std::to_string(n); };
    _on = addChild(std::make_shared<Image>(ContestArt::frame(deco, name(base))));
    _off = addChild(std::make_shared<Image>(ContestArt::frame(deco, name(base + 1))));
    for (auto* i : {_on.get(), _off.get()}) i->setTouchable(true);
    _left = addChild(std::make_shared<NumObj>(2, NumObj::PWM, false, NumObj::RIGNT));
    _left->setPosition(13, 70);
    _max = addChild(std::make_shared<NumObj>(2, NumObj::PWM, false, NumObj::LEFT));
    _max->setPosition(53, 70);
    // A little smaller than the art's digits, so "7/10" keeps its slash between them.
    _left->setScale(DIGIT_SCALE);
    _max->setScale(DIGIT_SCALE);
    // Shrinks about its middle.
    setPivot(_on->imageWidth() / 2, _on->imageHeight() / 2);
}

void UploadBtn::init() {
    // The pictures are null after destroy, and init then does nothing.
    if (!_on) return;
    _on->setVisible(true);
    _off->setVisible(false);
    auto& board = manager::BoardMgr::getInstance();
    // A count below zero is shown as 0.
    _left->setNum(std::max(0, board.leftUploadNum()));
    _max->setNum(board.MAX_UPLOAD_NUM);
    _left->setVisible(true);
    _max->setVisible(true);
    _ready = true;
    _pressed = false;
    setScale(1);
}

void UploadBtn::initEvent() {
    // _touch holds the listener's id, 0 meaning none, so a repeated call does not add a second
    // listener.
    if (_touch || !_on) return;
    _touch = addEventListener(
        TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            const auto& t = static_cast<TouchEvent&>(e).touch();
            if (t.phase() == TouchPhase::Began) {
                _pressed = true;
                setScale(PRESSED_SCALE);
            } else if (t.phase() == TouchPhase::Moved && _pressed) {
                // Point and bounds are both in the button's own coordinates, so the pressed scale
                // does not shift the comparison.
                auto local = t.getLocation(this);
                const engine::Rect r = getBounds(this);
                const bool inside = local.x >= r.x && local.y >= r.y && local.x <= r.x + r.width &&
                                    local.y <= r.y + r.height;
                // Sliding off cancels the press for good: only a new Began sets _pressed, so
                // sliding back and lifting does nothing.
                if (!inside) {
                    _pressed = false;
                    setScale(1);
                }
            } else if (t.phase() == TouchPhase::Ended && _pressed) {
                _pressed = false;
                setScale(1);
                // A touch that ends without being lifted restores the size but does not act.
                if (t.lifted()) act();
            }
        },
        this);
}

void UploadBtn::destroyEvent() {
    if (_touch) removeEventListener(_touch);
    _touch = 0;
    _pressed = false;
}

void UploadBtn::act() {
    if (!_ready) return;
    // Cleared before the request goes out, and left clear whether an upload is sent or the limit
    // message appears.
    _ready = false;
    _on->setVisible(false);
    _off->setVisible(true);
    _left->setVisible(false);
    _max->setVisible(false);
    // The count is read afresh, since it may have changed since init drew the digits. Without a
    // card an empty byte list is sent.
    if (manager::BoardMgr::getInstance().leftUploadNum() > 0) {
        // The hearts come with the server's acceptance.
        net::ConnectMgr::getInstance().uploadData("img",
                                                  _card ? _card->getJpg() : std::vector<uint8_t>{});
    } else {
        PopMsg::init("contest_upload_max");
    }
}

void UploadBtn::destroy() {
    // Listening stops before the parts are released; the null _on then turns init and initEvent
    // into no-ops.
    destroyEvent();
    removeChildren(0, -1, true);
    _on.reset();
    _off.reset();
    _left.reset();
    _max.reset();
}

}  // namespace game::ui
