#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geom.h"
#include "engine/display/Touch.h"
#include "game/cook/kit/GuidedProp.h"

namespace game::cook {
class GraterObj;
}

namespace game::cook::kit {

// The grater with its two phases behind the kit's seam. It slides in (0.3 s) to its place;
// then the drag hand shows on it, pointing at the food, and the player drags it over. A
// release with the grater's centre inside the food's bounds glides it (0.2 s) to its rubbing
// place and puts the block on (GraterObj::init2); any other release puts it back and shows the
// hand again, without limit. The rubs report (0, n / 200) and the 200th (1) (the grater's own
// (2, n / 200) and (3)); the double arrow stands upright on the block whenever it is not held
// (the block moves as it is rubbed; the grater's own arrow beside it stays transparent).
class GraterTool : public GuidedProp {
  public:
    static constexpr double SLIDE = 0.3, GLIDE = 0.2;
    struct Drag {
        std::weak_ptr<engine::display::DisplayObject> target;  // the food it is dragged onto
        engine::Point rubAt;                                   // in the step's units
        std::optional<engine::Point> missAt;                   // unset: its start
        // The drag hand (unset: on the grater, pointing at the food's centre).
        std::optional<engine::Point> guide;
        double guideDeg = 0;
    };

    GraterTool(CookObj& cookObj, Act report, const std::string& kind, Drag drag);

    void start(int variant = 0) override;
    void destroy() override;
    GraterObj* grater() const { return _grater; }
    bool placed() const { return _placed; }

  private:
    static Parts parts(CookObj& c, const std::string& kind, GraterTool* self);
    void onTouch(const engine::display::Touch& t);
    void showHand();
    void release();

    Drag _drag;
    GraterObj* _grater = nullptr;  // the child tool, alive as long as this
    engine::Point _home;
    bool _listening = false, _placed = false, _rubbing = false, _held = false;
};

}  // namespace game::cook::kit
