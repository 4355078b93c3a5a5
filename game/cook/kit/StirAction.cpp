#include "game/cook/kit/StirAction.h"

#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::display::Touch;
using engine::display::TouchPhase;

void StirAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    _ticks = 0;
    _dir = 0;
    _oldAng = 0;
    if (auto* bar = step.bar()) bar->init(total);
    step.cook().showRotGuide(static_cast<int>(guide.x), static_cast<int>(guide.y));
    if (!tool) return;
    auto* t = tool.get();
    t->setAlpha(1);
    t->setTouchable(false);
    step.unlisten(*t);
    KitStep::slideIn(*t, place.x, place.y);
    step.after(0.3, [this, t] {
        t->setTouchable(true);
        _step->listen(*t, [this, t](const Touch& touch) {
            if (_done) return;
            if (touch.phase() == TouchPhase::Began) {
                KitStep::sfx(manager::SOUND_TOUCH);
                if (hideGuideOnTouch) _step->cook().hideRotGuide();
                _dir = 0;
                _oldAng = 0;
            } else if (touch.phase() == TouchPhase::Moved) {
                auto m = touch.getMovement(t->parent());
                move(m);
            }
        });
    });
}

void StirAction::move(engine::Point m) {
    tool->setPosition(tool->x() + m.x, tool->y() + m.y);
    if (!area || !KitStep::within(*area, KitStep::stagePos(*tool))) return;
    if (form == Form::Directional) {
        double ang = std::atan2(-m.y, -m.x) * 180.0 / 3.14159265358979323846;
        if (ang > _oldAng) {
            if (_dir < 5) ++_dir;
        } else if (ang < _oldAng) {
            if (_dir > -5) --_dir;
        }
        _oldAng = ang;
        if (_dir != 0) tick(_dir > 0 ? 1 : -1);
    } else {
        tick(0);
    }
    if (!_done && !sound.empty()) _step->cook().playSound(sound);
}

void StirAction::tick(int sign) {
    if (_done) return;
    if (_ticks == 0) _step->cook().hideRotGuide();
    int before = _ticks++;
    if (contents && sign != 0) contents->setRotation(contents->rotation() + 0.1f * sign);
    if (onTick) onTick(before, sign);
    auto* bar = _step->bar();
    bool full = bar ? bar->incBar() : _ticks >= total;
    if (!full) return;
    _done = true;
    if (bar) {
        if (scoreAtEnd)
            bar->incScore();
        else
            bar->clearEff();
    }
    if (stopSoundAtEnd) _step->cook().stopSound();
    _step->unlisten(*tool);
    tool->setTouchable(false);
    KitStep::fadeOut(*tool, fadeTime);
    if (onDone) onDone();
    _step->actionDone(0.5);
}

void StirAction::stop() {
    _done = true;
    _step = nullptr;
}

}  // namespace game::cook::kit
