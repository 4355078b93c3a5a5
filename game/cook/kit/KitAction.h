#pragma once

namespace game::cook::kit {

class KitStep;

// One action kind of a kit step. The step owns it under an action name; start() arms it each
// time that name comes up in the step's list, so an action may run more than once. Reports of
// its tools and controls reach act(); when it is done it asks the step for the next action
// (KitStep::actionDone). Everything it schedules goes through the step, so the step's
// destroy() cancels it; stop() releases what it holds besides.
class KitAction {
  public:
    virtual ~KitAction() = default;
    virtual void start(KitStep& step) = 0;
    virtual void act(int code, double value) {
        (void)code;
        (void)value;
    }
    virtual void stop() {}
};

}  // namespace game::cook::kit
