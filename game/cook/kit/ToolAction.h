#pragma once

#include <functional>
#include <memory>

#include "engine/core/Geom.h"
#include "game/cook/kit/KitAction.h"
#include "game/cook/kit/KitTool.h"

namespace game::cook::kit {

// The actions that hand the work to one tool of the kit (a pourer, a shaker, a prop, an egg).
// Takes: the tool's maker, its place and its start variant. The tool reports through the
// step: (0, share) goes to onValue, (1) to onDone and the next action follows `nextDelay`
// later. The tool is the step's child; the step's tear-down destroys it.
class ToolAction : public KitAction {
  public:
    KitTool::Maker maker;
    engine::Point place;
    int variant = 0;
    double nextDelay = 0.5;
    std::function<void(double share)> onValue;
    std::function<void()> onDone;

    void start(KitStep& step) override;
    void act(int code, double value) override;
    void stop() override;
    KitTool* tool() const { return _tool.get(); }

  protected:
    // The tool's report that ends the action.
    virtual void finish();
    virtual int startVariant() const { return variant; }

    KitStep* _step = nullptr;
    std::shared_ptr<KitTool> _tool;
    bool _done = false;
};

}  // namespace game::cook::kit
