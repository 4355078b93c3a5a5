/*
 * Shows a row of up to four buttons and passes a press on one of them to the room, together with
 * the current target. init() creates the buttons on first use, lays them out for the mode and
 * attaches the touch listeners; hide() drops the target and the listeners but keeps the buttons,
 * and destroy() removes those too. The target is a plain pointer, so hide() has to run before that
 * object dies.
 */
#include "game/objects/deco/ControlObj.h"

#include "engine/display/TouchEvent.h"
#include "game/Assets.h"
#include "game/ui/BgObj.h"

namespace game::objects::deco {

namespace {
// The order must match UP, DOWN, FLIP and INVEN, as the index reaches press() as the button
// number.
const char* const NAMES[4] = {"upBtn0000", "downBtn0000", "reverseBtn0000", "invenBtn0000"};
// Button x and visibility per mode: preview, placed item, heroine.
constexpr float XS[3][4] = {{-40, 0, 40, 0}, {-60, -20, 20, 60}, {-20, 20, 0, 0}};
constexpr bool SHOWN[3][4] = {
    {true, true, true, false}, {true, true, true, true}, {true, true, false, false}};
}  // namespace

ControlObj::ControlObj(ui::BgObj& room) : _room(room) {
    setName("controlObj");
    setVisible(false);
}

void ControlObj::build() {
    if (_btn[0]) return;
    auto atlas = Assets::getLumi();
    for (int i = 0; i < 4; ++i) {
        auto b = addChild(std::make_shared<engine::display::Image>(atlas->getFrame(NAMES[i])));
        // With centred pivots the XS values are button centres: mode 2 shows UP at -20 and DOWN at
        // 20.
        b->alignPivotCenter();
        b->setName(NAMES[i]);
        _btn[static_cast<size_t>(i)] = b;
    }
}

void ControlObj::init(int mode, engine::display::DisplayObject* target) {
    if (mode < 0 || mode > 2) return;
    build();
    setVisible(true);
    _target = target;
    _mode = mode;
    for (int i = 0; i < 4; ++i) {
        auto& b = _btn[static_cast<size_t>(i)];
        b->setPosition(XS[mode][i], 0);
        b->setVisible(SHOWN[mode][i]);
        auto& id = _listener[static_cast<size_t>(i)];
        // A repeated init() keeps the listener, which reads _target only when pressed, so changing
        // the target needs no new one.
        if (id) continue;
        id = b->addEventListener(
            engine::display::TouchEvent::TOUCH,
            [this, i, btn = b.get()](engine::core::Event& e) {
                auto* te = dynamic_cast<engine::display::TouchEvent*>(&e);
                if (te && te->getTouch(btn, engine::display::TouchPhase::Began)) press(i);
            },
            this);
    }
}

void ControlObj::press(int button) {
    if (!_target || !visible()) return;
    auto* t = _target;
    switch (button) {
        case UP:
            _room.upDepObj(t);
            break;
        case DOWN:
            _room.downDepObj(t);
            break;
        case FLIP:
            _room.reverseObj(t);
            break;
        case INVEN:
            _room.inputInven(t);
            break;
        default:
            break;
    }
}

void ControlObj::hide() {
    setVisible(false);
    _target = nullptr;
    for (int i = 0; i < 4; ++i) {
        auto& id = _listener[static_cast<size_t>(i)];
        if (id && _btn[static_cast<size_t>(i)])
            _btn[static_cast<size_t>(i)]->removeEventListener(id);
        // A zero id tells the next init() to attach a listener again.
        id = 0;
    }
}

void ControlObj::destroy() {
    // Listeners must come off while _btn still holds the buttons.
    hide();
    for (auto& b : _btn) {
        if (b) b->removeFromParent(true);
        b.reset();
    }
}

}  // namespace game::objects::deco
