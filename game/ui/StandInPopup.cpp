/*
 * Gives a popup its backdrop, panel, close button and opening and closing animation. init stores
 * the arguments, rebuilds the children through draw and grows the popup from half size; draw ends
 * with drawContent, where a derived popup adds its own parts. close shrinks it again, then hides
 * and empties it.
 */
#include "game/ui/StandInPopup.h"

#include "engine/core/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/SoundMgr.h"

namespace game::ui {

using engine::core::Juggler;
namespace props = engine::display::props;

StandInPopup::StandInPopup(std::string name, bool stageLayout) : _stageLayout(stageLayout) {
    setName(std::move(name));
    setVisible(false);
}

void StandInPopup::draw() {
    // Without this, opening again would stack a second set of children on the first.
    removeChildren(0, -1, true);
    // In stage layout the centre is (240, 400), so the backdrop runs from (-240, -400) to (720,
    // 1200).
    float ox = _stageLayout ? 240.0f : 0.0f, oy = _stageLayout ? 400.0f : 0.0f;
    auto dim = addChild(std::make_shared<engine::display::Quad>(960, 1600, 0x000000));
    dim->setPosition(ox - 480, oy - 800);
    dim->setAlpha(0.7f);
    auto atlas = Assets::getPopup();
    auto panel = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("popBgS0000")));
    panel->setPivot(panel->imageWidth() / 2, panel->imageHeight() / 2);
    panel->setPosition(ox, oy);
    auto label = addChild(std::make_shared<engine::display::TextField>(260, 60, name(), "Verdana",
                                                                       18, 0x4F1A17, true));
    label->setPosition(ox - 130, oy - 60);
    label->setTouchable(false);
    auto closeBtn =
        addChild(std::make_shared<engine::display::Button>(atlas->getFrame("closeBtn0000")));
    closeBtn->setName("closeBtn");
    closeBtn->setPosition(ox + 110, oy - 110);
    closeBtn->addEventListener(
        engine::core::Event::TRIGGERED, [this](engine::core::Event&) { close(); }, this);
    drawContent();
}

void StandInPopup::init(std::any a, std::any b) {
    // Stored before draw, because drawContent may read them through argA and argB.
    _a = std::move(a);
    _b = std::move(b);
    ++_opens;
    _open = true;
    draw();
    setVisible(true);
    Juggler& j = Juggler::main();
    // A closing tween left running would hide and empty the popup just reopened.
    j.removeTweens(this);
    setScale(0.5f);
    engine::display::tween(j, *this, 0.3, engine::core::Ease::OutBack).to(props::scale(*this), 1);
    manager::SoundMgr::getInstance().playSound(manager::SOUND_POP_OPEN);
}

void StandInPopup::close() {
    if (!_open) return;
    _open = false;
    manager::SoundMgr::getInstance().playSound(manager::SOUND_POP_CLOSE);
    Juggler& j = Juggler::main();
    j.removeTweens(this);
    engine::display::tween(j, *this, 0.3, engine::core::Ease::InBack)
        .to(props::scale(*this), 0.5f)
        .onComplete([this] {
            // The children go only now: they must stay visible while shrinking, and the close
            // button may still be handling the press that called close.
            setVisible(false);
            removeChildren(0, -1, true);
        });
}

}  // namespace game::ui
