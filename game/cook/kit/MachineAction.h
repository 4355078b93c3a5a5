#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/Touch.h"
#include "game/cook/kit/GestureHint.h"
#include "game/cook/kit/Guide.h"
#include "game/cook/kit/KitAction.h"
#include "game/cook/kit/StageInput.h"

namespace game::cook::kit {

// A machine run from its button (a clip: frame 0 up, frame 1 pressed), in three forms.
//  - Tap: the guide shows and the button takes touches. A touch-down on it hides the guide,
//    stops its touches, shows frame 1, plays the touch sound and calls onPress; with a
//    `counterFrom` above 0 the counter is shown at that number and runs down to 0 over
//    `runTime` (onCounter with the whole number, the fraction dropped, at each change); the
//    next action follows `runTime` later.
//  - Hold: the guide shows and the button takes touches. A touch-down shows frame 1, hides
//    the guide, calls onPress and plays the touch sound; a release calls onRelease, shows
//    frame 0 and the guide again. With `total` above 0 every frame held is a run frame (onRun,
//    a bar unit) and the total ends it; otherwise the machine's report `endCode` (act) ends
//    it, held or not: the button stops listening and shows frame 0, and a later release of
//    the finger is no release of the button.
//  - Grant: the whole stage listens; a touch-down hides the guide, calls onPress and plays the
//    touch sound; a move with any downward movement grants `grant` run frames (setting, not
//    adding) and calls onGrant; a release short of the end shows the guide again and calls
//    onRelease. Each frame with frames granted uses one: onRun(run frames before it) and a
//    bar unit (the bar gets `total` at the start); the one that fills it plays the sparkle.
// The end calls onDone and the next action follows `nextDelay` later.
class MachineAction : public KitAction, public Hinted {
  public:
    enum class Form { Tap, Hold, Grant };

    Form form = Form::Tap;
    std::shared_ptr<engine::display::DisplayObject> button;
    Guide guide;
    std::string touchSound;  // empty: none
    double runTime = 3;
    int counterFrom = 0;
    int total = 0;
    int endCode = 2;
    int grant = 20;
    StageInput::Earlier earlier = StageInput::Earlier::Ignored;
    double nextDelay = 0.5;
    std::function<void()> onPress, onRelease, onGrant, onDone;
    std::function<void(int runsBefore)> onRun;
    std::function<void(int shown)> onCounter;

    void start(KitStep& step) override;
    void act(int code, double value) override;
    void stop() override;
    std::optional<GestureHint> hint() const override;
    bool done() const { return _done; }
    bool held() const { return _held; }
    int runs() const { return _runs; }
    int granted() const { return _granted; }

  private:
    void touched(const engine::display::Touch& t);
    void frame();
    void runFrame();
    void finish();
    void release();
    void showFrame(int f);
    void quiet();

    KitStep* _step = nullptr;
    StageInput _stage;
    uint64_t _frameId = 0;
    bool _listening = false;
    bool _held = false;
    bool _done = true;
    int _runs = 0;
    int _granted = 0;
    int _shown = 0;
    double _elapsed = 0;
};

}  // namespace game::cook::kit
