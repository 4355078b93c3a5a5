/*
 * Runs the burner's lighting as one action: start() presents the button, tapped() lights the flame
 * and, in the boiling form, a delayed callback starts the boil. _done guards the path, so a tap
 * counts once and a tap after stop() does nothing.
 */
#include "game/cook/kit/FireButtonAction.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/LoopProp.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

namespace props = engine::display::props;
using engine::core::Juggler;

void FireButtonAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    // With no button to wait for, the burner lights at once.
    if (!button) {
        tapped();
        return;
    }
    auto* b = button.get();
    // Drops listeners left from an earlier start, so one tap never calls tapped() through two of
    // them.
    b->removeEventListenersOf(&step);
    b->setVisible(true);
    b->setAlpha(1);
    b->setTouchable(true);
    b->setEnabled(false);
    b->setAlphaWhenDisabled(1);
    b->setScale(0.3f);
    engine::display::tween(Juggler::main(), *b, 0.3, engine::core::Ease::OutBack)
        .to(props::scale(*b), 1);
    step.after(0.3, [this, b] {
        // stop() may come during the pop-in; it sets _done and clears _step, which the lines below
        // dereference.
        if (_done) return;
        b->setEnabled(true);
        if (guide)
            _step->cook().showTouchGuide(static_cast<int>(guide->x), static_cast<int>(guide->y));
        b->addEventListener(
            engine::core::Event::TRIGGERED, [this](engine::core::Event&) { tapped(); }, _step);
    });
}

void FireButtonAction::tapped() {
    if (_done || !_step) return;
    _done = true;
    if (guide) _step->cook().hideTouchGuide();
    if (button) {
        button->removeEventListenersOf(_step);
        button->setEnabled(false);
        button->setTouchable(false);
        KitStep::fadeOut(*button, 0.5);
    }
    if (flame) flame->start();
    KitStep::sfx(manager::SOUND_BURNER_ON);
    if (onLit) onLit();
    if (!boiling) {
        _step->actionDone(litNext);
        return;
    }
    _step->after(1.0, [this] {
        if (boil) boil->start();
        if (steam) steam->start();
        _step->cook().playSound(manager::SOUND_POT_BOIL, 999);
        if (onBoil) onBoil();
        _step->actionDone(0.5);
    });
}

void FireButtonAction::stop() {
    _done = true;
    _step = nullptr;
}

}  // namespace game::cook::kit
