#pragma once

#include <functional>
#include <memory>

#include "game/cook/kit/KitTool.h"

namespace game::cook::kit {

// Any tool or prop of the cooking kit as a KitTool: the tool is the child at (0,0), start()
// and destroy() call the given functions (its own init and destroy), each destroy once. So
// a maker such as
//   [](CookObj& c, Act a) {
//       auto oil = std::make_shared<OilObj>(&c, a);
//       return FnTool::wrap(oil, [oil](int) { oil->init(); }, [oil] { oil->destroy(); });
//   }
// plugs a pourer into PourAction without the action knowing its class.
class FnTool : public KitTool {
  public:
    FnTool(std::shared_ptr<engine::display::DisplayObject> tool, std::function<void(int)> start,
           std::function<void()> destroy)
        : _start(std::move(start)), _destroy(std::move(destroy)) {
        if (tool) _tool = addChild(std::move(tool));
    }
    static std::shared_ptr<KitTool> wrap(std::shared_ptr<engine::display::DisplayObject> tool,
                                         std::function<void(int)> start,
                                         std::function<void()> destroy) {
        return std::make_shared<FnTool>(std::move(tool), std::move(start), std::move(destroy));
    }
    void start(int variant = 0) override {
        _destroyed = false;
        if (_start) _start(variant);
    }
    void destroy() override {
        if (_destroyed) return;
        _destroyed = true;
        if (_destroy) _destroy();
    }
    engine::display::DisplayObject* tool() const { return _tool.get(); }

  private:
    std::shared_ptr<engine::display::DisplayObject> _tool;
    std::function<void(int)> _start;
    std::function<void()> _destroy;
    bool _destroyed = false;
};

}  // namespace game::cook::kit
