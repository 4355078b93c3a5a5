#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geom.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Touch.h"
#include "game/cook/kit/GestureHint.h"
#include "game/cook/kit/Guide.h"
#include "game/cook/kit/HeldTool.h"
#include "game/cook/kit/KitAction.h"
#include "game/cook/kit/StageInput.h"

namespace game::cook::kit {

// Strokes: a move past a threshold, optionally in one direction and with its point within a
// line's rectangle, counted `strokes` times.
// Where the touch must begin: on the held `tool` (it slides in to `place` and takes touches
// `armDelay` later; it follows the finger unless told not to), on a `target` already in
// place, or, with neither, anywhere on the stage (a touch that began before the action
// counts when `earlier` says so).
// Each move (dx, dy) is tested on its own, strictly: Down dy > threshold, Up dy < -threshold,
// Right dx > threshold, Left dx < -threshold, Vertical |dy|, Horizontal |dx|, Any its length.
// With `line` the touch point (or the tool's position) must also lie within the line's
// rectangle on the stage. `rearm` says how often one touch counts: once (PerTouch), again
// after a move the other way past the threshold (OnReverse), or at every passing move.
//
// The axis-stroke form (`axisDeg`): a move counts when each component along which the axis
// runs is larger than the threshold; the tool does not follow the finger but moves along the
// axis by the move's x (its y for an upright axis) times the axis' direction.
//
// The drive form (`drive`): a passing move starts a prop's run (onRun(first): true the very
// first time), which goes on while the finger stays down; a release pauses it (onPause); the
// prop's report `endCode` ends the action. Strokes are not counted.
//
// A counted stroke hides the guide (first stroke; or the touch-down with hideGuideOnTouch),
// moves the tool, calls onStroke(strokes before it) and adds a bar unit (with `useBar`, the
// bar gets `strokes` units at the start). The last stroke stops the touches, plays the end
// effect, fades the tool out over `fade` s (negative: leaves it), calls onDone and the next
// action follows `nextDelay` later. Every touch-down plays the touch sound and calls onTouch.
class SwipeAction : public KitAction, public Hinted {
  public:
    // DownRight and DownLeft: both components past the threshold, each its way.
    enum class Dir { Down, Up, Left, Right, Vertical, Horizontal, Any, DownRight, DownLeft };
    enum class Rearm { PerTouch, OnReverse, EveryMove };
    enum class At { Touch, Tool };
    enum class EndEffect { None, Sparkle, Score };

    std::shared_ptr<engine::display::DisplayObject> tool;
    engine::Point place;
    bool follow = true;
    engine::core::Ease ease = engine::core::DEFAULT_EASE;
    double armDelay = 0.3;
    engine::display::DisplayObject* target = nullptr;
    StageInput::Earlier earlier = StageInput::Earlier::Ignored;

    Dir dir = Dir::Down;
    float threshold = 5;
    std::optional<double> axisDeg;
    engine::display::DisplayObject* line = nullptr;
    At at = At::Touch;
    Rearm rearm = Rearm::PerTouch;
    // false: armed once at the start and then only by a move the other way (OnReverse); a new
    // touch-down does not arm it (a fork lifted off and put down again pricks nothing).
    bool armOnTouch = true;
    int strokes = 1;
    bool useBar = false;
    EndEffect endEffect = EndEffect::None;

    Guide guide;
    double guideDelay = 0;
    bool hideGuideOnTouch = false;
    // The tap hand on the held tool once it takes touches, until a touch-down (where the guide
    // lies on what the tool works, not on the tool that has to be taken first).
    bool handOnTool = false;
    std::string touchSound;  // SOUND_TOUCH unless told
    double fade = 0.5;
    double nextDelay = 0.5;

    bool drive = false;
    int endCode = 0;
    // With `endReport`, the last stroke does not end the action: the prop's report of that
    // code does (the scissors closing), calling onReport, and the next action follows
    // `nextDelay` after it.
    std::optional<int> endReport;
    std::function<void()> onReport;

    std::function<void()> onStart, onTouch, onDone, onPause;
    std::function<void(int strokesBefore)> onStroke;
    std::function<void(bool first)> onRun;

    SwipeAction();
    void start(KitStep& step) override;
    void act(int code, double value) override;
    void stop() override;
    std::optional<GestureHint> hint() const override;
    int count() const { return _count; }
    bool done() const { return _done; }
    // The move passes the stroke test (direction and threshold, or the axis test).
    bool passes(engine::Point m) const;

  private:
    void touched(const engine::display::Touch& t, engine::Point m);
    bool reverse(engine::Point m) const;
    bool onLine(const engine::display::Touch& t) const;
    void stroke(engine::Point m);
    void finish();
    void stopInput();
    engine::Point direction() const;

    KitStep* _step = nullptr;
    HeldTool _held;
    StageInput _stage;
    bool _listening = false;
    bool _armedTouch = false;
    bool _running = false;
    bool _started = false;
    bool _guideShown = false;
    bool _awaiting = false;
    int _count = 0;
    bool _done = true;
};

}  // namespace game::cook::kit
