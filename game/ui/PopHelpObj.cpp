#include "game/ui/PopHelpObj.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/TouchEvent.h"
#include "engine/media/Font.h"
#include "game/Assets.h"
#include "game/manager/Lang.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/PopHelp.h"

namespace game::ui {

namespace {

// How far a line must move for its letters to be centred where the line's middle was
// (negative: up). Measured with a capital and a descender beside the text, so every title
// keeps one baseline, descender or not.
float inkShift(const std::string& text, const std::string& font, int size) {
    auto f = engine::media::Font::get(font, size, true);
    std::vector<engine::media::Font::PlacedGlyph> glyphs;
    f->placeGlyphs("Hg" + text, glyphs);
    if (glyphs.empty()) return 0;
    int top = glyphs[0].y, bottom = glyphs[0].y + glyphs[0].box.rows;
    for (const auto& g : glyphs) {
        top = std::min(top, g.y);
        bottom = std::max(bottom, g.y + g.box.rows);
    }
    return (static_cast<float>(f->lineHeight()) - static_cast<float>(top + bottom)) / 2;
}

}  // namespace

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
    // The field is as high as its line, so nothing of a glyph is cut; the line's font leaves
    // more room above the letters than below, so the letters themselves are centred on the
    // bar, their descenders clear of its edge.
    const std::string font = ja ? "device" : "Verdana";
    const int size = ja ? 18 : 20;
    _title = _bar->addChild(
        std::make_shared<engine::display::TextField>(353, 22, title, font, size, 0xFDDB55, true));
    const float lineH = static_cast<float>(_title->layout().lineHeight);
    _title->setBoxHeight(lineH);
    _title->setHAlign(engine::media::HAlign::Left);
    _title->setPosition(34, (pic->imageHeight() - lineH) / 2 + inkShift(title, font, size));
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
