#include "game/cook/kit/TapAction.h"

#include "engine/display/Stage.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::display::Touch;
using engine::display::TouchPhase;

engine::display::DisplayObject* TapAction::surface() const {
    if (anywhere && _step && _step->stage()) return _step->stage();
    return target;
}

void TapAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    _count = 0;
    if (auto* bar = step.bar()) bar->initBar(taps);
    auto* s = surface();
    if (!s) {
        step.actionDone(0.5);
        return;
    }
    step.cook().showTouchGuide(static_cast<int>(guide.x), static_cast<int>(guide.y));
    if (target) target->setTouchable(true);
    step.unlisten(*s);
    step.listen(*s, [this](const Touch& t) {
        if (!_done && t.phase() == TouchPhase::Began) tap();
    });
}

void TapAction::tap() {
    KitStep::sfx(manager::SOUND_TOUCH);
    _step->cook().hideTouchGuide();
    int before = _count++;
    if (onTap) onTap(before);
    auto* bar = _step->bar();
    bool full = bar ? bar->incBar() : _count >= taps;
    if (!full && _count < taps) {
        if (guideEachTap)
            _step->cook().showTouchGuide(static_cast<int>(guide.x), static_cast<int>(guide.y));
        return;
    }
    _done = true;
    if (auto* s = surface()) _step->unlisten(*s);
    if (onDone) onDone();
    _step->actionDone(0.5);
}

void TapAction::stop() {
    if (_step)
        if (auto* s = surface()) _step->unlisten(*s);
    _done = true;
    _step = nullptr;
}

}  // namespace game::cook::kit
