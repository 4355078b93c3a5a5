/*
 * Counts stirring moves as ticks until the total is reached, then puts the tool away and reports
 * the action done. With a tool, HeldTool passes the moves to move(), which filters them by area
 * and direction before calling tick(); the Anywhere form listens to the stage and calls tick()
 * directly. All forms share the ending in tick(), and _done keeps late moves from counting after
 * it.
 */
#include "game/cook/kit/StirAction.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/kit/ToolStrokes.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::display::Touch;

void StirAction::start(KitStep& step) {
    _step = &step;
    _done = false;
    _ticks = 0;
    _dir = 0;
    _oldAng = 0;
    _moves = 0;
    _stage.stop();
    if (auto* bar = step.bar()) bar->init(total);
    if (form == Form::Anywhere) {
        step.cook().showRotGuide(static_cast<int>(guide.x), static_cast<int>(guide.y));
        // _moves is not reset between touches, so strokes add up: with movesPerTick 3, moves 3, 6
        // and 9 tick. The lower bound of 1 avoids a modulo by zero.
        _stage.listen(step, [this](const Touch& t) {
            if (_done) return;
            if (t.phase() == engine::display::TouchPhase::Began) {
                if (!anywhereTouchSound.empty()) KitStep::sfx(anywhereTouchSound);
                _step->cook().hideRotGuide();
            } else if (t.phase() == engine::display::TouchPhase::Moved &&
                       ++_moves % std::max(1, movesPerTick) == 0) {
                tick(0);
            }
        });
        return;
    }
    _held.tool = tool;
    _held.place = place;
    _held.touchSound = manager::SOUND_TOUCH;
    _held.guide = {Guide::Kind::Rot, guide};
    _held.guideHide =
        hideGuideOnTouch ? HeldTool::GuideHide::OnTouch : HeldTool::GuideHide::ByAction;
    _held.onDown = [this](const Touch&) {
        if (!carry) {
            _dir = 0;
            _oldAng = 0;
        }
        if (onTouch && !_done) onTouch();
    };
    _held.onMove = [this](const Touch&, engine::Point m) {
        if (!_done) move(m);
    };
    _held.start(step);
}

std::optional<GestureHint> StirAction::hint() const {
    if (!_step || _done || form == Form::Anywhere || !tool || !_held.armed()) return std::nullopt;
    // Round the guide; round the middle of the area when the guide lies outside it, and never
    // wider than the area lets the tool's point stay inside.
    engine::Point centre = guide;
    float radius = 40;
    if (area && area->parent()) {
        const auto a = area->getBounds(nullptr);
        if (!a.contains(guide)) centre = {a.x + a.width / 2, a.y + a.height / 2};
        // An area of 120 by 80 gives min(40, 80 / 4) = 20.
        radius = std::min(radius, std::min(a.width, a.height) / 4);
    }
    return ToolStrokes::circles(*tool, KitStep::stagePos(*tool), centre, radius, 4);
}

// The area is tested against the tool's own position, not the finger's. _step is tested again
// before the sound because stop(), which clears it, may be reached from within tick().
void StirAction::move(engine::Point m) {
    if (!area || !KitStep::within(*area, KitStep::stagePos(*tool))) return;
    if (form == Form::Directional) {
        // From a reset state, a move of (0,5) gives -90, below 0, so the counter becomes -1 and a
        // tick of -1 follows. A next move of (-5,0) gives 0, above -90, so the counter returns to
        // 0 and nothing ticks.
        double ang = std::atan2(-m.y, -m.x) * 180.0 / 3.14159265358979323846;
        int& dir = carry ? carry->dir : _dir;
        const std::optional<double> last = carry ? carry->last : std::optional<double>(_oldAng);
        if (last && ang > *last) {
            if (dir < 5) ++dir;
        } else if (last && ang < *last) {
            if (dir > -5) --dir;
        }
        if (carry)
            carry->last = ang;
        else
            _oldAng = ang;
        if (dir != 0) tick(dir > 0 ? 1 : -1);
    } else {
        tick(0);
    }
    // The closing move sounds too, after the end has stopped the cooking sound.
    if (_step && !sound.empty()) _step->cook().playSound(sound);
}

void StirAction::tick(int sign) {
    if (_done) return;
    // Every counted move hides the guide, also one shown again after a release.
    _step->cook().hideRotGuide();
    int before = _ticks++;
    if (contents && sign != 0) contents->setRotation(contents->rotation() + 0.1f * sign);
    if (onTick) onTick(before, sign);
    auto* bar = _step->bar();
    // The bar, when there is one, decides the end; otherwise the action's own count does.
    bool full = bar ? bar->incBar() : _ticks >= total;
    if (!full) return;
    // Set before the calls below, so a tick arriving during them returns at once.
    _done = true;
    if (bar) {
        if (scoreAtEnd)
            bar->incScore();
        else
            bar->clearEff();
    }
    if (stopSoundAtEnd) _step->cook().stopSound();
    _stage.stop();
    _held.putAway(fadeTime);
    if (onDone) onDone();
    _step->actionDone(0.5);
}

// Leaves carry untouched, so a later stir sharing it continues from the same counter and angle.
void StirAction::stop() {
    _stage.stop();
    _held.stop();
    _done = true;
    _step = nullptr;
}

}  // namespace game::cook::kit
