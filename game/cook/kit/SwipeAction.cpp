/*
 * Turns finger moves into counted strokes, or into starting and pausing a running prop, and
 * reports to the step when the goal is reached. Input arrives by one of three routes (held tool,
 * target or stage) and all of them end in touched(), which tests each move and passes it to
 * stroke() or to the run callbacks. finish() closes the action, at once or after a later report
 * received by act(). The step pointer and the done flag guard the delayed calls, so start() has to
 * come first and stop() clears both routes and pointer.
 */
#include "game/cook/kit/SwipeAction.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/KitStep.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

using engine::Point;
using engine::display::Touch;
using engine::display::TouchPhase;

namespace {
constexpr double DEG = 3.14159265358979323846 / 180;

Point centre(const engine::display::DisplayObject& o) {
    auto r = o.getBounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}
}  // namespace

SwipeAction::SwipeAction() : touchSound(manager::SOUND_TOUCH) {}

void SwipeAction::start(KitStep& step) {
    // Runs before _step is replaced, because a listener left on the target has to be taken off the
    // step it was put on.
    stopInput();
    _held.stop();
    _step = &step;
    _done = false;
    _count = 0;
    // With armOnTouch the first touch-down arms the stroke; without it the action is armed from
    // here, as no touch-down will do it.
    _armedTouch = !armOnTouch;
    _running = false;
    _started = false;
    _awaiting = false;
    if (useBar)
        if (auto* bar = step.bar()) bar->initBar(strokes);
    if (onStart) onStart();
    // A tool takes precedence over target and stage: this branch returns before either of them is
    // listened to.
    if (tool) {
        _held.tool = tool;
        _held.place = place;
        // On an axis the tool is moved by stroke() along the axis, so it must not follow the
        // finger as well.
        _held.follow = follow && !axisDeg;
        _held.ease = ease;
        _held.armDelay = armDelay;
        _held.touchSound.clear();  // played with the other touch-downs
        _held.guide = guide;
        _held.guideDelay = guideDelay;
        _held.guideHide = HeldTool::GuideHide::ByAction;
        // Back after a release short of the end, moved as far as the tool was.
        _held.guideAt = [this] {
            return Point{guide.at.x + tool->x() - place.x, guide.at.y + tool->y() - place.y};
        };
        _held.onDown = [this](const Touch& t) { touched(t, {}); };
        _held.onMove = [this](const Touch& t, Point m) { touched(t, m); };
        _held.onUp = [this](const Touch& t) { touched(t, {}); };
        _held.start(step);
        if (handOnTool)
            step.after(armDelay, [this] {
                // The delay may run out after the action has ended or stopped, so the state is
                // checked again before the tool is used.
                if (_done || !_step || !_held.armed()) return;
                const auto r = tool->getBounds(nullptr);
                _step->cook().showTouchGuide(static_cast<int>(r.x + r.width / 2),
                                             static_cast<int>(r.y + r.height / 2));
            });
        return;
    }
    if (guideDelay <= 0)
        guide.show(step.cook());
    else
        step.after(guideDelay, [this] {
            if (!_done && _step) guide.show(_step->cook());
        });
    auto handle = [this](const Touch& t) { touched(t, t.getMovement(_step)); };
    if (target) {
        step.unlisten(*target);
        step.listen(*target, handle);
        _listening = true;
    } else {
        _stage.listen(step, handle, earlier);
        _listening = _stage.listening();
        // A finger already down counts as if it had just come down.
        _armedTouch = earlier == StageInput::Earlier::Counted;
    }
}

