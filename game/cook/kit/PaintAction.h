#pragma once

#include <functional>
#include <memory>

#include "engine/core/Geom.h"
#include "engine/display/DisplayObject.h"
#include "game/cook/kit/GestureHint.h"
#include "game/cook/kit/HeldTool.h"
#include "game/cook/kit/KitAction.h"
#include "game/cook/kit/PaintSurface.h"

namespace game::cook::kit {

// Painting with a brush ("butter" on the toast, cream on a cake).
// Takes: the surface's maker and place, the tool and its place, the picture being covered
// (`area`), which point of the tool is passed (its position, or the top-left corner of its
// picture), the spare cells (4: 60 of 64 finish it) and the rotation guide's place. The surface
// is armed in the slot of the covered picture (just above it) and the guide shows; the tool
// slides in and takes touches 0.3 s later; a touch-down
// hides the guide and plays SOUND_TOUCH; each move shifts the tool and, while the point lies
// within the area, paints there. The surface's report destroys it, calls onDone (the finished
// picture shown whole), stops the tool, fades it out over 0.5 s and the next action follows
// 0.5 s later.
class PaintAction : public KitAction, public Hinted {
  public:
    PaintSurface::Maker maker;
    engine::Point surfacePlace;
    std::shared_ptr<engine::display::DisplayObject> tool;
    engine::Point place;
    engine::display::DisplayObject* area = nullptr;
    bool topLeft = false;
    int spare = 4;
    engine::Point guide;
    // How long after the start the guide shows (with the tool's arming, or at once).
    double guideDelay = 0;
    std::function<void()> onDone;

    void start(KitStep& step) override;
    void act(int code, double value) override;
    void stop() override;
    PaintSurface* surface() const { return _surface.get(); }
    // While the tool waits: rows of the tool's point across the area.
    std::optional<GestureHint> hint() const override;

  private:
    engine::Point point() const;
    KitStep* _step = nullptr;
    HeldTool _held;
    std::shared_ptr<PaintSurface> _surface;
    bool _done = false;
};

}  // namespace game::cook::kit
