#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Geom.h"
#include "engine/display/DisplayObject.h"
#include "game/cook/kit/KitTool.h"

namespace game::cook::kit {

// A single-purpose tool or prop of the kitchen (butter, lemon, sieve, grater, paste jar)
// behind the kit's seam. The maker states how to build, start and free it and maps its own
// report codes onto the kit's (0, share) / (1). Where the tool draws an arrow of its own, the
// controller's arrow of that kind stands in for it, where the guide-following player reads
// it: each frame `rule` says where it stands on the stage, or nothing; it goes for good with
// the done report or the tear-down.
class GuidedProp : public KitTool {
  public:
    enum class Arrow { Straight, Double };
    struct Show {
        Arrow arrow;
        engine::Point at;  // stage units
        double deg;
        bool operator==(const Show&) const = default;
    };
    using Tool = engine::display::DisplayObject;
    struct Parts {
        std::function<std::shared_ptr<Tool>(Act report)> make;
        std::function<void(Tool&, const Act& report, int variant)> start;
        std::function<void(Tool&)> destroy;
        std::function<std::optional<Show>(Tool&)> rule;
    };

    GuidedProp(CookObj& cookObj, Act report, Parts parts);
    ~GuidedProp() override;

    void start(int variant = 0) override;
    void destroy() override;
    Tool* tool() const { return _tool.get(); }
    bool done() const { return _done; }
    // The centre of an object's bounds on the stage.
    static engine::Point centreOf(const Tool& o);

  protected:
    CookObj& _cookObj;
    bool _destroyed = false;

  private:
    void follow();
    void hideArrow();

    Parts _parts;
    Act _report;
    std::shared_ptr<Tool> _tool;
    std::optional<Show> _shown;
    uint64_t _frames = 0;
    bool _done = false;
};

}  // namespace game::cook::kit