// Shared end of all input routes. The move m matters only in the Moved phase, which is why the
// tool's down and up handlers pass an empty point.
void SwipeAction::touched(const Touch& t, Point m) {
    if (_done || !_step) return;
    switch (t.phase()) {
        case TouchPhase::Began:
            if (handOnTool) _step->cook().hideTouchGuide();
            if (hideGuideOnTouch) guide.hide(_step->cook());
            if (!touchSound.empty()) KitStep::sfx(touchSound);
            if (armOnTouch) _armedTouch = true;
            if (onTouch) onTouch();
            break;
        case TouchPhase::Moved:
            // A drive ignores arming, the line and the stroke count. _started outlives a pause, so
            // after a release the next passing move calls onRun(false).
            if (drive) {
                if (!_running && passes(m)) {
                    _running = true;
                    bool first = !_started;
                    _started = true;
                    if (onRun) onRun(first);
                }
                break;
            }
            // A passing move off the line leaves the touch armed, so the same touch can still
            // count once it reaches the line.
            if ((rearm == Rearm::EveryMove || _armedTouch) && passes(m) && onLine(t)) {
                _armedTouch = false;
                stroke(m);
            } else if (rearm == Rearm::OnReverse && reverse(m)) {
                _armedTouch = true;
            }
            break;
        case TouchPhase::Ended:
            // Without armOnTouch the armed state survives the release and carries over to the next
            // touch.
            if (armOnTouch) _armedTouch = false;
            if (drive && _running) {
                _running = false;
                if (onPause) onPause();
            }
            break;
    }
}

// Unit vector of a stroke in screen coordinates, where y grows downwards: Up is (0, -1) and an
// axis of 90 degrees points down. Down, Vertical and Any share the default.
Point SwipeAction::direction() const {
    if (axisDeg)
        return {static_cast<float>(std::cos(*axisDeg * DEG)),
                static_cast<float>(std::sin(*axisDeg * DEG))};
    switch (dir) {
        case Dir::Up:
            return {0, -1};
        case Dir::Left:
            return {-1, 0};
        case Dir::Right:
        case Dir::Horizontal:
            return {1, 0};
        case Dir::DownRight:
            return {0.70710678f, 0.70710678f};
        case Dir::DownLeft:
            return {-0.70710678f, 0.70710678f};
        default:
            return {0, 1};
    }
}

bool SwipeAction::passes(Point m) const {
    const float t = threshold;
    if (axisDeg) {
        Point u = direction();
        bool any = false;
        for (auto [ui, mi] : {std::pair{u.x, m.x}, {u.y, m.y}}) {
            // An axis component this small is left out of the test. For an upright axis x is about
            // 0, and a straight vertical stroke would otherwise fail for want of sideways
            // movement.
            if (std::fabs(ui) < 0.1f) continue;
            any = true;
            // Only sizes are compared, so strokes both ways along the axis pass. At 30 degrees
            // with threshold 5, (8, 6) and (-8, -6) pass, while (8, 4) fails on y.
            if (!(std::fabs(mi) > t)) return false;
        }
        return any;
    }
    switch (dir) {
        case Dir::Down:
            return m.y > t;
        case Dir::Up:
            return m.y < -t;
        case Dir::Right:
            return m.x > t;
        case Dir::Left:
            return m.x < -t;
        case Dir::Vertical:
            return std::fabs(m.y) > t;
        case Dir::Horizontal:
            return std::fabs(m.x) > t;
        case Dir::Any:
            return std::hypot(m.x, m.y) > t;
        case Dir::DownRight:
            return m.x > t && m.y > t;
        case Dir::DownLeft:
            return m.x < -t && m.y > t;
    }
    return false;
}

// The move that re-arms under OnReverse. Directions without a single opposite here accept any
// passing move; touched() asks only when the move did not count as a stroke, so one move never
// does both.
bool SwipeAction::reverse(Point m) const {
    switch (dir) {
        case Dir::Down:
            return m.y < -threshold;
        case Dir::Up:
            return m.y > threshold;
        case Dir::Right:
            return m.x < -threshold;
        case Dir::Left:
            return m.x > threshold;
        default:
            return passes(m);
    }
}

bool SwipeAction::onLine(const Touch& t) const {
    if (!line) return true;
    Point p = at == At::Tool && tool ? KitStep::stagePos(*tool) : Point{t.globalX(), t.globalY()};
    return KitStep::within(*line, p);
}

void SwipeAction::stroke(Point m) {
    if (_count == 0 && !hideGuideOnTouch) guide.hide(_step->cook());
    if (axisDeg && tool) {
        Point u = direction();
        // The larger share of the move usually lies on x, so x sets the distance unless the axis
        // is nearly upright. At 30 degrees a move of (8, 6) shifts the tool by about (6.9, 4).
        float by = std::fabs(u.x) < 0.1f ? m.y : m.x;
        tool->setPosition(tool->x() + by * u.x, tool->y() + by * u.y);
    }
    // onStroke receives the count before this stroke: three strokes report 0, 1 and 2.
    int before = _count++;
    if (onStroke) onStroke(before);
    // The callback may have stopped the action, which clears _step; going on would use a null
    // pointer.
    if (_done) return;
    bool full = _count >= strokes;
    if (useBar)
        if (auto* bar = _step->bar()) full = bar->incBar() || full;
    if (full) finish();
}

