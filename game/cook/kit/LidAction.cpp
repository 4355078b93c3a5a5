/*
 * Moves a lid on or off a vessel, by itself or after a touch gesture, and then hands control back
 * to the step. start() picks the form: closing and automatic opening run at once, while the other
 * two show the guide arrow and wait for a move that is large enough. Whatever the path, it ends in
 * one actionDone() call, and _done keeps later touches from triggering it again.
 */
#include "game/cook/kit/LidAction.h"

#include "engine/core/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitStep.h"

namespace game::cook::kit {

using engine::core::Juggler;
using engine::display::Touch;
using engine::display::TouchPhase;
namespace props = engine::display::props;

namespace {
// Tween rotation is in radians: the default angle of -90 becomes about -1.571.
constexpr double DEG = 3.14159265358979323846 / 180.0;
}

bool LidAction::Direction::accepts(engine::Point d) const {
    auto past = [this](int sign, float v) { return sign == 0 || sign * v > over; };
    // With sx 0, sy -1 and over 5, a dy of -6 passes (6 > 5) and -5 doesn't. Both signs at 0 would
    // leave nothing to test, so that direction accepts no move.
    return (sx != 0 || sy != 0) && past(sx, d.x) && past(sy, d.y);
}

LidAction::LidAction() = default;
LidAction::~LidAction() = default;

bool LidAction::listening() const {
    return _stage.listening();
}

void LidAction::start(KitStep& step) {
    _step = &step;
    // Reset here so that the same action can be started again after it finished or was stopped.
    _done = false;
    _stage.stop();
    // Without a lid the action still reports done, otherwise the step's sequence would wait
    // forever.
    if (!lid) {
        step.actionDone(next);
        return;
    }
    switch (form) {
        case Form::Close:
            drop();
            return;
        case Form::OpenAuto:
            lift();
            return;
        case Form::Swing:
            startSwing();
            return;
        case Form::Open:
            break;
    }
    if (!vessel) {
        step.actionDone(next);
        return;
    }
    step.cook().showDirGuide(static_cast<int>(guide.x), static_cast<int>(guide.y), guideDeg);
    vessel->setTouchable(true);
    // Clears a listener left from an earlier start, so one touch isn't handled twice.
    step.unlisten(*vessel);
    step.listen(*vessel, [this](const Touch& t) {
        if (_done) return;
        if (t.phase() == TouchPhase::Began && !touchSound.empty()) KitStep::sfx(touchSound);
        // Up is negative y, and the movement is that of a single event, not the whole drag. With
        // over 5, a move of -6 lifts the lid while -5 is ignored.
        if (t.phase() != TouchPhase::Moved || t.getMovement(nullptr).y >= -over) return;
        _step->unlisten(*vessel);
        lift();
    });
}

void LidAction::drop() {
    // Must come before fall(), which reads the current y as the landing place: rest.y 200 and
    // height 100 give a drop from 100 to 200.
    lid->setPosition(rest.x, rest.y);
    auto fall = [this](engine::display::DisplayObject& o) {
        float y = o.y();
        o.setVisible(true);
        o.setAlpha(1);
        o.setY(y - height);
        engine::display::tween(Juggler::main(), o, seconds, ease).to(props::y(o), y);
    };
    fall(*lid);
    for (auto& o : with)
        if (o) fall(*o);
    KitStep::sfx(sound);
    // Called as the fall begins, not on landing. The delay below also counts from here: by default
    // 0.5 s, so 0.2 s after the 0.3 s fall ends.
    if (onClose) onClose();
    _done = true;
    _step->actionDone(next);
}

void LidAction::lift() {
    _done = true;
    _step->cook().hideDirGuide();
    // Runs before the tweens are made, so any change it makes to the lid's position becomes the
    // start of the rise.
    if (onOpen) onOpen();
    auto rise = [this](engine::display::DisplayObject& o) {
        engine::display::tween(Juggler::main(), o, seconds)
            .to(props::y(o), o.y() - height)
            .to(props::alpha(o), 0);
    };
    rise(*lid);
    for (auto& o : with)
        if (o) rise(*o);
    KitStep::sfx(sound);
    _step->actionDone(next);
}

void LidAction::startSwing() {
    auto* stage = _step->stage();
    if (!stage) {
        _step->actionDone(next);
        return;
    }
    _step->cook().showDirGuide(static_cast<int>(guide.x), static_cast<int>(guide.y), guideDeg);
    _stage.listen(
        *_step,
        [this](const Touch& t) {
            if (_done) return;
            if (t.phase() == TouchPhase::Began) {
                if (!touchSound.empty()) KitStep::sfx(touchSound);
                if (guideHidesOnDown) _step->cook().hideDirGuide();
                return;
            }
            // Each move is judged alone; small ones don't add up.
            if (t.phase() == TouchPhase::Moved && swing.accepts(t.getMovement(nullptr))) swung();
        },
        earlierTouches ? StageInput::Earlier::Counted : StageInput::Earlier::Ignored);
}

void LidAction::swung() {
    _done = true;
    _stage.stop();
    // Needed here too, since the arrow is still up when guideHidesOnDown is false.
    _step->cook().hideDirGuide();
    engine::display::tween(Juggler::main(), *lid, seconds)
        .to(props::rotation(*lid), static_cast<float>(angle * DEG));
    KitStep::sfx(sound);
    if (onOpen) onOpen();
    _step->actionDone(next);
}

void LidAction::stop() {
    // Blocks touches that still arrive, before _step is cleared and can no longer be used.
    _done = true;
    _stage.stop();
    _step = nullptr;
}

}  // namespace game::cook::kit
