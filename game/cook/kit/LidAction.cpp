#include "game/cook/kit/LidAction.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::core::Juggler;
using engine::display::Touch;
using engine::display::TouchPhase;
namespace props = engine::display::props;

void LidAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    if (!lid) {
        step.actionDone(0.5);
        return;
    }
    if (form == Form::Close) {
        lid->setVisible(true);
        lid->setAlpha(1);
        lid->setPosition(rest.x, rest.y - 100);
        engine::display::tween(Juggler::main(), *lid, 0.3, engine::core::Ease::OutBack)
            .to(props::y(*lid), rest.y);
        KitStep::sfx(manager::SOUND_COVER_OPEN);
        if (onClose) onClose();
        step.actionDone(0.5);
        return;
    }
    if (!vessel) {
        step.actionDone(0.5);
        return;
    }
    step.cook().showDirGuide(static_cast<int>(guide.x), static_cast<int>(guide.y), 180);
    vessel->setTouchable(true);
    step.unlisten(*vessel);
    step.listen(*vessel, [this](const Touch& t) {
        if (_done || t.phase() != TouchPhase::Moved) return;
        if (t.getMovement(nullptr).y >= -5) return;
        _done = true;
        _step->cook().hideDirGuide();
        _step->unlisten(*vessel);
        engine::display::tween(Juggler::main(), *lid, 0.3)
            .to(props::y(*lid), lid->y() - 100)
            .to(props::alpha(*lid), 0);
        KitStep::sfx(manager::SOUND_COVER_OPEN);
        if (onOpen) onOpen();
        _step->actionDone(0.5);
    });
}

void LidAction::stop() {
    _done = true;
    _step = nullptr;
}

}  // namespace game::cook::kit