void SwipeAction::act(int code, double) {
    // Tested before _done, because finish() has already set _done while the closing report is
    // awaited. Clearing _awaiting first makes a repeated report do nothing here.
    if (_awaiting && _step && endReport && code == *endReport) {
        _awaiting = false;
        if (onReport) onReport();
        _step->actionDone(nextDelay);
        return;
    }
    if (!drive || _done || !_step || code != endCode) return;
    _running = false;
    finish();
}

void SwipeAction::finish() {
    // Set before anything else, so that touches and delayed guides arriving from now on are
    // ignored.
    _done = true;
    guide.hide(_step->cook());
    stopInput();
    if (tool) _held.putAway(fade);
    if (auto* bar = _step->bar()) {
        if (endEffect == EndEffect::Sparkle) bar->clearEff();
        if (endEffect == EndEffect::Score) bar->incScore();
    }
    if (onDone) onDone();
    // The step is not told yet; act() does that when the report with this code comes in.
    if (endReport) {
        _awaiting = true;
        return;
    }
    _step->actionDone(nextDelay);
}

void SwipeAction::stopInput() {
    // The target was listened to only when there was no tool, so only then is there a listener to
    // remove.
    if (_listening && _step && target && !tool) _step->unlisten(*target);
    _stage.stop();
    _listening = false;
}

void SwipeAction::stop() {
    // Has to come before _step is cleared, since removing the target's listener needs the step.
    stopInput();
    _held.stop();
    _done = true;
    _awaiting = false;
    _step = nullptr;
}

std::optional<GestureHint> SwipeAction::hint() const {
    if (_done || !_step) return std::nullopt;
    // No gesture is offered while touches would not be taken: before the held tool is armed, or
    // without a listener.
    if (tool ? !_held.armed() : !_listening) return std::nullopt;
    Point d = direction();
    // Where the finger goes down: on the tool or the target, or where the guide stands.
    Point s = tool                              ? centre(*tool)
              : target                          ? centre(*target)
              : line                            ? centre(*line)
              : guide.kind != Guide::Kind::None ? guide.at
                                                : Point{240, 400};
    // The middle of the strokes: where the line's middle comes under the point that counts.
    Point c = s;
    if (line) {
        c = centre(*line);
        if (at == At::Tool && tool) {
            Point p = KitStep::stagePos(*tool);
            // The finger holds the tool away from its counting position, so the path is shifted by
            // that offset to bring the tool, not the finger, over the line's middle.
            c = {c.x + s.x - p.x, c.y + s.y - p.y};
        }
    }
    // Half a stroke: each stroke is two halves long and passes the threshold on every axis
    // it is tested on.
    float least = dir == Dir::DownRight || dir == Dir::DownLeft ? 0.70710678f : 1.f;
    if (axisDeg)
        for (float ui : {d.x, d.y})
            if (std::fabs(ui) >= 0.1f) least = std::min(least, std::fabs(ui));
    // Two spare units make the full stroke pass the strict test. With threshold 5, Down gives half
    // = 3.5 and a stroke of 7; DownRight gives about 4.95, a stroke of 9.9 that is 7 on each axis.
    float half = (std::max(threshold, 0.f) + 2) / (2 * least);
    // Strokes drawn in one touch. PerTouch can count only one; otherwise it is what remains, so 3
    // strokes with 1 done give 2, joined by a way back.
    int ahead = drive ? 2 : rearm == Rearm::PerTouch ? 1 : std::max(1, strokes - _count);
    GestureHint h;
    h.path.push_back(s);
    h.path.push_back({c.x - d.x * half, c.y - d.y * half});
    for (int i = 0; i < ahead; ++i) {
        h.path.push_back({c.x + d.x * half, c.y + d.y * half});
        if (i + 1 < ahead) h.path.push_back({c.x - d.x * half, c.y - d.y * half});
    }
    if (drive) h.holdFrames = 120;
    return h;
}

}  // namespace game::cook::kit
