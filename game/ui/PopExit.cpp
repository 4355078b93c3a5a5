/*
 * Asks whether to quit the game and acts on the answer. init() builds the question and its two
 * buttons, and both report to onTap(). Yes calls _quit and leaves the popup as it is; no hides it
 * at once, without a shrink, and frees the parts so that the next init() starts empty. _open
 * guards both ends: it blocks a second build and drops taps that come after the close.
 */
#include "game/ui/PopExit.h"

#include "engine/core/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/Lang.h"
#include "game/manager/SoundMgr.h"

namespace game::ui {

using engine::core::Juggler;
namespace props = engine::display::props;
using manager::SoundMgr;

PopExit::PopExit() {
    setName("popExit");
    setVisible(false);
}

const std::string& PopExit::question() const {
    // Stands in whenever no question is built, since the returned reference needs a string that
    // lives on.
    static const std::string none;
    return _text ? _text->text() : none;
}

void PopExit::init() {
    // Pressed again while open, the key leaves the one question on show.
    if (_open) return;
    _open = true;
    auto atlas = Assets::getPopup();
    auto dim = addChild(std::make_shared<engine::display::Quad>(960, 1600, 0x000000));
    dim->setPosition(-480, -800);
    dim->setAlpha(0.7f);
    auto panel = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("popBgS0000")));
    panel->setPivot(panel->imageWidth() / 2, panel->imageHeight() / 2);
    auto inner =
        addChild(std::make_shared<engine::display::Image>(atlas->getFrame("popMsgBg0000")));
    inner->setPivot(inner->imageWidth() / 2, inner->imageHeight() / 2);
    inner->setY(-25);
    _yes = addChild(
        std::make_shared<engine::display::Button>(atlas->getFrame(Assets::langFrame("yesBtn"))));
    _yes->setName("yesBtn");
    _yes->setPosition(-120, 39);
    _no = addChild(
        std::make_shared<engine::display::Button>(atlas->getFrame(Assets::langFrame("noBtn"))));
    _no->setName("noBtn");
    _no->setPosition(5, 39);
    bool ja = manager::LangSetting::get() == manager::Lang::JA;
    _text = addChild(std::make_shared<engine::display::TextField>(
        280, 140, "", ja ? "device" : "Verdana", ja ? 14 : 16, 0x4F1A17, true));
    _text->setPosition(-131, -110);
    _text->setTouchable(false);
    setVisible(true);
    Juggler& j = Juggler::main();
    j.removeTweens(this);
    setScale(0.5f);
    engine::display::tween(j, *this, 0.3, engine::core::Ease::OutBack).to(props::scale(*this), 1);
    SoundMgr::getInstance().playCSound(SoundMgr::C_WARN);
    _text->setText(manager::pickLang("게임을 종료하시겠습니까?", "ゲームを終了しますか?",
                                     "Do you want to exit the game?"));
    // The buttons are new at each opening, so listeners do not pile up.
    _yes->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { onTap(true); }, this);
    _no->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { onTap(false); }, this);
}

void PopExit::onTap(bool yes) {
    if (!_open) return;
    if (yes) {
        // _open stays true, so if this call returns the question remains and the no button still
        // works; with no call set, yes only makes the click sound.
        if (_quit) _quit();
    } else {
        _open = false;
        setVisible(false);
        // No can be tapped while the 0.3 second pop-in is still running; left in place, the tween
        // would go on scaling the hidden popup.
        Juggler::main().removeTweens(this);
        // Parts go after the tap has been handled: the button is still dispatching.
        auto parts = children();
        removeChildren(0, -1, false);
        for (auto& p : parts) p->dispose();
        _yes.reset();
        _no.reset();
        _text.reset();
    }
    // Reached by both answers; after yes, only once the quit call has returned.
    SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
}

}  // namespace game::ui
