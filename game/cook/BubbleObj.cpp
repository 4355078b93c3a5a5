#include "game/cook/BubbleObj.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/cook/OnAdded.h"
#include "game/manager/Lang.h"

namespace game::cook {

using engine::core::Ease;
using engine::core::Juggler;
namespace props = engine::display::props;

BubbleObj::BubbleObj() {
    setVisible(false);
    setTouchable(false);
    setPivot(PIVOT_X, PIVOT_Y);
    OnAdded::call(*this, [this] { draw(); });
}

BubbleObj::~BubbleObj() = default;

void BubbleObj::draw() {
    if (_built) return;
    _built = true;
    _pic = addChild(std::make_shared<engine::display::Image>(
        Assets::getAtlasCookUI()->getFrame("speechBubble0000")));
    _pic->setTouchable(false);
    bool ja = manager::LangSetting::get() == manager::Lang::JA;
    _txt = addChild(std::make_shared<engine::display::TextField>(
        TEXT_W, TEXT_H, _text, ja ? "device" : "Verdana", 24, 0x533286, true));
    _txt->setAutoScale(true);
    _txt->setWordWrap(true);
    _txt->setTouchable(false);
    _txt->setPosition(static_cast<float>(static_cast<int>((_pic->imageWidth() - TEXT_W) / 2)),
                      static_cast<float>(static_cast<int>((_pic->imageHeight() - TEXT_H) / 2)));
}

const std::string& BubbleObj::text() const {
    return _text;
}

void BubbleObj::show(const std::string& text) {
    if (text.empty()) return;
    draw();
    // A shrink still under way would hide the new text at its end.
    Juggler::main().removeByTarget(this);
    setVisible(true);
    _text = text;
    if (_txt) {
        bool ja = manager::LangSetting::get() == manager::Lang::JA;
        _txt->setFontName(ja ? "device" : "Verdana");
        _txt->setText(text);
    }
    setScale(1);
    engine::display::tween(Juggler::main(), *this, POP_TIME, Ease::OutBack)
        .fromTo(props::scale(*this), SMALL, 1);
}

void BubbleObj::hide() {
    if (scaleX() != 1.0f) return;
    engine::display::tween(Juggler::main(), *this, POP_TIME, Ease::InBack)
        .to(props::scale(*this), SMALL)
        .onComplete([this] { setVisible(false); });
}

void BubbleObj::destroy() {
    Juggler::main().removeByTarget(this);
    setVisible(false);
    removeChildren(0, -1, true);
    _pic.reset();
    _txt.reset();
    _built = false;
}

void BubbleObj::dispose() {
    destroy();
    Sprite::dispose();
}

}  // namespace game::cook
