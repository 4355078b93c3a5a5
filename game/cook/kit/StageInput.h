#pragma once

#include <cstdint>
#include <functional>
#include <set>

#include "engine/core/Owner.h"
#include "engine/display/Touch.h"

namespace engine::display {
class DisplayObject;
class Stage;
}  // namespace engine::display

namespace game::cook::kit {

class KitStep;

// Every touch of the stage for the life of one action (a tap or stroke anywhere on the screen).
//
//   StageInput in;
//   in.listen(step, [](const Touch& t) { ... }, StageInput::Earlier::Ignored);
//   in.stop();  // at the action's end; the destructor and the step's destroy() stop it too
//
// Only touches that count for the step reach `fn`: a touch counts when it began on the stage
// itself, on the step, or on something drawn below the step (the table, the room). A touch
// that began on anything drawn above the step (the cooking screen's back button, the top bar,
// a popup, the message dialog) never counts, through all of its phases. `earlier` says
// whether a finger that was already down when listening began counts with its later moves
// and its release (`Counted`) or is ignored until it lifts (`Ignored`).
//
// The listener is the StageInput's own: it is dropped when the StageInput is stopped or
// destroyed, and it calls nothing once the step has been torn down.
class StageInput : public engine::core::Owner {
  public:
    using Fn = std::function<void(const engine::display::Touch&)>;
    enum class Earlier { Ignored, Counted };

    StageInput() = default;
    ~StageInput() override;
    StageInput(const StageInput&) = delete;
    StageInput& operator=(const StageInput&) = delete;

    // Starts listening (again, replacing an earlier listener); nothing when the step is not
    // on a stage.
    void listen(KitStep& step, Fn fn, Earlier earlier = Earlier::Ignored);
    void stop();
    bool listening() const { return _id != 0; }
    // Some input listens to the whole stage for `step` now (a touch anywhere may do its work).
    static bool listeningFor(const engine::display::DisplayObject& step);

    // The rule above, for a touch's target and the step.
    static bool counts(const engine::display::DisplayObject* target,
                       const engine::display::DisplayObject& step);

  private:
    void handle(const engine::display::Touch& t);

    engine::display::Stage* _stage = nullptr;
    engine::core::LifeToken _stageAlive, _stepAlive;
    const engine::display::DisplayObject* _step = nullptr;
    uint64_t _id = 0;
    Fn _fn;
    Earlier _earlier = Earlier::Ignored;
    std::set<int> _counted, _refused;
};

}  // namespace game::cook::kit
