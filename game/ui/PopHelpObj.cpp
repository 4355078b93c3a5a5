#include "game/ui/PopHelpObj.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/TouchEvent.h"
#include "game/Assets.h"
#include "game/manager/Lang.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/PopHelp.h"

namespace game::ui {

using engine::display::TouchEvent;
using engine::display::TouchPhase;

PopHelpObj::PopHelpObj(PopHelp& popup, std::string title, std::string body, std::string key)
    : _popup(popup), _key(std::move(key)), _fullBody(std::move(body)) {
    const bool ja = manager::LangSetting::get() == manager::Lang::JA;
    _bar = addChild(std::make_shared<engine::display::Sprite>());
    auto pic = _bar->addChild(
        std::make_shared<engine::display::Image>(Assets::getPopup()->getFrame("popBar0000")));
    _bar->setPivot(pic->imageWidth() / 2, pic->imageHeight() / 2);
    _bar->setPosition(pic->imageWidth() / 2, pic->imageHeight() / 2);
    // A 22-high field cuts the descenders of a 20-point line: the field is as high as the
    // line instead, centred where the 22-high one would be.
    constexpr float TITLE_H = 22, TITLE_Y = 6;
    _title = _bar->addChild(std::make_shared<engine::display::TextField>(
        353, TITLE_H, title, ja ? "device" : "Verdana", ja ? 18 : 20, 0xFDDB55, true));
    const float lineH = std::max(TITLE_H, static_cast<float>(_title->layout().lineHeight));
    _title->setBoxHeight(lineH);
    _title->setHAlign(engine::media::HAlign::Left);
    _title->setPosition(34, TITLE_Y - (lineH - TITLE_H) / 2);
    _title->setTouchable(false);
    _body = addChild(std::make_shared<engine::display::TextField>(
        367, 0, "", ja ? "device" : "Verdana", ja ? 15 : 18, 0x3D1707, ja));
    _body->setHAlign(engine::media::HAlign::Left);
    _body->setVAlign(engine::media::VAlign::Top);
    _body->setAutoSize(engine::display::TextField::AutoSize::Vertical);
    _body->setPosition(5, 36);
    _body->setTouchable(false);
}

void PopHelpObj::init(const std::string& key) {
    _bar->setScale(1);
    setOpen(!key.empty() && key == _key);
    if (_listening) return;
    _listening = true;
    _bar->getChildAt(0)->addEventListener(
        TouchEvent::TOUCH,
        [this](engine::core::Event& e) {
            const auto& t = static_cast<TouchEvent&>(e).touch();
            if (t.phase() == TouchPhase::Began) {
                _pressY = t.globalY();
                _bar->setScale(0.98f);
            } else if (t.phase() == TouchPhase::Ended) {
                _bar->setScale(1);
                if (t.lifted() && std::fabs(t.globalY() - _pressY) < 5) {
                    toggle();
                    manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
                }
            }
        },
        this);
}

void PopHelpObj::setOpen(bool open) {
    // A closed row is only its title bar: the empty body takes no room.
    _body->setText(open ? _fullBody : "");
    _body->setAutoSize(open ? engine::display::TextField::AutoSize::Vertical
                            : engine::display::TextField::AutoSize::None);
    if (!open) _body->setBoxSize(367, 0);
    _body->setVisible(open);
}

void PopHelpObj::toggle() {
    setOpen(!isOpenRow());
    _popup.updateSp();
}

}  // namespace game::ui
